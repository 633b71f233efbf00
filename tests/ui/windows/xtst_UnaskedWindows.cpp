#include "KeyboardSteps.h"
#include "TestMain.h"
#include "TypingElsewhere.h"
#include "X11Process.h"

#include "ui/windows/UnaskedWindows.h"
#include "ui/windows/WindowDesktopState.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>

#include <memory>

namespace xtst_UnaskedWindows {

using tempelo_test::runTool;
using tempelo_test::waitUntil;

// A window the program opens by itself, under openbox, beside another
// program the user types into: whether the program has the keyboard, and
// the window in front asking for attention through whatever makes its
// native window again, until the user turns to it.
class TestUnaskedWindows : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // The native window the widget shows in now (after new flags its winId
    // names the old one).
    static xcb_window_t shownIn(QWidget *window) { return xcb_window_t(window->windowHandle()->winId()); }
    static bool asksForAttention(QWidget *window)
    {
        return window->isVisible() && tempelo_test::hasWindowState(shownIn(window), "_NET_WM_STATE_DEMANDS_ATTENTION");
    }
    static bool managed(QWidget *window)
    {
        return window->isVisible()
               && runTool("xprop", {"-id", QString::number(shownIn(window)), "WM_STATE"}).contains("Normal");
    }
    // Gives the other program the keyboard and waits until the program
    // knows it has it no more.
    static void typeElsewhere(tempelo_test::TypingElsewhere &editor)
    {
        QVERIFY2(editor.takeKeyboard(), "the other program did not get the keyboard");
        QVERIFY(waitUntil([] { return !QApplication::activeWindow(); }, tempelo_test::stretched(5000)));
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // The keys go to the program while one of its windows has the keyboard,
    // one of its pop-ups is open, or it grabs the keyboard; not while the
    // user types into another program.
    void programHasTheKeyboard_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("program");
        QTest::newRow("another program") << "another program" << false;
        QTest::newRow("a window of the program") << "window" << true;
        QTest::newRow("a pop-up of the program over another program") << "pop-up" << true;
        QTest::newRow("a grab of the program's") << "grab" << true;
    }
    void programHasTheKeyboard()
    {
        QFETCH(QString, holder);
        QFETCH(bool, program);
        tempelo_test::TypingElsewhere editor;
        CHECKED(typeElsewhere(editor));
        QVERIFY(!UnaskedWindows::programHasKeyboard());
        QWidget window;
        window.setGeometry(200, 200, 200, 120);
        QWidget popup(nullptr, Qt::Popup);
        popup.setGeometry(220, 220, 80, 60);
        if (holder == QLatin1String("window")) {
            tempelo_test::showActive(&window);
        } else if (holder == QLatin1String("pop-up")) {
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
        } else if (holder == QLatin1String("grab")) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.grabKeyboard();
        }
        const auto letGo = qScopeGuard([&window] { window.releaseKeyboard(); });
        QCOMPARE(UnaskedWindows::programHasKeyboard(), program);
        if (!program)
            QVERIFY(editor.hasKeyboard());
    }

    // Shown while another program has the keyboard, the window comes in
    // front of it asking for attention, and the other program keeps the
    // keyboard and what is typed. The mark holds through a new native window
    // (new flags while hidden) until the user turns to the window, and does
    // not come back with the next show. Shown while the program has the
    // keyboard, the window takes it.
    void inFrontAskingForAttentionUntilTurnedTo()
    {
        tempelo_test::TypingElsewhere editor;
        CHECKED(typeElsewhere(editor));
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
        window->setWindowTitle(QStringLiteral("Unasked"));
        window->setGeometry(300, 200, 240, 160);
        editor.startTyping(tempelo_test::tabSeparatedTable(), 20);
        UnaskedWindows::present(window.get(), UnaskedWindows::programHasKeyboard());
        QVERIFY2(waitUntil([&] { return asksForAttention(window.get()) && !editor.typing(); },
                           tempelo_test::stretched(10000)),
                 "the window does not ask for attention");
        QVERIFY(tempelo_test::stackedAbove(shownIn(window.get()), editor.window()));
        QVERIFY(editor.hasKeyboard());
        QCOMPARE(editor.saved(), editor.typed());

        const xcb_window_t before = shownIn(window.get());
        window->hide();
        window->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
        window->show();
        QVERIFY2(waitUntil([&] { return managed(window.get()) && asksForAttention(window.get()); },
                           tempelo_test::stretched(10000)),
                 "the new native window does not ask for attention");
        QVERIFY(shownIn(window.get()) != before);
        QVERIFY(editor.hasKeyboard());

        runTool("xdotool", {"windowactivate", QString::number(shownIn(window.get()))});
        QVERIFY(waitUntil([&] { return window->isActiveWindow() && !asksForAttention(window.get()); },
                          tempelo_test::stretched(10000)));
        QVERIFY(!WindowDesktopState::of(window.get()).demandsAttention());
        window->hide();
        window->show();
        QVERIFY(waitUntil([&] { return managed(window.get()); }, tempelo_test::stretched(10000)));
        QVERIFY(!asksForAttention(window.get()));

        // Now from a window of the program's own.
        window->hide();
        QWidget own;
        own.setGeometry(100, 100, 200, 120);
        tempelo_test::showActive(&own);
        UnaskedWindows::present(window.get(), UnaskedWindows::programHasKeyboard());
        QVERIFY2(waitUntil([&] { return window->isActiveWindow(); }, tempelo_test::stretched(10000)),
                 "the window did not take the keyboard from the program");
        QVERIFY(!asksForAttention(window.get()));
    }
};

TEMPELO_TEST_MAIN(TestUnaskedWindows)

} // namespace xtst_UnaskedWindows

#include "xtst_UnaskedWindows.moc"
