#include "TestMain.h"
#include "X11Process.h"

#include "preferences/PreferencesWindowContent.h"

#include <QJsonObject>

namespace xtst_KeyboardWalkthrough {

using tempelo_test::runTool;
using tempelo_test::stretched;
using tempelo_test::waitUntil;
using tempelo_test::windowOfSize;
using tempelo_test::windowsNamed;

// The program on openbox driven by the keyboard alone: after it starts, no
// pointer event is sent. The clock window is given the keyboard as a window
// switcher does; from there its menu opens by the Menu key and by Shift+F10,
// the preferences open from the menu, and Esc closes each.
class TestKeyboardWalkthrough : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ProgramRuns m_programs;

    // Keys as the user types them, to the window that has the keyboard.
    static void keys(const QStringList &names)
    {
        runTool("xdotool", QStringList{"key", "--delay", "80"} + names);
    }

    static bool focused(const QString &window)
    {
        return waitUntil([&] { return tempelo_test::focusedWindow() == window; }, stretched(5000));
    }

    // Waits for the one window of that title to open; its id.
    static QString opened(const QString &title)
    {
        QStringList shown;
        waitUntil([&] { return (shown = windowsNamed(title)).size() == 1; }, stretched(10000));
        return shown.value(0);
    }

    static bool closed(const QString &title)
    {
        return waitUntil([&] { return windowsNamed(title).isEmpty(); }, stretched(5000));
    }

private slots:
    void initTestCase() { tempelo_test::startWindowManager(m_wm); }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void menuAndPreferencesByKeys()
    {
        // No tip laid over the preferences window to take the keys.
        QVERIFY(tempelo_test::seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        QProcess &program = m_programs.start();
        const QString clock = opened(QStringLiteral("Tempelo PRO"));
        QVERIFY(!clock.isEmpty());
        // Given the keyboard as a window switcher gives it: not by the pointer.
        runTool("xdotool", {"windowactivate", clock});
        QVERIFY2(focused(clock), "the clock window did not get the keyboard");

        // The clock's menu by the Menu key, its first row lit: the preferences.
        keys({"Menu"});
        QVERIFY2(!opened(QStringLiteral("statusMenuPopover")).isEmpty(), "the Menu key opened no menu");
        tempelo_test::screenshotOf(QStringLiteral("keyboard"), QStringLiteral("menu"));
        keys({"Return"});
        QVERIFY(closed(QStringLiteral("statusMenuPopover")));
        QString preferences;
        QVERIFY(waitUntil(
            [&] {
                return !(preferences = windowOfSize("Tempelo PRO Preferences", PreferencesWindowContent::preferredSize))
                            .isEmpty();
            },
            stretched(5000)));
        // openbox may keep the keyboard on the clock for a window opened from
        // it; the user then switches to it by the keyboard.
        if (!focused(preferences)) {
            qInfo().noquote() << "the preferences window opened without the keyboard; switched to it";
            runTool("xdotool", {"windowactivate", preferences});
        }
        QVERIFY2(focused(preferences), "the preferences window did not get the keyboard");

        // Esc closes the window, and the clock's menu opens again.
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("Tempelo PRO Preferences")), "Esc left the preferences window open");
        runTool("xdotool", {"windowactivate", clock});
        QVERIFY(focused(clock));
        keys({"shift+F10"});
        QVERIFY2(!opened(QStringLiteral("statusMenuPopover")).isEmpty(), "Shift+F10 opened no menu");
        keys({"Escape"});
        QVERIFY2(closed(QStringLiteral("statusMenuPopover")), "Esc left the menu open");
        CHECKED(tempelo_test::quit(program));
    }
};

TEMPELO_TEST_MAIN(TestKeyboardWalkthrough)

} // namespace xtst_KeyboardWalkthrough

#include "xtst_KeyboardWalkthrough.moc"
