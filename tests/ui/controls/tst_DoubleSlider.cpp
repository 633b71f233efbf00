/*
 * Drives a two-knob range slider through its setters, the mouse and the keyboard, and checks its
 * layout, values and painted pixels. The geometry, drag and key cases share a size of 200 by 50,
 * at which 180 px of travel stand for the whole range, so a value lies at (value - minimum) /
 * range * 180. Changes are counted by a signal spy attached after the starting values are set,
 * which keeps the setup out of the count. The last two cases grab a window and measure contrast in
 * it.
 */
#include "TestMain.h"
#include "FocusMarks.h"
#include "KeyboardSteps.h"

#include "ui/controls/sliders/CustomKnob.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "core/ColorHelpers.h"
#include "ui/theme/Ink.h"

#include <QSignalSpy>

namespace tst_DoubleSlider {

namespace {

// Sends one move for each x, all at the height of the press, and releases at the last x. The list
// must not be empty, since the release reads its last entry.
void drag(QWidget *w, QPoint from, const QList<int> &xs)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    for (int x : xs) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, from.y()), w->mapToGlobal(QPointF(x, from.y())), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(xs.last(), from.y()));
}

} // namespace

// Qt Test runs the private slots as cases and feeds a slot from the rows of its namesake ending in
// _data. With Q_OBJECT in a source file, the moc output has to be included at its end.
class TestDoubleSlider : public QObject
{
    Q_OBJECT
private slots:
    // Sets out the figures the other cases rest on: a knob 20 wide leaves 200 - 20 = 180 px of
    // travel, and the untouched values stand at both ends of it.
    void defaultGeometry()
    {
        DoubleSlider s;
        s.resize(200, 50);
        const DoubleSlider::Layout l = s.layout();
        QCOMPARE(l.knob, 20.0);
        QCOMPARE(l.lineMaxWidh, 180.0);
        QCOMPARE(l.yOrigin, 30.0);
        QCOMPARE(l.x1, 0.0);
        QCOMPARE(l.x2, 180.0);
        QCOMPARE(s.firstKnobFrame(), QRectF(0, 0, 20, 20));
        QCOMPARE(s.secondKnobFrame(), QRectF(180, 0, 20, 20));
        // A label wants to start 8 px left of its knob, here at -8 and 172, and is held inside the
        // slider at 0 and 164.
        QCOMPARE(l.firstLabelX, 0.0);
        QCOMPARE(l.secondLabelX, 164.0);
    }

    // The knobs stand at 90 and 99, so the labels want to start at 82 and 91, too close for their
    // width. The expected pair keeps the midpoint of those, 86.5, so each gives way by the same
    // amount.
    void labelsPartSymmetrically()
    {
        DoubleSlider s;
        s.resize(200, 50);
        s.setSecondValue(55);
        s.setFirstValue(50);
        const DoubleSlider::Layout l = s.layout();
        // Both away from the ends: they move apart until they touch.
        QCOMPARE(l.firstLabelX + DoubleSlider::labelWidth, l.secondLabelX);
        QCOMPARE((l.firstLabelX + l.secondLabelX) / 2, (l.x1 - 8 + l.x2 - 8) / 2);
    }

