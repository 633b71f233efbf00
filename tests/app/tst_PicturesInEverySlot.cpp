#include "TestMain.h"

#include "FileFixtures.h"
#include "PhonePictures.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "core/Globals.h"
#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/LiveSettings.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>

// A user's picture in each place that takes one: the alarm picker, the
// image editor (through which a face's background is chosen) and the face's
// background itself. Each shows a phone's photograph upright, and each takes
// or refuses a file alike, in the same words.
namespace tst_PicturesInEverySlot {

namespace {

// What a place shows of a file given to it as the user gives it, and what
// it says, once the file is read.
struct Outcome
{
    QImage shown;
    QString message;
    // The alarm's copy of the file, byte for byte the user's.
    bool copyIsTheFile = true;
};

Outcome giveToSlot(const QString &slot, const QString &path)
{
    Outcome outcome;
    if (slot == QLatin1String("alarm picker")) {
        QWidget window;
        window.resize(300, 200);
        auto *control = new AddImageRoundControl(&window);
        control->setGeometry(20, 14, 80, 80);
        window.show();
        QStringList alerts;
        AddImageRoundControl::setAlertPresenter([&alerts](QWidget *, const QString &message) { alerts << message; });
        AddImageRoundControl::setFileChooser(
            [&path](QWidget *, std::function<void(const QString &)> done) { done(path); });
        const auto restore = qScopeGuard([] {
            AddImageRoundControl::setAlertPresenter({});
            AddImageRoundControl::setFileChooser({});
        });
        control->selectCustomImageForAlarm();
        (void)QTest::qWaitFor(
            [&] { return !control->isTakingPicture() && !control->isWaitingForPicture(); }, 30000);
        outcome.shown = control->shownImage();
        outcome.message = alerts.join(u'\n');
        if (!control->imageName().isEmpty())
            outcome.copyIsTheFile = tempelo_test::readFile(applicationSupportPath() + u'/' + control->imageName())
                                    == tempelo_test::readFile(path);
    } else if (slot == QLatin1String("image editor")) {
        ImageEditor editor;
        editor.openImageWithThisURLInEditor(path);
        (void)QTest::qWaitFor([&] { return editor.imageURl() == path || !editor.message().isEmpty(); }, 30000);
        if (editor.imageURl() == path)
            outcome.shown = editor.originalImageEdited();
        outcome.message = editor.message();
    } else {
        LiveSettings &live = AnalogClockPreferences::live();
        live.write(live.descriptor().backgroundImageSetting, path);
        (void)QTest::qWaitFor([&] { return !live.backgroundImage().isNull(); }, 30000);
        outcome.shown = live.backgroundImage();
    }
    return outcome;
}

const QStringList &allSlots()
{
    static const QStringList names{QStringLiteral("alarm picker"), QStringLiteral("image editor"),
                                   QStringLiteral("face background")};
    return names;
}

} // namespace

class TestPicturesInEverySlot : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

    QString file(const QString &name) const { return m_files.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/slots-defaults.json"));
        AnalogClockPreferences::live().resetToInitialState();
        AnalogClockPreferences::live().loadFromDefaults();
        DataFolder::overridePath(tempelo_test::homeDir() + QStringLiteral("/data"));
        QVERIFY(QDir().mkpath(applicationSupportPath()));

        const QImage upright = tempelo_test::quartersPicture(QSize(600, 400));
        QVERIFY(tempelo_test::writePhonePicture(file(QStringLiteral("turned-6.jpg")), upright, 6, "jpg"));
        QVERIFY(tempelo_test::writePhonePicture(file(QStringLiteral("turned-8.jpg")), upright, 8, "jpg"));
        QVERIFY(tempelo_test::writePhonePicture(file(QStringLiteral("turned-6.png")), upright, 6, "png"));
        // Large enough to be read scaled, on a reader thread.
        QVERIFY(tempelo_test::writePhonePicture(file(QStringLiteral("turned-6-large.jpg")),
                                                tempelo_test::quartersPicture(QSize(4800, 3200)), 6, "jpg"));

        const QByteArray progressive = tempelo_test::progressiveJpeg(tempelo_test::quartersPicture(QSize(1600, 1200)));
        QVERIFY(!progressive.isEmpty());
        tempelo_test::writeFile(file(QStringLiteral("progressive.jpg")), progressive);
        // A colour one (4:2:0) whose frame gives it 225 million pixels:
        // libjpeg would hold three bytes for each before it gave a pixel.
        const QByteArray colour = tempelo_test::progressiveJpeg(tempelo_test::quartersPicture(QSize(64, 64)));
        QVERIFY(!colour.isEmpty());
        tempelo_test::writeFile(file(QStringLiteral("vast.jpg")),
                                tempelo_test::claimingSize(colour, QSize(15000, 15000)));
    }

