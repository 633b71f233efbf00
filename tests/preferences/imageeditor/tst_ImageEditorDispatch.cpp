/*
 * Follows a crop from the editor to everything that must learn of it: the PNG in the data folder,
 * the live setting of the right clock part, its saved settings, the recent list and the posts that
 * announce it, in order. The other half covers crops that store nothing, or nothing yet: no
 * picture, a cancel, a folder that cannot be made, a full disk, and events that arrive during a
 * long write. Settings are reset before each test and row, and crops go to a fresh folder, so one
 * file and one list entry can be demanded exactly. The post log is started after the picture is
 * open, so it holds what the crop itself causes.
 */
#include "ImageEditorFixture.h"
#include "ProgramProcess.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/windows/SlidingSheet.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTimer>

#include <sys/mount.h>

#include <utility>
#include <vector>

namespace tst_ImageEditorDispatch {

using namespace editor_test;

namespace {

// Every post while it lives, in order.
class PostLog : public QObject
{
public:
    // Registers with an empty name, which the tests rely on to receive posts of every name.
    PostLog()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(), [this](const Notification &n) {
            names.append(n.name);
            objects.append(n.object);
        });
    }
    // Filled together, one entry each per post, so the same index in both lists belongs to one
    // post.
    QStringList names;
    QVariantList objects;
};

// Holds the getter itself, not its result, so the path is read at the moment of the check and not
// before the crop. The key names the dictionary in the saved defaults where the same path must
// appear.
struct Target {
    QString (*path)();
    QString defaultsKey;
};

// Where each crop type's path must end up, read through the public settings.
Target targetOf(ImageEditorCropType type)
{
    using E = ImageEditorCropType;
    using FS = FantasySecondsPreferences;
    using FM = FantasyMinutesPreferences;
    // There is no default branch, so a compiler that checks switches can point out a crop type
    // added without a target. The empty Target after the switch has a null getter and must not be
    // called.
    switch (type) {
    case E::analog: return {&AnalogClockPreferences::backgroundImagePath, "TPAnalogPreferences"};
    case E::digital: return {&DigitalClockPreferences::backgroundImagePath, "TPDigitalPreferences"};
    case E::fantasySeconds: return {&FS::backgroundImagePath, "TPFantasySPreferences"};
    // Several crop types share one dictionary and differ in the entry inside it. The hour picture,
    // for example, lies in TPFantasySPreferences under hourImagePath, so the key alone does not
    // tell the parts apart.
    case E::fantasySecondsHours: return {&FS::hourImagePath, "TPFantasySPreferences"};
    case E::fantasySecondsMinutes: return {&FS::minutesImagePath, "TPFantasySPreferences"};
    case E::fantasySecondsWeekDays: return {&FS::weekDaysImagePath, "TPFantasySPreferences"};
    case E::fantasyMinutes: return {&FM::backgroundImagePath, "TPFantasyMPreferences"};
    case E::fantasyMinutesHours: return {&FM::hourImagePath, "TPFantasyMPreferences"};
    case E::fantasyMinutesSeconds: return {&FM::secondImagePath, "TPFantasyMPreferences"};
    case E::fantasyMinutesWeekDays: return {&FM::weekDaysImagePath, "TPFantasyMPreferences"};
    // The key is spelled this way in the saved settings and again in cropBeingWrittenIsKept.
    // Changing the spelling in one place would make the lookup return an empty dictionary.
    case E::hybrid: return {&HybridClockPreferences::backgroundImagePath, "TPHibridPreferencesValues"};
    case E::bend: return {&BendClockPreferences::backgroundImagePath, "TPBendPreferencesValues"};
    }
    return {};
}

} // namespace

class TestImageEditorDispatch : public QObject
{
    Q_OBJECT

private:
    // An editor with a picture open and a selection in place.
    static void openPicture(ImageEditor &editor)
    {
        // The shorter side of 700 pixels is a little over the 680 at which the zoom starts, so the
        // first selection is 680 pixels wide and can be cropped as it is.
        QImage picture(900, 700, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        QVERIFY(editor.openImageInEditorWithImage(picture));
    }

private slots:
    // Qt Test calls this before each test function and each row of its table, so a path or recent
    // entry from one row cannot satisfy the next.
    void init() { resetAllClockSettings(); }

    void cropTypeFromRaw_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("valid");
        QTest::newRow("below") << -1 << false;
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 11 << true;
        QTest::newRow("above") << 12 << false;
    }