    // A value out of bounds goes to its own knob's end of the range, not to the nearest bound: 90
    // for the first, with the second at 80, gives 5 and not 80, and 10 for the second, with the
    // first at 20, gives 100. The other knob keeps its value.
    void fallBackSetters_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expectFirst");
        QTest::addColumn<double>("expectSecond");
        QTest::newRow("first in range") << true << 30.0 << 30.0 << 80.0;
        QTest::newRow("first above second falls to the minimum") << true << 90.0 << 5.0 << 80.0;
        QTest::newRow("first below the minimum") << true << 2.0 << 5.0 << 80.0;
        QTest::newRow("second in range") << false << 60.0 << 20.0 << 60.0;
        QTest::newRow("second below first falls to the maximum") << false << 10.0 << 20.0 << 100.0;
        QTest::newRow("second above the maximum") << false << 130.0 << 20.0 << 100.0;
    }
    void fallBackSetters()
    {
        QFETCH(bool, first);
        QFETCH(double, value);
        DoubleSlider s;
        s.setMinValue(5);
        s.setSecondValue(80);
        s.setFirstValue(20);
        first ? s.setFirstValue(value) : s.setSecondValue(value);
        QTEST(s.firstValue(), "expectFirst");
        QTEST(s.secondValue(), "expectSecond");
    }

    // Seconds are cut, not rounded, so 5.9 reads 00:05, and minutes run on past the hour, so 3600
    // reads 60:00. What is not a number reads as zero.
    void timeLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("75") << 75.0 << "01:15";
        QTest::newRow("3600") << 3600.0 << "60:00";
        QTest::newRow("5.9") << 5.9 << "00:05";
        QTest::newRow("not a number") << qQNaN() << "00:00";
    }
    void timeLabels()
    {
        QFETCH(double, value);
        QTEST(DoubleSlider::timeLabelText(value), "text");
    }

    // The pointer's x counts straight as the knob's left edge, without taking off the 10 px at
    // which it was gripped: 36 / 180 * 100 = 20. The 18 px in the limit are the 10 units of gap at
    // this width.
    void dragsKeepTheGap()
    {
        DoubleSlider s;
        s.resize(200, 50);
        s.setFirstValue(0);
        s.setSecondValue(50); // x2 = 90
        QSignalSpy reports(&s, &DoubleSlider::doubleSliderValuesChanged);
        // The left knob stops before 90 - 20 - 18 = 52; a jump past it stays put.
        drag(&s, {10, 10}, {36, 80});
        QCOMPARE(s.firstValue(), 20.0);
        QCOMPARE(reports.count(), 2); // every drag event reports
        // Past the right end the right knob takes the maximum at once.
        drag(&s, s.secondKnobFrame().center().toPoint(), {250});
        QCOMPARE(s.secondValue(), 100.0);
        // Past the left end the left knob takes the minimum.
        drag(&s, s.firstKnobFrame().center().toPoint(), {-5});
        QCOMPARE(s.firstValue(), 0.0);
    }

    // With minimum and maximum both 0, placing a value and reading one from a pixel would each
    // divide by a range of zero. The drag tries an x within the travel and one past its end.
    void emptyRangeDoesNotDivideByZero()
    {
        DoubleSlider s;
        s.resize(200, 50);
        s.setMaxValue(0);
        s.setSecondValue(0);
        s.setFirstValue(0);
        const DoubleSlider::Layout l = s.layout();
        QCOMPARE(l.x1, 0.0);
        QCOMPARE(l.x2, 0.0);
        drag(&s, {10, 10}, {100, 300});
        QVERIFY(qIsFinite(s.firstValue()) && qIsFinite(s.secondValue()));
        QCOMPARE(s.secondValue(), 0.0);
        QCOMPARE(DoubleSlider::timeLabelText(s.secondValue()), QStringLiteral("00:00"));
    }

    void rangeMapsFromTheMinimum()
    {
        DoubleSlider s;
        s.resize(200, 50);
        s.setMinValue(50);
        s.setMaxValue(150);
        s.setSecondValue(150);
        s.setFirstValue(100);
        // Counted from the minimum, (100 - 50) / (150 - 50) * 180 = 90; counted from zero, 100 of
        // 150 would land at 120.
        QCOMPARE(s.layout().x1, 90.0);
        QCOMPARE(s.layout().x2, 180.0);
    }

    // The knob with the focus moves by the keys, within the range and never
    // closer to the other than a drag brings it: 10 units of gap and a knob's
    // width, 20 px at 100 units over 180 px. The second knob starts at 50, so
    // the first one stops at 50 - 10 - 100 * 20 / 180.
    void keysMoveTheFocusedKnobWithinItsRoom_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("expect");
        QTest::addColumn<int>("reports");
        // About 28.89 and 41.11. The first equals the 52 px limit of the drag case, 52 / 180 *
        // 100, so keys and mouse stop at the same place.
        const double firstHigh = 50 - 10 - 100.0 * 20 / 180;
        const double secondLow = 20 + 10 + 100.0 * 20 / 180;
        QTest::newRow("first, right") << true << QList<int>{Qt::Key_Right} << 21.0 << 1;
        QTest::newRow("first, up") << true << QList<int>{Qt::Key_Up} << 21.0 << 1;
        QTest::newRow("first, left and down") << true << QList<int>{Qt::Key_Left, Qt::Key_Down} << 18.0 << 2;
        QTest::newRow("first, page up stops short of the second")
            << true << QList<int>{Qt::Key_PageUp} << firstHigh << 1;
        QTest::newRow("first, end, then right moves no further")
            << true << QList<int>{Qt::Key_End, Qt::Key_Right} << firstHigh << 1;
        QTest::newRow("first, home, then left moves no further") << true << QList<int>{Qt::Key_Home, Qt::Key_Left}
                                                                  << 0.0 << 1;
        QTest::newRow("second, left") << false << QList<int>{Qt::Key_Left} << 49.0 << 1;
        // The first page down uses up the 8.89 units of room, so the second changes nothing and
        // sends no report, unlike a drag move, which reports either way.
        QTest::newRow("second, page down twice stops short of the first")
            << false << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown} << secondLow << 1;
        QTest::newRow("second, home") << false << QList<int>{Qt::Key_Home} << secondLow << 1;
        QTest::newRow("second, end, then right") << false << QList<int>{Qt::Key_End, Qt::Key_Right} << 100.0 << 1;
        QTest::newRow("first, a key it has no use for") << true << QList<int>{Qt::Key_A} << 20.0 << 0;
    }
    void keysMoveTheFocusedKnobWithinItsRoom()
    {
        QFETCH(bool, first);
        QFETCH(QList<int>, keys);
        QFETCH(double, expect);
        DoubleSlider s;
        s.resize(200, 50);
        s.setSecondValue(50);
        s.setFirstValue(20);
        QSignalSpy reports(&s, &DoubleSlider::doubleSliderValuesChanged);
        CustomKnob *knob = first ? s.firstKnob() : s.secondKnob();
        for (int key : keys)
            QTest::keyClick(knob, Qt::Key(key));
        // qFuzzyCompare scales with its numbers, so the row expecting 0.0 passes on an exact zero
        // only.
        QVERIFY(qFuzzyCompare(first ? s.firstValue() : s.secondValue(), expect));
        // The other knob stays, and the knob is drawn where its value is.
        QCOMPARE(first ? s.secondValue() : s.firstValue(), first ? 50.0 : 20.0);
        QCOMPARE(knob->geometry(), (first ? s.firstKnobFrame() : s.secondKnobFrame()).toRect());
        QTEST(int(reports.count()), "reports");
    }

    // Tab reaches the first knob, then the second, each drawing a mark that
    // reads on the white disc.
    void eachKnobIsATabStopThatShowsTheMark()
    {
        QWidget window;
        window.resize(260, 80);
        QPalette dark = window.palette();
        dark.setColor(QPalette::Window, QColor(40, 40, 48));
        window.setPalette(dark);
        window.setAutoFillBackground(true);
        auto *s = new DoubleSlider(&window);
        // As tall as on the alarm editor's page.
        s->setGeometry(20, 10, 220, 60);
        tempelo_test::showActive(&window);
        // Nothing shows the focus before the user asks for it.
        if (QWidget *given = QApplication::focusWidget())
            given->clearFocus();
        QImage before = window.grab().toImage();
        for (CustomKnob *knob : {s->firstKnob(), s->secondKnob()}) {
            QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), knob);
            const QImage after = window.grab().toImage();
            const tempelo_test::MarkMeasure mark =
                tempelo_test::measureMark(before, after, tempelo_test::areaIn(&window, knob));
            QVERIFY(mark.changed > 0);
            QVERIFY2(mark.contrast >= 3.0, qPrintable(QString::number(mark.contrast)));
            // The next knob is measured against the picture taken just before it gets the focus,
            // not against the first one.
            before = after;
        }
        // Keys reach the knob with the focus.
        QTest::keyClick(tempelo_test::keyTarget(&window), Qt::Key_Left);
        QCOMPARE(s->secondValue(), 99.0);
        QCOMPARE(s->firstValue(), 0.0);
    }

    // The knobs, the range between them and the track beyond read as marks
    // on the ground the slider lies on, light or dark: a white knob on a
    // light page is no mark.
    void knobsRangeAndTrackReadOnTheirGround_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("light grey") << QColor(0xf0, 0xf0, 0xf2);
        QTest::newRow("dark") << QColor(40, 40, 48);
    }
    void knobsRangeAndTrackReadOnTheirGround()
    {
        QFETCH(QColor, ground);
        QWidget window;
        window.resize(260, 80);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, ground);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        Ink::setGround(&window, ground);
        auto *s = new DoubleSlider(&window);
        s->setGeometry(20, 10, 220, 60);
        s->setFirstValue(20);
        s->setSecondValue(80);
        tempelo_test::showActive(&window);
        if (QWidget *given = QApplication::focusWidget())
            given->clearFocus();
        const QImage picture = window.grab().toImage();
        const int lineY = int(s->height() * 0.2);
        // Points are in the slider's own coordinates. The range is sampled midway between the
        // knobs' facing edges, the track midway between half a knob in and the first knob's left
        // edge, so neither sample falls on a knob.
        const struct
        {
            const char *what;
            QPoint at;
        } marks[] = {
            {"first knob", s->firstKnob()->geometry().center()},
            {"second knob", s->secondKnob()->geometry().center()},
            {"range", QPoint((s->firstKnob()->geometry().right() + s->secondKnob()->geometry().left()) / 2, lineY)},
            {"track", QPoint((s->layout().knob / 2 + s->firstKnob()->geometry().left()) / 2, lineY)},
        };
        for (const auto &mark : marks) {
            // The grab holds device pixels, so the mapped point is scaled by the ratio; on a dense
            // screen it would otherwise hit the wrong place.
            const QColor seen = picture.pixelColor(s->mapTo(&window, mark.at) * picture.devicePixelRatio());
            const double contrast = contrastRatio(seen, ground);
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1 %2 on %3: %4 : 1")
                                                     .arg(QLatin1String(mark.what), seen.name(), ground.name())
                                                     .arg(contrast, 0, 'f', 2)));
        }
    }
};

TEMPELO_TEST_MAIN(TestDoubleSlider)

} // namespace tst_DoubleSlider

#include "tst_DoubleSlider.moc"
