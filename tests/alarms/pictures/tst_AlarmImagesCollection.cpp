#include "TestMain.h"

#include "ButtonEvents.h"
#include "alarms/pictures/AlarmImagesCollection.h"
#include "alarms/pictures/AlarmImagesCollectionDelegate.h"
#include "alarms/pictures/AlarmPictures.h"

#include <QScrollArea>
#include <QScrollBar>

namespace tst_AlarmImagesCollection {

namespace {

// Remembers every pick.
class RecordingDelegate : public AlarmImagesCollectionDelegate
{
public:
    void imageWasSelected(const QImage &image, const QString &name) override
    {
        names << name;
        images << image;
    }
    QStringList names;
    QList<QImage> images;
};

} // namespace

// The grid of alarm pictures in the picture picker's popover.
class TestAlarmImagesCollection : public QObject
{
    Q_OBJECT
private slots:
    // Cells are a column's share of the width, and the grid is as tall as
    // its rows plus the free band above them.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("titleHeight");
        QTest::addColumn<qreal>("side");
        QTest::addColumn<int>("height");
        QTest::newRow("popover width") << 222 << 3 << 0.0 << 74.0 << 592;
        QTest::newRow("beside a scroll bar") << 216 << 3 << 0.0 << 72.0 << 576;
        QTest::newRow("four columns, rows rounded up") << 300 << 4 << 0.0 << 75.0 << 450;
        QTest::newRow("with a title band") << 222 << 3 << 20.0 << 74.0 << 612;
    }
    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(qreal, titleHeight);
        QFETCH(qreal, side);
        QFETCH(int, height);
        AlarmImagesCollection grid;
        grid.setNumbersOfCols(columns);
        grid.setTitleHeight(titleHeight);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.resize(width, 142);
        QCOMPARE(grid.imageSize(), QSizeF(side, side));
        QCOMPARE(grid.height(), height);
        QCOMPARE(grid.heightForWidth(width), height);
        const auto cells = grid.cells();
        QCOMPARE(cells.size(), 24);
        QCOMPARE(cells.first().frame, QRectF(0, titleHeight, side, side));
        // The last picture sits in the last row at its column.
        const int last = 23;
        QCOMPARE(cells.last().name, QStringLiteral("alarm24"));
        QCOMPARE(cells.last().frame,
                 QRectF((last % columns) * side, titleHeight + (last / columns) * side, side, side));
    }

    // A click picks by the row and column it falls in, counted from the top
    // left; anything outside the rows picks nothing.
    void pick_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("picked");
        QTest::newRow("second cell, near the top") << QPoint(80, 10) << QStringLiteral("alarm2");
        QTest::newRow("first cell") << QPoint(1, 1) << QStringLiteral("alarm1");
        QTest::newRow("start of the second row") << QPoint(5, 75) << QStringLiteral("alarm4");
        QTest::newRow("last cell's far corner") << QPoint(221, 591) << QStringLiteral("alarm24");
        QTest::newRow("below the last row") << QPoint(100, 600) << QString();
    }
    void pick()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, picked);
        AlarmImagesCollection grid;
        RecordingDelegate delegate;
        grid.setDelegate(&delegate);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.width(), 222);
        // Sent to the grid itself, so a point past its bottom edge counts too.
        button_events::mouse(&grid, QEvent::MouseButtonPress, at);
        QCOMPARE(delegate.names, picked.isEmpty() ? QStringList() : QStringList{picked});
        if (!picked.isEmpty())
            QCOMPARE(delegate.images.first(), QImage(AlarmPictures::shippedPath(picked)));
    }

    // A name without a file takes no cell: later pictures move up, while a
    // click still picks the name at the cell's position in the items.
    void missingFileLeavesNoHole()
    {
        AlarmImagesCollection grid;
        RecordingDelegate delegate;
        grid.setDelegate(&delegate);
        grid.setItems({"alarm1", "noSuchPicture", "alarm3", "alarm4"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const auto cells = grid.cells();
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells.at(1).name, QStringLiteral("alarm3"));
        QCOMPARE(cells.at(1).frame, QRectF(74, 0, 74, 74));
        QCOMPARE(cells.at(2).name, QStringLiteral("alarm4"));
        QCOMPARE(cells.at(2).frame, QRectF(148, 0, 74, 74));
        QCOMPARE(grid.height(), 148);

        button_events::mouse(&grid, QEvent::MouseButtonPress, QPointF(80, 10));
        button_events::mouse(&grid, QEvent::MouseButtonPress, QPointF(10, 80));
        QCOMPARE(delegate.names, QStringList({"noSuchPicture", "alarm4"}));
        QVERIFY(delegate.images.first().isNull());
        QVERIFY(!delegate.images.last().isNull());
    }

    // The arrows, Home and End move over the pictures shown, held at the
    // grid's edges; Space or Return picks the one reached.
    void keysMoveAndPick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("pickKey");
        QTest::addColumn<QString>("picked");
        QTest::newRow("the first") << QList<int>{} << int(Qt::Key_Return) << QStringLiteral("alarm1");
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << int(Qt::Key_Space) << QStringLiteral("alarm2");
        QTest::newRow("down a row") << QList<int>{Qt::Key_Down} << int(Qt::Key_Return) << QStringLiteral("alarm4");
        QTest::newRow("left at the start") << QList<int>{Qt::Key_Left} << int(Qt::Key_Space)
                                           << QStringLiteral("alarm1");
        QTest::newRow("up at the top") << QList<int>{Qt::Key_Right, Qt::Key_Up} << int(Qt::Key_Space)
                                       << QStringLiteral("alarm2");
        QTest::newRow("right round into the next row")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << int(Qt::Key_Enter)
            << QStringLiteral("alarm4");
        QTest::newRow("end") << QList<int>{Qt::Key_End} << int(Qt::Key_Return) << QStringLiteral("alarm24");
        QTest::newRow("down at the bottom") << QList<int>{Qt::Key_End, Qt::Key_Down} << int(Qt::Key_Return)
                                            << QStringLiteral("alarm24");
        QTest::newRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << int(Qt::Key_Return)
                              << QStringLiteral("alarm1");
    }
    void keysMoveAndPick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, pickKey);
        QFETCH(QString, picked);
        AlarmImagesCollection grid;
        RecordingDelegate delegate;
        grid.setDelegate(&delegate);
        QCOMPARE(grid.focusPolicy(), Qt::TabFocus);
        for (const int key : keys)
            QTest::keyClick(&grid, Qt::Key(key));
        QVERIFY(delegate.names.isEmpty());
        QTest::keyClick(&grid, Qt::Key(pickKey));
        QCOMPARE(delegate.names, QStringList{picked});
        QCOMPARE(delegate.images.first(), QImage(AlarmPictures::shippedPath(picked)));
    }

    // A missing file leaves no hole for the keys either: they walk the
    // pictures shown and pick the one under the ring.
    void keysWalkThePicturesShown()
    {
        AlarmImagesCollection grid;
        RecordingDelegate delegate;
        grid.setDelegate(&delegate);
        grid.setItems({"alarm1", "noSuchPicture", "alarm3", "alarm4"});
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(delegate.names, QStringList({"alarm3", "alarm4"}));
    }

    // In its scroll area the ring is drawn on the keyboard's picture and
    // scrolled into view.
    void ringShowsAndStaysInView()
    {
        QScrollArea area;
        area.resize(222, 222);
        area.setFrameShape(QFrame::NoFrame);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *grid = new AlarmImagesCollection;
        area.setWidget(grid);
        area.show();
        area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        grid->clearFocus();
        const QImage unfocused = grid->grab().toImage();
        grid->setFocus(Qt::TabFocusReason);
        const QImage focused = grid->grab().toImage();
        const QRect first = grid->cells().first().frame.toRect();
        const QRect second = grid->cells().at(1).frame.toRect();
        QVERIFY(focused.copy(first) != unfocused.copy(first));
        QCOMPARE(focused.copy(second), unfocused.copy(second));

        QTest::keyClick(grid, Qt::Key_End);
        const QRectF last = grid->cells().last().frame;
        const int top = area.verticalScrollBar()->value();
        QVERIFY(top > 0);
        QVERIFY(last.top() >= top && last.bottom() <= top + area.viewport()->height());
        QTest::keyClick(grid, Qt::Key_Home);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
    }

    // Only a left click picks.
    void otherButtonsPickNothing()
    {
        AlarmImagesCollection grid;
        RecordingDelegate delegate;
        grid.setDelegate(&delegate);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, QPoint(80, 10));
        QVERIFY(delegate.names.isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestAlarmImagesCollection)

} // namespace tst_AlarmImagesCollection

#include "tst_AlarmImagesCollection.moc"
