/*
 * Checks how the recent-images page keeps its grid in step with the stored history and what a
 * click on a cell sets off. Cases write real picture files, store their paths, show the page and
 * compare the paths held by the cells with the expected list. Cells may be filled after control
 * returns to the event loop, so they are compared with retrying checks, while the stored list and
 * the settings are compared at once. A pick changes the background, posts its notifications and
 * moves the path to the front of the history.
 */
#include "TestMain.h"

#include "core/ClockNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "preferences/analog/AnalogLastImagesCollection.h"
#include "preferences/analog/AnalogRecentImagesController.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"
#include "settings/AnalogClockPreferences.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>

namespace tst_AnalogRecentImagesController {

using H = RecentImageHistoryAnalog;
using P = AnalogClockPreferences;

class TestAnalogRecentImagesController : public QObject
{
    Q_OBJECT

private:
    // Shared by the cases. File names depend only on the index, so pictures() writes again any
    // file that an earlier case deleted.
    QTemporaryDir m_dir;

    QStringList pictures(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("clock_%1.png").arg(i));
            QImage image(30, 30, QImage::Format_RGB32);
            // Spaces the hues 50 degrees apart, so five pictures get 0, 50, 100, 150 and 200; the
            // modulo keeps larger counts within the valid range.
            image.fill(QColor::fromHsv(i * 50 % 360, 200, 220));
            image.save(path);
            paths.append(path);
        }
        return paths;
    }

    // Reads the path that each cell label carries as a property, so the result is what the grid
    // displays, as opposed to the list it was given in items().
    static QStringList cellPaths(const LastImageCollection *grid)
    {
        QStringList paths;
        for (const QLabel *cell : grid->cells())
            paths.append(cell->property("imagePath").toString());
        return paths;
    }

    // Delivers the press synchronously to the grid widget itself, not to a cell label, so its
    // effects can be compared on the next line. No release is sent.
    static void clickAt(QWidget *w, QPoint p)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }

private slots:
    void initTestCase()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/recent-controller.json"));
    }

    void init()
    {
        // The stored domain is emptied before loading, so the load cannot bring back the
        // background or history of an earlier case.
        UserDefaults::standard().removePersistentDomain();
        P::live().resetToInitialState();
        P::loadFromDefaults();
    }

    void absentListShowsNoCells()
    {
        AnalogRecentImagesController page;
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Lets pending events run first; a grid that fills its cells late would otherwise look
        // empty merely because it had not started.
        QTest::qWait(0);
        QVERIFY(page.recentsImageView()->items().isEmpty());
        QVERIFY(page.recentsImageView()->cells().isEmpty());
    }

    void showingReadsTheListAgain()
    {
        const QStringList paths = pictures(3);
        AnalogRecentImagesController page;
        page.resize(300, 200);
        page.show();
        QTRY_COMPARE(cellPaths(page.recentsImageView()), QStringList());
        page.hide();
        // Another clock type's page stores a pick: no notification is posted.
        H::saveRecentImages(paths);
        page.show();
        QTRY_COMPARE(cellPaths(page.recentsImageView()), paths);
        QCOMPARE(page.recentsImageView()->width(), 300);
        // One grid for the page's life.
        QCOMPARE(page.findChildren<AnalogLastImagesCollection *>().size(), 1);
    }

    void addWhileHiddenReachesTheGrid()
    {
        const QStringList paths = pictures(2);
        AnalogRecentImagesController page;
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.hide();
        H::addRecentImage(paths[0]);
        H::addRecentImage(paths[1]);
        // The grid's list is current as soon as the image is added, newest first, while the cells
        // on the next line are given time to follow.
        QCOMPARE(page.recentsImageView()->items(), (QStringList{paths[1], paths[0]}));
        QTRY_COMPARE(cellPaths(page.recentsImageView()), (QStringList{paths[1], paths[0]}));
        QVERIFY(!page.isVisible());
    }

    void pickSetsTheBackgroundAndStoresTheOrder()
    {
        const QStringList paths = pictures(5);
        H::saveRecentImages(paths);
        // Set beforehand so the check after the click can show that a pick changes the image and
        // leaves the background type alone.
        P::setBackgroundType(2);
        AnalogRecentImagesController page;
        page.resize(300, 200);
        page.show();
        QTRY_COMPARE(cellPaths(page.recentsImageView()), paths);

        QObject observer;
        QStringList events;
        auto &center = NotificationCenter::defaultCenter();
        center.addObserver(&observer, H::notificationImageHistoryAnalogHasSelected,
                           [&](const Notification &n) { events.append("selected " + n.object.toString()); });
        center.addObserver(&observer, notificationRedrawBackground03782,
                           [&](const Notification &) { events.append(QStringLiteral("redraw")); });

        // Third cell: top row, right column of a 300-wide grid.
        clickAt(page.recentsImageView(), QPoint(250, 50));

        QCOMPARE(P::backgroundImagePath(), paths[2]);
        QCOMPARE(P::backgroundImage().size(), QSize(30, 30));
        QCOMPARE(P::backgroundType(), 2);
        // The order is part of the check: the redraw is posted before the selection.
        QCOMPARE(events, (QStringList{"redraw", "selected " + paths[2]}));
        // The picked path moves to the front and the others keep their order: 0, 1, 2, 3, 4
        // becomes 2, 0, 1, 3, 4.
        const QStringList expected{paths[2], paths[0], paths[1], paths[3], paths[4]};
        QCOMPARE(H::loadRecentImages(), expected);
        const QVariantMap saved = UserDefaults::standard().object(QStringLiteral("TPAnalogPreferences")).toMap();
        QCOMPARE(saved.value(QStringLiteral("backgroundImagePath")).toString(), paths[2]);
        QTRY_COMPARE(cellPaths(page.recentsImageView()), expected);
    }

    void deletedFileLeavesTheListAtTheFirstPick()
    {
        const QStringList paths = pictures(4);
        H::saveRecentImages(paths);
        QVERIFY(QFile::remove(paths[1]));
        AnalogRecentImagesController page;
        page.resize(300, 200);
        page.show();
        // The missing file takes no cell, so the later pictures move up and paths[3] now sits in
        // the third place.
        QTRY_COMPARE(cellPaths(page.recentsImageView()), (QStringList{paths[0], paths[2], paths[3]}));
        // Showing alone stores nothing.
        QCOMPARE(H::loadRecentImages(), paths);
        clickAt(page.recentsImageView(), QPoint(250, 50));
        // The same click position therefore picks paths[3]. Storing the new order also drops
        // paths[1], leaving 3, 0, 2.
        QCOMPARE(H::loadRecentImages(), (QStringList{paths[3], paths[0], paths[2]}));
    }
};

TEMPELO_TEST_MAIN(TestAnalogRecentImagesController)

} // namespace tst_AnalogRecentImagesController

#include "tst_AnalogRecentImagesController.moc"
