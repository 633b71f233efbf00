/*
 * Builds the hybrid page that chooses between the date and the system gauges and edits the look of
 * each. Two stacks are nested: the outer one switches between date options and system info, the
 * inner one holds a page of four colour wells per gauge. The pop-up drives the outer stack and is
 * stored as customInfoContent, which viewWillAppear reads back; the segments drive the inner one.
 * While the lock is on, followLock copies a changed colour to the other two gauges. Settings,
 * inner pages and segments must all keep the same gauge order.
 */
#include "preferences/hybrid/HybridDateController.h"

#include "core/ClockFontLists.h"
#include "core/ColorHelpers.h"
#include "preferences/panels/SettingRowsPage.h"
#include "settings/HybridClockPreferences.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/IconButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using HybridDateSettings = HybridClockPreferences;
using Gauge = HybridDateController::Gauge;
using Role = HybridDateController::Role;
using Control = SettingRowsPage::Control;

// These two indices must match the order in which the constructor adds the pages to m_tabView: the
// date first, system info second.
constexpr int hybridDateTab = 0;
constexpr int hybridSystemInfoTab = 1;

// Pairs a switch with a colour for day, month and year, then adds the font. The captions go
// through HybridDateController::tr because a free function has no translation context of its own.
SettingRowsPage *hybridDateOptions(QWidget *parent)
{
    using S = HybridDateSettings;
    const QString none;
    // Each switch greys its own colour; each appearance writes the switches
    // back, so the circles are drawn as the page shows them.
    return new SettingRowsPage({ClockType::Hybrid,
                                none,
                                {
                                    SettingRowsPage::Row(Control::Switch, S::DateShowDay, HybridDateController::tr("Show day"))
                                        .greying({S::DateDayColor})
                                        .storingShown(),
                                    {Control::Colour, S::DateDayColor, HybridDateController::tr("Day"), {}},
                                    SettingRowsPage::Row(Control::Switch, S::DateShowMonth, HybridDateController::tr("Show month"))
                                        .greying({S::DateMonthColor})
                                        .storingShown(),
                                    {Control::Colour, S::DateMonthColor, HybridDateController::tr("Month"), {}},
                                    SettingRowsPage::Row(Control::Switch, S::DateShowYear, HybridDateController::tr("Show year"))
                                        .greying({S::DateYearColor})
                                        .storingShown(),
                                    {Control::Colour, S::DateYearColor, HybridDateController::tr("Year"), {}},
                                    {Control::Font, S::DateFont, HybridDateController::tr("Font"),
                                     HybridDateController::dateFonts()},
                                }},
                               parent);
}

// Gives one gauge its four colour rows. Each row is keyed by setting(gauge, role), so gaugeWell
// can later find the well by the same number.
SettingRowsPage *hybridGaugeColours(Gauge gauge, QWidget *parent)
{
    const QString none;
    const auto row = [gauge](Role role, const QString &caption) {
        return SettingRowsPage::Row{Control::Colour, HybridDateController::setting(gauge, role), caption, {}};
    };
    return new SettingRowsPage({ClockType::Hybrid,
                                none,
                                {
                                    row(Role::base, HybridDateController::tr("Track")),
                                    row(Role::indicator, HybridDateController::tr("Indicator")),
                                    row(Role::value, HybridDateController::tr("Value")),
                                    row(Role::infoLabel, HybridDateController::tr("Caption")),
                                }},
                               parent);
}

} // namespace

// Turns a gauge and a role into the number of a colour setting. With four roles, gauge 1 and role
// 2 give RamBaseColor + 1 * 4 + 2, that is RamBaseColor + 6. Reordering the gauges, the roles or
// the settings on their own would make a well edit the wrong colour.
int HybridDateController::setting(Gauge gauge, Role role)
{
    // The twelve colours lie gauge by gauge, each in role order.
    return HybridDateSettings::RamBaseColor + int(gauge) * roleCount + int(role);
}

