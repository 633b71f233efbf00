#include "../panels/ClockTypePagesFixture.h"
#include "ButtonEvents.h"
#include "DigitalPageFixture.h"

#include "platform/DataFolder.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/digital/DigitalSettingsDescriptors.h"
#include "preferences/imageeditor/ImageEditor.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImageHistoryDigital.h"
#include "preferences/panels/RecentImagesHost.h"
#include "ui/buttons/BorderedButton.h"

#include <QLabel>
#include <QPointer>

namespace tst_DigitalRecentImages {

using namespace digital_page_test;
using clock_type_pages_test::Pictures;
using Digital = RecentImageHistoryDigital;
using Shared = RecentImageHistoryAnalog;

namespace {

// The digital picture page as its fill-type tab view holds it.
struct PicturePage
{
    BackgroundPicturePage page{DigitalSettingsDescriptors::picture()};

    explicit PicturePage(int width = 462)
    {
        page.resize(width, 300);
        page.show();
    }
    RecentImageGrid *grid() const { return page.recentImagesHost()->recentsImageView(); }
};

// The grid holds these paths and, once laid out, shows a cell for each.
bool shows(const LastImageCollection *grid, const QStringList &paths)
{
    return grid->items() == paths && grid->cells().size() == paths.size();
}

// Letters to paths of the same index.
QStringList pathsOf(const QString &letters, const QStringList &paths)
{
    QStringList out;
    for (QChar letter : letters)
        out.append(paths.at(letter.unicode() - u'A'));
    return out;
}

} // namespace

class TestDigitalRecentImages : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetDigitalSettings(); }

    // An add goes first, listed again when present, six at the most, and
    // the page's grid follows at once.
    void addComesFirst_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing stored") << "" << "A" << "A";
        QTest::newRow("present path again") << "BA" << "A" << "ABA";
        QTest::newRow("full list") << "ABCDEF" << "G" << "GABCDE";
    }
    void addComesFirst()
    {
        QFETCH(QString, before);
        QFETCH(QString, added);
        QFETCH(QString, after);
        Pictures pictures;
        const QStringList paths = pictures.make(7);
        if (!before.isEmpty())
            Digital::saveRecentImages(pathsOf(before, paths));
        PicturePage picture;
        QTRY_VERIFY(shows(picture.grid(), pathsOf(before, paths)));

        Digital::addRecentImage(pathsOf(added, paths).first());

        QCOMPARE(Digital::loadRecentImages(), pathsOf(after, paths));
        QTRY_VERIFY(shows(picture.grid(), pathsOf(after, paths)));
    }

    // A pick becomes the digital background picture, is posted with its
    // path, and the grid's order, the pick first, is stored; the shared
    // list stays as it was.
    void pickingTheThird()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(5);
        const QStringList shared{paths[4]};
        Shared::saveRecentImages(shared);
        Digital::saveRecentImages(pathsOf("ABCD", paths));
        PicturePage picture;
        QTRY_VERIFY(shows(picture.grid(), pathsOf("ABCD", paths)));
        NotificationLog log;

        const QPointF third = picture.grid()->cells().at(2)->geometry().center();
        button_events::mouse(picture.grid(), QEvent::MouseButtonPress, third);

        QCOMPARE(Digital::loadRecentImages(), pathsOf("CABD", paths));
        QCOMPARE(D::backgroundImagePath(), paths[2]);
        QCOMPARE(savedDigitalSettings().value(QStringLiteral("backgroundImagePath")).toString(), paths[2]);
        QCOMPARE(log.objects(QString(notificationImageHistoryDigitalHasSelected888)), QVariantList{paths[2]});
        QVERIFY(redraws(log).contains(backgroundRedraw));
        QCOMPARE(Shared::loadRecentImages(), shared);
        QTRY_VERIFY(shows(picture.grid(), pathsOf("CABD", paths)));
    }

    // A picture cropped from the digital page goes to the digital list and
    // background only; the page shows it first.
    void digitalCropLeavesTheSharedList()
    {
        DataFolder::overridePath(tempelo_test::homeDir() + QStringLiteral("/digital-crops/Tempelo_PRO"));
        PreferencesWindow preferences;
        Pictures pictures;
        const QStringList shared = pictures.make(2);
        Shared::saveRecentImages(shared);
        PicturePage picture;

        picture.page.selectImageButton()->click();
        QPointer<ImageEditorController> editor = preferences.window.findChild<ImageEditorController *>();
        QVERIFY(editor);
        QTRY_COMPARE(editor->imageEditor()->cropType(), ImageEditorCropType::digital);
        QImage original(900, 300, QImage::Format_RGB32);
        original.fill(Qt::darkCyan);
        QVERIFY(editor->imageEditor()->openImageInEditorWithImage(original));
        QPointer<ImageEditor> cropping = editor->imageEditor();
        cropping->cropAndSave();
        // Written off the interface thread.
        QTRY_VERIFY_WITH_TIMEOUT(!cropping || !cropping->isSaving(), 30000);

        const QString cropped = D::backgroundImagePath();
        QVERIFY(QFile::exists(cropped));
        QCOMPARE(Digital::loadRecentImages(), QStringList{cropped});
        QCOMPARE(Shared::loadRecentImages(), shared);
        QTRY_VERIFY(shows(picture.grid(), QStringList{cropped}));
    }

    // Wide cells of the face's shape in rows of three, however wide the page.
    void cellsAre77By35_data()
    {
        QTest::addColumn<int>("width");
        for (int width : {200, 300, 462, 700})
            QTest::addRow("%d wide", width) << width;
    }
    void cellsAre77By35()
    {
        QFETCH(int, width);
        Pictures pictures;
        Digital::saveRecentImages(pictures.make(4));
        PicturePage picture(width);
        QTRY_COMPARE(picture.grid()->cells().size(), 4);
        const QList<QLabel *> cells = picture.grid()->cells();
        for (const QLabel *cell : cells)
            QCOMPARE(cell->size(), QSize(77, 35));
        QCOMPARE(cells[1]->pos(), QPoint(77, 0));
        QCOMPARE(cells[3]->pos(), QPoint(0, 35));
    }

    // Showing again and adds refill the page's one grid.
    void oneGridPerPage()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(2);
        PicturePage picture;
        for (const QString &path : paths) {
            picture.page.hide();
            Digital::addRecentImage(path);
            picture.page.show();
        }
        QCOMPARE(picture.page.findChildren<RecentImageGrid *>().size(), 1);
        QTRY_VERIFY(shows(picture.grid(), (QStringList{paths[1], paths[0]})));
    }
};

TEMPELO_TEST_MAIN(TestDigitalRecentImages)

} // namespace tst_DigitalRecentImages

#include "tst_DigitalRecentImages.moc"
