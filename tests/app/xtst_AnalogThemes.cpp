#include "TestMain.h"
#include "PreferencesSteps.h"
#include "X11Process.h"

#include "app/CustomAppMenu.h"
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

using tempelo_test::centreIn;
using tempelo_test::click;
using tempelo_test::geometryOf;
using tempelo_test::quit;
using tempelo_test::runTool;
using tempelo_test::seedDefaults;
using tempelo_test::windowOfSize;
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
        QPoint editorChoose;
        QPoint editorCrop;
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
        if (imagePage && imagePage->isVisible())
            places.selectImage = centreIn(imagePage->selectImageButton(), &content);
        SlidingSheet::setDuration(0);
        ImageEditorController *editor = ImageEditorController::presentIn(&content, ImageEditorCropType::analog);
        QTest::qWait(50);
        if (editor) {
            places.editorChoose = centreIn(editor->imageEditor()->selectImageButton(), &content);
            places.editorCrop = centreIn(editor->imageEditor()->cropButton(), &content);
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
        QTRY_COMPARE_WITH_TIMEOUT((strip = windowsNamed("Tempelo PRO items")).size(), 1, 10000);
        QStringList clocks;
        QTRY_COMPARE_WITH_TIMEOUT((clocks = windowsNamed("Tempelo PRO")).size(), 1, 10000);
        const QString clock = clocks.first();
        const QRect clockPlace = geometryOf(clock);
        const QString popover = tempelo_test::openStripMenu(geometryOf(strip.first()));
        QVERIFY(!popover.isEmpty());
        CustomAppMenu menu;
        click(geometryOf(popover).topLeft() + menu.row("preferencesRow")->geometry().center() + QPoint(1, 1));
        QString preferences;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize)).isEmpty(), 5000);
        runTool("xdotool", {"windowmove", preferences, "0", "40"});
        runTool("xdotool", {"windowmove", clock, QString::number(1920 - clockPlace.width()),
                            QString::number(1080 - clockPlace.height())});
        QTest::qWait(800);
        const QPoint origin = geometryOf(preferences).topLeft();
        const QImage before(screenshot("clock-before", clock));
        QVERIFY(!before.isNull());

        // The background page's picture fill opens the editor.
        click(origin + places.backgroundOnSketch);
        QTest::qWait(900);
        click(origin + places.selectImage);
        QTest::qWait(1200);
        screenshot("editor-empty");
        click(origin + places.editorChoose);
        QTest::qWait(1500);
        runTool("xdotool", {"type", "--delay", "20", fixture});
        QTest::qWait(300);
        runTool("xdotool", {"key", "Return"});
        QTest::qWait(1500);
        screenshot("editor-picture");
        click(origin + places.editorCrop);
        QString stored;
        QTRY_VERIFY_WITH_TIMEOUT((stored = tempelo_test::storedDefaults()
                                               .value("TPAnalogPreferences")
                                               .toObject()
                                               .value("backgroundImagePath")
                                               .toString())
                                     .contains("/clock_"),
                                 5000);
        QVERIFY2(QFileInfo(stored).isFile(), qPrintable(stored));
        QCOMPARE(QImage(stored).width(), QImage(stored).height());
        QTest::qWait(1200);
        screenshot("picture-applied");
        const QImage pictured(screenshot("clock-picture", clock));
        QCOMPARE(pictured.size(), before.size());
        QVERIFY(changedAlongRing(before, pictured, 0.6) > 20);

        // Save the current look under a name.
        click(origin + places.saveTheme);
        QTest::qWait(900);
        runTool("xdotool", {"type", "--delay", "40", "Evening walk"});
        QTest::qWait(300);
        screenshot("save-sheet");
        runTool("xdotool", {"key", "Return"});
        QString preview;
        QTRY_COMPARE_WITH_TIMEOUT(storedThemesNamed("Evening walk", &preview), 1, 5000);
        QVERIFY2(QFileInfo(DataFolder::path() + "/" + preview).isFile(), qPrintable(preview));
        QTest::qWait(1500);

        // The carousel: the current look, the saved theme, then the factory themes.
        click(origin + places.loadTheme);
        QTest::qWait(900);
        runTool("xdotool", {"key", "Right"});
        QTest::qWait(900);
        screenshot("carousel-saved-theme");
        const QImage sameLook(screenshot("clock-saved-theme", clock));
        QCOMPARE(sameLook.size(), before.size());
        runTool("xdotool", {"key", "Right"});
        QTest::qWait(1200);
        screenshot("carousel-factory-theme");
        const QImage restyled(screenshot("clock-factory-theme", clock));
        QCOMPARE(restyled.size(), before.size());
        QCOMPARE(geometryOf(clock).size(), clockPlace.size());
        const int changed = changedAlongRing(sameLook, restyled, 0.7);
        QVERIFY2(changed > 20, qPrintable(QString::number(changed)));

        CHECKED(quit(program));
    }
};

TEMPELO_TEST_MAIN(TestAnalogThemes)

} // namespace xtst_AnalogThemes

#include "xtst_AnalogThemes.moc"
