#pragma once

#include "core/ClockIdentifiers.h"

#include <QHash>
#include <QPointer>
#include <QStackedWidget>
#include <QVariant>

#include <optional>

struct Notification;

// The preferences window's main area: pages without visible tabs, each under
// its tab identifier ("customizeMenuItem", "analogThemesSubmenuItem"…). It
// turns a page number 0-10 posted with "notificationMenuItemsChangeSelection34957"
// into that number's identifier and shows its page. Anything else (no
// object, a value that is not a whole number, a number outside 0-10, or a
// number whose page was never added) leaves the shown page as it is.
class MenuTabController : public QStackedWidget
{
    Q_OBJECT
public:
    explicit MenuTabController(QWidget *parent = nullptr);

    // Takes ownership of the page; a second page under the same identifier
    // replaces the first, which is deleted. The first page added is shown.
    void addTab(const QString &identifier, QWidget *page);
    QWidget *page(const QString &identifier) const { return m_pages.value(identifier); }
    // Empty while there is no page.
    QString selectedIdentifier() const;
    // False, changing nothing, for an identifier without a page.
    bool selectTab(const QString &identifier);

    void changeToAnotherTab(const Notification &notification);
    // The page a "notificationMenuItemsChangeSelection34957" object names:
    // none but for a plain whole number 0-10.
    static std::optional<PreferencesMenuItem> pageNamedBy(const QVariant &object);

private:
    // Pages deleted by others drop out by themselves.
    QHash<QString, QPointer<QWidget>> m_pages;
};
