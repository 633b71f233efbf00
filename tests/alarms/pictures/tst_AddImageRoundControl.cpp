#include "TestMain.h"

#include "ButtonEvents.h"
#include "FileFixtures.h"
#include "LargePicture.h"
#include "NamedPipe.h"
#include "TextContrast.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "alarms/pictures/AlarmImagesCollection.h"
#include "alarms/pictures/AlarmPictures.h"
#include "core/Globals.h"
#include "platform/PictureReader.h"
#include "ui/Popover.h"
#include "ui/buttons/LightButton.h"
#include "ui/theme/Ink.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QThreadPool>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace tst_AddImageRoundControl {

namespace {

// The picker on an editor page of its own, shown and active, as the user
// meets it.
struct Page
{
    Page()
    {
        window.resize(300, 200);
        control = new AddImageRoundControl(&window);
        control->setGeometry(20, 14, 80, 80);
        window.show();
        window.activateWindow();
        AddImageRoundControl::setAlertPresenter([this](QWidget *parent, const QString &message) {
            alertParents << parent;
            alerts << message;
        });
    }
    ~Page()
    {
        AddImageRoundControl::setFileChooser({});
        AddImageRoundControl::setAlertPresenter({});
    }

    // Until the picture named is read, off the interface thread.
    bool settled() const
    {
        return QTest::qWaitFor([this] { return !control->isWaitingForPicture(); }, 20000);
    }
    // The picture at the path as the picker reads it: for the summary's
    // frame, which is larger than its own.
    QImage readAsShown(const QString &path) const
    {
        const qreal side = AddImageRoundControl::pictureSide * control->devicePixelRatioF();
        return AlarmPictures::readPicture(path, QSizeF(side, side).toSize());
    }

