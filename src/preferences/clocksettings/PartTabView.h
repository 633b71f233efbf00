#pragma once

#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// A clock type's part tab view in the customise page's panel area: one
// settings page per tab, and the tab each part of the type's sketch selects.
// From its creation to its end it follows the sketch's selection
// notification (also while hidden): a part number selects that part's tab,
// then the descriptor's after-select hook runs, so a page that shows several
// parts can follow the part even when its tab was already in front.
// Anything but a known part number changes nothing.
class PartTabView : public QStackedWidget
{
    Q_OBJECT
public:
    using PageMaker = std::function<QWidget *()>;

    struct Row
    {
        QString identifier;
        // Empty, or making nothing: an empty page keeps the tab's place.
        PageMaker make;
    };

    struct Descriptor
    {
        // The pages in order.
        std::vector<Row> rows;
        // The tab of each part, by part number.
        QStringList partTabs;
        // Posted by the sketch with the part number.
        QString selectionName;
        QString initialTab;
        // Runs after a part's tab is selected; may be empty.
        std::function<void(int part)> afterSelect;

        QStringList tabIdentifiers() const;
        // Empty for a number that is no part.
        QString tabForPart(int part) const;
    };

    explicit PartTabView(Descriptor descriptor, QWidget *parent = nullptr);

    const Descriptor &descriptor() const { return m_descriptor; }

    void selectTab(const QString &identifier);
    QString selectedIdentifier() const;
    QWidget *page(const QString &identifier) const;

    // Object: an Int part number.
    void changeToAnotherTab(const QVariant &object);

private:
    Descriptor m_descriptor;
};
