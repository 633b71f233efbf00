/*
 * Opens an enforced break on top of a fullscreen terminal, once under each window manager, and
 * judges by the pixels of the screen whether the break is really in front. The screen's colour at
 * one spot is compared with what the break's window paints there itself, first until they agree
 * and then again and again up to five seconds. The cleanup after each row ends the break before it
 * stops the manager, so the next row starts with neither.
 */
#include "FullscreenTerminal.h"
#include "TestMain.h"
#include "X11Process.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "core/Globals.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>

namespace xtst_BreakOverFullscreen {

using tempelo_test::stretched;

// An enforced break while another program covers the screen and holds the
// keyboard (a film): under each window manager the break's screen is seen
// within a second, and still at five, while it holds the keyboard.
class TestBreakOverFullscreen : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // A spot of the break's screen away from its changing middle.
    static QPoint spot() { return QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(12, 12); }
    // Window 0 is the whole screen, so this reads whatever is in front at that spot, whichever
    // program owns it. The mask drops the alpha byte, which says nothing here.
    static QRgb shownAt(const QPoint &at)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0) & 0xffffff;
    }
    // grab() has the widget paint itself and does not look at the screen, so no colour needs to be
    // known beforehand. It works only where the picture stands still between the two readings.
    static bool breakSeen(QWidget *window)
    {
        const QPoint inside = window->mapFromGlobal(spot());
        return shownAt(spot()) == (window->grab(QRect(inside, QSize(1, 1))).toImage().pixel(0, 0) & 0xffffff);
    }

private slots:
    void initTestCase()
    {
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/break.json"));
        registerDefaultSettings();
        BreakTimeOptions::loadBreakTimeOptions();
    }
    void cleanup()
    {
        // Runs after a failed row too. An enforced break does not give way to a plain close, so it
        // is ended through its content; one that has already ended is left alone.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<BreakTimeWindow *>(w); window && !window->content()->isEnded())
                window->content()->endBreak(true);
        }
        tempelo_test::waitUntil(
            [] {
                // Kept in a variable because each call returns a new list, and begin and end must
                // come from the same one. Hidden windows are listed too, so the wait lasts until
                // the break's window is deleted.
                const QWidgetList all = QApplication::topLevelWidgets();
                return std::none_of(all.begin(), all.end(),
                                    [](QWidget *w) { return qobject_cast<BreakTimeWindow *>(w); });
            },
            stretched(5000));
        tempelo_test::stopHelper(m_wm);
    }

    void seenOverAFullscreenWindow_data()
    {
        QTest::addColumn<QString>("manager");
        for (const QString &manager : tempelo_test::windowManagers())
            QTest::addRow("%s", qPrintable(manager)) << manager;
    }
    void seenOverAFullscreenWindow()
    {
        QFETCH(QString, manager);
        for (const QString &tool : {manager, QStringLiteral("xterm"), QStringLiteral("wmctrl")}) {
            // A missing program skips this manager's row only; the other rows still run.
            if (!tempelo_test::installed(tool))
                QSKIP(qPrintable(tool + " is not installed"));
        }
        CHECKED(tempelo_test::startWindowManager(m_wm, manager));
        tempelo_test::FullscreenTerminal film;
        QVERIFY2(film.cover(manager != QLatin1String("none")), "the terminal did not cover the screen");

        BreakTimeOptions::infoContent = 0;
        BreakTimeOptions::enforceBreakTime = true;
        // The window is deleted when its break is over, and the guarded pointer then turns null
        // instead of dangling.
        QPointer<BreakTimeWindow> window = BreakTimeWindow::openBreak();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window, stretched(5000)));
        // Counts from the moment the window is exposed, and goes on through the first wait, so the
        // five seconds below include it.
        QElapsedTimer shown;
        shown.start();
        if (!tempelo_test::waitUntil([&] { return breakSeen(window); }, stretched(1000)))
            QFAIL(qPrintable(tempelo_test::screenshotOf("BreakOverFullscreen", "covered at 1 s")));
        // Being seen once is not enough: the terminal may be raised again later, so the spot is
        // read every quarter of a second.
        while (shown.elapsed() < 5000) {
            QTest::qWait(250);
            QVERIFY2(breakSeen(window), qPrintable(QStringLiteral("covered again after %1 ms").arg(shown.elapsed())));
        }
        // Asked last, so that the keyboard is known to be held after the whole time on screen.
        QVERIFY(window->holdsKeyboard());
    }
};

TEMPELO_TEST_MAIN(TestBreakOverFullscreen)

} // namespace xtst_BreakOverFullscreen

#include "xtst_BreakOverFullscreen.moc"