    // The labels over the frame, by object name.
    QStringList labels() const
    {
        QStringList ids;
        for (QLabel *label : control->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            ids << label->objectName();
        ids.sort();
        return ids;
    }

    QWidget window;
    AddImageRoundControl *control;
    QStringList alerts;
    QList<QWidget *> alertParents;
};

QByteArray pngBytes(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The alarm editor's picture picker: picture names in, pictures shown, the
// popover with the grid and the user's own pictures copied in.
class TestAddImageRoundControl : public QObject
{
    Q_OBJECT
    // The file at source chosen through "Browse" for an alarm that showed a
    // shipped picture, taken: no alert, a copy of the same size under a
    // custom name (given in name), read and shown.
    static void takeThroughBrowse(Page &page, const QString &source, QString &name)
    {
        page.control->setImageName(QStringLiteral("alarm5"));
        QVERIFY(page.settled());
        AddImageRoundControl::setFileChooser(
            [&source](QWidget *, std::function<void(const QString &)> done) { done(source); });

        page.control->selectCustomImageForAlarm();
        QTRY_VERIFY_WITH_TIMEOUT(!page.control->isTakingPicture(), 60000);

        QCOMPARE(page.alerts, QStringList());
        name = page.control->imageName();
        QVERIFY2(AlarmPictures::isCustom(name), qPrintable(name));
        const QString copy = applicationSupportPath() + QLatin1Char('/') + name;
        QCOMPARE(QFileInfo(copy).size(), QFileInfo(source).size());
        QVERIFY(page.settled());
    }

private slots:
    void initTestCase() { QVERIFY(QDir().mkpath(tempelo_test::homeDir() + QStringLiteral("/picked"))); }

    // Every shipped name has its own picture in the program, and none is
    // the default one.
    void everyShippedNameLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : AlarmPictures::shippedNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyShippedNameLoads()
    {
        QFETCH(QString, name);
        const QImage image = AlarmPictures::imageFor(name);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(300, 300));
        QVERIFY(image != AlarmPictures::defaultImage());
        Page page;
        page.control->setImageName(name);
        QVERIFY(page.settled());
        QCOMPARE(page.control->shownImage(), page.readAsShown(AlarmPictures::shippedPath(name)));
    }

    void shippedPicturesDiffer()
    {
        QSet<QByteArray> seen;
        const QStringList names = AlarmPictures::shippedNames();
        QCOMPARE(names.size(), 24);
        for (const QString &name : names) {
            const QImage thumb = AlarmPictures::imageFor(name).scaled(8, 8).convertToFormat(QImage::Format_RGB32);
            seen.insert(QByteArray(reinterpret_cast<const char *>(thumb.constBits()), thumb.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 24);
    }

    // What each kind of name shows; the empty name changes nothing.
    void imageUpdate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shows"); // "shipped", "default", "copy", "nothing", "unchanged"
        QTest::newRow("shipped") << QStringLiteral("alarm7") << QStringLiteral("shipped");
        QTest::newRow("unknown name") << QStringLiteral("alarm99") << QStringLiteral("default");
        QTest::newRow("default name") << QStringLiteral("defaultAlarm") << QStringLiteral("default");
        QTest::newRow("user's own copy") << QStringLiteral("customA1B2.png") << QStringLiteral("copy");
        QTest::newRow("user's own, copy missing") << QStringLiteral("customGone.png") << QStringLiteral("nothing");
        QTest::newRow("not a bare file name") << QStringLiteral("custom/../customA1B2.png")
                                              << QStringLiteral("nothing");
        QTest::newRow("empty") << QString() << QStringLiteral("unchanged");
    }
    void imageUpdate()
    {
        QFETCH(QString, name);
        QFETCH(QString, shows);
        tempelo_test::writeFile(applicationSupportPath() + QStringLiteral("/customA1B2.png"), pngBytes(Qt::red));
        Page page;
        page.control->setImageName(QStringLiteral("alarm1"));
        QVERIFY(page.settled());
        const QImage before = page.control->shownImage();
        page.control->selectIconsPopover()->showRelativeToRect(QRect(0, 0, 10, 10));
        QSignalSpy changed(page.control, &AddImageRoundControl::imageNameChanged);

        page.control->setImageName(name);

        QCOMPARE(page.control->imageName(), name);
        QCOMPARE(changed.size(), 1);
        QVERIFY(page.settled());
        const QImage shown = page.control->shownImage();
        if (shows == QLatin1String("shipped"))
            QCOMPARE(shown, page.readAsShown(AlarmPictures::shippedPath(name)));
        else if (shows == QLatin1String("default"))
            QCOMPARE(shown, page.readAsShown(AlarmPictures::shownPath(QStringLiteral("defaultAlarm"))));
        else if (shows == QLatin1String("copy"))
            QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        else if (shows == QLatin1String("nothing"))
            QVERIFY(shown.isNull());
        else
            QCOMPARE(shown, before);
        // A picture closes the popover; the empty name leaves it alone.
        QCOMPARE(page.control->selectIconsPopover()->isShown(), name.isEmpty());
        page.control->selectIconsPopover()->close();
    }

    // An alarm's stored picture is read off the interface thread, and only
    // as far as the frame's copy needs: the picker returns at once with an
    // empty frame and shows the small copy when it comes. (A picture of six
    // million pixels was decoded whole on the interface thread each time an
    // alarm that has it was opened for editing.) One past the pixel limit,
    // or only claiming to be, is never decoded and leaves the frame empty;
    // the alarm keeps its name either way.
    void storedPictureArrivesLater_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("claimOnly");
        QTest::addColumn<bool>("shows");
        QTest::newRow("3000 x 2000 pixels") << "customLarge.png" << 3000 << false << true;
        QTest::newRow("20000 x 20000 pixels") << "customVast.png" << 20000 << false << false;
        QTest::newRow("claims 20000 x 20000 pixels") << "customClaims.png" << 20000 << true << false;
    }
    void storedPictureArrivesLater()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(bool, claimOnly);
        QFETCH(bool, shows);
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QString path = applicationSupportPath() + QLatin1Char('/') + file;
        QVERIFY(tempelo_test::writeVastPng(path, width, width * 2 / 3, claimOnly));
        Page page;
        QSignalSpy arrived(page.control, &AddImageRoundControl::pictureArrived);

        page.control->setImageName(file);

        QVERIFY(page.control->shownImage().isNull());
        QVERIFY(page.control->isWaitingForPicture());
        QCOMPARE(arrived.size(), 0);
        // What the summary reads meanwhile is the empty frame, and the
        // picture named stays.
        QVERIFY(page.control->image().isNull());
        QCOMPARE(page.control->imageName(), file);
        QTRY_COMPARE_WITH_TIMEOUT(arrived.size(), 1, 20000);
        const QImage shown = page.control->shownImage();
        QCOMPARE(!shown.isNull(), shows);
        if (shows) {
            const qreal ratio = page.control->devicePixelRatioF();
            const int side = (QSizeF(AddImageRoundControl::pictureSide, AddImageRoundControl::pictureSide) * ratio)
                                 .toSize()
                                 .height();
            QCOMPARE(shown.height(), side);
            QCOMPARE(shown.width(), side * 3 / 2);
        }
        QCOMPARE(page.control->imageName(), file);
        QVERIFY(QFile::remove(path));
    }