QStringList HybridDateController::dateFonts()
{
    return ClockFontLists::names(ClockFontLists::List::Date);
}

// The date page is made with m_tabView as its parent, and members are initialised in the order the
// class declares them, so m_tabView has to be declared before m_datePage.
HybridDateController::HybridDateController(QWidget *parent)
    : QWidget(parent),
      m_currentSelectionItem(new PopUpBorderedButton(this)),
      m_tabView(new QStackedWidget(this)),
      m_datePage(hybridDateOptions(m_tabView)),
      m_segmentedView(new SegmentedView(this)),
      m_systemInfoTabView(new QStackedWidget(this)),
      m_lock(new IconButton(this)),
      m_infoLabel(PanelRows::caption(tr("Locked: a colour changes the same colour of all three gauges."), this))
{
    setObjectName(QStringLiteral("hibridDate"));
    // The same two constants are compared with the pop-up's title later: the choice is recognised
    // by its text, not by an index.
    m_currentSelectionItem->setItems({dateTitle, systemInfoTitle});
    m_currentSelectionItem->setFixedWidth(200);
    m_segmentedView->setSigleSlectionMode(true);
    // The names stand in gauge order, because changeSystemInfoTab uses a name's position as the
    // index of the page to show.
    m_segmentedView->setButtonTitles(QStringLiteral("RAM|CPU|DISK"));
    m_segmentedView->setSelectedItem(QStringLiteral("RAM"));
    m_segmentedView->setFixedSize(210, 24);
    m_lock->setFixedSize(24, 24);
    // The lock reads on the page in every style: the style's label colour,
    // and its own red once locked, each as far as it needs to read there.
    const auto lockColours = [this] {
        // Looked up anew on each call, since both the ground and the label colour can change while
        // the page exists.
        const QColor ground = ButtonSupport::groundUnder(this);
        m_lock->setOnColor(Ink::on(ground, Qt::red));
        m_lock->setColor(Ink::on(ground, InterfaceColors::allLabelsColors()));
    };
    // Run once for the first colours; the two observers below repeat it when the label colour or
    // the centre background changes.
    lockColours();
    ButtonSupport::observe(this, InterfaceColorNotification::textLabelsText, lockColours);
    ButtonSupport::observe(this, InterfaceColorNotification::centerBackground, lockColours);
    m_lock->setToolTip(tr("Lock the gauge colours together"));
    // Stays hidden until the lock is pressed on, or viewWillAppear finds it on.
    m_infoLabel->hide();

    auto *systemInfo = new QWidget(m_tabView);
    for (int g = 0; g < gaugeCount; ++g) {
        const auto gauge = Gauge(g);
        // Made and added in gauge order, so page g of the inner stack belongs to Gauge(g). This
        // comes before the inner loop because gaugeWell asks the gauge's page for its wells.
        m_gaugePages[size_t(g)] = hybridGaugeColours(gauge, m_systemInfoTabView);
        m_systemInfoTabView->addWidget(m_gaugePages[size_t(g)]);
        for (int r = 0; r < roleCount; ++r) {
            const auto role = Role(r);
            // After the page's own write of the well's colour.
            connect(gaugeWell(gauge, role), &RoundColorWell::actionSent, this,
                    [this, gauge, role] { followLock(gauge, role); });
        }
    }
    auto *gaugeChoice = new QHBoxLayout;
    gaugeChoice->setSpacing(14);
    gaugeChoice->addWidget(m_segmentedView);
    gaugeChoice->addWidget(m_lock);
    gaugeChoice->addWidget(m_infoLabel);
    gaugeChoice->addStretch(1);
    auto *systemInfoColumn = new QVBoxLayout(systemInfo);
    systemInfoColumn->setContentsMargins(0, 0, 0, 0);
    systemInfoColumn->setSpacing(16);
    systemInfoColumn->addLayout(gaugeChoice);
    systemInfoColumn->addWidget(m_systemInfoTabView, 1);
    m_tabView->addWidget(m_datePage);
    m_tabView->addWidget(systemInfo);

    connect(m_currentSelectionItem, &QAbstractButton::clicked, this, [this] { switchBetweenDateAndSystemInfo(); });
    connect(m_segmentedView, &SegmentedView::actionSent, this, [this] { changeSystemInfoTab(); });
    connect(m_lock, &IconButton::buttonHasBeenPressedWithSender, this,
            [this](IconButton *sender) { buttonHasBeenPressed(sender); });

    QGridLayout *choice = PanelRows::captionGrid();
    PanelRows::addRow(choice, 0, PanelRows::caption(tr("Shows"), this), m_currentSelectionItem);
    choice->setColumnStretch(2, 1);
    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Date and system info"));
    layout->addLayout(choice);
    layout->addWidget(m_tabView, 1);
}

