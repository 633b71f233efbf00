#include "TestMain.h"
#include "X11Process.h"

#include "ui/windows/WindowDesktopState.h"

#include <QWidget>

#include <memory>

namespace xtst_WindowDesktopState {

using tempelo_test::runTool;

// A top-level window that can drop its native window, as a clock window
// does to take a new visual.
class Window : public QWidget
{
public:
    using QWidget::QWidget;
    using QWidget::destroy;
};

// A window's desktop state under openbox, through whatever makes its native
// window again: a change of its flags, a new visual, a hide and show.
class TestWindowDesktopState : public QObject
{
    Q_OBJECT

    enum class Remake { Level, LevelWhileHidden, Visual, HideAndShow };

    QProcess m_wm;
    std::unique_ptr<Window> m_window;

    // The window's QWindow names the native window it shows in; after new
    // flags QWidget::winId() still names the old one.
    QString windowId() const { return QString::number(m_window->windowHandle()->winId()); }

    // What the manager says of the window, for failure messages; true when
    // it matches what is asked.
    bool holds(bool skipTaskbar, bool allWorkspaces, const QString &stacking, QString *seen) const
    {
        if (!m_window->testAttribute(Qt::WA_WState_Created) || !m_window->isVisible()) {
            *seen = QStringLiteral("not shown");
            return false;
        }
        const QString state = runTool("xprop", {"-id", windowId(), "_NET_WM_STATE"});
        const QString desktop = runTool("xprop", {"-id", windowId(), "_NET_WM_DESKTOP"});
        // What the window carries counts once the manager has taken it.
        const QString managed = runTool("xprop", {"-id", windowId(), "WM_STATE"});
        *seen = state + QLatin1Char('\n') + desktop + QLatin1Char('\n') + managed;
        return managed.contains("Normal") && state.contains("_NET_WM_STATE_SKIP_TASKBAR") == skipTaskbar
               && desktop.endsWith(QLatin1String("= 4294967295")) == allWorkspaces
               && desktop.contains(QLatin1String(" = ")) // the manager has placed it
               && state.contains("_NET_WM_STATE_ABOVE") == (stacking == QLatin1String("ABOVE"))
               && state.contains("_NET_WM_STATE_BELOW") == (stacking == QLatin1String("BELOW"));
    }

    bool waitUntilHolds(bool skipTaskbar, bool allWorkspaces, const QString &stacking, QString *seen) const
    {
        return tempelo_test::waitUntil([&] { return holds(skipTaskbar, allWorkspaces, stacking, seen); }, 30000);
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
    }
    void init()
    {
        m_window = std::make_unique<Window>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_window->resize(120, 120);
        m_window->move(300, 200);
    }
    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void stateHoldsThroughRemakes_data()
    {
        QTest::addColumn<int>("remake");
        QTest::addColumn<QString>("stacking");
        QTest::newRow("a level change") << int(Remake::Level) << "ABOVE";
        // Qt makes the native window anew as it shows it.
        QTest::newRow("a level change while hidden") << int(Remake::LevelWhileHidden) << "ABOVE";
        QTest::newRow("a new visual") << int(Remake::Visual) << "BELOW";
        QTest::newRow("a hide and show") << int(Remake::HideAndShow) << "BELOW";
    }
    void stateHoldsThroughRemakes()
    {
        QFETCH(int, remake);
        QFETCH(QString, stacking);
        WindowDesktopState &state = WindowDesktopState::of(m_window.get());
        state.setStacking(WindowStacking::Behind);
        state.setSkipsTaskbar(true);
        state.setOnAllWorkspaces(true);
        m_window->show();
        QString seen;
        QVERIFY2(waitUntilHolds(true, true, "BELOW", &seen), qPrintable("shown: " + seen));
        const QString before = windowId();
        switch (Remake(remake)) {
        case Remake::Level:
            state.setStacking(WindowStacking::Above);
            break;
        case Remake::LevelWhileHidden:
            m_window->hide();
            QVERIFY(tempelo_test::waitUntil(
                [&] { return !runTool("xwininfo", {"-id", windowId()}).contains("IsViewable"); }, 10000));
            state.setStacking(WindowStacking::Above);
            m_window->show();
            break;
        case Remake::Visual:
            // As a clock window follows a compositor that starts or stops.
            m_window->hide();
            m_window->destroy();
            m_window->setAttribute(Qt::WA_TranslucentBackground, !m_window->testAttribute(Qt::WA_TranslucentBackground));
            m_window->show();
            break;
        case Remake::HideAndShow:
            m_window->hide();
            QVERIFY(tempelo_test::waitUntil(
                [&] { return !runTool("xwininfo", {"-id", windowId()}).contains("IsViewable"); }, 10000));
            m_window->show();
            break;
        }
        QVERIFY2(waitUntilHolds(true, true, stacking, &seen), qPrintable("made again: " + seen));
        if (Remake(remake) == Remake::LevelWhileHidden || Remake(remake) == Remake::Visual)
            QVERIFY(windowId() != before);
        else
            QCOMPARE(windowId(), before);
    }

    // Turned on and off on a shown window, as the settings page does; what
    // is off stays off through a remake.
    void changesReachAShownWindow()
    {
        WindowDesktopState &state = WindowDesktopState::of(m_window.get());
        m_window->show();
        QString seen;
        QVERIFY2(waitUntilHolds(false, false, "", &seen), qPrintable(seen));
        state.setSkipsTaskbar(true);
        state.setOnAllWorkspaces(true);
        QVERIFY2(waitUntilHolds(true, true, "", &seen), qPrintable("on: " + seen));
        state.setSkipsTaskbar(false);
        state.setOnAllWorkspaces(false);
        QVERIFY2(waitUntilHolds(false, false, "", &seen), qPrintable("off: " + seen));
        state.setStacking(WindowStacking::Behind);
        QVERIFY2(waitUntilHolds(false, false, "BELOW", &seen), qPrintable("made again: " + seen));
    }
};

TEMPELO_TEST_MAIN(TestWindowDesktopState)

} // namespace xtst_WindowDesktopState

#include "xtst_WindowDesktopState.moc"
