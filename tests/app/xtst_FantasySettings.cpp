/*
 * Drives the fantasy clocks' settings by mouse in two stages, once for each clock type. The first
 * stage builds the preferences content inside the test process and records where its controls lie
 * and how two of its labels look. The second starts the program itself and clicks at those places,
 * shifted by the origin of its preferences window, so both must lay out their content alike. What
 * the first stage writes to the defaults is followed by a fresh seeding before the program starts.
 * Effects are then looked for in the stored defaults and in the colours of screenshots, each
 * change being judged against a picture taken before it.
 */
#include "TestMain.h"
#include "PreferencesSteps.h"
#include "SettingsWalkthrough.h"
#include "X11Process.h"

#include "clocks/fantasy/FantasyVariant.h"
#include "core/ClockIdentifiers.h"
#include "core/Globals.h"
#include "platform/DataFolder.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/fantasy/FantasyController.h"
#include "preferences/fantasy/FantasyDialPanel.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasyTabViewController.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImagesHost.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/controls/colour/RoundColorWell.h"

#include <QColorDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QDir>

#include <array>

namespace xtst_FantasySettings {

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::clientOrigin;
using tempelo_test::chooseColour;
using tempelo_test::difference;
using tempelo_test::geometryOf;
using tempelo_test::pointOfPart;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowsNamed;

// Sizes the arrays below that are indexed by part number, and bounds the loops over them.
constexpr int fantasyPartCount = 9;
// Indexed by part number, so the order has to follow FantasyItems: week days are 3 and hours 4.
// The names go into screenshot names and failure messages.
const std::array<const char *, fantasyPartCount> shotOfPart = {
    "border", "date", "ticks", "week-days", "hours", "minutes", "seconds", "background", "alarms"};
const QString themeName = QStringLiteral("Red week");

// Each fantasy face's settings in the real program on an X server: the sketch
// names and opens the week-days page, whose hand colour turns the dial on the
// desktop red; a recent picture becomes the hours dial's picture on the face;
// a theme saved from the page goes through the carousel and out again; the
// colour outlives a restart.
class TestFantasySettings : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    // Owns the started processes, which the test holds only by reference or pointer. A run left
    // over by a failed check is ended in cleanup().
    tempelo_test::ProgramRuns m_programs;

    // What measure() found, as plain values that outlive the widgets they came from. Points and
    // rectangles are relative to the preferences content, except the one in the colour panel. A
    // null point means the control was not found. The theme buttons come from the base, so the
    // whole can be handed to themeRoundTrip.
    struct Places : tempelo_test::ThemeButtons
    {
        std::array<QPoint, fantasyPartCount> partOnSketch;
        QRect infoLabel;
        // How the info label looks while each of the two parts is hovered. The test asks which of
        // them a screenshot is nearer to, so it needs no exact match of pixels.
        QImage weekDaysLabel, hoursLabel;
        QRect panelArea;
        QPoint weekHandWell;
        QPoint htmlField; // in the colour panel
        QPoint hoursPictureSwitch;
        QPoint firstRecentPicture;
        // The recent pictures in the form the application's own code stored them, to be seeded
        // again for the program.
        QJsonValue recentPictures;
    };

    // A missing widget gives a null point, which the test reports as a failed check instead of
    // reading through a null pointer.
    static QPoint centreOf(QWidget *w, QWidget *content) { return w ? centreIn(w, content) : QPoint(); }

