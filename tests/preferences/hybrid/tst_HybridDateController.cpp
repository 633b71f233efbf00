#include "HybridPageFixture.h"

#include "preferences/hybrid/HybridDateController.h"
#include "preferences/panels/SettingRowsPage.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QStackedWidget>

namespace tst_HybridDateController {

using namespace hybrid_page_test;
using Gauge = HybridDateController::Gauge;
using Role = HybridDateController::Role;

namespace {

constexpr Gauge gauges[] = {Gauge::ram, Gauge::cpu, Gauge::disk};
constexpr Role roles[] = {Role::base, Role::indicator, Role::value, Role::infoLabel};

const QColor lockColour(12, 200, 99);

QString keyOf(Gauge gauge, Role role)
{
    return H::live().setting(HybridDateController::setting(gauge, role)).key;
}

// The keys saved, in order: every save of the dictionary after a write
// holds the value just written, so a key is noted when its saved value
// first turns to the colour.
struct WrittenKeys : QObject
{
    QStringList keys;
    int posts = 0;

    WrittenKeys()
    {
        NotificationCenter::defaultCenter().addObserver(this, gaugesRedraw, [this](const Notification &) {
            ++posts;
            for (Gauge g : gauges)
                for (Role r : roles)
                    if (H::live().colour(HybridDateController::setting(g, r)) == lockColour
                        && !keys.contains(keyOf(g, r)))
                        keys.append(keyOf(g, r));
        });
    }
};

} // namespace

class TestHybridDateController : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetHybridSettings(); }

    // The choice stores the block's content (0 the date, 1 the gauges),
    // posts it once, saves, and shows that content's options.
    void contentChoice_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("code");
        QTest::newRow("Date") << "Date" << 0;
        QTest::newRow("System info") << "System info" << 1;
    }
    void contentChoice()
    {
        QFETCH(QString, title);
        QFETCH(int, code);
        H::setCustomInfoContent(1 - code);
        Shown<HybridDateController> shown;
        QCOMPARE(shown.page->tabView()->currentIndex(), 1 - code);
        forgetSavedHybridSettings();
        NotificationLog log;

        QVERIFY(pick(shown.page->currentSelectionItem(), title));

        QCOMPARE(H::customInfoContent(), code);
        QCOMPARE(log.count(customInfo), 1);
        QCOMPARE(savedHybridSettings().value(QStringLiteral("customInfoContent")).toInt(), code);
        QCOMPARE(shown.page->tabView()->currentIndex(), code);
    }

    // Each date switch stores its state and greys only its own well.
    void dateSwitchGreysItsOwnWell_data()
    {
        QTest::addColumn<int>("show");
        QTest::addColumn<int>("colour");
        QTest::newRow("day") << int(H::DateShowDay) << int(H::DateDayColor);
        QTest::newRow("month") << int(H::DateShowMonth) << int(H::DateMonthColor);
        QTest::newRow("year") << int(H::DateShowYear) << int(H::DateYearColor);
    }
    void dateSwitchGreysItsOwnWell()
    {
        QFETCH(int, show);
        QFETCH(int, colour);
        H::setCustomInfoContent(0);
        Shown<HybridDateController> shown;
        SettingRowsPage *date = shown.page->datePage();
        forgetSavedHybridSettings();
        NotificationLog log;

        date->switchButton(show)->click();

        QCOMPARE(H::live().flag(show), false);
        QCOMPARE(savedHybridSettings().value(H::live().setting(show).key), QVariant(false));
        QCOMPARE(redraws(log), QStringList{dateRedraw});
        for (int well : {int(H::DateDayColor), int(H::DateMonthColor), int(H::DateYearColor)}) {
            QCOMPARE(date->colourWell(well)->isEnabled(), well != colour);
            QCOMPARE(captionDimmed(date, well), well == colour);
        }
    }

    // With the lock, a colour goes to the same role of every gauge, the one
    // changed first and then the others in RAM, CPU, disk order, each with
    // its own redraw; every gauge's well shows it at once. Without, only
    // the one changed.
    void lockedColoursFollowInTheirRole_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("gauge");
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("off, CPU value") << false << int(Gauge::cpu) << int(Role::value)
                                        << QStringList{"cpuValueStringColor"};
        QTest::newRow("on, disk base") << true << int(Gauge::disk) << int(Role::base)
                                       << QStringList{"diskBaseColor", "ramBaseColor", "cpuBaseColor"};
        QTest::newRow("on, CPU value")
            << true << int(Gauge::cpu) << int(Role::value)
            << QStringList{"cpuValueStringColor", "ramValueStringColor", "diskValueStringColor"};
        QTest::newRow("on, RAM indicator")
            << true << int(Gauge::ram) << int(Role::indicator)
            << QStringList{"ramIndicatorColor", "cpuIndicatorColor", "diskIndicatorColor"};
        QTest::newRow("on, disk caption")
            << true << int(Gauge::disk) << int(Role::infoLabel)
            << QStringList{"diskInfoLabelStringColor", "ramInfoLabelStringColor", "cpuInfoLabelStringColor"};
    }
    void lockedColoursFollowInTheirRole()
    {
        QFETCH(bool, locked);
        QFETCH(int, gauge);
        QFETCH(int, role);
        QFETCH(QStringList, keys);
        Shown<HybridDateController> shown;
        HybridDateController *page = shown.page;
        if (locked)
            QTest::mouseClick(page->lockAllColorsButton(), Qt::LeftButton);
        QCOMPARE(page->lockAllColorsButton()->state(), locked);
        forgetSavedHybridSettings();
        WrittenKeys written;

        takeColour(page->gaugeWell(Gauge(gauge), Role(role)), lockColour);

        QCOMPARE(written.keys, keys);
        QCOMPARE(written.posts, int(keys.size()));
        for (Gauge g : gauges) {
            for (Role r : roles) {
                const bool follows = keys.contains(keyOf(g, r));
                // Roles never cross.
                QCOMPARE(H::live().colour(HybridDateController::setting(g, r)) == lockColour, follows);
                QCOMPARE(page->gaugeWell(g, r)->color() == lockColour, follows);
                if (follows)
                    QCOMPARE(savedHybridSettings().value(keyOf(g, r)), storedForm(keyOf(g, r)));
            }
        }
    }

    // Pressing the lock greys the gauge choice and shows the note; again,
    // the other way. The lock lasts across showings of the page.
    void lockGreysTheGaugeChoice()
    {
        Shown<HybridDateController> shown;
        HybridDateController *page = shown.page;
        QVERIFY(page->segmentedView()->isEnabled());
        QVERIFY(page->infoLabel()->isHidden());

        QTest::mouseClick(page->lockAllColorsButton(), Qt::LeftButton);
        QVERIFY(!page->segmentedView()->isEnabled());
        QVERIFY(page->infoLabel()->isVisible());
        shown.showAgain();
        QVERIFY(page->lockAllColorsButton()->state());
        QVERIFY(page->infoLabel()->isVisible());

        QTest::mouseClick(page->lockAllColorsButton(), Qt::LeftButton);
        QVERIFY(page->segmentedView()->isEnabled());
        QVERIFY(page->infoLabel()->isHidden());
    }

    // The gauge choice shows that gauge's four colours.
    void gaugeChoiceShowsItsColours()
    {
        H::setCpuIndicatorColor(Qt::magenta);
        Shown<HybridDateController> shown;
        HybridDateController *page = shown.page;
        QCOMPARE(page->segmentedView()->items(), (QStringList{"RAM", "CPU", "DISK"}));
        page->segmentedView()->setSelectedItem(QStringLiteral("CPU"));
        page->changeSystemInfoTab();
        QCOMPARE(page->systemInfoTabView()->currentWidget(), page->gaugePage(Gauge::cpu));
        QCOMPARE(page->gaugeWell(Gauge::cpu, Role::indicator)->color(), QColor(Qt::magenta));
    }

    // The date font list has 21 names; a stored font outside it still shows.
    void dateFonts()
    {
        H::setDateFont(QStringLiteral("WorldofWater-Regular"));
        Shown<HybridDateController> shown;
        PopUpBorderedButton *font = shown.page->datePage()->fontButton(H::DateFont);
        QCOMPARE(font->items().size(), 21);
        QVERIFY(!font->items().contains(QStringLiteral("WorldofWater-Regular")));
        QCOMPARE(font->title(), QStringLiteral("WorldofWater-Regular"));
    }
};

TEMPELO_TEST_MAIN(TestHybridDateController)

} // namespace tst_HybridDateController

#include "tst_HybridDateController.moc"