RoundColorWell *HybridDateController::gaugeWell(Gauge gauge, Role role) const
{
    // The page finds the well by the setting number its row was built with.
    return gaugePage(gauge)->colourWell(setting(gauge, role));
}

void HybridDateController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        viewWillAppear();
}

// Brings the stack and the pop-up in line with the stored choice, which may have changed while the
// page was hidden. Zero means the date, and any other value the gauges. The lock keeps its state;
// only its caption is refreshed.
void HybridDateController::viewWillAppear()
{
    const bool gauges = HybridDateSettings::customInfoContent() != 0;
    m_tabView->setCurrentIndex(gauges ? hybridSystemInfoTab : hybridDateTab);
    m_currentSelectionItem->setTitle(gauges ? systemInfoTitle : dateTitle);
    m_infoLabel->setVisible(m_lock->state());
}

// Takes the choice from the pop-up's title, shows the matching page and stores 1 for the gauges or
// 0 for the date, the form viewWillAppear reads back.
void HybridDateController::switchBetweenDateAndSystemInfo()
{
    const bool gauges = m_currentSelectionItem->title() == systemInfoTitle;
    m_tabView->setCurrentIndex(gauges ? hybridSystemInfoTab : hybridDateTab);
    // The setting's change posts the content switch and saves while loaded.
    HybridDateSettings::setCustomInfoContent(gauges ? 1 : 0);
}

void HybridDateController::changeSystemInfoTab()
{
    // Choosing CPU gives index 1 and so the second gauge page. A selection that is not among the
    // items gives -1, and the page in view stays.
    const int index = int(m_segmentedView->items().indexOf(m_segmentedView->selectedItem()));
    if (index >= 0)
        m_systemInfoTabView->setCurrentIndex(index);
}

// While locked, the segments are disabled, so the gauge in view stays the one whose wells lead.
// Locking copies nothing by itself: the other gauges keep their own colours until a well is next
// changed.
void HybridDateController::buttonHasBeenPressed(IconButton *sender)
{
    const bool locked = sender->state();
    m_segmentedView->setEnabled(!locked);
    m_infoLabel->setVisible(locked);
}

// Gives the other gauges the colour just chosen for the same role. With the lock on, a new Track
// colour for RAM is also written to the Track of CPU and DISK, while the nine colours of the other
// roles stay as they are.
void HybridDateController::followLock(Gauge gauge, Role role)
{
    if (!m_lock->state())
        return;
    const QColor colour = gaugeWell(gauge, role)->color();
    for (int g = 0; g < gaugeCount; ++g) {
        const auto other = Gauge(g);
        // The gauge that was changed is left out: its setting was already written by its own page.
        if (other == gauge)
            continue;
        // Each its own change: one redraw of the gauges and one save apiece.
        HybridDateSettings::live().setColour(setting(other, role), colour);
        // The other gauge's well is set along with its setting, so that its page shows the new
        // colour when it is next brought into view.
        gaugeWell(other, role)->setColor(colour);
    }
}