    // The valid numbers run from 0 to 11, one for each of the twelve crop types in targetOf. The
    // rows sit on both sides of each end, and a valid number must come back unchanged.
    void cropTypeFromRaw()
    {
        QFETCH(int, raw);
        QFETCH(bool, valid);
        const std::optional<ImageEditorCropType> type = imageEditorCropTypeFromRaw(raw);
        QCOMPARE(type.has_value(), valid);
        if (type)
            QCOMPARE(int(*type), raw);
    }

    void cropGoesToItsClockPart_data()
    {
        QTest::addColumn<int>("cropType");
        QTest::addColumn<QString>("settingKey");
        QTest::addColumn<QString>("redraw");
        QTest::addColumn<bool>("digitalList");
        using E = ImageEditorCropType;
        // Keeps each row to the facts that differ: the entry in the part's dictionary, the post
        // that redraws that part and which recent list takes the picture.
        const auto row = [](E type, const char *name, const char *key, QLatin1String redraw, bool digital) {
            QTest::newRow(name) << int(type) << QString::fromLatin1(key) << QString(redraw) << digital;
        };
        row(E::analog, "analog", "backgroundImagePath", notificationRedrawBackground03782, false);
        // The one type that goes to the digital recent list. All the other types go to the analog
        // list, the fantasy, hybrid and bend parts included.
        row(E::digital, "digital", "backgroundImagePath", notificationRedrawBackgroundDigital, true);
        row(E::fantasySeconds, "fantasySeconds", "backgroundImagePath", notificationRedrawFantasySecondsBackground6544,
            false);
        row(E::fantasySecondsHours, "fantasySecondsHours", "hourImagePath",
            notificationRedrawFantasySecondHoursFrame8973469, false);
        row(E::fantasySecondsMinutes, "fantasySecondsMinutes", "minutesImagePath",
            notificationRedrawFantasySecondMinutesFrame8973469, false);
        row(E::fantasySecondsWeekDays, "fantasySecondsWeekDays", "weekDaysImagePath",
            notificationRedrawFantasySecondsWeekDays98735, false);
        row(E::fantasyMinutes, "fantasyMinutes", "backgroundImagePath", notificationRedrawFantasyMinutesBackground65,
            false);
        row(E::fantasyMinutesHours, "fantasyMinutesHours", "hourImagePath",
            notificationRedrawFantasyMinuteHoursFrame89734649, false);
        row(E::fantasyMinutesSeconds, "fantasyMinutesSeconds", "secondImagePath",
            notificationRedrawFantasyMinutesSecond2836897, false);
        row(E::fantasyMinutesWeekDays, "fantasyMinutesWeekDays", "weekDaysImagePath",
            notificationRedrawFantasyMinutesWeekDays435, false);
        row(E::hybrid, "hibrid", "backgroundImagePath", notificationRedrawHybridBackground948, false);
        row(E::bend, "bend", "backgroundImagePath", notificationRedrawBendBackground948, false);
    }

