/*
 * Drives a round dial by setters, arrow actions, keys, drags and the wheel, and checks the value,
 * angle, text and signals that result. The cases rest on one mapping: a dial counts from 0 to
 * maxValue - 1, each value takes 360 / maxValue degrees, and angles grow counter-clockwise from
 * three o'clock while values run clockwise from twelve. Every test run builds its own dial. Where
 * the signals of a single step are counted, the spy is attached after the setup, since setters
 * send the action signal too. The focus tests need a shown, active window; the others work on a
 * dial that is never shown.
 */
#include "TestMain.h"

#include "core/ColorHelpers.h"
#include "platform/FontResolver.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/theme/Ink.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWheelEvent>

#include <cmath>

namespace tst_CircleStepper {

class TestCircleStepper : public QObject
{
    Q_OBJECT
private slots:
    // A dial or a slider set by the pointer takes the keyboard with the
    // click: the keys that follow set it, not the field that had the focus.
    void clickedControlTakesTheKeys_data()
    {
        QTest::addColumn<bool>("dial");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("minute dial, Up") << true << int(Qt::Key_Up) << 31;
        QTest::newRow("slider, Home") << false << int(Qt::Key_Home) << 0;
    }
    void clickedControlTakesTheKeys()
    {
        QFETCH(bool, dial);
        QFETCH(int, key);
        QFETCH(int, result);
        QWidget window;
        window.resize(300, 200);
        auto *field = new QLineEdit(&window);
        field->setGeometry(10, 10, 100, 24);
        QWidget *control = nullptr;
        // Reads the value through one type whichever control is built, so the steps after the
        // setup are shared by both rows.
        std::function<int()> value;
        if (dial) {
            auto *stepper = new CircleStepper(&window);
            stepper->setMaxValue(59);
            stepper->setNewValue(30);
            control = stepper;
            value = [stepper] { return stepper->integerValue(); };
        } else {
            auto *slider = new Slider(&window);
            slider->setRange(0, 100);
            slider->setValue(50);
            control = slider;
            value = [slider] { return slider->value(); };
        }
        control->setGeometry(10, 50, 120, 120);
        window.show();
        window.activateWindow();
        // Focus is given only inside an active window, so the focus checks below would fail if the
        // test did not wait here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::TabFocusReason);
        // On the dial's edge, off the slider's knob, then back where it was.
        const int before = value();
        // The click itself changes the value, which is why it was saved: putting it back lets the
        // expected result depend on the key alone, 30 + 1 = 31 for the dial.
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(control->width() / 2, 2));
        QCOMPARE(QApplication::focusWidget(), control);
        if (dial)
            static_cast<CircleStepper *>(control)->setNewValue(before);
        else
            static_cast<Slider *>(control)->setValue(before);
        // The key goes to whichever widget has the focus, as real typing would. Sent to the
        // control directly, it would pass even if the click had left the focus in the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(value(), result);
    }

    void valueToAngle_data()
    {
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QString>("text");
        // A value sits 0.01 degrees clockwise of its exact mark, at 89.99 - value * 360 /
        // maxValue, brought into one turn. For 6 of 24 that is 89.99 - 90 = -0.01, so 359.99.
        QTest::newRow("0 just right of twelve") << 24 << 0 << 89.99 << "00";
        QTest::newRow("6 at three") << 24 << 6 << 359.99 << "06";
        QTest::newRow("12 at six") << 24 << 12 << 269.99 << "12";
        QTest::newRow("minute 45 at nine") << 60 << 45 << 179.99 << "45";
    }
    void valueToAngle()
    {
        QFETCH(int, maxValue);
        QFETCH(int, value);
        QFETCH(double, angle);
        CircleStepper dial;
        dial.resize(140, 140);
        dial.setMaxValue(maxValue);
        dial.setNewValue(value);
        QVERIFY2(std::abs(dial.currentAngle() - angle) < 1e-9, qPrintable(QString::number(dial.currentAngle())));
        // QTEST fetches the named column itself and compares with it, so "text" needs no QFETCH.
        QTEST(dial.valueText(), "text");
        // The indicator reads back the value it was placed at.
        QCOMPARE(dial.valueAtIndicatorOrigin(dial.indicatorOrigin()), value);
    }