    // Lays out the preferences in this process and notes the places the test will click. It
    // returns early when something is missing, leaving the later fields null for the caller's
    // checks to catch. The order counts: the clock type, the recent list and the picture flag are
    // set before the content is built from them.
    Places measure(const FantasySettingsVariant &v, const QString &picture)
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"),
                                           QString(clockTypeRow(v.type()).windowIdentifier));
        // The panel area shows the set of the clock on the desktop.
        currentClockType = clockTypeIndex(v.type());
        // With this picture alone in the list, the first cell of the grid is the one to click.
        RecentImageHistoryAnalog::saveRecentImages({picture});
        // Off here, so that the click on the picture switch further down turns it on.
        v.face.live().setFlag(v.face.hourImageState, false);
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        // An empty result has only null points, so the caller stops at its first part.
        if (!ObjectDatabase::installDefaultDatabase() || !ObjectDatabase::installThemeImages())
            return {};
        PreferencesScenes::registerScenes();
        // Local to this method: the widgets go when it returns, so no pointer to them may be kept
        // in the result.
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        // The widgets have to be shown for their layout to be real and for the isVisible() tests
        // below to hold.
        content.show();
        Places places;
        // The panel area slides in under the sketch page.
        if (!tempelo_test::contentAtRest(content))
            return places;
        // The list is written behind the page: the file may still hold the
        // list of the run before until that write lands.
        tempelo_test::waitUntil(
            [&] {
                places.recentPictures =
                    tempelo_test::storedDefaults().value(RecentImageHistoryAnalog::recentsRoundImagesKey);
                const QJsonValue &list = places.recentPictures;
                // A QJsonDocument takes only an object or an array, hence the two cases. Anything
                // else becomes empty text, which cannot contain the path, and the wait goes on.
                // Searching the text finds the path however deeply it is nested.
                const QByteArray text = list.isObject()  ? QJsonDocument(list.toObject()).toJson()
                                        : list.isArray() ? QJsonDocument(list.toArray()).toJson()
                                                         : QByteArray();
                return text.contains(picture.toUtf8());
            },
            tempelo_test::stretched(5000));
        auto *root = content.findChild<FantasyController *>(QString(clockTypeRow(v.type()).sketchIdentifier));
        auto *tabs = content.findChild<FantasyTabViewController *>(QString(clockTypeRow(v.type()).panelSetIdentifier));
        if (!root || !root->isVisible() || !tabs)
            return places;
        SketchNavigator *sketch = root->sketchNavigator();
        places.infoLabel = QRect(root->infoLabel()->mapTo(&content, QPoint(0, 0)), root->infoLabel()->size());
        places.panelArea = QRect(tabs->mapTo(&content, QPoint(0, 0)), tabs->size());
        // The same points in the sketch's own coordinates, needed for hovering; the result keeps
        // them mapped to the content.
        std::array<QPoint, fantasyPartCount> onSketch;
        for (int part = 0; part < fantasyPartCount; ++part) {
            onSketch[size_t(part)] = pointOfPart(sketch, part);
            // This part and those after it stay null, so the test's message names the first one
            // missing: a stop at part 3 is reported as week-days.
            if (onSketch[size_t(part)].isNull())
                return places;
            places.partOnSketch[size_t(part)] = sketch->mapTo(&content, onSketch[size_t(part)]);
        }
        for (const int part : {rawNumber(FantasyItems::hours), rawNumber(FantasyItems::weekDays)}) {
            // The half steps aim at the middle of the pixel: (120, 80) becomes (120.5, 80.5)
            // before it is turned into canvas coordinates.
            sketch->hoverSketchPart(sketch->toCanvas(QPointF(onSketch[size_t(part)]) + QPointF(0.5, 0.5)));
            // The label takes its text at once; a layout it asks for is posted.
            QCoreApplication::processEvents();
            // Cut with the same rectangle that the test applies to its screenshots, so that the
            // two pictures cover the same area.
            const QImage label = content.grab().toImage().copy(places.infoLabel);
            (part == rawNumber(FantasyItems::hours) ? places.hoursLabel : places.weekDaysLabel) = label;
        }
        // Posting the selection changes the page without a click on the sketch. Should another
        // kind of page be in front afterwards, the cast below gives null and the well's point
        // stays null.
        NotificationCenter::defaultCenter().post(QString(v.selectionName), rawNumber(FantasyItems::weekDays));
        tempelo_test::contentAtRest(content);
        if (auto *week = qobject_cast<SettingRowsPage *>(tabs->currentWidget()))
            places.weekHandWell = centreOf(week->colourWell(v.face.weekHandColor), &content);
        NotificationCenter::defaultCenter().post(QString(v.selectionName), rawNumber(FantasyItems::hours));
        tempelo_test::contentAtRest(content);
        if (auto *hours = qobject_cast<FantasyDialPanel *>(tabs->currentWidget())) {
            // Taken before the switch is clicked, because the page changes once the picture is on.
            // The recent pictures are measured after it for the same reason.
            places.hoursPictureSwitch = centreOf(hours->pictureSwitch(), &content);
            hours->pictureSwitch()->click();
            tempelo_test::contentAtRest(content);
            RecentImageGrid *grid = hours->recentImagesHost()->recentsImageView();
            grid->display();
            if (!grid->cells().isEmpty())
                places.firstRecentPicture = centreOf(grid->cells().first(), &content);
        }
        // The colour panel is a window of its own, so the field's place is kept relative to the
        // panel and not to the content.
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        panel->show();
        QCoreApplication::processEvents();
        // Spin boxes contain line edits too. Those are told apart by their parent, which leaves
        // the visible free-standing field for the HTML colour name.
        for (QLineEdit *field : panel->findChildren<QLineEdit *>())
            if (!qobject_cast<QAbstractSpinBox *>(field->parentWidget()) && field->isVisible())
                places.htmlField = QRect(field->mapTo(panel, QPoint(0, 0)), field->size()).center();
        panel->hide();
        places.saveTheme = centreIn(root->saveThemeButton(), &content);
        places.loadTheme = centreIn(root->loadThemeButton(), &content);
        // Opens the carousel so that its buttons can be measured; the two buttons on the sketch
        // page were noted before it came up.
        root->loadThemeAction();
        tempelo_test::contentAtRest(content);
        // More than one carousel may be found, so the one in view for this clock type is picked.
        for (auto *carousel : content.findChildren<ThemesCarouselPage *>()) {
            if (carousel->isVisible() && carousel->descriptor().type == v.type()) {
                places.removeTheme = centreIn(carousel->removeButton(), &content);
                places.closeThemes = centreIn(carousel->closeButton(), &content);
            }
        }
        return places;
    }

    // The row's name in front keeps the two clocks' pictures apart. Callers load the returned
    // string as an image file.
    static QString screenshot(const FantasySettingsVariant &v, const QString &name, const QString &window)
    {
        return tempelo_test::screenshotOf(QStringLiteral("fantasy-settings"),
                                          QString(clockTypeRow(v.type()).name) + QLatin1Char('-') + name, window);
    }

    // Pixels that are clearly of one colour channel: red or green.
    static int pixelsLeaning(const QImage &image, int channel)
    {
        // Channel 0 counts red, any other value green. A pixel counts when its channel is above
        // 150 and more than 100 above the stronger of the other two: (255, 0, 0) counts as red,
        // while (255, 200, 200) does not, as 255 is not above 300. An image that failed to load
        // has no pixels and gives 0.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const int lead = channel == 0 ? c.red() : c.green();
                const int other = channel == 0 ? std::max(c.green(), c.blue()) : std::max(c.red(), c.blue());
                n += lead > 150 && lead > other + 100;
            }
        return n;
    }

    // Reads the defaults afresh on each call, so it can be polled while the program runs. A
    // setting not stored yet comes back undefined, which differs from any stored value.
    static QJsonValue stored(const FantasySettingsVariant &v, int setting)
    {
        return tempelo_test::storedDefaults()
            .value(QString(clockTypeRow(v.type()).defaultsKey))
            .toObject()
            .value(v.face.live().setting(setting).key);
    }

    // Waits for exactly one clock window. None, or more than one still there after the wait, gives
    // an empty string, which callers have to check.
    static QString clockWindow()
    {
        QStringList clocks;
        tempelo_test::waitUntil([&] { return (clocks = windowsNamed("Tempelo PRO")).size() == 1; }, 20000);
        return clocks.size() == 1 ? clocks.first() : QString();
    }