    // Reading the picture of a fresh picker makes the default one the
    // chosen picture, and gives it once it is read.
    void freshImageIsTheDefault()
    {
        Page page;
        QSignalSpy changed(page.control, &AddImageRoundControl::imageNameChanged);
        QVERIFY(page.control->imageName().isEmpty());
        static_cast<void>(page.control->image());
        QCOMPARE(page.control->imageName(), QStringLiteral("defaultAlarm"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(page.settled());
        const QImage image = page.control->image();
        QVERIFY(!image.isNull());
        QCOMPARE(image, page.readAsShown(AlarmPictures::shownPath(QStringLiteral("defaultAlarm"))));
        QCOMPARE(page.control->imageName(), QStringLiteral("defaultAlarm"));
        QCOMPARE(changed.size(), 1);
    }

    // The labels follow the picture, the hover and the popover: "Add Image"
    // (11, or 12 on hover) without a picture, "Edit" (13) on hover over a
    // picture, but not while the popover is open.
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<bool>("popover");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty") << QString() << false << false << QStringList{"11"};
        QTest::newRow("empty, hovered") << QString() << true << false << QStringList{"12"};
        QTest::newRow("empty, hovered, popover open") << QString() << true << true << QStringList{"12"};
        QTest::newRow("picture") << QStringLiteral("alarm3") << false << false << QStringList();
        QTest::newRow("picture, hovered") << QStringLiteral("alarm3") << true << false << QStringList{"13"};
        QTest::newRow("picture, hovered, popover open")
            << QStringLiteral("alarm3") << true << true << QStringList();
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(bool, hover);
        QFETCH(bool, popover);
        QFETCH(QStringList, shown);
        Page page;
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        page.control->setImageName(name);
        if (popover)
            button_events::press(page.control);
        QCOMPARE(page.control->selectIconsPopover()->isShown(), popover);
        if (hover)
            button_events::enter(page.control);
        QCOMPARE(page.control->state(), hover ? 1 : 0);
        QCOMPARE(page.labels(), shown);
        if (popover) {
            // Closing the popover under the pointer brings "Edit" back.
            page.control->selectIconsPopover()->close();
            QCOMPARE(page.labels().contains(QStringLiteral("13")), hover && !name.isEmpty());
        }
        button_events::leave(page.control);
        QCOMPARE(page.control->state(), 0);
        QCOMPARE(page.labels(), name.isEmpty() ? QStringList{"11"} : QStringList());
    }

    // With no picture the frame is the control's one outline: it stands out
    // 3 : 1 from the editor's ground, a light one as a dark one.
    void frameReadsOnItsGround_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("light editor") << QColor(0xd9, 0xdb, 0xe0);
        QTest::newRow("dark editor") << QColor(0x2b, 0x2f, 0x38);
    }
    void frameReadsOnItsGround()
    {
        QFETCH(QColor, ground);
        Page page;
        Ink::setGround(&page.window, ground);
        QPalette palette = page.window.palette();
        palette.setColor(QPalette::Window, ground);
        page.window.setPalette(palette);
        page.window.setAutoFillBackground(true);
        // The keyboard elsewhere: the frame at rest, without its focus mark.
        auto *elsewhere = new QWidget(&page.window);
        elsewhere->setGeometry(250, 150, 10, 10);
        elsewhere->setFocusPolicy(Qt::StrongFocus);
        elsewhere->show();
        elsewhere->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&page.window));
        QTRY_VERIFY(!page.control->hasFocus());
        const QImage picture = page.window.grab().toImage();
        // The left side of the frame, where no label lies.
        const QRect side = page.control->geometry();
        const QRect strip(side.left() - 3, side.center().y() - 10, 7, 20);
        const qreal ratio = picture.devicePixelRatio();
        const double contrast = tempelo_test::contrastIn(
            picture, QRectF(strip.x() * ratio, strip.y() * ratio, strip.width() * ratio, strip.height() * ratio)
                         .toAlignedRect());
        QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast, 'f', 2)));
    }

    // A click opens the popover and the next one closes it; picking in the
    // grid chooses that picture and closes it too.
    void popoverAndGrid()
    {
        Page page;
        Popover *popover = page.control->selectIconsPopover();
        button_events::press(page.control);
        QVERIFY(popover->isShown());
        // Below the picker.
        QVERIFY(popover->geometry().top() >= page.control->mapToGlobal(QPoint(0, page.control->height())).y());
        button_events::press(page.control);
        QVERIFY(!popover->isShown());

        button_events::press(page.control);
        QSignalSpy changed(page.control, &AddImageRoundControl::imageNameChanged);
        button_events::mouse(page.control->imagesController(), QEvent::MouseButtonPress, QPointF(80, 10));
        QCOMPARE(page.control->imageName(), QStringLiteral("alarm2"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(page.settled());
        QCOMPARE(page.control->shownImage(), page.readAsShown(AlarmPictures::shippedPath(QStringLiteral("alarm2"))));
        QVERIFY(!popover->isShown());
    }

    // From the keyboard alone: Tab reaches the picker, which shows the focus;
    // Space or Return opens the popover with the keys in the grid, where
    // Return picks and Esc closes it, the picture unchanged; the focus comes
    // back to the picker each time.
    void keysOpenPickAndClose()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        QCOMPARE(page.control->focusPolicy(), Qt::TabFocus);
        page.control->clearFocus();
        const QImage unfocused = page.control->grab().toImage();
        page.control->setFocus(Qt::TabFocusReason);
        QVERIFY(page.control->grab().toImage() != unfocused);

        Popover *popover = page.control->selectIconsPopover();
        AlarmImagesCollection *grid = page.control->imagesController();
        QTest::keyClick(page.control, Qt::Key_Space);
        QVERIFY(popover->isShown());
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!popover->isShown());
        QTRY_VERIFY(page.control->hasFocus());
        QVERIFY(page.control->imageName().isEmpty());

        QTest::keyClick(page.control, Qt::Key_Return);
        QVERIFY(popover->isShown());
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(page.control->imageName(), QStringLiteral("alarm4"));
        QVERIFY(!popover->isShown());
        QTRY_VERIFY(page.control->hasFocus());
    }

    // The popover holds the title, the button and the grid, which fills the
    // width the scroll bar leaves.
    void popoverContent()
    {
        Page page;
        button_events::press(page.control);
        QCOMPARE(page.control->topLabel()->text(), QStringLiteral("Select an image"));
        QCOMPARE(page.control->openImageButton()->title(), QStringLiteral("Browse"));
        QCOMPARE(page.control->openImageButton()->geometry(), QRect(175, 3, 44, 16));
        AlarmImagesCollection *grid = page.control->imagesController();
        QVERIFY(grid->width() > 200 && grid->width() <= 222);
        QCOMPARE(grid->height(), grid->heightForWidth(grid->width()));
        QCOMPARE(grid->cells().size(), 24);
        page.control->selectIconsPopover()->close();
    }

    // "Browse" copies the chosen file into the data folder under a fresh
    // "custom" name that keeps the file's extension as written, and shows it.
    void browseCopiesThePicture()
    {
        const QString source = tempelo_test::homeDir() + QStringLiteral("/picked/sunrise.PNG");
        const QByteArray bytes = pngBytes(Qt::blue);
        tempelo_test::writeFile(source, bytes);
        Page page;
        QWidget *askedParent = nullptr;
        AddImageRoundControl::setFileChooser([&](QWidget *parent, std::function<void(const QString &)> done) {
            askedParent = parent;
            done(source);
        });
        button_events::press(page.control);
        button_events::enter(page.control);
        page.control->openImageButton()->actionSent();

        QCOMPARE(askedParent, &page.window);
        // Read and copied off the interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!page.control->isTakingPicture(), 20000);
        const QString name = page.control->imageName();
        static const QRegularExpression pattern(
            QStringLiteral("^custom[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\.PNG$"));
        QVERIFY2(pattern.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(tempelo_test::readFile(applicationSupportPath() + QLatin1Char('/') + name), bytes);
        QVERIFY(page.settled());
        QCOMPARE(page.control->shownImage().pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(page.control->state(), 0);
        QVERIFY(!page.control->selectIconsPopover()->isShown());
        // The user's file stays where it was.
        QVERIFY(QFile::exists(source));
    }

    // A photograph as phones and cameras make them, chosen through
    // "Browse", is taken: copied whole, named, and shown at the frame's
    // size, read at that size as it is decoded. Past 16.7 million pixels it
    // was refused as too large to show.
    void cameraPhotoIsTaken_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("bits");
        const QList<QSize> sizes{QSize(4032, 3024), QSize(5472, 3648), QSize(6000, 4000), QSize(8000, 6000),
                                 QSize(8688, 5792)};
        for (const QByteArray &format : {QByteArray("jpg"), QByteArray("png")}) {
            for (const QSize &size : sizes) {
                const int megapixels = int(std::lround(size.width() * qreal(size.height()) / 1e6));
                QTest::addRow("%d MP %s", megapixels, format.toUpper().constData()) << size << format << 8;
            }
        }
        QTest::newRow("24 MP PNG, 16 bits") << QSize(6000, 4000) << QByteArray("png") << 16;
        QTest::newRow("50 MP PNG, 16 bits") << QSize(8688, 5792) << QByteArray("png") << 16;
    }
    void cameraPhotoIsTaken()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(int, bits);
        const QString source = tempelo_test::cameraPicture(size, format, bits);
        QVERIFY(!source.isEmpty());
        Page page;
        QString name;
        takeThroughBrowse(page, source, name);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(page.alerts, QStringList());
        QCOMPARE(page.control->imageName(), name);
        const QImage shown = page.control->shownImage();
        const int side = (QSizeF(AddImageRoundControl::pictureSide, AddImageRoundControl::pictureSide)
                          * page.control->devicePixelRatioF())
                             .toSize()
                             .height();
        QCOMPARE(shown.size(), size.scaled(side, side, Qt::KeepAspectRatioByExpanding));
        // The quarters stand where they are in the photograph.
        const int slack = format == "jpg" ? 6 : 1;
        const QPoint middles[4] = {{shown.width() / 4, shown.height() / 4},
                                   {shown.width() * 3 / 4, shown.height() / 4},
                                   {shown.width() / 4, shown.height() * 3 / 4},
                                   {shown.width() * 3 / 4, shown.height() * 3 / 4}};
        for (int i = 0; i < 4; ++i) {
            const QColor seen = shown.pixelColor(middles[i]);
            const QColor expected = tempelo_test::cameraQuarters()[size_t(i)];
            QVERIFY2(std::abs(seen.red() - expected.red()) <= slack
                         && std::abs(seen.green() - expected.green()) <= slack
                         && std::abs(seen.blue() - expected.blue()) <= slack,
                     qPrintable(QStringLiteral("quarter %1 is %2").arg(i).arg(seen.name())));
        }
        QVERIFY(QFile::remove(applicationSupportPath() + QLatin1Char('/') + name));
    }

    // A pipe where a picture should be froze the program for good: one
    // chosen in the dialog, or one under a stored picture name. Both are
    // refused at once; nothing is copied and no picture shows.
    void pipeForAPictureIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen in the dialog") << true;
        QTest::newRow("under a stored name") << false;
    }
    void pipeForAPictureIsRefusedWithoutWaiting()
    {
        QFETCH(bool, chosen);
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QString path = chosen ? tempelo_test::homeDir() + QStringLiteral("/picked/pipe.png")
                                    : applicationSupportPath() + QStringLiteral("/customPipe.png");
        tempelo_test::NamedPipe pipe(path);
        QVERIFY(pipe.made());
        const QStringList before = QDir(applicationSupportPath()).entryList(QDir::Files);
        Page page;
        AddImageRoundControl::setFileChooser(
            [&path](QWidget *, std::function<void(const QString &)> done) { done(path); });

        QElapsedTimer timer;
        timer.start();
        if (chosen)
            page.control->selectCustomImageForAlarm();
        else
            page.control->setImageName(QStringLiteral("customPipe.png"));
        if (chosen)
            QTRY_VERIFY_WITH_TIMEOUT(!page.control->isTakingPicture(), 1000);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(page.alerts.size(), chosen ? 1 : 0);
        QVERIFY(page.control->shownImage().isNull());
        QCOMPARE(QDir(applicationSupportPath()).entryList(QDir::Files), before);
        QVERIFY(AlarmPictures::imageFor(QStringLiteral("customPipe.png")).isNull());
    }

    // A file the alarm cannot show, chosen through "Browse": a valid picture
    // past the reading cap was refused without a word while the alarm named
    // a copy never written (an empty square in the lists and the tray); a
    // text file named .png was copied and named; a black picture of 400
    // million pixels (50 kB) was decoded at every start of the lists. Each is
    // refused with its reason, and nothing changes: name, picture, data
    // folder.
    void refusedFileChangesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid picture past the cap")
            << "huge.png"
            << QStringLiteral("This file is larger than 256 MB, more than a picture may be.[huge.png] The alarm keeps "
                              "its picture.");
        QTest::newRow("text named .png")
            << "notes.png" << QStringLiteral("Current selected file is not supported.[notes.png] The alarm keeps its picture.");
        QTest::newRow("20000 x 20000 pixels")
            << "vast.png"
            << QStringLiteral("This picture is too large to open: 20000 \u00d7 20000 pixels.[vast.png] The alarm "
                              "keeps its picture.");
        QTest::newRow("claims 20000 x 20000 pixels")
            << "claims.png"
            << QStringLiteral("This picture is too large to open: 20000 \u00d7 20000 pixels.[claims.png] The alarm "
                              "keeps its picture.");
        QTest::newRow("claims 2 billion pixels")
            << "claims2g.png"
            << QStringLiteral("This picture is too large to open: 50000 \u00d7 40000 pixels.[claims2g.png] The "
                              "alarm keeps its picture.");
        // Taken on its header, refused once its pixels are read: the name
        // comes and goes again.
        QTest::newRow("a picture's header, no pixels")
            << "cut.png" << QStringLiteral("Current selected file is not supported.[cut.png] The alarm keeps its picture.");
    }
    void refusedFileChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QString path = tempelo_test::homeDir() + QStringLiteral("/picked/") + file;
        if (file == QLatin1String("huge.png"))
            QVERIFY(tempelo_test::writeLargePng(path, UserFile::pictureLimit + 1024 * 1024));
        else if (file == QLatin1String("vast.png") || file == QLatin1String("claims.png"))
            QVERIFY(tempelo_test::writeVastPng(path, 20000, 20000, file == QLatin1String("claims.png")));
        else if (file == QLatin1String("claims2g.png"))
            QVERIFY(tempelo_test::writeVastPng(path, 50000, 40000, true));
        else if (file == QLatin1String("cut.png"))
            tempelo_test::writeFile(path, pngBytes(Qt::red).left(8 + 25)); // signature, header
        else
            tempelo_test::writeFile(path, "just some text, nothing to see\n");
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QStringList before = QDir(applicationSupportPath()).entryList(QDir::Files | QDir::Hidden);
        Page page;
        page.control->setImageName(QStringLiteral("alarm5"));
        QVERIFY(page.settled());
        const QImage shown = page.control->shownImage();
        QSignalSpy changed(page.control, &AddImageRoundControl::imageNameChanged);
        AddImageRoundControl::setFileChooser(
            [&path](QWidget *, std::function<void(const QString &)> done) { done(path); });
        button_events::press(page.control);
        page.control->openImageButton()->actionSent();

        QTRY_COMPARE_WITH_TIMEOUT(page.alerts, QStringList{message}, 20000);
        QCOMPARE(page.alertParents, QList<QWidget *>{&page.window});
        QCOMPARE(page.control->imageName(), QStringLiteral("alarm5"));
        QCOMPARE(changed.size(), file == QLatin1String("cut.png") ? 2 : 0);
        QVERIFY(page.settled());
        QCOMPARE(page.control->shownImage(), shown);
        QVERIFY(!page.control->selectIconsPopover()->isShown());
        QCOMPARE(QDir(applicationSupportPath()).entryList(QDir::Files | QDir::Hidden), before);
        QVERIFY(QFile::remove(path));
    }

    // Giving up in the dialog changes nothing.
    void browseCancelled()
    {
        Page page;
        page.control->setImageName(QStringLiteral("alarm5"));
        QVERIFY(page.settled());
        const QImage before = page.control->shownImage();
        QSignalSpy changed(page.control, &AddImageRoundControl::imageNameChanged);
        AddImageRoundControl::setFileChooser(
            [](QWidget *, std::function<void(const QString &)> done) { done(QString()); });
        page.control->selectCustomImageForAlarm();
        QCOMPARE(page.control->imageName(), QStringLiteral("alarm5"));
        QCOMPARE(page.control->shownImage(), before);
        QCOMPARE(changed.size(), 0);
    }

    // An answer that comes after the picker is gone is dropped.
    void lateAnswerAfterThePickerIsGone()
    {
        std::function<void(const QString &)> pending;
        {
            Page page;
            AddImageRoundControl::setFileChooser(
                [&pending](QWidget *, std::function<void(const QString &)> done) { pending = std::move(done); });
            page.control->selectCustomImageForAlarm();
            QVERIFY(bool(pending));
        }
        const int before = QDir(applicationSupportPath()).entryList(QDir::Files).size();
        pending(tempelo_test::homeDir() + QStringLiteral("/picked/sunrise.PNG"));
        QCOMPARE(QDir(applicationSupportPath()).entryList(QDir::Files).size(), before);
    }

    // A picture file as large as a camera's 50-megapixel photograph saved
    // as a PNG (some 150 MB) is taken: past 64 MB it was refused by its
    // file's size.
    void aPhotographsFileSizeIsTaken()
    {
        const QString source = tempelo_test::homeDir() + QStringLiteral("/picked/photo.png");
        QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
        QVERIFY(tempelo_test::writeLargePng(source, 150LL * 1024 * 1024));
        const auto removeSource = qScopeGuard([&source] { QFile::remove(source); });
        Page page;
        QString name;
        takeThroughBrowse(page, source, name);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(page.control->imageName(), name);
        QVERIFY(!page.control->shownImage().isNull());
        QVERIFY(QFile::remove(applicationSupportPath() + QLatin1Char('/') + name));
    }

    // A picker put away while the chosen file is still being copied (the
    // alarm editor closed) leaves no copy behind: the copy is the program's
    // own, named for an alarm that no longer asks for it.
    void pickerGoneWhileTakingLeavesNoCopy()
    {
        const QString source = tempelo_test::cameraPicture(QSize(8688, 5792), "png", 16);
        QVERIFY(!source.isEmpty());
        QVERIFY(QDir().mkpath(applicationSupportPath()));
        const QStringList before = QDir(applicationSupportPath()).entryList(QDir::Files | QDir::Hidden);
        {
            Page page;
            AddImageRoundControl::setFileChooser(
                [&source](QWidget *, std::function<void(const QString &)> done) { done(source); });
            page.control->selectCustomImageForAlarm();
            QVERIFY(page.control->isTakingPicture());
        }
        // Read and copied on the picture readers' threads.
        PictureReader::pool().waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(QDir(applicationSupportPath()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // Reset empties the picker; the copies of the user's pictures stay.
    void resetEmptiesThePicker()
    {
        tempelo_test::writeFile(applicationSupportPath() + QStringLiteral("/customKeep.png"), pngBytes(Qt::green));
        Page page;
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        page.control->setImageName(QStringLiteral("customKeep.png"));
        button_events::enter(page.control);
        page.control->reset();
        QVERIFY(page.control->imageName().isEmpty());
        QVERIFY(page.control->shownImage().isNull());
        QCOMPARE(page.control->state(), 0);
        QCOMPARE(page.labels(), QStringList{"11"});
        QVERIFY(QFile::exists(applicationSupportPath() + QStringLiteral("/customKeep.png")));
    }
};

TEMPELO_TEST_MAIN(TestAddImageRoundControl)

} // namespace tst_AddImageRoundControl

#include "tst_AddImageRoundControl.moc"
