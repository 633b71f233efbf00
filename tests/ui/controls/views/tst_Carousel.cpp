/*
 * Checks a carousel that asks a data source for its item count and views: reloading, inserting and
 * removing, arrow keys, wrapping and clicks. A fixture joins the carousel to a list of names and a
 * spy on index changes. Tests edit the list first and then tell the carousel what changed, because
 * it reads the list only through the source. Where earlier steps would blur the count of reports,
 * the spy is cleared just before the action under test.
 */
#include "TestMain.h"

#include "ui/controls/views/Carousel.h"

#include <QSignalSpy>

namespace tst_Carousel {

namespace {

// A carousel over a list of names the test edits, as a page edits its items.
struct Fixture
{
    QStringList names;
    Carousel carousel;
    // Initialised from the carousel, so it has to stay declared after it.
    QSignalSpy changes{&carousel, &Carousel::currentItemIndexChanged};

    explicit Fixture(int count, bool wrap)
    {
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("item%1").arg(i);
        carousel.setWrapEnabled(wrap);
        carousel.resize(600, 200);
        // Both callbacks capture this and read names at the time of the call, so the fixture must
        // stay at one address while the carousel lives.
        carousel.setDataSource([this] { return int(names.size()); },
                               [this](int index, QWidget *parent) {
                                   auto *view = new QWidget(parent);
                                   // The name is fixed when the view is made. It therefore shows
                                   // which item a view was built for, and a later rename stays
                                   // unseen until that view is built again.
                                   view->setObjectName(names.at(index));
                                   view->resize(100, 110);
                                   return view;
                               });
    }
    // The index must have a view: itemViewAtIndex gives null when there is none, as on an empty
    // carousel.
    QString nameAt(int index) const { return carousel.itemViewAtIndex(index)->objectName(); }
};

} // namespace

class TestCarousel : public QObject
{
    Q_OBJECT

private slots:
    void reloadAsksTheSourceAndKeepsTheIndexInRange()
    {
        Fixture f(5, false);
        QCOMPARE(f.carousel.numberOfItems(), 5);
        QCOMPARE(f.nameAt(4), QStringLiteral("item4"));
        f.carousel.scrollToItemAtIndex(4, false);
        QCOMPARE(f.changes.count(), 1);

        f.names.removeLast();
        f.names.removeLast();
        // Two of five items are gone, so index 4 is past the end and is pulled back to 2, the last
        // one left. That counts as one change.
        f.carousel.reloadData();
        QCOMPARE(f.carousel.numberOfItems(), 3);
        QCOMPARE(f.carousel.currentItemIndex(), 2);
        QCOMPARE(f.changes.count(), 2);
        QCOMPARE(f.changes.last().at(0).toInt(), 2);

        f.names.clear();
        f.carousel.reloadData();
        QCOMPARE(f.carousel.numberOfItems(), 0);
        QVERIFY(!f.carousel.itemViewAtIndex(0));
        f.carousel.scrollToItemAtIndex(1, false); // nothing to scroll to
        QCOMPARE(f.carousel.currentItemIndex(), 0);
    }

    // Insert and remove keep the index as a number; only a clamp reports.
    void insertAndRemoveKeepTheIndex()
    {
        Fixture f(3, false);
        f.carousel.scrollToItemAtIndex(1, false);
        f.changes.clear();

        // The list is edited before the call, because the carousel fetches the new view from the
        // source while inserting.
        f.names.insert(0, QStringLiteral("front"));
        f.carousel.insertItemAtIndex(0, false);
        QCOMPARE(f.carousel.numberOfItems(), 4);
        QCOMPARE(f.nameAt(0), QStringLiteral("front"));
        QCOMPARE(f.nameAt(1), QStringLiteral("item0"));
        // Index 1 now means item0 where it meant item1 before. The number did not change, so
        // nothing is reported.
        QCOMPARE(f.carousel.currentItemIndex(), 1);
        QCOMPARE(f.changes.count(), 0);

        f.carousel.scrollToItemAtIndex(3, false);
        f.changes.clear();
        f.names.removeAt(3);
        // The current item was the last one, so index 3 of four becomes 2 of three, and this clamp
        // is reported once.
        f.carousel.removeItemAtIndex(3, false);
        QCOMPARE(f.carousel.numberOfItems(), 3);
        QCOMPARE(f.carousel.currentItemIndex(), 2);
        QCOMPARE(f.changes.count(), 1);
        QCOMPARE(f.nameAt(2), QStringLiteral("item1"));

        f.carousel.removeItemAtIndex(7, false); // out of range: nothing
        QCOMPARE(f.carousel.numberOfItems(), 3);

        f.names[1] = QStringLiteral("renamed");
        f.carousel.reloadItemAtIndex(1, false);
        QCOMPARE(f.nameAt(1), QStringLiteral("renamed"));
    }

