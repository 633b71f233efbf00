#include "TestMain.h"
#include "PreferencesSteps.h"
#include "SettingsWalkthrough.h"
#include "X11Process.h"

#include "core/ClockIdentifiers.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/bend/BendController.h"
#include "preferences/bend/BendHandController.h"
#include "preferences/bend/BendTabViewController.h"
#include "preferences/bend/BendTicksAndNumbersController.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/BendClockPreferences.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/colour/RoundColorWell.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace xtst_BendSettings {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::clientOrigin;
using tempelo_test::chooseColour;
using tempelo_test::difference;
using tempelo_test::geometryOf;
using tempelo_test::likestOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;
using B = BendClockPreferences;

constexpr int partCount = 7;
// The name of a sketch part's screenshots, by part number.
const std::array<const char *, partCount> shotOfPart = {"border",  "ticks",      "date",  "hours-and-minutes",
                                                        "seconds", "background", "alarms"};
const int ticksPart = rawNumber(BendItems::ticks);
const int secondsPart = rawNumber(BendItems::seconds);
const QString themeName = QStringLiteral("Green seconds");

// The bend settings of the real program on an X server: the sketch picks the
// part pages and names the part under the pointer, dots replace the tick
// lines on the desktop face, a new seconds colour shows on the face at its
// next frames with no redraw asked, a theme saved from the page goes through
// the carousel and out again without a trace, and the settings outlive a
// restart.
class TestBendSettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Where things lie inside the preferences window, and what its info line
    // looks like for each part, taken from a copy of its content built here.
    struct Places : tempelo_test::SketchPlaces<partCount>, tempelo_test::ThemeButtons
    {
        QPoint dots;
        QPoint showSeconds;
        QPoint secondsColour;
        QPoint htmlField; // in the colour panel
    };

    static Places measure()
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("bendWindow"));
        // The themes page measured here opens the database: the one a first
        // launch installs, so that the program finds its factory themes.
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        if (!ObjectDatabase::installDefaultDatabase() || !ObjectDatabase::installThemeImages())
            return {};
        PreferencesScenes::registerScenes();
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        Places places;
        if (!tempelo_test::contentAtRest(content))
            return places;
        auto *root = content.findChild<BendController *>();
        auto *tabs = content.findChild<BendTabViewController *>();
        if (!root || !root->isVisible() || !tabs)
            return places;
        if (!tempelo_test::measureSketch(content, root, tabs, places))
            return places;
        tabs->selectTab(QStringLiteral("bendTicks"));
        tempelo_test::contentAtRest(content);
        if (auto *ticks = content.findChild<BendTicksAndNumbersController *>())
            places.dots = centreIn(ticks->choice(B::TicksStyle)->button(1), &content);
        tabs->selectTab(QStringLiteral("bendSeconds"));
        tempelo_test::contentAtRest(content);
        for (auto *hand : content.findChildren<BendHandController *>()) {
            if (hand->hand() == BendHandController::Hand::Seconds) {
                places.showSeconds = centreIn(hand->switchButton(B::SecondsShow), &content);
                places.secondsColour = centreIn(hand->colourWell(B::SecondsColor), &content);
            }
        }
        // The panel's hexadecimal field is its only plain line edit.
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        panel->show();
        QCoreApplication::processEvents();
        for (QLineEdit *field : panel->findChildren<QLineEdit *>()) {
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                places.htmlField = field->mapTo(panel, field->rect().center());
        }
        panel->hide();
        places.saveTheme = centreIn(root->saveThemeButton(), &content);
        places.loadTheme = centreIn(root->loadThemeButton(), &content);
        root->loadThemeAction();
        tempelo_test::contentAtRest(content);
        for (auto *carousel : content.findChildren<ThemesCarouselPage *>()) {
            if (carousel->isVisible() && carousel->descriptor().type == ClockType::Bend) {
                places.removeTheme = centreIn(carousel->removeButton(), &content);
                places.closeThemes = centreIn(carousel->closeButton(), &content);
            }
        }
        return places;
    }

    static QString screenshot(const QString &name, const QString &window)
    {
        return tempelo_test::screenshotOf(QStringLiteral("bend-settings"), name, window);
    }

    static QJsonValue stored(const char *key)
    {
        return tempelo_test::storedDefaults().value("TPBendPreferencesValues").toObject().value(key);
    }

    // The stored seconds colour is pure green.
    static bool greenSeconds()
    {
        const QJsonArray c = stored("secondsColor").toArray();
        return c.size() == 4 && c[0].toDouble() < 0.05 && c[1].toDouble() > 0.95 && c[2].toDouble() < 0.05;
    }

    static int greenPixels(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.green() > 180 && c.red() < 90 && c.blue() < 90)
                    ++count;
            }
        }
        return count;
    }

    // Pixels of the seconds hand's own red.
    static int redPixels(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 140 && c.green() < 70 && c.blue() < 70)
                    ++count;
            }
        }
        return count;
    }

    static int changedPixels(const QImage &before, const QImage &after)
    {
        if (before.size() != after.size())
            return -1;
        int changed = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    ++changed;
        return changed;
    }

    // The desktop clock once it shows; empty when it did not.
    static QString clockWindow()
    {
        QStringList clocks;
        tempelo_test::waitUntil([&] { return (clocks = windowsNamed("Tempelo PRO")).size() == 1; }, 20000);
        return clocks.size() == 1 ? clocks.first() : QString();
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void sketchPanelsTicksSecondsThemesAndRestart()
    {
        const Places places = measure();
        for (int part = 0; part < partCount; ++part) {
            QVERIFY2(!places.partOnSketch[size_t(part)].isNull(), shotOfPart[size_t(part)]);
            QVERIFY(!places.labelOf[size_t(part)].isNull());
        }
        for (const QPoint &at : {places.dots, places.showSeconds, places.secondsColour, places.htmlField,
                                 places.saveTheme, places.loadTheme, places.removeTheme, places.closeThemes})
            QVERIFY(!at.isNull());

        // The seconds hand hidden, so that only the dial changes with the
        // tick style; no tip over the panels.
        QVERIFY(seedDefaults({{"kTPCurrentClockWindow", "bendWindow"},
                              {"DisplayInfoTipsInApplication", false},
                              {"TPBendPreferencesValues",
                               QJsonObject{{"ticksStyle", 0}, {"secondsShow", false}, {"secondsWidth", 100.0}}}}));
        QProcess *program = &m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 20000);
        const QString clock = clockWindow();
        QVERIFY(!clock.isEmpty());
        const QRect clockPlace = geometryOf(clock);
        QCOMPARE(clockPlace.width(), clockPlace.height());
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QPoint origin = clientOrigin(preferences);

        // Hovering the ticks names them; a click shows their page. Every
        // part's page is shown and pictured the same way, each unlike the
        // others.
        std::array<QImage, partCount> panels;
        CHECKED(tempelo_test::walkSketchParts(preferences, origin, places, shotOfPart, {1, 0, 2, 3, 4, 5, 6}, 0.1,
                                              &screenshot, &panels));
        // A part's page in front, at rest, before a click into it.
        const auto showPart = [&](int part) {
            const QImage shown = tempelo_test::showPart(preferences, origin + places.partOnSketch[size_t(part)],
                                                        places.panelArea, panels, part);
            QCOMPARE(likestOf(shown, panels), part);
        };

        // Dots in place of the lines change the face along its tick ring,
        // and nothing else moves meanwhile but what the time moves: the
        // hands' curve steps at every second, and the hour moves at even
        // minutes, so all within one minute.
        tempelo_test::waitForMinuteRoom(30);
        CHECKED(showPart(ticksPart));
        const QImage lines(screenshot("clock-lines", clock));
        // What time alone moves: the face's next step.
        const QImage stillLines = tempelo_test::grabUntil(
            clock, [&](const QImage &grab) { return grab != lines; }, tempelo_test::stretched(3000));
        screenshot("clock-lines-again", clock);
        QElapsedTimer sinceLines;
        sinceLines.start();
        click(origin + places.dots);
        QVERIFY(tempelo_test::waitUntil([] { return stored("ticksStyle").toInt() == 1; }, 5000));
        const int moved = changedPixels(lines, stillLines);
        const auto restyled = [&](const QImage &grab) {
            const int changed = changedPixels(lines, grab);
            return changed > 48 * 4 && changed > 4 * moved;
        };
        const QImage dots = tempelo_test::grabUntil(clock, restyled);
        const qint64 gap = sinceLines.elapsed();
        QElapsedTimer sinceDots;
        sinceDots.start();
        screenshot("clock-dots", clock);
        screenshot("panel-ticks-dots", preferences);
        QCOMPARE(dots.size(), lines.size());
        const int changed = changedPixels(lines, dots);
        QVERIFY2(changed > 48 * 4 && changed > 4 * moved, qPrintable(QStringLiteral("%1 %2").arg(changed).arg(moved)));
        // The centre of the face, inside the ring, changes no more than time
        // changes it with the dots standing: a slow run (a sanitized build)
        // leaves the hands more time to move. The curve's minute end creeps
        // a third of a pixel a second, so its pixels in the centre need not
        // change within any one such stretch; time is given three.
        const QRect middle(dots.width() * 3 / 8, dots.height() * 3 / 8, dots.width() / 4, dots.height() / 8);
        double byTime = 0;
        for (int stretch = 1; stretch <= 3; ++stretch) {
            // No event to wait for: the span is what is measured, as long
            // as the style's change took.
            QTest::qWait(int(std::max<qint64>(0, stretch * gap - sinceDots.elapsed())));
            const QImage laterDots(screenshot(QStringLiteral("clock-dots-later-%1").arg(stretch), clock));
            byTime = std::max(byTime, difference(dots.copy(middle), laterDots.copy(middle)));
        }
        const double byStyle = difference(stillLines.copy(middle), dots.copy(middle));
        QVERIFY2(byStyle < byTime + 1, qPrintable(QStringLiteral("%1 %2 after %3 ms").arg(byStyle).arg(byTime).arg(gap)));

        // The seconds hand shown, then green: the face shows it at its next
        // frames; the hands view is never told.
        CHECKED(showPart(secondsPart));
        click(origin + places.showSeconds);
        QVERIFY(tempelo_test::waitUntil([] { return stored("secondsShow").toBool(); }, 5000));
        // No green, once the hand shows in its own red.
        const QImage red = tempelo_test::grabUntil(
            clock, [&](const QImage &grab) { return redPixels(grab) > redPixels(dots) + 20; });
        screenshot("clock-seconds-red", clock);
        QVERIFY2(redPixels(red) > redPixels(dots) + 20, qPrintable(QString::number(redPixels(red))));
        QCOMPARE(greenPixels(red), 0);
        click(origin + places.secondsColour);
        QStringList colourPanels;
        QTRY_COMPARE_WITH_TIMEOUT((colourPanels = windowsNamed("Colors")).size(), 1, 5000);
        const QString colourPanel = colourPanels.first();
        // Clear of the preferences window and the clock; it stays open,
        // since closing it may take the colour back.
        QVERIFY(chooseColour(colourPanel, QPoint(1200, 40), places.htmlField, "#00ff00", [] { return greenSeconds(); }));
        const QImage green =
            tempelo_test::grabUntil(clock, [](const QImage &grab) { return greenPixels(grab) > 20; });
        screenshot("clock-seconds-green", clock);
        QVERIFY2(greenPixels(green) > 20, qPrintable(QString::number(greenPixels(green))));

        // Saved, the look becomes a bend theme with its preview that goes
        // through the carousel and out.
        CHECKED(tempelo_test::themeRoundTrip(preferences, origin, places, QStringLiteral("BendPreferencesModel"),
                                             themeName, [] { return greenSeconds(); }, &screenshot, clock));
        QVERIFY(tempelo_test::waitUntil([] { return stored("ticksStyle").toInt() == 1; }, 5000));

        // The settings outlive a quit and a new start: dots, green seconds.
        const QImage lastSeen(screenshot("clock-before-quit", clock));
        CHECKED(quit(*program));
        QCOMPARE(stored("ticksStyle").toInt(), 1);
        QVERIFY(greenSeconds());
        program = &m_programs.start();
        const QString restarted = clockWindow();
        QVERIFY(!restarted.isEmpty());
        // Drawn again: with green seconds, more like the last look than the
        // lines. The settings are read again only then, so that a start that
        // stored others would have done so.
        const auto lookRestored = [&](const QImage &grab) {
            return greenPixels(grab) > 20 && difference(grab, lastSeen) < difference(grab, lines);
        };
        const QImage relaunched = tempelo_test::grabUntil(restarted, lookRestored);
        screenshot("clock-restarted", restarted);
        QCOMPARE(stored("ticksStyle").toInt(), 1);
        QVERIFY(greenSeconds());
        QCOMPARE(relaunched.size(), lastSeen.size());
        QVERIFY(greenPixels(relaunched) > 20);
        const double toDots = difference(relaunched, lastSeen);
        const double toLines = difference(relaunched, lines);
        QVERIFY2(toDots < toLines, qPrintable(QStringLiteral("%1 %2").arg(toDots).arg(toLines)));
        CHECKED(quit(*program));
    }
};

TEMPELO_TEST_MAIN(TestBendSettings)

} // namespace xtst_BendSettings

#include "xtst_BendSettings.moc"
