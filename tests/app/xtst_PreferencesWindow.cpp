#include "TestMain.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/customize/SketchNextController.h"
#include "ui/buttons/ArrowButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"

namespace xtst_PreferencesWindow {

using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The preferences window and the main menu of the real program on an X
// server: opened from the menu-bar strip, looked at, and the clock switched
// from the customise page.
class TestPreferencesWindow : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    static void screenshot(const QString &name)
    {
        const QString path = QDir::temp().filePath("tempelo-preferences-" + name + ".png");
        runTool("import", {"-window", "root", path});
        qInfo().noquote() << "screenshot:" << path;
    }

    // Where a menu row lies inside the popover (its content sits inside a 1-pixel border).
    static QPoint menuRowCentre(const QString &row)
    {
        CustomAppMenu menu;
        return menu.row(row)->geometry().center() + QPoint(1, 1);
    }

    // Where the customise page's next arrow lies inside the preferences window.
    static QPoint nextArrowCentre()
    {
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        auto *next = content.findChild<SketchNextController *>();
        ArrowButton *arrow = next ? next->nextArrowButton() : nullptr;
        return arrow ? arrow->mapTo(&content, arrow->rect().center()) : QPoint();
    }

    static void openMenuAndClick(const QRect &strip, const QString &row)
    {
        const QString popover = tempelo_test::openStripMenu(strip);
        QVERIFY(!popover.isEmpty());
        if (row.isEmpty())
            return;
        click(geometryOf(popover).topLeft() + menuRowCentre(row));
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("statusMenuPopover").isEmpty(), tempelo_test::stretched(5000));
    }

    static bool isAbove(const QString &window)
    {
        return runTool("xprop", {"-id", window, "_NET_WM_STATE"}).contains("_NET_WM_STATE_ABOVE");
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // A taskbar or window list tells the clock face from the preferences
    // window by their titles.
    void windowsAreTitledByWhatTheyAre()
    {
        QVERIFY(seedDefaults());
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        openMenuAndClick(geometryOf(strip.first()), "preferencesRow");
        const QSize preferencesSize = PreferencesWindowContent::preferredSize;
        QList<tempelo_test::X11Window> shown;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                shown = tempelo_test::visibleWindows(QRegularExpression("Tempelo PRO"));
                return std::any_of(shown.cbegin(), shown.cend(),
                                   [&](const auto &w) { return w.geometry.size() == preferencesSize; });
            },
            tempelo_test::stretched(5000)));
        QStringList titles;
        for (const tempelo_test::X11Window &w : shown) {
            QVERIFY2(!titles.contains(w.name), qPrintable("two windows titled " + w.name));
            titles << w.name;
            if (w.geometry.size() == preferencesSize)
                QCOMPARE(w.name, QString("Tempelo PRO Preferences"));
        }
        QVERIFY2(titles.contains("Tempelo PRO"), qPrintable(titles.join(", ")));
        CHECKED(quit(program));
    }

    void nextArrowReplacesTheClockInPlace()
    {
        const QPoint arrow = nextArrowCentre();
        QVERIFY(!arrow.isNull());
        QVERIFY(seedDefaults());
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QRect before = geometryOf(clocks.first());
        const QRect stripPlace = geometryOf(strip.first());

        // The clock above every window first, so the switch has a level to carry
        // (the level change makes the clock's X window anew).
        openMenuAndClick(stripPlace, QString());
        const QString menu = windowsNamed("statusMenuPopover").value(0);
        QVERIFY(!menu.isEmpty());
        tempelo_test::settledGrab(menu);
        screenshot("menu");
        click(geometryOf(menu).topLeft() + menuRowCentre("levelOnTopRow"));
        QString oldClock;
        QTRY_VERIFY_WITH_TIMEOUT(!(oldClock = windowOfSize("Tempelo PRO", before.size())).isEmpty()
                                     && isAbove(oldClock),
                                 tempelo_test::stretched(5000));
        QCOMPARE(geometryOf(oldClock).topLeft(), before.topLeft());

        openMenuAndClick(stripPlace, "preferencesRow");
        QString preferences;
        const QSize preferencesSize = PreferencesWindowContent::preferredSize;
        QTRY_VERIFY_WITH_TIMEOUT(!(preferences = windowOfSize("Tempelo PRO Preferences", preferencesSize)).isEmpty(),
                                 tempelo_test::stretched(5000));
        // Where it stays and drawn, so that the click lands on the arrow.
        tempelo_test::clientOrigin(preferences);
        tempelo_test::settledGrab(preferences);
        screenshot("window");

        click(geometryOf(preferences).topLeft() + arrow);
        // The next type is the digital clock: a strip three times as wide as high.
        const auto digitalClock = [&] {
            for (const QString &id : windowsNamed("Tempelo PRO")) {
                const QSize size = geometryOf(id).size();
                if (id != oldClock && id != preferences && size.width() == 3 * size.height())
                    return id;
            }
            return QString();
        };
        QString newClock;
        QTRY_VERIFY_WITH_TIMEOUT(!(newClock = digitalClock()).isEmpty(), tempelo_test::stretched(5000));
        // Shown where the old one stood, on its lower-left corner (the
        // lower strip ends where the face ended), above others, and the old
        // one gone.
        const auto lowerLeft = [](const QRect &r) { return QPoint(r.x(), r.y() + r.height()); };
        tempelo_test::waitUntil(
            [&] {
                return lowerLeft(geometryOf(newClock)) == lowerLeft(before) && isAbove(newClock)
                       && windowsNamed("Tempelo PRO").size() == 1;
            },
            tempelo_test::stretched(5000));
        screenshot("switched");
        QCOMPARE(lowerLeft(geometryOf(newClock)), lowerLeft(before));
        QVERIFY(isAbove(newClock));
        // The old window is gone, and the preferences window is in front again.
        QCOMPARE(windowsNamed("Tempelo PRO").size(), 1);
        QCOMPARE(windowsNamed("Tempelo PRO Preferences").size(), 1);
        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestPreferencesWindow)

} // namespace xtst_PreferencesWindow

#include "xtst_PreferencesWindow.moc"
