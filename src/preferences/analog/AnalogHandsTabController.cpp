/*
 * Places the hand-style grid beside a stack of pages and switches the stack when a notification
 * names a hand. The object name of each page serves as its identifier: changeToAnotherTab() turns
 * the notification's object into an identifier, and tabViewItem() searches the stack for it. A new
 * page therefore needs both a unique object name and a place in the stack before it can be
 * selected.
 */
#include "preferences/analog/AnalogHandsTabController.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogHandsController.h"
#include "preferences/analog/AnalogHoursHandsController.h"
#include "preferences/analog/AnalogMinutesHandsController.h"
#include "preferences/analog/AnalogSecondsHandsController.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Builds the page shown while no hand is picked. The object name set here is what the constructor
// selects by, so the two strings have to match.
QWidget *makeNilPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("nil"));
    // A free function has no tr() of its own, so the text is looked up in the tab controller's
    // translation context.
    auto *hint = new UnifiedTextField(
        AnalogHandsTabController::tr("Pick the hours, minutes or seconds hand on the clock above."), page);
    hint->setAlign(0);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(30, 40, 30, 10);
    layout->addWidget(hint);
    layout->addStretch(1);
    return page;
}

} // namespace

// The pages take m_tabView as parent in the initialiser list, which works because the header
// declares m_tabView before them; members are initialised in declaration order.
AnalogHandsTabController::AnalogHandsTabController(QWidget *parent)
    : QWidget(parent), m_stylePage(new AnalogHandsController(this)), m_tabView(new QStackedWidget(this)),
      m_hoursPage(new AnalogHoursHandsController(m_tabView)), m_minutesPage(new AnalogMinutesHandsController(m_tabView)),
      m_secondsPage(new AnalogSecondsHandsController(m_tabView))
{
    setObjectName(QStringLiteral("analogHands"));
    m_tabView->addWidget(makeNilPage(m_tabView));
    m_tabView->addWidget(m_hoursPage);
    m_tabView->addWidget(m_minutesPage);
    m_tabView->addWidget(m_secondsPage);
    // Comes after the addWidget() calls, since the lookup sees only pages already in the stack.
    selectTabViewItemWithIdentifier(QStringLiteral("nil"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 16, 10, 8);
    layout->setSpacing(10);
    layout->addWidget(m_stylePage);
    layout->addWidget(m_tabView, 1);

    NotificationCenter::defaultCenter().addObserver(
        this, QString(notificationAnalogHandsPanelChangeSelection),
        [this](const Notification &n) { changeToAnotherTab(n.object); });
}

void AnalogHandsTabController::changeToAnotherTab(const QVariant &object)
{
    // The type is checked before toString(), because a number would convert to text and then fall
    // through to the minutes page.
    if (object.typeId() != QMetaType::QString)
        return;
    const QString hand = object.toString();
    if (hand == QLatin1String("hours"))
        selectTabViewItemWithIdentifier(QStringLiteral("hours"));
    else if (hand == QLatin1String("seconds"))
        selectTabViewItemWithIdentifier(QStringLiteral("seconds"));
    else
        selectTabViewItemWithIdentifier(QStringLiteral("minutes"));
}

QWidget *AnalogHandsTabController::tabViewItem(const QString &identifier) const
{
    // The first match wins, so a second page with the same object name could not be reached.
    for (int i = 0; i < m_tabView->count(); ++i) {
        if (m_tabView->widget(i)->objectName() == identifier)
            return m_tabView->widget(i);
    }
    return nullptr;
}

void AnalogHandsTabController::selectTabViewItemWithIdentifier(const QString &identifier)
{
    // An unknown identifier gives a null item and leaves the current page in place.
    if (QWidget *item = tabViewItem(identifier))
        m_tabView->setCurrentWidget(item);
}

QString AnalogHandsTabController::selectedIdentifier() const
{
    // An empty stack has no current widget and yields an empty string.
    return m_tabView->currentWidget() ? m_tabView->currentWidget()->objectName() : QString();
}
