/*
 * Sends pointer and key events to the program's buttons and checks what they signal, how they look
 * and when their timed states end. Data tables pair a factory with the signal or opacity to
 * examine, so one test body runs for many button classes, while the other tests build a single
 * class. A new window for each test row owns the buttons made in it. Interface colours and the
 * pointer to the shared spinner outlast a test, so tests that depend on them set them first.
 * Delays are stepped with fake timers instead of being waited for, which lets a limit be checked
 * to the millisecond.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "FakeTimers.h"

#include "core/ColorHelpers.h"
#include "platform/FontResolver.h"
#include "ui/CustomizeObjects.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ArrowButton.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/IconButton.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/RemoveButtonWithImage.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "ui/theme/InterfaceColors.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

namespace tst_ButtonBehaviour {

using namespace button_events;
using Factory = std::function<QWidget *(QWidget *)>;
// Reads the opacity a look gives the button: its alpha, or the alpha of one
// of its colours.
using AlphaProbe = std::function<qreal(QWidget *)>;

// Wraps a getter as a probe. The static_cast checks nothing at run time, so a row must pair the
// probe with a factory that makes a T. For an inherited getter, T is deduced as the class that
// declares it, and the cast still fits.
template<typename T>
AlphaProbe alphaOf(qreal (T::*alpha)() const)
{
    return [alpha](QWidget *w) { return (static_cast<T *>(w)->*alpha)(); };
}

template<typename T>
AlphaProbe alphaOfColour(QColor (T::*colour)() const)
{
    // The explicit qreal keeps the lambda's result the same whatever floating type alphaF()
    // returns.
    return [colour](QWidget *w) { return qreal((static_cast<T *>(w)->*colour)().alphaF()); };
}

// For each data row Qt Test calls init(), the test and then cleanup(), so no button is carried
// from one row to the next. A slot named like a test with _data added fills that test's table.
class TestButtonBehaviour : public QObject
{
    Q_OBJECT

    // Buttons live in a shown window so layouts and pop-ups behave as on screen.
    std::unique_ptr<QWidget> m_window;

    // The window owns the result, so tests don't delete it. The window is already visible by now,
    // and a child added to a visible window stays hidden until its own show().
    template<typename T>
    T *make()
    {
        auto *b = new T(m_window.get());
        b->setGeometry(10, 10, 140, 30);
        b->show();
        return b;
    }

private slots:
    // Tests read opacities and colours straight after an event, so a look has to reach its end
    // value at once.
    void initTestCase() { AnimatedValue::setAnimationsEnabled(false); }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(400, 200);
        m_window->show();
    }
    // Deletes the buttons along with the window. Widgets that a test keeps on its stack are gone
    // by then and have left the window's child list, so nothing is deleted twice.
    void cleanup() { m_window.reset(); }

    // Every kind of button with the signal its click sends.
    static void buttonRows()
    {
        // Each lambda below is wrapped in Factory because a row's value must have exactly the
        // column's type, and a bare lambda has a type of its own.
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QByteArray>("signal");
        // The signals are kept as SIGNAL() text, which QSignalSpy looks up at run time. That lets
        // one test body watch classes with no common signal.
        const QByteArray action = SIGNAL(actionSent());
        const QByteArray clicked = SIGNAL(clicked(bool));
        QTest::newRow("light") << Factory([](QWidget *p) { return new LightButton(p); }) << action;
        QTest::newRow("light standard") << Factory([](QWidget *p) { return new LightButtonStandard(p); }) << action;
        QTest::newRow("bordered") << Factory([](QWidget *p) { return new BorderedButton(p); }) << clicked;
        QTest::newRow("text") << Factory([](QWidget *p) { return new StandardTextButton(p); }) << clicked;
        QTest::newRow("pop-up") << Factory([](QWidget *p) { return new PopUpBorderedButton(p); }) << clicked;
        QTest::newRow("sample text") << Factory([](QWidget *p) { return new SampleTextButton(p); }) << action;
        QTest::newRow("add") << Factory([](QWidget *p) { return new AddButton(p); }) << action;
        QTest::newRow("remove") << Factory([](QWidget *p) { return new RemoveButton(p); }) << action;
        QTest::newRow("list") << Factory([](QWidget *p) { return new ListButton(p); }) << action;
        QTest::newRow("remove with image") << Factory([](QWidget *p) { return new RemoveButtonWithImage(p); }) << action;
        QTest::newRow("navigation") << Factory([](QWidget *p) { return new NavigationButton(p); }) << action;
        QTest::newRow("arrow") << Factory([](QWidget *p) { return new ArrowButton(p); }) << clicked;
        QTest::newRow("check box") << Factory([](QWidget *p) { return new RoundCheckBoxButton("x", p); }) << clicked;
        QTest::newRow("radio") << Factory([](QWidget *p) { return new RadioButton("x", p); }) << clicked;
        // This signal carries the sender, unlike the others; the tests that use the table count
        // emissions and ignore arguments.
        QTest::newRow("lock") << Factory([](QWidget *p) { return new IconButton(p); })
                              << QByteArray(SIGNAL(buttonHasBeenPressedWithSender(IconButton *)));
    }

    void disabledButtonSendsNothing_data() { buttonRows(); }
    void disabledButtonSendsNothing()
    {
        QFETCH(Factory, factory);
        QFETCH(QByteArray, signal);
        FakeTimers timers;
        QWidget *b = factory(m_window.get());
        b->setGeometry(10, 10, 140, 30);
        b->show();
        QSignalSpy spy(b, signal.constData());
        b->setEnabled(false);
        enter(b);
        click(b);
        // Gives a delayed send time to arrive, so a late signal would be counted as well as an
        // immediate one.
        timers.advance(2000);
        QCOMPARE(spy.count(), 0);
        // The same button enabled does act: the test is not vacuous.
        b->setEnabled(true);
        click(b);
        // A click on a pop-up opens its list and sends nothing; its clicked signal comes when a
        // row is chosen. The open list therefore stands as its proof of action.
        if (auto *pop = qobject_cast<PopUpBorderedButton *>(b))
            QVERIFY(pop->isListShown());
        else
            QCOMPARE(spy.count(), 1);
    }

    // Every button is a Tab stop that shows the focus mark and acts on
    // Space as on a click; a click leaves the focus where it was.
    void keyboardActsAsAClick_data() { buttonRows(); }
    void keyboardActsAsAClick()
    {
        QFETCH(Factory, factory);
        QFETCH(QByteArray, signal);
        FakeTimers timers;
        QWidget *b = factory(m_window.get());
        b->setGeometry(10, 10, 140, 30);
        b->show();
        m_window->activateWindow();
        // hasFocus() is true only in the active window, so the focus checks below need the
        // activation to be complete.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QCOMPARE(b->focusPolicy(), Qt::TabFocus);
        QSignalSpy spy(b, signal.constData());
        // Activating the window gave the first Tab stop the focus.
        b->clearFocus();
        // Comparing whole pictures accepts a focus mark of any shape. Nothing else changes between
        // the two grabs.
        const QImage unfocused = b->grab().toImage();
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(b->hasFocus());
        const QImage focused = b->grab().toImage();
        QVERIFY(unfocused != focused);
        QTest::keyClick(b, Qt::Key_Space);
        if (auto *pop = qobject_cast<PopUpBorderedButton *>(b)) {
            QVERIFY(pop->isListShown());
            // The remaining steps count signals, which a pop-up doesn't send until a row is
            // chosen.
            return;
        }
        QCOMPARE(spy.count(), 1);
        // The mouse still acts as before, and does not take the focus.
        b->clearFocus();
        // The arrow button rests for 1100 ms after acting and ignores presses meanwhile. Without
        // this step its mouse click would be dropped and the count would stay at 1.
        timers.advance(2000);
        click(b);
        timers.advance(2000);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!b->hasFocus());
    }

    // A focused button acts on Return and Enter as on Space, once a press;
    // a pop-up opens its list. Check boxes and radios keep to Space, as
    // everywhere on the desktop.
    void returnActsAsSpace_data() { buttonRows(); }
    void returnActsAsSpace()
    {
        QFETCH(Factory, factory);
        QFETCH(QByteArray, signal);
        FakeTimers timers;
        QWidget *b = factory(m_window.get());
        // The skip applies to the current row alone, and the window already owns the button made
        // for it.
        if (qobject_cast<RoundCheckBoxButton *>(b) || qobject_cast<RadioButton *>(b))
            QSKIP("a check box or a radio keeps to Space");
        b->setGeometry(10, 10, 140, 30);
        b->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QSignalSpy spy(b, signal.constData());
        int presses = 0;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Focus is set again for each key, so the second pass doesn't depend on where the
            // first left it.
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, key);
            // Passes the arrow's 1100 ms rest, so the second key finds it ready to act again.
            timers.advance(2000);
            if (auto *pop = qobject_cast<PopUpBorderedButton *>(b)) {
                QVERIFY(pop->isListShown());
                // If the list stayed open, the Enter pass would find it already shown and prove
                // nothing about that key.
                QTest::keyClick(pop->popupViewWithButtons(), Qt::Key_Escape);
                continue;
            }
            // Expects 1 after Return and 2 after Enter, so a key that acted twice fails as surely
            // as one that did nothing.
            QCOMPARE(spy.count(), ++presses);
        }
    }

    // Every button that dims when disabled, by exactly its own amount, and
    // back to full when enabled again. Colours start opaque.
    void disabledLookDims_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<AlphaProbe>("probe");
        QTest::addColumn<qreal>("disabled");
        // A QColor made from three numbers has full alpha, which the check for 1.0 before
        // disabling relies on.
        auto popUp = [](QWidget *p) {
            auto *b = new PopUpBorderedButton(p);
            b->setBackgroundColor(QColor(10, 20, 30));
            b->resetPopoverProperties();
            return b;
        };
        auto add = [](QWidget *p) {
            auto *b = new AddButton(p);
            b->setColor(QColor(10, 20, 30));
            return b;
        };
        QTest::newRow("light") << Factory([](QWidget *p) { return new LightButton(p); })
                               << alphaOf(&LightButton::alphaValue) << 0.7;
        QTest::newRow("light standard") << Factory([](QWidget *p) { return new LightButtonStandard(p); })
                                        << alphaOf(&LightButtonStandard::alphaValue) << 0.7;
        // Frame and title get separate rows, so a part that fails to dim is named in the result.
        QTest::newRow("bordered frame") << Factory([](QWidget *p) { return new BorderedButton(p); })
                                        << alphaOfColour(&BorderedButton::frameColor) << 0.3;
        QTest::newRow("bordered title") << Factory([](QWidget *p) { return new BorderedButton(p); })
                                        << alphaOfColour(&BorderedButton::titleColor) << 0.3;
        QTest::newRow("text title") << Factory([](QWidget *p) { return new StandardTextButton(p); })
                                    << alphaOfColour(&StandardTextButton::titleColor) << 0.3;
        QTest::newRow("pop-up frame") << Factory(popUp) << alphaOfColour(&PopUpBorderedButton::frameColor) << 0.3;
        QTest::newRow("pop-up title") << Factory(popUp) << alphaOfColour(&PopUpBorderedButton::titleColor) << 0.3;
        QTest::newRow("pop-up fill") << Factory(popUp) << alphaOfColour(&PopUpBorderedButton::fillColor) << 0.3;
        QTest::newRow("pop-up chevron") << Factory(popUp) << alphaOfColour(&PopUpBorderedButton::chevronColor)
                                        << 0.3;
        QTest::newRow("sample text") << Factory([](QWidget *p) { return new SampleTextButton(p); })
                                     << alphaOf(&SampleTextButton::alphaValue) << 0.5;
        QTest::newRow("add") << Factory(add) << alphaOfColour(&AddButton::color) << 0.3;
        QTest::newRow("navigation") << Factory([](QWidget *p) { return new NavigationButton(p); })
                                    << alphaOf(&NavigationButton::alphaValue) << 0.5;
    }
    // Probes the same button enabled, disabled and enabled again. The last probe catches a dimming
    // that sticks or builds up.
    void disabledLookDims()
    {
        QFETCH(Factory, factory);
        QFETCH(AlphaProbe, probe);
        QFETCH(qreal, disabled);
        // Bordered buttons take their resting title colour from this shared value. An opaque one
        // makes their alpha start at 1.0 whatever an earlier test left behind.
        InterfaceColors::setStandardButtonsBorderColor(QColor(90, 100, 110));
        QWidget *b = factory(m_window.get());
        b->setGeometry(10, 10, 140, 30);
        b->show();
        QVERIFY2(qAbs(probe(b) - 1.0) < 0.01, qPrintable(QString::number(probe(b))));
        b->setEnabled(false);
        // The tolerance covers alpha rounded to 8 bits: 0.3 becomes 77/255, about 0.302, which
        // passes, while 0.32 would fail.
        QVERIFY2(qAbs(probe(b) - disabled) < 0.01, qPrintable(QString::number(probe(b))));
        b->setEnabled(true);
        QVERIFY2(qAbs(probe(b) - 1.0) < 0.01, qPrintable(QString::number(probe(b))));
    }

    // A light button switched off ("Swap colors" while the background is
    // off) loses its fill, so it looks off beside the buttons that are on,
    // keeps a title that reads on its ground, and a click sends nothing.
    void switchedOffLightButtonLooksOffAndTakesNoClick()
    {
        auto *b = make<LightButton>();
        b->setTitle(QStringLiteral("Swap colors"));
        b->setGeometry(10, 10, 100, 24);
        // The button as the window shows it, over the window's ground.
        const auto shown = [this, b] { return m_window->grab(b->geometry()).toImage(); };
        // Beside the title, inside the rounded corners.
        const QPoint fill(8, 12);
        // The button starts at (10, 10), so (5, 5) shows the bare window.
        const QColor ground = m_window->grab().toImage().pixelColor(5, 5);
        // The window names the ground it paints, as the program's windows do.
        m_window->setProperty("interfaceGround", ground);
        // Shows that the lit fill differs from the ground; otherwise the equality checked after
        // disabling would prove nothing.
        QVERIFY(shown().pixelColor(fill) != ground);
        QSignalSpy sent(b, &LightButtonBase::actionSent);
        b->setEnabled(false);
        const QImage off = shown();
        QCOMPARE(off.pixelColor(fill), ground);
        // 1 is the lowest possible contrast ratio, that of a colour against itself.
        double strongest = 1;
        // Letter edges are blended with the ground and their place depends on the font, so the
        // scan keeps the strongest pixel instead of reading a fixed one.
        for (int y = 0; y < off.height(); ++y)
            for (int x = 0; x < off.width(); ++x)
                strongest = std::max(strongest, contrastRatio(off.pixelColor(x, y), ground));
        QVERIFY2(strongest >= readableContrast, qPrintable(QString::number(strongest)));
        // Tries both ways in: pointer events and a click() made by code.
        press(b);
        release(b);
        b->click();
        QCOMPARE(sent.count(), 0);
    }

    // Fill opacity is 0.9 under the pointer, 0.7 when pressed and 0.3 at rest. Holding the press
    // for 700 ms returns the look to rest but doesn't cancel the press: the signal still goes out
    // on a release inside.
    void lightButtonPressReleasesAfter700ms()
    {
        FakeTimers timers;
        auto *b = make<LightButton>();
        QSignalSpy spy(b, &LightButton::actionSent);
        enter(b);
        QVERIFY(qAbs(b->currentFillOpacity() - 0.9) < 0.01);
        press(b);
        QVERIFY(qAbs(b->currentFillOpacity() - 0.7) < 0.01);
        // 699 ms and then 1 ms more pin the limit from both sides; a timer set to 690 or 710 would
        // fail one of the two checks.
        timers.advance(699);
        QVERIFY(qAbs(b->currentFillOpacity() - 0.7) < 0.01);
        timers.advance(1);
        QVERIFY(qAbs(b->currentFillOpacity() - 0.3) < 0.01);
        QCOMPARE(spy.count(), 0);
        release(b);
        QVERIFY(qAbs(b->currentFillOpacity() - 0.9) < 0.01);
        QCOMPARE(spy.count(), 1);
        // Released outside: normal look, nothing sent.
        press(b);
        release(b, false);
        // With the pointer outside, the look falls straight to rest without waiting for the 700
        // ms.
        QVERIFY(qAbs(b->currentFillOpacity() - 0.3) < 0.01);
        QCOMPARE(spy.count(), 1);
    }

    // No leave event is sent, so the return to the resting look 20 ms after the click comes from
    // the button itself while the pointer is still over it.
    void borderedButtonClickEndsInRestLook()
    {
        FakeTimers timers;
        auto *b = make<BorderedButton>();
        QSignalSpy spy(b, &QAbstractButton::clicked);
        enter(b);
        QCOMPARE(b->fillColor(), InterfaceColors::standardButtonsBorderColor());
        press(b);
        QCOMPARE(b->fillColor(), b->mouseDownBorderColor());
        release(b);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(b->titleColor(), InterfaceColors::standardButtonsHoverColor());
        timers.advance(19);
        QCOMPARE(b->titleColor(), InterfaceColors::standardButtonsHoverColor());
        timers.advance(1);
        QCOMPARE(b->titleColor(), InterfaceColors::standardButtonsBorderColor());
        // Zero alpha means that no fill is left at rest.
        QCOMPARE(b->fillColor().alpha(), 0);
    }

    void sampleTextButtonResetsHoverOnlyWithAnAction_data()
    {
        QTest::addColumn<bool>("withAction");
        QTest::newRow("action") << true;
        QTest::newRow("no action") << false;
    }
    void sampleTextButtonResetsHoverOnlyWithAnAction()
    {
        QFETCH(bool, withAction);
        FakeTimers timers;
        auto *b = make<SampleTextButton>();
        int sent = 0;
        // The lambda counts instead of a QSignalSpy, because a spy is itself a connection and the
        // row without an action must have none.
        if (withAction)
            connect(b, &SampleTextButton::actionSent, this, [&] { ++sent; });
        enter(b);
        press(b);
        QCOMPARE(b->alphaValue(), 0.7);
        // The signal goes out on the press, before any release.
        QCOMPARE(sent, withAction ? 1 : 0);
        release(b);
        QCOMPARE(b->alphaValue(), 1.0);
        // Fake time has stood still since the press, so the hover ends 1200 ms after the click.
        // With nothing connected it stays on past that point.
        timers.advance(1199);
        QVERIFY(b->isHover());
        timers.advance(1);
        QCOMPARE(b->isHover(), !withAction);
    }

    // Traces alpha through 1.0 at rest, 0.7 under the pointer and 0.55 pressed. The release gives
    // 0.7, not 1.0, because the pointer is still inside; leaving restores the full value.
    void glyphButtonAlphaThroughAClick()
    {
        auto *b = make<RemoveButton>();
        QSignalSpy spy(b, &GlyphButton::actionSent);
        enter(b);
        QCOMPARE(b->alphaValue(), 0.7);
        press(b);
        QCOMPARE(b->alphaValue(), 0.55);
        QCOMPARE(spy.count(), 1);
        release(b);
        QCOMPARE(b->alphaValue(), 0.7);
        leave(b);
        QCOMPARE(b->alphaValue(), 1.0);
    }

    // Disabling replaces the alpha and doesn't scale it: 128 is about 0.5, and three tenths of
    // that would be 0.15, not the 0.3 expected. Enabling sets 255, so the original 128 is not
    // restored.
    void addButtonReenabledAtFullAlpha()
    {
        auto *b = make<AddButton>();
        b->setColor(QColor(10, 20, 30, 128));
        b->setEnabled(false);
        QVERIFY(qAbs(b->color().alphaF() - 0.3) < 0.01);
        b->setEnabled(true);
        QCOMPARE(b->color(), QColor(10, 20, 30, 255));
    }

    // Sends on the press. Unlike a glyph button, it goes back to full alpha on release even though
    // the pointer is still over it.
    void navigationButtonActsWhileEnabled()
    {
        auto *b = make<NavigationButton>();
        QSignalSpy spy(b, &NavigationButton::actionSent);
        enter(b);
        QVERIFY(b->isHover());
        press(b);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(b->alphaValue(), 0.6);
        release(b);
        QCOMPARE(b->alphaValue(), 1.0);
        b->setEnabled(false);
        QCOMPARE(b->alphaValue(), 0.5);
    }

    // A click, or Space on the arrow with the keyboard, pages once and rests
    // 1.1 s with the spinner turning; a second press in between does
    // nothing. The keyboard's arrow rests with the focus kept, so Space
    // pages again once the rest is over.
    void arrowButtonPausesWithSpinner_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Space") << true;
    }
    // A click disables the arrow for its rest, but a key press leaves it enabled, since Qt takes
    // the focus from a widget that is disabled. In both cases isPaused() tells whether it is
    // resting.
    void arrowButtonPausesWithSpinner()
    {
        QFETCH(bool, byKey);
        FakeTimers timers;
        ProgressIndicator spinner(m_window.get());
        spinner.hide();
        // Set before the first press, since the arrow finds its spinner through this shared
        // object.
        CustomizeObjects::shared().backOrNextSketchLoader = &spinner;
        auto *b = make<ArrowButton>();
        QSignalSpy spy(b, &QAbstractButton::clicked);
        if (byKey) {
            m_window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
            b->setFocus(Qt::TabFocusReason);
        }
        // Hides the helper of the same name for the rest of this function. The key goes to the
        // window and not to the button, so it reaches the arrow only while the arrow really holds
        // the focus.
        const auto press = [&] {
            if (byKey)
                QTest::keyClick(m_window->windowHandle(), Qt::Key_Space);
            else
                click(b);
        };
        press();
        QCOMPARE(spy.count(), 1);
        QVERIFY(b->isPaused());
        QCOMPARE(b->isEnabled(), byKey);
        QCOMPARE(b->hasFocus(), byKey);
        QVERIFY(spinner.isVisible());
        QVERIFY(spinner.isAnimating());
        // A press during the rest is dropped, not queued: the count goes from 1 to 2 only with the
        // third press, after the rest.
        press();
        QCOMPARE(spy.count(), 1);
        timers.advance(1099);
        QVERIFY(b->isPaused());
        timers.advance(1);
        QVERIFY(!b->isPaused());
        QVERIFY(b->isEnabled());
        QVERIFY(!spinner.isVisible());
        QVERIFY(!spinner.isAnimating());
        press();
        QCOMPARE(spy.count(), 2);
        // The spinner ends with this function, so the shared pointer is cleared before later tests
        // can reach it.
        CustomizeObjects::shared().backOrNextSketchLoader = nullptr;
    }

    // Nothing is connected to this arrow's clicked signal, so triggering it must not start a rest,
    // which would leave the spinner turning.
    void arrowTriggerWithoutActionLeavesNoSpinner()
    {
        FakeTimers timers;
        ProgressIndicator spinner(m_window.get());
        spinner.hide();
        CustomizeObjects::shared().backOrNextSketchLoader = &spinner;
        ArrowButton b(m_window.get());
        b.triggerAction();
        QVERIFY(!spinner.isVisible());
        QVERIFY(!spinner.isAnimating());
        QVERIFY(b.isEnabled());
        // No pending timer confirms that no rest was begun. QCOMPARE wants both sides of one type,
        // hence the size_t.
        QCOMPARE(timers.pendingCount(), size_t(0));
        CustomizeObjects::shared().backOrNextSketchLoader = nullptr;
    }

    // A change of the shared arrow colour replaces one set on the button itself. The hover colour
    // shows only once the pointer enters.
    void arrowButtonColours()
    {
        auto *b = make<ArrowButton>();
        b->setArrowColor(QColor(1, 2, 3));
        QCOMPARE(b->cell().arrowColor(), QColor(1, 2, 3));
        InterfaceColors::setSketchArrowsColor(QColor(200, 10, 10));
        InterfaceColors::setSketchArrowsHoverColor(QColor(10, 200, 10));
        QCOMPARE(b->cell().arrowColor(), QColor(200, 10, 10));
        enter(b);
        QCOMPARE(b->cell().arrowColor(), QColor(10, 200, 10));
    }

    // The receiver reads the state inside the signal and must already see the new one. stateSeen
    // starts false, so a report sent before the flip would leave it false. Type 6 goes with the on
    // colour and type 7 with the plain one.
    void iconButtonFlipsBeforeReporting()
    {
        auto *b = make<IconButton>();
        bool stateSeen = false;
        connect(b, &IconButton::buttonHasBeenPressedWithSender, this,
                [&](IconButton *sender) { stateSeen = sender->state(); });
        press(b);
        QVERIFY(stateSeen);
        QCOMPARE(b->type(), 6);
        QCOMPARE(b->iconColor(), b->onColor());
        press(b);
        QCOMPARE(b->type(), 7);
        QCOMPARE(b->iconColor(), b->color());
    }

    // Titles are split at the bars and numbered from 0, so Green is 1. Opening the list sends
    // nothing; choosing a row sets the title, closes the list and sends clicked once.
    void popUpChoiceSetsTitleAndSendsOnce()
    {
        auto *b = make<PopUpBorderedButton>();
        b->setButtonTitles("Red|Green|Blue");
        b->setTitle("Green");
        QCOMPARE(b->indexOfSelectedItem(), 1);
        QSignalSpy spy(b, &QAbstractButton::clicked);
        click(b);
        QCOMPARE(spy.count(), 0);
        QVERIFY(b->isListShown());
        CustomPopoverWithButtons *list = b->popupViewWithButtons();
        const QList<PopButton *> rows = list->rows();
        QCOMPARE(rows.size(), 3);
        // Counting the marks catches a second marked row as well as a missing one.
        int marked = 0;
        for (PopButton *row : rows)
            marked += row->isSelected() ? 1 : 0;
        QCOMPARE(marked, 1);
        // The top row is the first title.
        PopButton *top = *std::min_element(rows.begin(), rows.end(),
                                             [](auto *a, auto *c) { return a->y() < c->y(); });
        QCOMPARE(top->fullTitle(), QString("Red"));
        // A press alone chooses the row; no release is needed.
        press(top);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(b->title(), QString("Red"));
        QCOMPARE(b->indexOfSelectedItem(), 0);
        QVERIFY(!b->isListShown());
        QCOMPARE(b->titleColor(), InterfaceColors::standardButtonsBorderColor());
    }

    // A font pop-up shows each face's own name, on its face and in its list,
    // and still stores and reports the name it keeps.
    void popUpShowsFontsByTheirFaces()
    {
        auto *b = make<PopUpBorderedButton>();
        b->setButtonTitles("HelveticaNeue-Thin|DS-Digital|Webdings");
        b->setDisplayNames(&FontResolver::displayName);
        b->setTitle("HelveticaNeue-Thin");
        QCOMPARE(b->faceText(), QString("Lato Thin"));
        QCOMPARE(b->title(), QString("HelveticaNeue-Thin"));
        // Both lists are sorted before comparing, so the test doesn't depend on the order in which
        // rows() returns them.
        QStringList shown, reported;
        for (PopButton *row : b->popupViewWithButtons()->rows()) {
            // On a row, title() is the text shown and fullTitle() the name it reports. Here
            // "DS-Digital" is reported while "DSEG7 Classic" is shown.
            shown << row->title();
            reported << row->fullTitle();
        }
        shown.sort();
        reported.sort();
        QCOMPARE(shown, QStringList({"DSEG7 Classic", "Lato Thin", "Webdings"}));
        QCOMPARE(reported, QStringList({"DS-Digital", "HelveticaNeue-Thin", "Webdings"}));
        click(b);
        // The spy starts after the list is open, so its single count belongs to the chosen row.
        QSignalSpy spy(b, &QAbstractButton::clicked);
        for (PopButton *row : b->popupViewWithButtons()->rows())
            if (row->fullTitle() == "DS-Digital")
                press(row);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(b->title(), QString("DS-Digital"));
        QCOMPARE(b->faceText(), QString("DSEG7 Classic"));
    }

    void popUpRowReportsFullTitle()
    {
        // Of the 30 characters the row shows 23 and three dots, 26 in all, yet the signal must
        // carry the whole 30. A receiver given the shortened text could not match it to a title.
        const QString longTitle(30, QLatin1Char('x'));
        CustomPopoverWithButtons list({longTitle, "b"}, "none", 160, 11, 26);
        QSignalSpy spy(&list, &CustomPopoverWithButtons::didChangeSelection);
        // Finds the long row by its full title, since the order of rows() isn't assumed.
        PopButton *row = list.rows().first()->fullTitle() == longTitle ? list.rows().first() : list.rows().last();
        QCOMPARE(row->title(), QString(23, QLatin1Char('x')) + "...");
        QVERIFY(!row->isSelected());
        list.show();
        press(row);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), longTitle);
    }

    void popUpDisabledLook()
    {
        auto *b = make<PopUpBorderedButton>();
        b->setEnabled(false);
        QVERIFY(qAbs(b->frameColor().alphaF() - 0.3) < 0.01);
        QVERIFY(qAbs(b->titleColor().alphaF() - 0.3) < 0.01);
        click(b);
        QVERIFY(!b->isListShown());
    }

    void checkBoxGlyphFollowsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("inked");
        QTest::newRow("off draws ring") << 0 << true;
        QTest::newRow("on draws ring and check") << 1 << true;
        QTest::newRow("mixed draws nothing") << -1 << false;
    }
    // Scans the left 20 columns, where the glyph is drawn, for any ink. The text is emptied so
    // that letters can't be mistaken for it.
    void checkBoxGlyphFollowsState()
    {
        QFETCH(int, state);
        QFETCH(bool, inked);
        auto *b = make<RoundCheckBoxButton>();
        b->setText(QString());
        b->setTristate(state == -1);
        // Maps 1 to checked, 0 to unchecked and -1 to partially checked; tristate is turned on for
        // the last alone.
        b->setCheckState(state == 1 ? Qt::Checked : state == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
        const QImage img = b->grab().toImage();
        // A pixel counts as ink if it is neither transparent nor the window colour, so bare
        // background in either form is ignored. Both loops stop at the first hit.
        bool any = false;
        for (int y = 0; y < img.height() && !any; ++y)
            for (int x = 0; x < 20 && !any; ++x)
                any = qAlpha(img.pixel(x, y)) > 0 && img.pixelColor(x, y) != m_window->palette().color(QPalette::Window);
        QCOMPARE(any, inked);
    }
};

TEMPELO_TEST_MAIN(TestButtonBehaviour)

} // namespace tst_ButtonBehaviour

#include "tst_ButtonBehaviour.moc"