    // A phone's photograph stored on its side, with the orientation that
    // says how to turn it: the alarm picker showed it sideways, stretched
    // to the frame, where the editor showed it upright.
    void photoShowsUpright_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const QString &slot : allSlots()) {
            for (const char *name : {"turned-6.jpg", "turned-8.jpg", "turned-6.png", "turned-6-large.jpg"}) {
                const bool large = QByteArray(name).contains("large");
                // The picker's frame is filled; the others read it whole,
                // a large one at the longest side they read.
                const QSize size = slot == QLatin1String("alarm picker") ? QSize(159, 106)
                                   : large ? QSize(4800, 3200).scaled(4000, 4000, Qt::KeepAspectRatio)
                                           : QSize(600, 400);
                QTest::addRow("%s, %s", qPrintable(slot), name) << slot << QString::fromLatin1(name) << size;
            }
        }
    }
    void photoShowsUpright()
    {
        QFETCH(QString, slot);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const Outcome outcome = giveToSlot(slot, file(name));
        QCOMPARE(outcome.message, QString());
        QCOMPARE(outcome.shown.size(), size);
        const QString misplaced = tempelo_test::quartersMisplaced(outcome.shown, name.endsWith(u"png") ? 1 : 8);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        // The alarm keeps the user's file as it is, not a turned copy.
        QVERIFY(outcome.copyIsTheFile);
    }

    // A progressive JPEG is read with all its coefficients held: a
    // 240-megapixel grey one was taken by the alarm picker and refused by
    // the editor as not supported, a 225-megapixel colour one took 1.5 GB.
    // Each place refuses one past the budget in the same words, and takes
    // one within it.
    void progressiveJpegIsTakenOrRefusedAlike_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString refused =
            QStringLiteral("This picture is a progressive JPEG of 15000 \u00d7 15000 pixels: reading it would take "
                           "645 MB of memory, more than the 512 MB a picture may take.[vast.jpg]");
        QTest::newRow("alarm picker, past the budget")
            << "alarm picker" << "vast.jpg" << refused + QStringLiteral(" The alarm keeps its picture.");
        QTest::newRow("image editor, past the budget") << "image editor" << "vast.jpg" << refused;
        QTest::newRow("alarm picker, within the budget") << "alarm picker" << "progressive.jpg" << QString();
        QTest::newRow("image editor, within the budget") << "image editor" << "progressive.jpg" << QString();
    }
    void progressiveJpegIsTakenOrRefusedAlike()
    {
        QFETCH(QString, slot);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const Outcome outcome = giveToSlot(slot, file(name));
        QCOMPARE(outcome.message, message);
        if (message.isEmpty()) {
            const QString misplaced = tempelo_test::quartersMisplaced(outcome.shown, 8);
            QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        } else {
            QVERIFY(outcome.shown.isNull());
        }
    }
};

TEMPELO_TEST_MAIN(TestPicturesInEverySlot)

} // namespace tst_PicturesInEverySlot

#include "tst_PicturesInEverySlot.moc"