    void arrowKeys_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("reports");
        QTest::newRow("right") << false << 1 << int(Qt::Key_Right) << 2 << 1;
        QTest::newRow("left") << false << 1 << int(Qt::Key_Left) << 0 << 1;
        // A key that cannot move the index must not report either, hence zero in the last column.
        QTest::newRow("right at the end stops") << false << 3 << int(Qt::Key_Right) << 3 << 0;
        QTest::newRow("left at the start stops") << false << 0 << int(Qt::Key_Left) << 0 << 0;
        QTest::newRow("right at the end wraps") << true << 3 << int(Qt::Key_Right) << 0 << 1;
        QTest::newRow("left at the start wraps") << true << 0 << int(Qt::Key_Left) << 3 << 1;
    }
    void arrowKeys()
    {
        QFETCH(bool, wrap);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        QFETCH(int, reports);
        Fixture f(4, wrap);
        f.carousel.scrollToItemAtIndex(start, false);
        // Drops the report from moving to the start index, so only the key's own is counted.
        f.changes.clear();
        QTest::keyClick(&f.carousel, Qt::Key(key));
        QCOMPARE(f.carousel.currentItemIndex(), expected);
        QCOMPARE(f.changes.count(), reports);
    }

    // The front item sits in the middle, largest; a click on a side item
    // centres it, and after the move it is the one in the middle.
    void clickCentresTheItem()
    {
        Fixture f(5, true);
        f.carousel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.carousel));
        const QRectF front = f.carousel.itemRect(0);
        // (300, 100) is the middle of the 600 by 200 carousel.
        QVERIFY(front.contains(QPointF(300, 100)));
        const QRectF side = f.carousel.itemRect(1);
        QVERIFY(!side.isEmpty());
        QVERIFY(side.center().x() > front.center().x());
        QVERIFY(side.width() < front.width());
        QCOMPARE(f.carousel.indexOfItemAt(front.center()), 0);

        QSignalSpy selected(&f.carousel, &Carousel::itemSelected);
        // Clicks 4 pixels inside the side item's right edge, the part farthest from the front
        // item, so the front item is not hit instead.
        QTest::mouseClick(&f.carousel, Qt::LeftButton, {}, QPointF(side.right() - 4, side.center().y()).toPoint());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(f.carousel.currentItemIndex(), 1);
        QCOMPARE(f.changes.count(), 1);
        // The index changes at once but the items take time to move, so their position is polled.
        QTRY_VERIFY(f.carousel.itemRect(1).contains(QPointF(300, 100)));
        QCOMPARE(f.carousel.indexOfItemAt(QPointF(300, 100)), 1);

        // Wrapped, the last item sits left of the first.
        f.carousel.scrollToItemAtIndex(0, false);
        QVERIFY(f.carousel.itemRect(4).center().x() < f.carousel.itemRect(0).center().x());
        // A point that touches no item gives -1.
        QCOMPARE(f.carousel.indexOfItemAt(QPointF(2, 2)), -1);
    }
};

TEMPELO_TEST_MAIN(TestCarousel)

} // namespace tst_Carousel

#include "tst_Carousel.moc"
