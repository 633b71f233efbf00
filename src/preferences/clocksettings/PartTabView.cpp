/*
 * Stacks one page per descriptor row and shows the one that a posted part number asks for. Each
 * page carries its row's identifier as a dynamic property, which is how page() and
 * selectedIdentifier() map between keys and widgets. Notifications pass through
 * changeToAnotherTab(), which checks the number before calling selectTab().
 */
#include "preferences/clocksettings/PartTabView.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <utility>

namespace {

// Written once per page in the constructor and read back by both lookups, so they have to use the
// same name.
const char *const partTabIdentifierProperty = "tabIdentifier";

} // namespace

QStringList PartTabView::Descriptor::tabIdentifiers() const
{
    QStringList identifiers;
    for (const Row &row : rows)
        identifiers.append(row.identifier);
    return identifiers;
}

// With seven part tabs, 0 to 6 give a key, while -1 and 7 give an empty string.
QString PartTabView::Descriptor::tabForPart(int part) const
{
    return part >= 0 && part < partTabs.size() ? partTabs.at(part) : QString();
}

PartTabView::PartTabView(Descriptor descriptor, QWidget *parent)
    : QStackedWidget(parent), m_descriptor(std::move(descriptor))
{
    for (const Row &row : m_descriptor.rows) {
        QWidget *page = row.make ? row.make() : nullptr;
        // A row without a maker, or whose maker returns null, gets a blank page, so its identifier
        // can still be selected.
        if (!page)
            page = new QWidget;
        page->setProperty(partTabIdentifierProperty, row.identifier);
        addWidget(page);
    }
    NotificationCenter::defaultCenter().addObserver(this, m_descriptor.selectionName,
                                                    [this](const Notification &n) { changeToAnotherTab(n.object); });
    selectTab(m_descriptor.initialTab);
}

// An unknown identifier leaves the current page showing.
void PartTabView::selectTab(const QString &identifier)
{
    if (QWidget *shown = page(identifier))
        setCurrentWidget(shown);
}

QString PartTabView::selectedIdentifier() const
{
    const QWidget *shown = currentWidget();
    return shown ? shown->property(partTabIdentifierProperty).toString() : QString();
}

// The first page with the identifier wins, so a duplicate further down the rows is never found.
QWidget *PartTabView::page(const QString &identifier) const
{
    for (int i = 0; i < count(); ++i)
        if (widget(i)->property(partTabIdentifierProperty).toString() == identifier)
            return widget(i);
    return nullptr;
}

void PartTabView::changeToAnotherTab(const QVariant &object)
{
    // Rejects other types first, because toLongLong() would also convert text or fractions.
    if (!UserDefaults::isIntegral(object))
        return;
    // The range is checked in 64 bits before narrowing: 4294967296 cut down to a 32-bit int would
    // become 0 and select the first part's tab.
    const qlonglong number = object.toLongLong();
    if (number < 0 || number >= m_descriptor.partTabs.size())
        return;
    const int part = int(number);
    selectTab(m_descriptor.partTabs.at(part));
    // Runs for an accepted part number only, so the constructor's choice of the initial tab does
    // not trigger it.
    if (m_descriptor.afterSelect)
        m_descriptor.afterSelect(part);
}