    // The finished post first, the part's redraw next, the recent list last;
    // the path lands in the part's live setting, its saved settings and the
    // right recent list only.
    void cropGoesToItsClockPart()
    {
        QFETCH(int, cropType);
        QFETCH(QString, settingKey);
        QFETCH(QString, redraw);
        QFETCH(bool, digitalList);
        const QString folder = freshDataFolder();
        const auto type = ImageEditorCropType(cropType);

        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        editor.setCropType(type);
        openPicture(editor);
        // Started after the picture is open, so that the first entry is the first post of the
        // crop.
        PostLog log;
        QVERIFY(cropAndWait(editor));

        QCOMPARE(delegate.closes, 1);
        QCOMPARE(clockFiles(folder).size(), 1);
        const QString path = folder + u'/' + clockFiles(folder).first();
        QVERIFY(QImage(path).width() > 0);

        const Target target = targetOf(type);
        QCOMPARE(target.path(), path);
        // Reads the saved dictionary directly, apart from the live getter above, because a path
        // could be set for the running program and still be lost at the next start.
        QCOMPARE(UserDefaults::standard().dictionaryForKey(target.defaultsKey).value(settingKey).toString(), path);

        const QString recentAdded = digitalList ? QString(RecentImageHistoryDigital::notificationRecentDigitalImgeWasAdded76)
                                                : QString(RecentImageHistoryAnalog::notificationRecentImgeWasAdded);
        QCOMPARE(log.names.first(), QString(ImageEditor::notificationImageEditorDidFinishCroppingAndSave3i));
        // The finished post carries the path and the crop type as a number, in that order.
        QCOMPARE(log.objects.first().toList(), (QVariantList{path, cropType}));
        const qsizetype redrawAt = log.names.indexOf(redraw);
        // indexOf gives -1 for a missing post and 0 for the first one, which is already taken by
        // the finished post, so a single comparison rules out both.
        QVERIFY(redrawAt > 0);
        // With three posts the redraw is at index 1 and the recent list at 2. Further posts
        // between the first and the last are allowed.
        QVERIFY(redrawAt < log.names.size() - 1);
        QCOMPARE(log.names.last(), recentAdded);
        QCOMPARE(log.objects.last().toString(), path);

        // Each list is checked in every row, so a picture added to both, or twice to one, fails.
        QCOMPARE(RecentImageHistoryDigital::loadRecentImages(), digitalList ? QStringList{path} : QStringList());
        QCOMPARE(RecentImageHistoryAnalog::loadRecentImages(), digitalList ? QStringList() : QStringList{path});
    }

    void cropWithoutPictureClosesAndWritesNothing()
    {
        const QString folder = freshDataFolder();
        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        PostLog log;
        editor.cropAndSave();
        // Checked without a wait: with nothing to write, the close has to come before cropAndSave
        // returns.
        QCOMPARE(delegate.closes, 1);
        QVERIFY(clockFiles(folder).isEmpty());
        QVERIFY(log.names.isEmpty());
        QVERIFY(AnalogClockPreferences::backgroundImagePath().isEmpty());
    }

    void cancelClosesAndWritesNothing()
    {
        const QString folder = freshDataFolder();
        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        openPicture(editor);
        PostLog log;
        // A picture is open and could be cropped, so this shows that cancelling, and not the lack
        // of a picture, is what keeps the folder and the log empty.
        editor.cancelAdnsDismissController();
        QCOMPARE(delegate.closes, 1);
        QVERIFY(clockFiles(folder).isEmpty());
        QVERIFY(log.names.isEmpty());
    }

    void unwritableFolderStoresNothing_data()
    {
        QTest::addColumn<int>("cropType");
        QTest::newRow("analog") << int(ImageEditorCropType::analog);
        QTest::newRow("digital") << int(ImageEditorCropType::digital);
    }

    // A file stands where the data folder should be: nothing is stored, the
    // editor says why and stays open for another try.
    void unwritableFolderStoresNothing()
    {
        QFETCH(int, cropType);
        const QString folder = freshDataFolder();
        // Makes only the folder above. The data folder's own path must stay free for the plain
        // file that takes its place and keeps a directory from being created there.
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        editor.setCropType(ImageEditorCropType(cropType));
        openPicture(editor);
        PostLog log;
        editor.cropAndSave();

        // There is no wait here: this failure has to be known by the time cropAndSave returns.
        QCOMPARE(delegate.closes, 0);
        // Just the start of the message is compared, since what follows is the reason and may
        // differ between systems.
        QVERIFY(editor.message().startsWith(QLatin1String("The picture could not be saved: ")));
        QVERIFY(log.names.isEmpty());
        QVERIFY(targetOf(ImageEditorCropType(cropType)).path().isEmpty());
        QVERIFY(RecentImageHistoryAnalog::loadRecentImages().isEmpty());
        QVERIFY(RecentImageHistoryDigital::loadRecentImages().isEmpty());
        QVERIFY(UserDefaults::standard()
                    .dictionaryForKey(targetOf(ImageEditorCropType(cropType)).defaultsKey)
                    .value(QStringLiteral("backgroundImagePath"))
                    .toString()
                    .isEmpty());

        // Once the folder can be made, the same editor stores the crop.
        QVERIFY(QFile::remove(folder));
        // Removing the blocker leaves no folder at all, so the retry passes only if saving creates
        // the folder itself.
        QVERIFY(cropAndWait(editor));
        QCOMPARE(delegate.closes, 1);
        QVERIFY(editor.message().isEmpty());
        QCOMPARE(clockFiles(folder).size(), 1);
    }

