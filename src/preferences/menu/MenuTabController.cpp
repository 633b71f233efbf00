/*
 * Keeps pages in a stack and lets a posted page number choose the one on show. The number passes
 * through wholeNumber(), the conversion to PreferencesMenuItem and identifier(), and selectTab()
 * then looks the page up in m_pages. The hash and the stack hold the same pages, so addTab() has
 * to change both.
 */
#include "preferences/menu/MenuTabController.h"

#include "core/ClockIdentifiers.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"

#include <limits>
#include <optional>

namespace {
// Posters send plain integers; anything else is not a page number.
std::optional<qint64> wholeNumber(const QVariant &object)
{
    switch (object.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return object.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong n = object.toULongLong();
        // qint64 ends at 9223372036854775807; a larger value would turn negative in the cast.
        if (n > qulonglong(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(n);
    }
    // Strings, doubles and booleans end here, so "3" and 3.0 name no page although QVariant could
    // convert them.
    default:
        return std::nullopt;
    }
}
} // namespace

MenuTabController::MenuTabController(QWidget *parent) : QStackedWidget(parent)
{
    NotificationCenter::defaultCenter().addObserver(this, notificationMenuItemsChangeSelection,
                                                    [this](const Notification &n) { changeToAnotherTab(n); });
}

void MenuTabController::addTab(const QString &identifier, QWidget *page)
{
    if (!page)
        return;
    if (QWidget *earlier = m_pages.value(identifier); earlier && earlier != page) {
        const bool wasShown = currentWidget() == earlier;
        const int at = indexOf(earlier);
        // The new page goes in, and is shown if need be, before the old one leaves; otherwise the
        // stack would switch to some other page in between.
        insertWidget(at, page);
        if (wasShown)
            setCurrentWidget(page);
        removeWidget(earlier);
        // removeWidget() only takes the page out of the stack and does not delete it.
        delete earlier;
    } else if (!earlier) {
        addWidget(page);
    }
    m_pages.insert(identifier, page);
}

QString MenuTabController::selectedIdentifier() const
{
    QWidget *shown = currentWidget();
    if (!shown)
        return {};
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        if (it.value() == shown)
            return it.key();
    }
    return {};
}

bool MenuTabController::selectTab(const QString &identifier)
{
    QWidget *target = m_pages.value(identifier);
    if (!target)
        return false;
    setCurrentWidget(target);
    return true;
}

std::optional<PreferencesMenuItem> MenuTabController::pageNamedBy(const QVariant &object)
{
    const std::optional<qint64> number = wholeNumber(object);
    return number ? enumFromNumber<PreferencesMenuItem>(*number) : std::nullopt;
}

void MenuTabController::changeToAnotherTab(const Notification &notification)
{
    if (const std::optional<PreferencesMenuItem> item = pageNamedBy(notification.object))
        selectTab(identifier(*item));
}
