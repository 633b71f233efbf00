#include "TestMain.h"
#include "PreferencesSteps.h"
#include "SettingsWalkthrough.h"
#include "X11Process.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "core/ClockIdentifiers.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/digital/DigitalController.h"
#include "preferences/digital/DigitalSketchController.h"
#include "preferences/digital/DigitalTabViewController.h"
#include "preferences/digital/DigitalTimeController.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/DigitalClockPreferences.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/StandardTextButton.h"

#include <QImage>
#include <QTime>

#include <array>
#include <limits>

namespace xtst_DigitalSettings {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::clientOrigin;
using tempelo_test::difference;
using tempelo_test::geometryOf;
using tempelo_test::likestOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

constexpr int partCount = 5;
// The name of a sketch part's screenshots, by part number.
const std::array<const char *, partCount> shotOfPart = {"border", "date", "time", "background", "alarms"};
const QString xirod = QStringLiteral("Xirod-Regular");
// The style the clock starts in: the list, last entry on top, opens with it
// on top and Xirod just below.
const QString firstStyle = QStringLiteral("ZeroHour-Regular");
const QString themeName = QStringLiteral("Night shift");

// The digital settings of the real program on an X server: the sketch picks
// the part pages and names the part under the pointer, the time page's font
// restyles the clock on the desktop, a theme saved from the page goes through
// the carousel and out again without a trace, and the style outlives a
// restart.
class TestDigitalSettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Where things lie inside the preferences window, and what its info line
    // looks like for each part, taken from a copy of its content built here.
    struct Places : tempelo_test::SketchPlaces<partCount>, tempelo_test::ThemeButtons
    {
        QPoint timeFont;
        QPoint timeFontTopLeft;
        // From the font button's top left to the Xirod row of its list,
        // opened on the first style.
        QPoint xirodRow;
    };