    // On a full disk the editor says so, for a picture small enough to wait
    // in the file's buffer (its save went through with an empty file left in
    // place) and for a large one (the message ended in the system's error
    // text in brackets); nothing is stored, the editor stays open, and once
    // there is room again the same editor stores the crop. So does the
    // largest selection of a large picture, whose write takes longest: the
    // editor says so once the write is over, ready for another try.
    void fullDiskSaysSo_data()
    {
        QTest::addColumn<bool>("noisy");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small picture") << false << QSize(900, 700);
        QTest::newRow("large picture") << true << QSize(900, 700);
        QTest::newRow("largest selection of a large picture") << false << QSize(3000, 2000);
    }
    void fullDiskSaysSo()
    {
        QFETCH(bool, noisy);
        QFETCH(QSize, size);
        const QString folder = freshDataFolder();
        QVERIFY(QDir().mkpath(folder));
        // A small file system of the folder's own, filled to the last block.
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8m") != 0)
            QSKIP("a file system of the test's own cannot be mounted here");
        // The lazy unmount detaches the folder even if something in it is still in use. The guard
        // is declared before the filler and the editor, so it runs after both are destroyed.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        // Unbuffered, so that the result of write() tells what the disk took. With a buffer,
        // writes would seem to succeed after the space had run out.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Blocks of 4096 bytes fill most of the space quickly, and single bytes then take what is
        // left. The size in this loop hides the fetched picture size, which is in view again after
        // it.
        for (const qsizetype size : {4096, 1}) {
            const QByteArray block(size, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        filler.close();
        QCOMPARE(QStorageInfo(folder).bytesAvailable(), 0);

        ImageEditor editor;
        CountingDelegate delegate;
        editor.setDelegate(&delegate);
        editor.setCropType(ImageEditorCropType::bend);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        // Random pixels barely compress, so the PNG of a 680x680 crop takes about 680 * 680 * 3
        // bytes, or 1.4 million, while a plain colour shrinks to very little. The fixed seed makes
        // each run write the same picture.
        if (noisy) {
            QRandomGenerator random(11);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, random.generate() | 0xff000000u);
        }
        QVERIFY(editor.openImageInEditorWithImage(picture));
        // True for the 3000x2000 row alone. Its largest selection is 2000x2000 pixels, against
        // 680x680 in the other rows.
        if (size.width() > 1000)
            editor.changeCropSize(editor.zoomMaximum());
        PostLog log;
        QVERIFY(!cropAndWait(editor));

        QCOMPARE(editor.message(), QStringLiteral("The picture could not be saved: the disk is full."));
        // During a write the button is disabled and its title changed. Both must be back after a
        // failure, or the editor would stay open with no way to try again.
        QVERIFY(editor.cropButton()->isEnabled());
        QCOMPARE(editor.cropButton()->title(), QStringLiteral("Crop and save"));
        QCOMPARE(delegate.closes, 0);
        QVERIFY(log.names.isEmpty());
        // The filler is in this folder too but does not count as a clock file, so the list is
        // empty unless the failed save left something behind.
        QVERIFY(clockFiles(folder).isEmpty());
        QVERIFY(BendClockPreferences::backgroundImagePath().isEmpty());
        QVERIFY(RecentImageHistoryAnalog::loadRecentImages().isEmpty());

        // Gives the space back. The editor keeps its picture and selection, so nothing is opened
        // or placed again before the second try.
        QVERIFY(filler.remove());
        QVERIFY(cropAndWait(editor));
        QCOMPARE(delegate.closes, 1);
        QVERIFY(editor.message().isEmpty());
        QCOMPARE(clockFiles(folder).size(), 1);
    }

    // A crop of a photograph's largest selection takes seconds to write.
    // The editor says it is saving and lets nothing change the crop; what
    // comes meanwhile (the same crop asked again, the sheet closed by Esc,
    // the editor gone, the program's quit) loses nothing: one whole file,
    // named by the face's setting, in its saved settings and in the recent
    // list, and no other file, half-written or not, beside it. The quit is
    // the last row: it runs the application's own quit.
    void cropBeingWrittenIsKept_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("the same crop asked again") << "again";
        QTest::newRow("the sheet closed by Esc") << "esc";
        QTest::newRow("the editor deleted") << "deleted";
        QTest::newRow("a quit") << "quit";
    }
    void cropBeingWrittenIsKept()
    {
        QFETCH(QString, meanwhile);
        const QString folder = freshDataFolder();
        // Shortens the slide of the sheet, since the test has to wait for it to arrive and, in
        // most rows, to leave.
        SlidingSheet::setDuration(40);
        QWidget host;
        host.resize(900, 640);
        host.show();
        // Both pointers are QPointers, which turn null when the object is deleted. That is how the
        // test sees the sheet close and the editor go with it.
        QPointer<ImageEditorController> sheet = ImageEditorController::presentIn(&host, ImageEditorCropType::hybrid);
        QVERIFY(sheet);
        QPointer<ImageEditor> editor = sheet->imageEditor();
        // The crop type is set when the sheet arrives. Opening and sizing before that would work
        // with the type the editor starts with.
        QTRY_COMPARE_WITH_TIMEOUT(editor->cropType(), ImageEditorCropType::hybrid, tempelo_test::stretched(10000));
        QVERIFY(editor->openImageInEditorWithImage(coordinatePicture(3000, 2000)));
        editor->changeCropSize(editor->zoomMaximum());
        // Taken now, because in some rows the editor no longer exists when the file is compared.
        const QImage expected = editor->croppedImage();
        QCOMPARE(expected.size(), QSize(2000, 2000));
        PostLog log;

        editor->cropButton()->click();
        // Checked straight after the click, before events are processed, so the editor must lock
        // itself before the write goes to another thread.
        QCOMPARE(editor->cropButton()->title(), QStringLiteral("Saving\u2026"));
        QVERIFY(!editor->cropButton()->isEnabled());
        QVERIFY(!editor->zoomSlider()->isEnabled());
        QVERIFY(!editor->selectImageButton()->isEnabled());
        QVERIFY(sheet);

        if (meanwhile == QLatin1String("again")) {
            // The direct call goes past the disabled button, so the editor has to refuse a second
            // crop by itself. The single file and the single finished post at the end show that it
            // did.
            editor->cropAndSave();
            editor->cropButton()->click();
        } else if (meanwhile == QLatin1String("esc")) {
            QTest::keyClick(sheet.data(), Qt::Key_Escape);
        } else if (meanwhile == QLatin1String("deleted")) {
            delete sheet.data();
            // The editor goes with its sheet, so the write and the storing of its result cannot
            // depend on either object.
            QVERIFY(!editor);
        } else {
            // Queued, because a quit called before the event loop runs has no effect. It fires as
            // soon as exec() starts, while the crop is still being written.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            // Stored by the time the quit is over, not later.
            QVERIFY(!HybridClockPreferences::backgroundImagePath().isEmpty());
        }
        // The setting is used as the sign of completion, since it can be read in every row, even
        // where the editor is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!HybridClockPreferences::backgroundImagePath().isEmpty(),
                                 tempelo_test::stretched(60000));
        // After the quit the test does not require the sheet to have closed. In the other rows it
        // must go, whether by Esc, by the finished save or by the delete above.
        if (meanwhile != QLatin1String("quit"))
            QTRY_VERIFY_WITH_TIMEOUT(!sheet, tempelo_test::stretched(10000));

        // Hidden and system entries are listed as well, so a half-written file under a temporary
        // name would raise the count above one.
        const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(files.size(), 1);
        QCOMPARE(files, clockFiles(folder));
        const QString path = folder + u'/' + files.first();
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32), expected);
        QCOMPARE(HybridClockPreferences::backgroundImagePath(), path);
        QCOMPARE(UserDefaults::standard()
                     .dictionaryForKey(QStringLiteral("TPHibridPreferencesValues"))
                     .value(QStringLiteral("backgroundImagePath"))
                     .toString(),
                 path);
        QCOMPARE(RecentImageHistoryAnalog::loadRecentImages(), QStringList{path});
        // Counts the finished post instead of checking its place, because a crop stored twice
        // under the same path could otherwise pass the checks above.
        QCOMPARE(log.names.count(QString(ImageEditor::notificationImageEditorDidFinishCroppingAndSave3i)), 1);
    }
};

TEMPELO_TEST_MAIN(TestImageEditorDispatch)

} // namespace tst_ImageEditorDispatch

#include "tst_ImageEditorDispatch.moc"
