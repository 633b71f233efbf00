/*
 * Checks a menu row that slides right and lights up under the pointer, slides home when it leaves,
 * and acts on the press. Two inputs are replaced: the pointer position comes from a member the
 * tests set, and where FakeTimers is used the delayed check runs only when a test advances the
 * time. Enter and leave events start a slide directly, while the delayed check, showing the row
 * and updateInterface ask the pointer source. Each test gets a new panel and row from init, with
 * the pointer far away and the animations off.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "FakeTimers.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/controls/navigation/CustomMenuItem.h"

#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace tst_CustomMenuItem {

namespace {

// Records who sent each action, as a target's action method would see it.
class ActionTarget : public QObject
{
    Q_OBJECT
public:
    QList<QObject *> senders;
public slots:
    // sender() is valid only while a slot runs on behalf of a signal, so it is read here and
    // stored for the comparison later.
    void menuAction() { senders.append(sender()); }
};

} // namespace

// A white panel with one row at (20, 10) and a pointer the test moves by hand.
class TestCustomMenuItem : public QObject
{
    Q_OBJECT

    static constexpr QPoint restPos{20, 10};

    std::unique_ptr<QWidget> panel;
    // Owned by the panel as its child, so it is valid from init until cleanup resets the panel.
    CustomMenuItem *row = nullptr;
    QPoint pointer{-1000, -1000};

    // Worked out from where the row is at the moment of the call, so a point taken before a slide
    // does not move with the row. Both points are in the middle of its width, so a slide of a few
    // pixels does not change which one is inside.
    QPoint insideRow() const { return row->mapToGlobal(QPoint(row->width() / 2, row->height() / 2)); }
    QPoint outsideRow() const { return row->mapToGlobal(QPoint(row->width() / 2, row->height() + 20)); }

private slots:
    void initTestCase()
    {
        // With animations off a slide ends at once, so the position can be checked right after the
        // event.
        AnimatedValue::setAnimationsEnabled(false);
        CustomMenuItem::setPointerSource([this] { return pointer; });
    }
    // The source is shared by all rows and its lambda holds this test object, so it is taken out
    // before the object goes away.
    void cleanupTestCase() { CustomMenuItem::setPointerSource({}); }

    void init()
    {
        // Must come before the panel is shown, because a row that appears under the pointer slides
        // at once and would not start at its rest position.
        pointer = QPoint(-1000, -1000);
        panel = std::make_unique<QWidget>();
        panel->resize(240, 60);
        row = new CustomMenuItem(panel.get());
        row->setGeometry(QRect(restPos, QSize(180, 30)));
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }
    void cleanup()
    {
        panel.reset();
        // Runs after a failed test too, so the test that turns animations on cannot leave them on
        // for the next one.
        AnimatedValue::setAnimationsEnabled(false);
    }

    void actionOnPressOnly()
    {
        ActionTarget target;
        connect(row, &CustomMenuItem::triggered, &target, &ActionTarget::menuAction);
        button_events::press(row);
        QCOMPARE(target.senders, QList<QObject *>{row});
        button_events::release(row);
        QCOMPARE(target.senders.size(), 1);
        button_events::press(row);
        button_events::release(row, false);
        QCOMPARE(target.senders.size(), 2);
        // Only the left button acts.
        QTest::mousePress(row, Qt::RightButton);
        QCOMPARE(target.senders.size(), 2);
    }

    void pressOnAChildReachesTheRow()
    {
        // A child that would take the press for itself.
        auto *child = new QPushButton(QStringLiteral("Preferences"), row);
        child->setGeometry(30, 5, 120, 20);
        child->show();
        QSignalSpy actions(row, &CustomMenuItem::triggered);
        const QPoint inWindow = child->mapTo(panel.get(), QPoint(10, 10));
        // Sent to the window and not to a widget, so that Qt itself finds the child under the
        // point, here (20 + 30 + 10, 10 + 5 + 10) = (60, 25). A press sent to the row would skip
        // that search and prove nothing about the child.
        QTest::mousePress(panel->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCOMPARE(actions.count(), 1);
        QTest::mouseRelease(panel->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCOMPARE(actions.count(), 1);
    }

    void slideOnEnterAndBack_data()
    {
        QTest::addColumn<qreal>("hoverWidth");
        QTest::addColumn<int>("dx");
        QTest::newRow("default") << 4.0 << 4;
        QTest::newRow("wide") << 10.0 << 10;
        QTest::newRow("fraction rounds") << 2.6 << 3;
    }
    void slideOnEnterAndBack()
    {
        QFETCH(qreal, hoverWidth);
        QFETCH(int, dx);
        FakeTimers timers;
        row->setHoverWidth(hoverWidth);
        row->setActiveColor(Qt::yellow);
        button_events::enter(row);
        QCOMPARE(row->pos(), restPos + QPoint(dx, 0));
        QVERIFY(row->isHover());
        QVERIFY(row->didMoveToRight());
        QCOMPARE(row->currentBackgroundColor(), QColor(Qt::yellow));
        // The slide has scheduled one delayed check. It stays pending throughout, as this test
        // never advances the time.
        QCOMPARE(timers.pendingCount(), size_t(1));
        // Already slid: a second enter neither moves nor schedules.
        button_events::enter(row);
        QCOMPARE(row->pos(), restPos + QPoint(dx, 0));
        QCOMPARE(timers.pendingCount(), size_t(1));

        // Changing the width while slid still brings the row home.
        row->setHoverWidth(hoverWidth + 5);
        button_events::leave(row);
        QCOMPARE(row->pos(), restPos);
        QVERIFY(!row->isHover());
        QVERIFY(!row->didMoveToRight());
        QCOMPARE(row->currentBackgroundColor(), QColor(Qt::white));
        // The slide home schedules a check as well, and the first one is still waiting, which
        // makes two.
        QCOMPARE(timers.pendingCount(), size_t(2));
        button_events::leave(row);
        QCOMPARE(row->pos(), restPos);
        QCOMPARE(timers.pendingCount(), size_t(2));
    }

    void recheckAfterSlide_data()
    {
        QTest::addColumn<bool>("pointerStays");
        QTest::newRow("pointer left while sliding") << false;
        QTest::newRow("pointer stayed") << true;
    }
    void recheckAfterSlide()
    {
        QFETCH(bool, pointerStays);
        FakeTimers timers;
        pointer = insideRow();
        button_events::enter(row);
        QVERIFY(row->didMoveToRight());
        // No exit event arrives: only the pointer moves.
        pointer = pointerStays ? insideRow() : outsideRow();
        // Stops one millisecond before the check is due, and the single step after it makes the
        // check run. Together they pin the delay exactly.
        timers.advance(CustomMenuItem::recheckDelayMsec - 1);
        QVERIFY(row->didMoveToRight());
        timers.advance(1);
        QCOMPARE(row->didMoveToRight(), pointerStays);
        QCOMPARE(row->isHover(), pointerStays);
        QCOMPARE(row->pos(), pointerStays ? restPos + QPoint(4, 0) : restPos);
        // A row that came back checks once more; one left in place stops checking.
        QCOMPARE(timers.pendingCount(), pointerStays ? size_t(0) : size_t(1));
        // The extra check finds the row at rest with the pointer outside, so it moves nothing and
        // schedules no further one.
        timers.advance(CustomMenuItem::recheckDelayMsec);
        QCOMPARE(row->pos(), pointerStays ? restPos + QPoint(4, 0) : restPos);
        QCOMPARE(timers.pendingCount(), size_t(0));
    }

    void updateInterfaceFollowsThePointer()
    {
        FakeTimers timers;
        pointer = insideRow();
        row->updateInterface();
        QVERIFY(row->didMoveToRight());
        pointer = outsideRow();
        row->updateInterface();
        QCOMPARE(row->pos(), restPos);
        // A hidden row ignores the pointer.
        row->hide();
        // The point lies within the row's area, so being hidden is the only reason left for it to
        // stay unlit.
        pointer = row->mapToGlobal(QPoint(10, 10));
        row->updateInterface();
        QVERIFY(!row->isHover());
    }

    void showingUnderThePointerHighlights()
    {
        FakeTimers timers;
        row->hide();
        // A hidden row still has its geometry, so the point can be worked out before it is shown.
        pointer = insideRow();
        row->show();
        QVERIFY(row->isHover());
        QCOMPARE(row->pos(), restPos + QPoint(4, 0));
    }

    void animatedSlideEndsWhereItStarted()
    {
        FakeTimers timers;
        AnimatedValue::setAnimationsEnabled(true);
        button_events::enter(row);
        // The target is set as soon as the slide starts, while the position follows in real time,
        // so the position is polled. The faked check never fires here; with the pointer far away
        // it would send the row home.
        QCOMPARE(row->slideTarget(), restPos + QPoint(4, 0));
        QTRY_COMPARE(row->pos(), restPos + QPoint(4, 0));
        // Reversed half way: home again, no drift.
        button_events::leave(row);
        // Leaves the row somewhere between 24 and 20 when it is entered and left again. A target
        // reckoned from that position, and not from the rest position, would miss home.
        QTest::qWait(CustomMenuItem::slideDurationMsec / 3);
        button_events::enter(row);
        button_events::leave(row);
        QCOMPARE(row->slideTarget(), restPos);
        QTRY_COMPARE(row->pos(), restPos);
    }

    void drawing()
    {
        row->setHoverColor(Qt::red);
        row->setActiveColor(QColor(200, 200, 255));
        QImage img = row->grab().toImage();
        const int y = row->height() / 2;
        // The strip is as wide as the default hover width of 4, so pixels 0 to 3 are red and pixel
        // 4 is the first of the background.
        QCOMPARE(QColor(img.pixel(0, y)), QColor(Qt::red));
        QCOMPARE(QColor(img.pixel(3, y)), QColor(Qt::red));
        QCOMPARE(QColor(img.pixel(4, y)), QColor(Qt::white));
        QCOMPARE(QColor(img.pixel(row->width() - 1, y)), QColor(Qt::white));
        button_events::enter(row);
        img = row->grab().toImage();
        QCOMPARE(QColor(img.pixel(1, y)), QColor(Qt::red));
        QCOMPARE(QColor(img.pixel(row->width() / 2, y)), QColor(200, 200, 255));
    }
};

TEMPELO_TEST_MAIN(TestCustomMenuItem)

} // namespace tst_CustomMenuItem

#include "tst_CustomMenuItem.moc"