    static Places measure()
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("digitalWindow"));
        DigitalClockPreferences::live().setFlag(DigitalClockPreferences::TimeShortFormatState, true);
        DigitalClockPreferences::live().setText(DigitalClockPreferences::TimeFont, firstStyle);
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
        auto *root = content.findChild<DigitalController *>();
        auto *tabs = content.findChild<DigitalTabViewController *>();
        if (!root || !root->isVisible() || !tabs)
            return places;
        if (!tempelo_test::measureSketch(content, root, tabs, places))
            return places;
        tabs->selectTab(QStringLiteral("digitalTime"));
        tempelo_test::contentAtRest(content);
        auto *timePage = content.findChild<DigitalTimeController *>();
        PopUpBorderedButton *font = timePage ? timePage->fontButton(DigitalClockPreferences::TimeFont) : nullptr;
        if (font) {
            places.timeFont = centreIn(font, &content);
            places.timeFontTopLeft = font->mapTo(&content, QPoint(0, 0));
            font->setTitle(DigitalClockPreferences::live().text(DigitalClockPreferences::TimeFont));
            QTest::mouseClick(font, Qt::LeftButton);
            QCoreApplication::processEvents();
            if (CustomPopoverWithButtons *list = font->popupViewWithButtons()) {
                for (PopButton *row : list->rows()) {
                    const QPoint middle = row->mapTo(list, row->rect().center());
                    // Only a row in the list's view can be clicked.
                    if (row->fullTitle() == xirod && list->rect().contains(middle))
                        places.xirodRow = QPoint(0, font->height()) + middle;
                }
                list->hide();
            }
        }
        places.saveTheme = centreIn(root->saveThemeButton(), &content);
        places.loadTheme = centreIn(root->loadThemeButton(), &content);
        root->loadThemeAction();
        tempelo_test::contentAtRest(content);
        for (auto *carousel : content.findChildren<ThemesCarouselPage *>()) {
            if (carousel->isVisible() && carousel->descriptor().type == ClockType::Digital) {
                places.removeTheme = centreIn(carousel->removeButton(), &content);
                places.closeThemes = centreIn(carousel->closeButton(), &content);
            }
        }
        return places;
    }

    static QString screenshot(const QString &name, const QString &window)
    {
        return tempelo_test::screenshotOf(QStringLiteral("digital-settings"), name, window);
    }

    // The band of the clock window the hours and minutes take in either
    // style: the face stretches the time canvas over the window.
    static QRect timeBand(const QSize &window)
    {
        const QRectF frame(QPointF(0, 0), QSizeF(window));
        QRectF band;
        for (const DigitalTimeDrawKit::Style style :
             {DigitalTimeDrawKit::Style::ZeroHour, DigitalTimeDrawKit::Style::Xirod})
            band |= DigitalTimeDrawKit::slotRectInFrame(DigitalTimeDrawKit::row(style).time, frame, 2);
        return band.toAlignedRect() & QRect(QPoint(0, 0), window);
    }

    static int changedPixels(const QImage &before, const QImage &after, const QRect &band)
    {
        int changed = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    ++changed;
        return changed;
    }

    static QString storedTimeFont()
    {
        return tempelo_test::storedDefaults().value("TPDigitalPreferences").toObject().value("timeFont").toString();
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

    void sketchPanelsFontThemesAndRestart()
    {
        const Places places = measure();
        for (int part = 0; part < partCount; ++part) {
            QVERIFY2(!places.partOnSketch[size_t(part)].isNull(), shotOfPart[size_t(part)]);
            QVERIFY(!places.labelOf[size_t(part)].isNull());
        }
        QVERIFY(!places.xirodRow.isNull());
        QVERIFY(!places.saveTheme.isNull());
        QVERIFY(!places.loadTheme.isNull());
        QVERIFY(!places.removeTheme.isNull());
        QVERIFY(!places.closeThemes.isNull());

        // Short time: the hours and minutes alone, which change once a
        // minute. No tip over the panels.
        QVERIFY(seedDefaults({{"kTPCurrentClockWindow", "digitalWindow"},
                              {"DisplayInfoTipsInApplication", false},
                              {"TPDigitalPreferences", QJsonObject{{"timeShortFormatState", true}, {"timeFont", firstStyle}}}}));
        QProcess *program = &m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 20000);
        const QString clock = clockWindow();
        QVERIFY(!clock.isEmpty());
        const QRect clockPlace = geometryOf(clock);
        QVERIFY2(clockPlace.width() > 2 * clockPlace.height(), "the digital clock is on the desktop");
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QPoint origin = clientOrigin(preferences);

        // Hovering the time names it; a click shows its page. Every part's
        // page is shown and pictured the same way, each unlike the others.
        std::array<QImage, partCount> panels;
        CHECKED(tempelo_test::walkSketchParts(preferences, origin, places, shotOfPart, {2, 0, 1, 3, 4}, 0.5,
                                              &screenshot, &panels));

        // The time page's font restyles the time on the desktop; its list,
        // the time styles, shows only on the time page.
        const QImage timePage =
            tempelo_test::showPart(preferences, origin + places.partOnSketch[2], places.panelArea, panels, 2);
        QCOMPARE(likestOf(timePage, panels), 2);
        QCOMPARE(storedTimeFont(), firstStyle);
        tempelo_test::waitForMinuteRoom(15);
        const QImage before(screenshot("clock-first-style", clock));
        QVERIFY(!before.isNull());
        QVERIFY(tempelo_test::clickOpening(origin + places.timeFont, origin + places.timeFontTopLeft + places.xirodRow));
        click(origin + places.timeFontTopLeft + places.xirodRow);
        QVERIFY(tempelo_test::waitUntil([] { return storedTimeFont() == xirod; }, 5000));
        const QRect band = timeBand(before.size());
        const auto restyled = [&](const QImage &grab) {
            return grab.size() == before.size()
                   && changedPixels(before, grab, band) > band.width() * band.height() / 20;
        };
        const QImage styled = tempelo_test::grabUntil(clock, restyled);
        screenshot("panel-time-xirod", preferences);
        screenshot("clock-xirod", clock);
        QCOMPARE(styled.size(), before.size());
        const int changed = changedPixels(before, styled, band);
        QVERIFY2(changed > band.width() * band.height() / 20, qPrintable(QString::number(changed)));

        // Saved, the look becomes a digital theme with its preview that goes
        // through the carousel and out.
        CHECKED(tempelo_test::themeRoundTrip(preferences, origin, places, QStringLiteral("DigitalPreferencesModel"),
                                             themeName, [] { return storedTimeFont() == xirod; }, &screenshot));

        // The style outlives a quit and a new start.
        tempelo_test::waitForMinuteRoom(25);
        const QImage lastSeen(screenshot("clock-before-quit", clock));
        CHECKED(quit(*program));
        QCOMPARE(storedTimeFont(), xirod);
        program = &m_programs.start();
        const QString restarted = clockWindow();
        QVERIFY(!restarted.isEmpty());
        // Drawn again as it was left: the same minute (unless a slow start
        // took it past its turn) in the same style. The style is read again
        // only then, so that a start that stored another would have done so.
        const QImage relaunched = tempelo_test::grabUntil(
            restarted,
            [&](const QImage &grab) {
                return grab.size() == lastSeen.size() && difference(grab.copy(band), lastSeen.copy(band)) < 1;
            },
            tempelo_test::stretched(10000));
        screenshot("clock-restarted", restarted);
        QCOMPARE(storedTimeFont(), xirod);
        QCOMPARE(relaunched.size(), lastSeen.size());
        // Drawn in the restored style: like the last look, not the first.
        const double toXirod = difference(relaunched.copy(band), lastSeen.copy(band));
        const double toFirst = difference(relaunched.copy(band), before.copy(band));
        QVERIFY2(toXirod < toFirst, qPrintable(QStringLiteral("%1 %2").arg(toXirod).arg(toFirst)));
        CHECKED(quit(*program));
    }
};

TEMPELO_TEST_MAIN(TestDigitalSettings)

} // namespace xtst_DigitalSettings

#include "xtst_DigitalSettings.moc"
