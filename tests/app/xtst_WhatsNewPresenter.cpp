#include "KeyboardSteps.h"
#include "TestMain.h"
#include "TypingElsewhere.h"
#include "X11Process.h"

#include "app/OnboardingServices.h"
#include "app/WhatsNewPresenter.h"
#include "platform/UserDefaults.h"
#include "platform/X11WindowState.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/UnaskedWindows.h"

#include <QApplication>
#include <QScreen>
#include <QScopeGuard>

namespace xtst_WhatsNewPresenter {

using tempelo_test::waitUntil;

// The welcome (or what's new) window comes by itself a moment after the
// start, when the user may be typing into another program already: under
// openbox, it comes in front and asks for attention while the other program
// keeps the keyboard and every key typed; it takes the keyboard where a
// window of the program has it.
class TestWhatsNewPresenter : public QObject
{
    Q_OBJECT

    QProcess m_wm;

private slots:
    void initTestCase()
    {
        installOnboardingServices();
        UserDefaults::standard().registerDefaults({{QStringLiteral("LastAppVersion"), QStringLiteral("0")}});
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // A start where no window has the keyboard (nothing else open yet): the
    // window takes it, since it takes it from no one.
    void takesTheKeyboardNoWindowHas()
    {
        QVERIFY2(waitUntil([] { return X11WindowState::noWindowHasKeyboard(); }, tempelo_test::stretched(5000)),
                 "a window has the keyboard");
        QVERIFY(!UnaskedWindows::programHasKeyboard());
        QWidget &window = whatsNewWindow();
        const auto closeWindow = qScopeGuard([&window] { window.close(); });
        WhatsNewPresenter presenter;
        presenter.show();
        QVERIFY2(waitUntil([&] { return window.isVisible() && window.isActiveWindow(); }, tempelo_test::stretched(10000)),
                 "the window did not take the keyboard no window had");
    }

    void takesNoKeyboardFromAnotherProgram_data()
    {
        QTest::addColumn<bool>("typingElsewhere");
        QTest::newRow("the user types into another program") << true;
        QTest::newRow("a window of the program has the keyboard") << false;
    }
    void takesNoKeyboardFromAnotherProgram()
    {
        QFETCH(bool, typingElsewhere);
        tempelo_test::TypingElsewhere editor;
        QVERIFY2(editor.takeKeyboard(), "the other program did not get the keyboard");
        QWidget clock;
        clock.setWindowTitle(QStringLiteral("Clock stand-in"));
        clock.setGeometry(50, 50, 200, 200);
        if (typingElsewhere)
            QVERIFY(waitUntil([] { return !QApplication::activeWindow(); }, tempelo_test::stretched(5000)));
        else
            tempelo_test::showActive(&clock);
        QWidget &window = whatsNewWindow();
        const auto closeWindow = qScopeGuard([&window] { window.close(); });

        WhatsNewPresenter presenter;
        if (typingElsewhere)
            editor.startTyping(tempelo_test::indentedCode(), 20);
        presenter.show();
        const auto id = [&window] { return xcb_window_t(window.windowHandle()->winId()); };
        const xcb_window_t before = typingElsewhere ? editor.window() : xcb_window_t(clock.winId());
        const auto marked = [&] { return tempelo_test::hasWindowState(id(), "_NET_WM_STATE_DEMANDS_ATTENTION"); };
        QVERIFY2(waitUntil(
                     [&] {
                         return window.isVisible() && tempelo_test::stackedAbove(id(), before)
                                && (typingElsewhere ? marked() : window.isActiveWindow()) && !editor.typing();
                     },
                     tempelo_test::stretched(10000)),
                 typingElsewhere ? "the window is not in front asking for attention"
                                 : "the window did not take the keyboard");
        if (typingElsewhere) {
            QVERIFY(editor.hasKeyboard());
            QVERIFY(!window.isActiveWindow());
            QCOMPARE(editor.saved(), editor.typed());
        }
    }

    // A clock kept above the other windows, with the keyboard, over the
    // middle of the screen where the window comes: the window comes over
    // it, with the keyboard, and asks for no attention.
    void comesOverTheClockKeptAbove()
    {
        QWidget clock(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        clock.setWindowTitle(QStringLiteral("Clock stand-in"));
        QRect place(QPoint(), QSize(600, 500));
        place.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
        clock.setGeometry(place);
        tempelo_test::showActive(&clock);
        QWidget &window = whatsNewWindow();
        const auto closeWindow = qScopeGuard([&window] { window.close(); });

        WhatsNewPresenter presenter;
        presenter.show();
        const auto id = [&window] { return xcb_window_t(window.windowHandle()->winId()); };
        QVERIFY2(waitUntil(
                     [&] {
                         return window.isVisible() && window.isActiveWindow()
                                && tempelo_test::stackedAbove(id(), xcb_window_t(clock.windowHandle()->winId()));
                     },
                     tempelo_test::stretched(10000)),
                 "the window is not over the clock with the keyboard");
        QVERIFY(!tempelo_test::hasWindowState(id(), "_NET_WM_STATE_DEMANDS_ATTENTION"));
    }
};

TEMPELO_TEST_MAIN(TestWhatsNewPresenter)

} // namespace xtst_WhatsNewPresenter

#include "xtst_WhatsNewPresenter.moc"
