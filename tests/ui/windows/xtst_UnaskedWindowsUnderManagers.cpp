#include "FullscreenTerminal.h"
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "X11Process.h"

#include "ui/windows/UnaskedWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>

#include <memory>

namespace xtst_UnaskedWindowsUnderManagers {

using tempelo_test::stretched;

// A window the program opens by itself (a ringing alarm's) under each window
// manager: while another program covers the screen and holds the keyboard,
// with and without a compositor, the window's middle is seen within a
// second of its showing and stays seen, however the manager keeps a focused
// fullscreen window above the others; and the manager's mark asking for
// attention goes once the user turns to the window.
class TestUnaskedWindowsUnderManagers : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    QProcess m_compositor;

    static constexpr QRgb shownColour = 0xffff00aa;

    // The screen's pixel at the window's middle is its own.
    static bool middleSeen(QWidget *window)
    {
        const QPoint middle = window->geometry().center();
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
        return !pixel.isNull() && (pixel.pixel(0, 0) & 0xffffff) == (shownColour & 0xffffff);
    }

private slots:
    void cleanup()
    {
        tempelo_test::stopHelper(m_compositor);
        tempelo_test::stopHelper(m_wm);
    }

    void seenOverAFullscreenWindow_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<bool>("compositor");
        for (const QString &manager : tempelo_test::windowManagers())
            QTest::addRow("%s", qPrintable(manager)) << manager << false;
        for (const char *manager : {"openbox", "metacity", "fluxbox", "jwm"})
            QTest::addRow("%s with xcompmgr", manager) << QString::fromLatin1(manager) << true;
    }
    void seenOverAFullscreenWindow()
    {
        QFETCH(QString, manager);
        QFETCH(bool, compositor);
        for (const QString &tool : {manager, QStringLiteral("xterm"), QStringLiteral("wmctrl"),
                                    compositor ? QStringLiteral("xcompmgr") : QStringLiteral("none")}) {
            if (!tempelo_test::installed(tool))
                QSKIP(qPrintable(tool + " is not installed"));
        }
        CHECKED(tempelo_test::startWindowManager(m_wm, manager));
        if (compositor) {
            m_compositor.start(QStringLiteral("xcompmgr"), {});
            QVERIFY(m_compositor.waitForStarted(5000));
            QVERIFY(tempelo_test::waitUntil([] { return tempelo_test::selectionOwner("_NET_WM_CM_S0") != XCB_NONE; },
                                            stretched(10000)));
        }
        tempelo_test::FullscreenTerminal film;
        QVERIFY2(film.cover(manager != QLatin1String("none")), "the terminal did not cover the screen");

        auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        window->setWindowTitle(QStringLiteral("Ringing"));
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(shownColour));
        window->setPalette(palette);
        window->setGeometry(QRect(QPoint(), QSize(360, 200)));
        window->move(QGuiApplication::primaryScreen()->geometry().center() - window->rect().center());
        QVERIFY(!UnaskedWindows::programHasKeyboard());
        UnaskedWindows::present(window.get(), UnaskedWindows::programHasKeyboard());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QElapsedTimer shown;
        shown.start();

        // Seen within its first second, and still at five, every look between.
        if (!tempelo_test::waitUntil([&] { return middleSeen(window.get()); }, stretched(1000)))
            QFAIL(qPrintable(tempelo_test::screenshotOf("UnaskedWindowsUnderManagers", "covered at 1 s")));
        while (shown.elapsed() < 5000) {
            QTest::qWait(250);
            QVERIFY2(middleSeen(window.get()),
                     qPrintable(QStringLiteral("covered again after %1 ms").arg(shown.elapsed())));
        }
    }

    void markGoesOnceTurnedTo_data()
    {
        QTest::addColumn<QString>("manager");
        // icewm gives the window the keyboard as it maps it, whatever it is
        // told: there is no mark to let go.
        for (const QString &manager : tempelo_test::windowManagers()) {
            if (manager != QLatin1String("none") && manager != QLatin1String("icewm"))
                QTest::addRow("%s", qPrintable(manager)) << manager;
        }
    }
    void markGoesOnceTurnedTo()
    {
        QFETCH(QString, manager);
        if (!tempelo_test::installed(manager))
            QSKIP(qPrintable(manager + " is not installed"));
        CHECKED(tempelo_test::startWindowManager(m_wm, manager));
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.setGeometry(40, 40, 300, 200);
        tempelo_test::showActive(&other);
        auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        window->setWindowTitle(QStringLiteral("Ringing"));
        window->setGeometry(400, 300, 300, 200);
        UnaskedWindows::present(window.get(), false);
        const auto id = [&window] { return xcb_window_t(window->windowHandle()->winId()); };
        const auto marked = [&] { return tempelo_test::hasWindowState(id(), "_NET_WM_STATE_DEMANDS_ATTENTION"); };
        QVERIFY2(tempelo_test::waitUntil([&] { return window->isVisible() && marked(); }, stretched(10000)),
                 "the window asks for no attention");
        tempelo_test::runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(id())});
        QVERIFY(tempelo_test::waitUntil([&] { return window->isActiveWindow(); }, stretched(10000)));
        QVERIFY2(tempelo_test::waitUntil([&] { return !marked(); }, stretched(5000)),
                 "the manager still marks the window the user turned to");
    }
};

TEMPELO_TEST_MAIN(TestUnaskedWindowsUnderManagers)

} // namespace xtst_UnaskedWindowsUnderManagers

#include "xtst_UnaskedWindowsUnderManagers.moc"