    void angleToValue_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("value");
        // An exact mark belongs to the value that ends there. Going clockwise from twelve, three
        // o'clock is 90 degrees or 6 steps of 15 and reads 5; twelve itself is the end of the last
        // step and reads 23. No maximum is set in this test, so the dial's default of 24 values
        // applies.
        QTest::newRow("twelve o'clock") << 90.0 << 23;
        QTest::newRow("a hair clockwise of twelve") << 89.9 << 0;
        QTest::newRow("three o'clock") << 0.0 << 5;
        QTest::newRow("six o'clock") << 270.0 << 11;
        QTest::newRow("just before twelve") << 90.1 << 23;
    }
    void angleToValue()
    {
        QFETCH(double, degrees);
        CircleStepper dial;
        dial.resize(140, 140);
        const double r = dial.radius();
        const double t = degrees * M_PI / 180.0;
        // The indicator origin moves on a circle of radius r round (r, r), with y growing upwards:
        // at 90 degrees y is 2r and means twelve o'clock. This is the opposite of widget
        // coordinates, where y grows downwards.
        QTEST(dial.valueAtIndicatorOrigin({r + r * std::cos(t), r + r * std::sin(t)}), "value");
    }

    void arrowsWrap_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("result");
        QTest::newRow("up from 23 wraps to 0") << 23 << true << 0;
        QTest::newRow("down from 0 wraps to 23") << 0 << false << 23;
        QTest::newRow("up in range") << 5 << true << 6;
        // The integer setter takes 30 on a dial of 24 without clamping it, and the arrow then
        // simply adds one; wrapping happens at 23, not for everything above it.
        QTest::newRow("outside the range steps on") << 30 << true << 31;
    }
    void arrowsWrap()
    {
        QFETCH(int, start);
        QFETCH(bool, up);
        CircleStepper dial;
        dial.resize(120, 120);
        dial.setIntegerValue(start);
        QSignalSpy actions(&dial, &CircleStepper::actionSent);
        up ? dial.uppArrowAction() : dial.downArrowAction();
        QTEST(dial.integerValue(), "result");
        // One arrow step sends one action. The spy was made after the start value was set, so that
        // setter's own action is not in the count.
        QCOMPARE(actions.count(), 1);
    }

    // The keyboard sets the hour and the minute: the arrows step and wrap,
    // Home and End reach the ends, digits typed together make one number
    // within the dial's range, and a switched-off dial takes no key.
    void keysSetTheValue_data()
    {
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("result");
        // "^" up, "v" down, ">" right, "<" left, "H" Home, "E" End.
        QTest::newRow("up") << 24 << 5 << "^" << true << 6;
        QTest::newRow("right") << 60 << 5 << ">>" << true << 7;
        QTest::newRow("down from 0 wraps") << 24 << 0 << "v" << true << 23;
        QTest::newRow("left") << 60 << 5 << "<" << true << 4;
        QTest::newRow("up from 59 wraps") << 60 << 59 << "^" << true << 0;
        QTest::newRow("home") << 60 << 42 << "H" << true << 0;
        // The maximum is a count of values and not the last one, so End on a dial of 24 gives 23.
        QTest::newRow("end of the hours") << 24 << 3 << "E" << true << 23;
        QTest::newRow("two digits") << 24 << 3 << "17" << true << 17;
        QTest::newRow("minutes") << 60 << 3 << "45" << true << 45;
        QTest::newRow("leading zero") << 60 << 3 << "07" << true << 7;
        // A digit is appended while the number stays below the maximum, otherwise it starts a new
        // one: 3, then 35 is not below 24, so 5 remains.
        QTest::newRow("too large starts again") << 24 << 3 << "35" << true << 5;
        QTest::newRow("one digit") << 24 << 13 << "9" << true << 9;
        // The same rule one digit later: 1, then 12, then 123 is over the range of 60 and leaves
        // 3.
        QTest::newRow("third digit past the range") << 60 << 3 << "123" << true << 3;
        QTest::newRow("switched off") << 24 << 5 << "^7" << false << 5;
    }
    void keysSetTheValue()
    {
        QFETCH(int, maxValue);
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(bool, on);
        CircleStepper dial;
        dial.setMaxValue(maxValue);
        dial.resize(120, 120);
        dial.setNewValue(start);
        dial.setOn(on);
        QCOMPARE(dial.focusPolicy(), Qt::StrongFocus);
        QSignalSpy changes(&dial, &CircleStepper::circleStepperValueChanged);
        const QString names = QStringLiteral("^v><HE");
        // Runs parallel to the string above, with a character's position there as the index here.
        // Both must be extended together, since indexOf gives -1 for a character it does not find
        // and that is no valid index.
        const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End};
        for (const QChar c : typed) {
            if (c.isDigit())
                QTest::keyClick(&dial, c.toLatin1());
            else
                QTest::keyClick(&dial, keys[names.indexOf(c)]);
        }
        QTEST(dial.integerValue(), "result");
        // A value set by keys is shown with two digits, so 7 reads "07".
        QCOMPARE(dial.valueText(), QString::asprintf("%02d", dial.integerValue()));
        // At least one change is expected from every row that is on and none at all from the one
        // that is off, so a new row that is on must end up reporting a change.
        QCOMPARE(changes.isEmpty(), !on);
    }

    // The dial with the keyboard shows the focus mark round itself.
    void focusShowsTheMark()
    {
        QWidget window;
        window.resize(160, 160);
        auto *dial = new CircleStepper(&window);
        dial->setGeometry(20, 20, 120, 120);
        dial->setNewValue(4);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Activating the window gave the first Tab stop the focus.
        dial->clearFocus();
        // Both pictures are taken in the same active window with the same value, so the focus is
        // the one thing that can make them differ.
        const QImage unfocused = dial->grab().toImage();
        dial->setFocus(Qt::TabFocusReason);
        QVERIFY(dial->grab().toImage() != unfocused);
    }

    void everySetReportsAndDisabledIgnoresPointer()
    {
        CircleStepper dial;
        dial.resize(120, 120);
        QSignalSpy actions(&dial, &CircleStepper::actionSent);
        dial.setIntegerValue(30);
        // The fraction is dropped, not rounded: 7.9 becomes 7.
        dial.setFloatValue(7.9f);
        QCOMPARE(dial.integerValue(), 7);
        QCOMPARE(actions.count(), 2);
        // Text that is not wholly a number, or has a space in front, leaves the value at 7. The
        // "-3" below is taken although it lies outside the range, as the setters do not clamp.
        dial.setStringValue(QStringLiteral("12a"));
        dial.setStringValue(QStringLiteral(" 4"));
        QCOMPARE(dial.integerValue(), 7);
        dial.setStringValue(QStringLiteral("-3"));
        QCOMPARE(dial.integerValue(), -3);

        dial.setNewValue(6);
        dial.setOn(false);
        QCOMPARE(dial.alphaValue(), 0.7);
        const QPoint onIndicator = dial.indicatorFrame().center().toPoint();
        QTest::mousePress(&dial, Qt::LeftButton, {}, onIndicator);
        // The point is close to twelve o'clock, far from the 6 the dial holds, so a drag that got
        // through would show in the value.
        QTest::mouseMove(&dial, QPoint(60, 5));
        QTest::mouseRelease(&dial, Qt::LeftButton, {}, QPoint(60, 5));
        QCOMPARE(dial.integerValue(), 6);
        dial.setIntegerValue(8); // setters still work
        QCOMPARE(dial.integerValue(), 8);
    }

    void dragReadsTheRing()
    {
        CircleStepper dial;
        dial.resize(140, 140);
        dial.setNewValue(6);
        QTest::mousePress(&dial, Qt::LeftButton, {}, dial.indicatorFrame().center().toPoint());
        // Straight down from the centre: six o'clock.
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 135), QPointF(70, 135), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&dial, &move);
        // Six o'clock is exactly 180 degrees from twelve, or 12 steps of 15, and an exact mark
        // reads as the value before it: 11.
        QCOMPARE(dial.integerValue(), 11);
        QCOMPARE(dial.valueText(), QStringLiteral("11"));
    }

    // A wheel notch (120 eighths of a degree) turns the indicator by 15
    // degrees: away from the user counter-clockwise, towards the user
    // clockwise. Trackpads give pixels, taken as degrees.
    void wheelTurnsTheIndicator_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("eighths");
        QTest::addColumn<double>("turn");
        QTest::addColumn<int>("value");
        // The turn is 120 / 8 = 15 degrees. From 359.99 the indicator comes to 14.99, just past
        // the mark of 5 on its clockwise side, so the value goes back from 6 to 5.
        QTest::newRow("a notch away, back one value") << true << QPoint() << QPoint(0, 120) << 15.0 << 5;
        QTest::newRow("a notch towards, on one value") << true << QPoint() << QPoint(0, -120) << -15.0 << 7;
        QTest::newRow("two notches towards") << true << QPoint() << QPoint(0, -240) << -30.0 << 8;
        // The two deltas point in opposite directions, so the sign of the turn tells which one was
        // used: 30 pixels give +30 degrees and two values back.
        QTest::newRow("trackpad pixels win over eighths") << true << QPoint(0, 30) << QPoint(0, -120) << 30.0 << 4;
        QTest::newRow("sideways only does nothing") << true << QPoint() << QPoint(120, 0) << 0.0 << 6;
        QTest::newRow("disabled ignores a notch") << false << QPoint() << QPoint(0, 120) << 0.0 << 6;
        QTest::newRow("disabled ignores pixels") << false << QPoint(0, -30) << QPoint() << 0.0 << 6;
    }
    void wheelTurnsTheIndicator()
    {
        QFETCH(bool, on);
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, eighths);
        QFETCH(double, turn);
        CircleStepper dial;
        dial.resize(140, 140);
        dial.setNewValue(6);
        dial.setOn(on);
        const double start = dial.currentAngle();
        QSignalSpy actions(&dial, &CircleStepper::actionSent);
        const QPointF at(70, 70);
        QWheelEvent wheel(at, dial.mapToGlobal(at), pixels, eighths, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&dial, &wheel);
        // The angle is compared without bringing it into one turn: after a notch away it must be
        // 359.99 + 15 = 374.99 and not 14.99.
        QVERIFY2(std::abs(dial.currentAngle() - (start + turn)) < 1e-9, qPrintable(QString::number(dial.currentAngle())));
        QTEST(dial.integerValue(), "value");
        QCOMPARE(int(actions.count()), turn != 0 ? 1 : 0);
    }

    void zeroMaximumDoesNotDivideByZero()
    {
        CircleStepper dial;
        dial.resize(100, 100);
        dial.setMaxValue(0);
        // The maximum is raised to 1, which keeps 360 / maxValue finite. The only value is then 0,
        // and the up arrow wraps from it to itself.
        QCOMPARE(dial.maxValue(), 1);
        dial.setNewValue(0);
        QVERIFY(std::isfinite(dial.currentAngle()));
        dial.uppArrowAction();
        QCOMPARE(dial.integerValue(), 0);
    }

    void fittedFontSize()
    {
        // Nothing fits a box of one pixel, and the size stops at 1 instead of reaching 0, which is
        // no usable pixel size.
        QCOMPARE(CircleStepper::fittedValueFontSize(QStringLiteral("HelveticaNeue-UltraLight"), 1, 1), 1);
        const int size = CircleStepper::fittedValueFontSize(QStringLiteral("HelveticaNeue-UltraLight"), 84, 72);
        QVERIFY(size > 10 && size < 72);
        QFont f = FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue-UltraLight"), size);
        f.setPixelSize(size);
        // Together with the check below this pins the largest size that fits: "00" must stay
        // within the box less one pixel each way, 83 by 71, and one size more must break one of
        // the two limits.
        QVERIFY(QFontMetricsF(f).horizontalAdvance(QStringLiteral("00")) <= 83);
        f.setPixelSize(size + 1);
        const QFontMetricsF bigger(f);
        QVERIFY(bigger.horizontalAdvance(QStringLiteral("00")) > 83 || bigger.height() > 71);
        // A property change shows the plain form until the next value.
        CircleStepper dial;
        dial.resize(120, 120);
        dial.setNewValue(5);
        dial.setTextColor(Qt::red);
        QCOMPARE(dial.valueText(), QStringLiteral("5"));
    }

    // The ring and the knob stand out from the ground the dial lies on as
    // marks (3 : 1), white and orange on the light page as on a dark one.
    void ringAndKnobStandOut_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::newRow("light page") << QColor(0xd9, 0xdb, 0xe0);
        QTest::newRow("dark page") << QColor(0x33, 0x33, 0x33);
    }
    void ringAndKnobStandOut()
    {
        QFETCH(QColor, ground);
        QWidget page;
        // Tells the dial which colour it lies on, while the fill further down puts that same
        // colour into the picture. The two must agree, or the contrast would be measured against
        // another ground than the one the dial was told of.
        Ink::setGround(&page, ground);
        auto *dial = new CircleStepper(&page);
        dial->setGeometry(0, 0, 80, 80);
        dial->setMaxValue(24);
        dial->setNewValue(3);
        QImage picture(dial->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(ground);
        // Without DrawWindowBackground the page does not paint its own background over the fill,
        // so soft edges blend with the ground under test.
        dial->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRectF ring = dial->ringFrame();
        // Across the ring's left side, where the knob is not.
        double strongest = 1;
        // The stroke may share its edge pixels with the ground, so the strongest of four pixels is
        // taken. Value 3 of 24 puts the knob at about 45 degrees, upper right, which leaves the
        // left side free.
        for (int x = int(ring.left()); x < int(ring.left()) + 4; ++x)
            strongest = std::max(strongest, contrastRatio(picture.pixelColor(x, int(ring.center().y())), ground));
        QVERIFY2(strongest >= 2.99, qPrintable(QStringLiteral("ring %1").arg(strongest)));
        const QColor knob = picture.pixelColor(dial->indicatorFrame().center().toPoint());
        QVERIFY2(contrastRatio(knob, ground) >= 2.99,
                 qPrintable(QStringLiteral("knob %1 %2").arg(knob.name()).arg(contrastRatio(knob, ground))));
    }
};

TEMPELO_TEST_MAIN(TestCircleStepper)

} // namespace tst_CircleStepper

#include "tst_CircleStepper.moc"
