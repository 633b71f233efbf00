#include "../panels/ClockTypePagesFixture.h"
#include "BendPageFixture.h"
#include "ButtonEvents.h"

#include "preferences/bend/BendSettingsDescriptors.h"
#include "preferences/clocksettings/BackgroundPicturePage.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "preferences/panels/RecentImagesHost.h"

#include <QFile>
#include <QLabel>

namespace tst_BendRecentImages {

using namespace bend_page_test;
using clock_type_pages_test::Pictures;
using Shared = RecentImageHistoryAnalog;

namespace {

// The bend picture page as its fill-type tab view holds it.
struct PicturePage
{
    BackgroundPicturePage page{BendSettingsDescriptors::picture()};

    PicturePage()
    {
        page.resize(462, 300);
        page.show();
    }
    RecentImageGrid *grid() const { return page.recentImagesHost()->recentsImageView(); }
    void clickCell(int index) const
    {
        button_events::mouse(grid(), QEvent::MouseButtonPress, grid()->cells().at(index)->geometry().center());
    }
};

bool shows(const LastImageCollection *grid, const QStringList &paths)
{
    return grid->items() == paths && grid->cells().size() == paths.size();
}

} // namespace

class TestBendRecentImages : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetBendSettings(); }

    // With three pictures, clicking the third makes it the bend background
    // and the first of the shared list, the other two after it in their
    // order; the fill type stays a colour.
    void pickingTheThird()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(3);
        Shared::saveRecentImages(paths);
        PicturePage picture;
        QTRY_VERIFY(shows(picture.grid(), paths));
        NotificationLog log;

        picture.clickCell(2);

        const QStringList picked{paths[2], paths[0], paths[1]};
        QCOMPARE(Shared::loadRecentImages(), picked);
        QCOMPARE(B::backgroundImagePath(), paths[2]);
        QCOMPARE(B::backgroundType(), 0);
        QCOMPARE(savedBendSettings().value(QStringLiteral("backgroundImagePath")).toString(), paths[2]);
        QCOMPARE(log.objects(QString(notificationImageHistoryBendHasSelected888)), QVariantList{paths[2]});
        QCOMPARE(log.count(QString(notificationImageHistoryAnalogHasSelected)), 0);
        QVERIFY(redraws(log).contains(backgroundRedraw));
        QTRY_VERIFY(shows(picture.grid(), picked));
    }

    // A deleted picture leaves the grid when it is shown again, and the next
    // pick stores the list without it.
    void deletedFileIsGoneAfterTheNextPick()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(3);
        Shared::saveRecentImages(paths);
        PicturePage picture;
        QTRY_VERIFY(shows(picture.grid(), paths));
        QVERIFY(QFile::remove(paths[1]));
        picture.page.hide();
        picture.page.show();
        QTRY_VERIFY(shows(picture.grid(), (QStringList{paths[0], paths[2]})));

        picture.clickCell(1);

        QCOMPARE(Shared::loadRecentImages(), (QStringList{paths[2], paths[0]}));
        QCOMPARE(B::backgroundImagePath(), paths[2]);
    }

    // Showing again and adds refill the page's one grid.
    void oneGridPerPage()
    {
        Pictures pictures;
        const QStringList paths = pictures.make(2);
        PicturePage picture;
        for (const QString &path : paths) {
            picture.page.hide();
            Shared::addRecentImage(path);
            picture.page.show();
        }
        QCOMPARE(picture.page.findChildren<RecentImageGrid *>().size(), 1);
        QTRY_VERIFY(shows(picture.grid(), (QStringList{paths[1], paths[0]})));
    }
};

TEMPELO_TEST_MAIN(TestBendRecentImages)

} // namespace tst_BendRecentImages

#include "tst_BendRecentImages.moc"