private slots:
    // One window manager serves both data rows, while the programs are ended after each row.
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void sketchColourPictureThemesAndRestart_data()
    {
        // Carried as a plain number and cast back to ClockType in the test.
        QTest::addColumn<int>("type");
        QTest::newRow("fantasy-minutes") << int(ClockType::FantasyMinutes);
        QTest::newRow("fantasy-seconds") << int(ClockType::FantasySeconds);
    }
    void sketchColourPictureThemesAndRestart()
    {
        QFETCH(int, type);
        const FantasySettingsVariant &v = FantasySettingsVariant::of(static_cast<ClockType>(type));
        // Where the image editor leaves its pictures, which themes name.
        QVERIFY(QDir().mkpath(DataFolder::path()));
        // The type in the file name gives each row a picture of its own, and this full path is
        // later compared with the stored setting.
        const QString picture = DataFolder::path() + QStringLiteral("/clock_green-%1.png").arg(type);
        QImage green(200, 200, QImage::Format_RGB32);
        // A green that pixelsLeaning() counts: 220 is above 150 and more than 100 above the other
        // channels, which are 0.
        green.fill(QColor(0, 220, 0));
        QVERIFY(green.save(picture));
        const Places places = measure(v, picture);
        for (int part = 0; part < fantasyPartCount; ++part)
            QVERIFY2(!places.partOnSketch[size_t(part)].isNull(), shotOfPart[size_t(part)]);
        QVERIFY(!places.weekHandWell.isNull());
        QVERIFY(!places.htmlField.isNull());
        QVERIFY(!places.firstRecentPicture.isNull());
        QVERIFY(!places.removeTheme.isNull());
        QVERIFY(places.recentPictures.isObject() || places.recentPictures.isArray());

        // The hours picture off, at full opacity once on, so that it shows.
        const QString key = QString(clockTypeRow(v.type()).defaultsKey);
        // Has to come after measure(), which changes the defaults itself, and before the start, so
        // that the program reads this state.
        QVERIFY(seedDefaults({{"kTPCurrentClockWindow", QString(clockTypeRow(v.type()).windowIdentifier)},
                              {"DisplayInfoTipsInApplication", false},
                              {QString(RecentImageHistoryAnalog::recentsRoundImagesKey), places.recentPictures},
                              {key, QJsonObject{{"hourImageState", false}, {"hourImageOpacity", 1.0}}}}));
        // A pointer, because it is turned to the second run after the restart.
        QProcess *program = &m_programs.start();
        QStringList strip;
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 20000);
        const QString clock = clockWindow();
        QVERIFY(!clock.isEmpty());
        const QRect clockPlace = geometryOf(clock);
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        // Puts the clock in the bottom right corner of a 1920 by 1080 screen: one of 400 by 400
        // would go to (1520, 680).
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        // Added to each point measured in the content. It holds only as long as the preferences
        // window is not moved.
        const QPoint origin = clientOrigin(preferences);

        // Every part's page, pictured; hovering the week days names them.
        // Each part's page is pictured once the page has changed from the
        // last one's and come to rest, however long a busy program takes;
        // the window opens on the border's page, and the hours come first.
        std::array<QImage, fantasyPartCount> panels;
        QImage shown = tempelo_test::settledGrab(preferences).copy(places.panelArea);
        screenshot(v, "panel-opened", preferences);
        // Each part once. Starting with part 0 would click the page already shown, and the wait
        // for a changed panel would see no change. Part 3 is last because the colour step below
        // needs the week-days page in front.
        for (int part : {4, 0, 1, 2, 5, 6, 7, 8, 3}) {
            const QPoint at = origin + places.partOnSketch[size_t(part)];
            // Two moves, the first three pixels short, so that the pointer really travels onto the
            // part even if it was already resting there.
            runTool("xdotool", {"mousemove", QString::number(at.x() - 3), QString::number(at.y())});
            runTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
            if (part == rawNumber(FantasyItems::weekDays)) {
                QImage hovered;
                tempelo_test::waitUntil(
                    [&] {
                        hovered = QImage(screenshot(v, "hover-week-days", preferences)).copy(places.infoLabel);
                        return difference(hovered, places.weekDaysLabel) < difference(hovered, places.hoursLabel);
                    },
                    tempelo_test::stretched(5000));
                // The wait's own result is not used, so the last picture it took is judged here
                // once more.
                QVERIFY(difference(hovered, places.weekDaysLabel) < difference(hovered, places.hoursLabel));
            }
            click(at);
            const QImage previous = shown;
            shown = tempelo_test::areaAtRest(preferences, places.panelArea,
                                             [&](const QImage &panel) { return difference(panel, previous) > 0.3; });
            screenshot(v, QStringLiteral("panel-") + shotOfPart[size_t(part)], preferences);
            // Also the references by which the hours page is recognised later on.
            panels[size_t(part)] = shown;
        }
        // Compares each pair once, 36 for nine parts. A click that left the old page up would show
        // as two pictures too much alike.
        for (int a = 0; a < fantasyPartCount; ++a)
            for (int b = a + 1; b < fantasyPartCount; ++b)
                QVERIFY2(difference(panels[size_t(a)], panels[size_t(b)]) > 0.3,
                         qPrintable(QStringLiteral("%1 %2").arg(shotOfPart[size_t(a)], shotOfPart[size_t(b)])));

        // The week-days page is in front: its hand well brings up the colour
        // panel, and red typed there turns the dial's hand red on the desktop.
        const QImage before(screenshot(v, "clock-before", clock));
        const QJsonValue handBefore = stored(v, v.face.weekHandColor);
        click(origin + places.weekHandWell);
        QStringList colourPanels;
        QTRY_COMPARE_WITH_TIMEOUT((colourPanels = windowsNamed("Colors")).size(), 1, 5000);
        // The last argument lets the helper see that the colour has reached the defaults, by
        // comparing with the value from before the panel was opened.
        QVERIFY(chooseColour(colourPanels.first(), QPoint(890, 560), places.htmlField, "#ff0000",
                           [&] { return stored(v, v.face.weekHandColor) != handBefore; }));
        // Taken from the store and not built here, so later comparisons do not depend on how a
        // colour is written there.
        const QJsonValue red = stored(v, v.face.weekHandColor);
        QImage reddened;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                reddened = QImage(screenshot(v, "clock-red-week-hand", clock));
                // A hand covers few pixels, so ten more red ones are enough here; the picture
                // below has to add more than 200 green ones.
                return pixelsLeaning(reddened, 0) > pixelsLeaning(before, 0) + 10;
            },
            5000));

        // A recent picture becomes the hours dial's picture on the face.
        const int hoursPart = rawNumber(FantasyItems::hours);
        shown = tempelo_test::showPart(preferences, origin + places.partOnSketch[size_t(hoursPart)], places.panelArea,
                                       panels, hoursPart);
        // The references were taken with the picture switched off, so the page has to be
        // recognised before the switch is clicked.
        QCOMPARE(tempelo_test::likestOf(shown, panels), hoursPart);
        // Switched on, the picture brings its recent pictures into the page.
        click(origin + places.hoursPictureSwitch);
        // The page as it was before the click; the wait below ends only once the panel differs
        // from it and is at rest.
        const QImage switchedOff = shown;
        shown = tempelo_test::areaAtRest(preferences, places.panelArea,
                                         [&](const QImage &panel) { return difference(panel, switchedOff) > 0.3; });
        screenshot(v, "panel-hours-picture-on", preferences);
        // A click that reaches the page while it is still being laid out on a
        // loaded machine is lost; choosing the same picture again is harmless.
        const auto pictureStored = [&] { return stored(v, v.face.hourImagePath).toString() == picture; };
        for (int attempt = 0; attempt < 3 && !pictureStored(); ++attempt) {
            click(origin + places.firstRecentPicture);
            tempelo_test::waitUntil(pictureStored, tempelo_test::stretched(5000));
        }
        // The loop also ends after its third try, so the setting is checked once more and the
        // message shows what was stored instead.
        QVERIFY2(pictureStored(), qPrintable(stored(v, v.face.hourImagePath).toString()));
        QImage pictured;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                pictured = QImage(screenshot(v, "clock-hours-picture", clock));
                return pixelsLeaning(pictured, 1) > pixelsLeaning(before, 1) + 200;
            },
            5000));

        // Saved, the look becomes a theme; the carousel applies the factory
        // theme after it and brings it back; removed, it leaves no trace.
        const QString table = v.type() == ClockType::FantasyMinutes ? QStringLiteral("FantasyMPreferencesModel")
                                                                   : QStringLiteral("FantasySPreferencesModel");
        // The first callback tells whether the red hand is the stored one, which lets the helper
        // follow the look as themes are applied. The second names and takes its screenshots.
        CHECKED(tempelo_test::themeRoundTrip(
            preferences, origin, places, table, themeName,
            // Each value seen is told, so that a failed wait says what was stored.
            [&, seen = QJsonValue(QJsonValue::Undefined)]() mutable {
                // The lambda is mutable because it keeps the last value between calls. It starts
                // undefined, so the first stored value is logged, and after that only changes are.
                const QJsonValue now = stored(v, v.face.weekHandColor);
                if (now != seen)
                    qInfo() << "stored week hand colour:" << now;
                seen = now;
                return now == red;
            },
            [&](const QString &name, const QString &window) { return screenshot(v, name, window); }));

        // The red hand and the picture outlive a quit and a new start.
        CHECKED(quit(*program));
        // Read after the program has ended, so this is what it left on disk and not something
        // still to be written.
        QCOMPARE(stored(v, v.face.weekHandColor), red);
        // Nothing is seeded in between: the second run starts from what the first one stored.
        program = &m_programs.start();
        const QString restarted = clockWindow();
        QVERIFY(!restarted.isEmpty());
        QImage relaunched;
        QVERIFY(tempelo_test::waitUntil(
            [&] {
                relaunched = QImage(screenshot(v, "clock-restarted", restarted));
                // Both have to show in the same screenshot, with the margins used in the first run
                // and against the same baseline.
                return pixelsLeaning(relaunched, 0) > pixelsLeaning(before, 0) + 10
                       && pixelsLeaning(relaunched, 1) > pixelsLeaning(before, 1) + 200;
            },
            8000));
        CHECKED(quit(*program));
    }
};

TEMPELO_TEST_MAIN(TestFantasySettings)

} // namespace xtst_FantasySettings

#include "xtst_FantasySettings.moc"
