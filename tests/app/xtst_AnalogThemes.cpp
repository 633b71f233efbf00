#include "TestMain.h"
#include "PictureChanges.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "core/ClockIdentifiers.h"
#include "platform/DataFolder.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/analog/AnalogBackgroundTypeImageController.h"
#include "preferences/analog/AnalogController.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/analog/AnalogTabViewController.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "settings/AnalogClockPreferences.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/windows/SlidingSheet.h"

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace xtst_AnalogThemes {

using tempelo_test::alikeIn;
using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::grabChangedAndSettled;
using tempelo_test::grabOf;
using tempelo_test::grabUntil;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::stretched;
using tempelo_test::windowsNamed;

// Themes and pictures of the analog clock in the real program on an X
// server: a theme saved from the sheet shows in the carousel, bringing a
// factory theme to the front restyles the clock on the desktop without
// resizing it, and a picture cropped in the editor becomes the background.
class TestAnalogThemes : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;
    QTemporaryDir m_pictures;

    // Where things lie inside the preferences window, measured on a copy of
    // its content built here with the picture fill chosen.
    struct Places
    {
        QPoint saveTheme;
        QPoint loadTheme;
        QPoint backgroundOnSketch;
        QPoint selectImage;
        QRect selectImageArea;
        QRect editorArea;
        QPoint editorChoose;
        QPoint editorCrop;
        // A corner of the page, dimmed (or covered) while a sheet is shown.
        QRect overlayProbe;
    };

    static Places measure()
    {
        PreferencesScenes::registerScenes();
        AnalogClockPreferences::setBackgroundType(2);
        PreferencesWindowContent content;
        content.resize(PreferencesWindowContent::preferredSize);
        content.show();
        QCoreApplication::processEvents();
        Places places;
        auto *root = content.findChild<AnalogController *>();
        if (!root)
            return places;
        places.saveTheme = centreIn(root->saveThemeButton(), &content);
        places.loadTheme = centreIn(root->loadThemeButton(), &content);
        auto *sketch = root->sketch();
        const int y = sketch->height() / 2;
        // The background lies just inside the face's left edge, outside the ticks ring.
        for (int x = 0; x < sketch->width() && places.backgroundOnSketch.isNull(); ++x) {
            const auto part = sketch->partAt(sketch->toCanvas(QPointF(x + 0.5, y + 0.5)));
            if (part && *part == rawNumber(AnalogItems::background))
                places.backgroundOnSketch = sketch->mapTo(&content, QPoint(x + 2, y));
        }
        if (places.backgroundOnSketch.isNull())
            return places;
        if (auto *tabs = content.findChild<AnalogTabViewController *>())
            tabs->selectTab(QStringLiteral("analogBackground"));
        QCoreApplication::processEvents();
        auto *imagePage = content.findChild<AnalogBackgroundTypeImageController *>();
        if (imagePage && imagePage->isVisible()) {
            places.selectImage = centreIn(imagePage->selectImageButton(), &content);
            places.selectImageArea = QRect(imagePage->selectImageButton()->mapTo(&content, QPoint(0, 0)),
                                           imagePage->selectImageButton()->size());
        }
        SlidingSheet::setDuration(0);
        ImageEditorController *editor = ImageEditorController::presentIn(&content, ImageEditorCropType::analog);
        if (editor) {
            // At its place once it is no longer above the top: without a
            // slide it goes there at once, on the next turn of the loop.
            if (!QTest::qWaitFor([&] { return editor->y() >= 0; }, stretched(5000)))
                return places;
            places.editorArea = editor->geometry();
            places.editorChoose = centreIn(editor->imageEditor()->selectImageButton(), &content);
            places.editorCrop = centreIn(editor->imageEditor()->cropButton(), &content);
            places.overlayProbe = QRect(2, content.height() - 12, 10, 10);
        }
        return places;
    }

    static QString screenshot(const QString &name, const QString &window = QStringLiteral("root"))
    {
        const QString path = QDir::temp().filePath("tempelo-analog-themes-" + name + ".png");
        runTool("import", {"-window", window, path});
        qInfo().noquote() << "screenshot:" << path;
        return path;
    }

    static int storedThemesNamed(const QString &name, QString *preview)
    {
        return tempelo_test::storedThemesNamed(QStringLiteral("AnalogPreferencesModel"), name, preview);
    }

    // How many of the points along a ring through the face differ between two grabs.
    static int changedAlongRing(const QImage &before, const QImage &after, double share)
    {
        int changed = 0;
        const QPoint centre(after.width() / 2, after.height() / 2);
        const int radius = int(std::min(after.width(), after.height()) / 2 * share);
        for (int a = 0; a < 360; a += 3) {
            const double r = qDegreesToRadians(double(a));
            const QPoint p = centre + QPoint(int(radius * std::cos(r)), int(radius * std::sin(r)));
            if (before.pixel(p) != after.pixel(p))
                ++changed;
        }
        return changed;
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void savedThemeIsOfferedAndFactoryThemeRestylesTheClock()
    {
        const Places places = measure();
        QVERIFY(!places.saveTheme.isNull());
        QVERIFY(!places.loadTheme.isNull());
        QVERIFY(!places.backgroundOnSketch.isNull());
        QVERIFY(!places.selectImage.isNull());
        QVERIFY(!places.editorChoose.isNull());
        QVERIFY(!places.editorCrop.isNull());
        QVERIFY(!places.selectImageArea.isEmpty());
        QVERIFY(!places.editorArea.isEmpty());
        QVERIFY(!places.overlayProbe.isEmpty());

        // A picture to crop: stripes that differ from anything a theme draws.
        QVERIFY(m_pictures.isValid());
        const QString fixture = m_pictures.filePath("stripes.png");
        QImage stripes(1400, 900, QImage::Format_RGB32);
        QPainter p(&stripes);
        for (int x = 0; x < stripes.width(); x += 100)
            p.fillRect(x, 0, 50, stripes.height(), x % 200 ? QColor(220, 40, 40) : QColor(40, 40, 220));
        p.end();
        QVERIFY(stripes.save(fixture));

        QVERIFY(seedDefaults({{"TPAnalogPreferences", QJsonObject{{"backgroundType", 2}}}}));
        QProcess &program = m_programs.start();
        QStringList strip;
        QCOMPARE((strip = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO items"))).size(), 1);
        QStringList clocks;
        QCOMPARE((clocks = tempelo_test::windowsOfProgram(program, QStringLiteral("Tempelo PRO"))).size(), 1);
        const QString clock = clocks.first();
        const QRect clockPlace = geometryOf(clock);
        tempelo_test::moveWindow(clock, QPoint(1920 - clockPlace.width(), 1080 - clockPlace.height()));
        const QString preferences = tempelo_test::openPreferences(strip.first());
        QVERIFY(!preferences.isEmpty());
        const QPoint origin = geometryOf(preferences).topLeft();
        // The clock drawn at its new place: its hand moves, so a grab unlike
        // the first is of a repaint since.
        const QImage moved = grabOf(clock);
        QVERIFY(!alikeIn(grabUntil(clock, [&](const QImage &now) { return !alikeIn(now, moved); }), moved));
        const QImage before(screenshot("clock-before", clock));
        QVERIFY(!before.isNull());
        // Whether the clock shows in `shown` what differs from `from` along a ring through the face.
        const auto restyled = [](const QImage &from, const QImage &shown, double share) {
            return shown.size() == from.size() && changedAlongRing(from, shown, share) > 20;
        };

        // The background page's picture fill opens the editor.
        QImage page = tempelo_test::drawnAndSettledIn(preferences, QRect());
        QVERIFY(!page.isNull());
        click(origin + places.backgroundOnSketch);
        QVERIFY(grabChangedAndSettled(preferences, page, places.selectImageArea, &page));
        click(origin + places.selectImage);
        // The editor slid in over the dimmed page.
        QImage shown;
        QVERIFY(grabChangedAndSettled(preferences, page, places.overlayProbe, &shown));
        screenshot("editor-empty");
        click(origin + places.editorChoose);
        QStringList dialog;
        QTRY_COMPARE_WITH_TIMEOUT((dialog = windowsNamed("Choose a picture")).size(), 1, stretched(5000));
        // The keys go to the dialog's file name, which has the focus in it.
        QVERIFY(tempelo_test::waitUntil([&] { return tempelo_test::focusedWindow() == dialog.first(); },
                                        stretched(10000)));
        runTool("xdotool", {"type", "--delay", "20", fixture});
        runTool("xdotool", {"key", "Return"});
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("Choose a picture").isEmpty(), stretched(5000));
        // The picture in the editor.
        QVERIFY(grabChangedAndSettled(preferences, shown, places.editorArea, &shown));
        screenshot("editor-picture");
        click(origin + places.editorCrop);
        QString stored;
        QTRY_VERIFY_WITH_TIMEOUT((stored = tempelo_test::storedDefaults()
                                               .value("TPAnalogPreferences")
                                               .toObject()
                                               .value("backgroundImagePath")
                                               .toString())
                                     .contains("/clock_"),
                                 stretched(5000));
        QVERIFY2(QFileInfo(stored).isFile(), qPrintable(stored));
        QCOMPARE(QImage(stored).width(), QImage(stored).height());
        // The editor gone, the page as it was, and the clock showing the picture.
        const auto undimmed = [&] {
            const auto asBefore = [&](const QImage &now) { return alikeIn(now, page, places.overlayProbe); };
            return asBefore(grabUntil(preferences, asBefore));
        };
        QVERIFY(undimmed());
        grabUntil(clock, [&](const QImage &now) { return restyled(before, now, 0.6); });
        screenshot("picture-applied");
        const QImage pictured(screenshot("clock-picture", clock));
        QCOMPARE(pictured.size(), before.size());
        QVERIFY(changedAlongRing(before, pictured, 0.6) > 20);

        // Save the current look under a name; the sheet has the keyboard
        // once it has slid in.
        page = grabOf(preferences);
        click(origin + places.saveTheme);
        QVERIFY(grabChangedAndSettled(preferences, page, places.overlayProbe, &shown));
        runTool("xdotool", {"type", "--delay", "40", "Evening walk"});
        // The name drawn in the field.
        grabChangedAndSettled(preferences, shown);
        screenshot("save-sheet");
        runTool("xdotool", {"key", "Return"});
        QString preview;
        QTRY_COMPARE_WITH_TIMEOUT(storedThemesNamed("Evening walk", &preview), 1, stretched(5000));
        QVERIFY2(QFileInfo(DataFolder::path() + "/" + preview).isFile(), qPrintable(preview));
        // The sheet closes a moment after it shows the theme saved.
        QVERIFY(undimmed());

        // The carousel: the current look, the saved theme, then the factory
        // themes. It has the keyboard from its showing.
        page = grabOf(preferences);
        click(origin + places.loadTheme);
        QVERIFY(grabChangedAndSettled(preferences, page, QRect(), &shown));
        runTool("xdotool", {"key", "Right"});
        // At rest on the saved theme, which is the look of the moment.
        QVERIFY(grabChangedAndSettled(preferences, shown, QRect(), &shown));
        screenshot("carousel-saved-theme");
        const QImage sameLook(screenshot("clock-saved-theme", clock));
        QCOMPARE(sameLook.size(), before.size());
        runTool("xdotool", {"key", "Right"});
        grabUntil(clock, [&](const QImage &now) { return restyled(sameLook, now, 0.7); });
        QVERIFY(grabChangedAndSettled(preferences, shown, QRect(), &shown));
        screenshot("carousel-factory-theme");
        const QImage restyledClock(screenshot("clock-factory-theme", clock));
        QCOMPARE(restyledClock.size(), before.size());
        QCOMPARE(geometryOf(clock).size(), clockPlace.size());
        const int changed = changedAlongRing(sameLook, restyledClock, 0.7);
        QVERIFY2(changed > 20, qPrintable(QString::number(changed)));

        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestAnalogThemes)

} // namespace xtst_AnalogThemes

#include "xtst_AnalogThemes.moc"
