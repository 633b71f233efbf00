/*
 * Drives the notice window from outside, with pointer and keys sent by xdotool, and checks it from
 * both sides: through the Qt objects and through what the X server and window manager report. One
 * window manager runs for all the tests. The notice window is shared through
 * NoticeWindow::current(), so cleanup() deletes one left over before the next row starts. Mapping,
 * focus and closing reach the server with a delay, which is why most steps wait for a state before
 * the next is taken.
 */
#include "TestMain.h"
#include "X11Process.h"

#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/WrappedTextView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/NoticeWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace xtst_NoticeWindow {

using tempelo_test::runTool;
using tempelo_test::waitUntil;

// The notice window on an X desktop with openbox: notices stack in it, its
// Close button ends it, and it never takes the keyboard from the program in
// front, a full-screen one included, with or without a compositor, until the
// user asks for it by the keys its text names; it is then closed by keys.
class TestNoticeWindow : public QObject
{
    Q_OBJECT

    QProcess m_wm;

    // Gives the window's id as X lists it, and an empty string when there is none or more than
    // one, so a wait for it to appear also demands that it is alone.
    static QString noticeWindowOnScreen()
    {
        const QStringList shown = tempelo_test::windowsNamed(QStringLiteral("Tempelo PRO notices"));
        return shown.size() == 1 ? shown.first() : QString();
    }

    // The texts come in the order of the object tree, not by their place on screen, so the lists
    // compared below depend on the order of the child widgets.
    static QStringList labelTexts(QWidget *window)
    {
        QStringList texts;
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            // Hidden widgets are passed over; only what the user can read counts.
            if (!widget->isVisible())
                continue;
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                texts << label->text();
            else if (const auto *text = qobject_cast<const WrappedTextView *>(widget))
                texts << text->text();
        }
        return texts;
    }

    // Moves the real pointer and presses its button, so the click reaches the widget through the X
    // server and only if nothing covers it.
    static void click(QWidget *widget)
    {
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        // With --sync xdotool returns once the pointer has moved, so the click that follows cannot
        // land at the old place.
        runTool("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        runTool("xdotool", {"click", "1"});
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        // Waited for before any window is shown, as stacking and the active window are the
        // manager's doing.
        QVERIFY(tempelo_test::windowManagerSettled());
    }
    // Runs after a failed row too. Without it the next notice would join the window left behind,
    // and the titles and texts expected would be wrong.
    void cleanup()
    {
        if (NoticeWindow *window = NoticeWindow::current())
            delete window;
    }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    // A second notice joins the first beneath it; both stay until Close,
    // in the lower right corner of the screen. The next notice opens a new
    // window that holds it alone.
    void noticesStackUntilClosed()
    {
        // Long enough to need several lines, which gives the checks of wrapped text below
        // something to measure.
        const QString full = QStringLiteral("Tempelo PRO cannot write to /data/TempeloPRO.sqlite. Your themes and "
                                            "alarms can be used, but changes made now will not be kept.");
        QVERIFY(NoticeWindow::present(QStringLiteral("Changes will not be kept"), full));
        // The QPointer turns null when the window is deleted, which is how the tests see its end.
        QPointer<NoticeWindow> window = NoticeWindow::current();
        QVERIFY(window);
        // present() returning does not mean that the window is on screen yet; X has to list it
        // first.
        QVERIFY(waitUntil([] { return !noticeWindowOnScreen().isEmpty(); }, tempelo_test::stretched(20000)));
        QVERIFY(NoticeWindow::present(QStringLiteral("Interface themes reset"), QStringLiteral("Kept as x.broken.")));
        QCOMPARE(NoticeWindow::current(), window.data());
        QCOMPARE(window->titles(), (QStringList{"Changes will not be kept", "Interface themes reset"}));
        const QString reach = NoticeWindow::reachKeys().toString(QKeySequence::NativeText);
        QCOMPARE(labelTexts(window),
                 (QStringList{reach + " in a Tempelo PRO window brings the keyboard here; Esc closes.",
                              "Changes will not be kept", full, "Interface themes reset", "Kept as x.broken."}));
        // Every label shows whole.
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // The text is laid out again at the width the label has; if it then needs more height
            // than there is, its last lines are cut off.
            const QRect room = label->contentsRect();
            const QRect text = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
            QVERIFY2(text.height() <= room.height(), qPrintable(label->text()));
            QVERIFY(window->rect().contains(label->mapTo(window, label->rect().bottomRight())));
        }
        // These views are measured by width instead: a line wider than the viewport would run out
        // of sight.
        for (const WrappedTextView *text : window->findChildren<WrappedTextView *>()) {
            QVERIFY2(text->widestLine() <= text->viewport()->width(), qPrintable(text->text()));
            QVERIFY(window->rect().contains(text->mapTo(window, text->rect().bottomRight())));
        }
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window->geometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(frame.x()).arg(frame.y())
                                                      .arg(frame.width()).arg(frame.height())));
        // The window's right and bottom edges must lie past the middle of the area; together with
        // the check above that puts it in the lower right without fixing a margin.
        QVERIFY(frame.right() > area.center().x() && frame.bottom() > area.center().y());
        // On screen in the interface's colours, over its whole height.
        const QColor panel = InterfaceColors::preferencesLeftBackground();
        // Takes a new screenshot at each call and looks 4 pixels in from two opposite corners, so
        // a window painted only in part does not pass. The points are desktop coordinates used
        // directly on the picture.
        const auto painted = [&] {
            const QImage shot(tempelo_test::screenshotOf(QStringLiteral("noticewindow"), QStringLiteral("two-notices")));
            return tempelo_test::showsColour(shot.pixel(frame.topLeft() + QPoint(4, 4)), panel)
                   && tempelo_test::showsColour(shot.pixel(frame.bottomRight() - QPoint(4, 4)), panel);
        };
        QVERIFY(waitUntil(painted, tempelo_test::stretched(20000)));

        click(window->closeButton());
        QTRY_VERIFY_WITH_TIMEOUT(!window, tempelo_test::stretched(10000));
        // The Qt object being gone is one thing, the window leaving the screen another; both are
        // waited for.
        QVERIFY(waitUntil([] { return noticeWindowOnScreen().isEmpty(); }, tempelo_test::stretched(10000)));

        QVERIFY(NoticeWindow::present(QStringLiteral("Nothing will be saved"), QStringLiteral("Read-only.")));
        window = NoticeWindow::current();
        QVERIFY(window);
        QCOMPARE(window->titles(), QStringList{"Nothing will be saved"});

        // One arriving as the window closes, before it is gone, is not lost
        // with it.
        window->close();
        // Presented between close() and the deletion: the notice must open a window of its own, so
        // the old pointer goes null while current() gives another that holds this title alone.
        QVERIFY(NoticeWindow::present(QStringLiteral("Your data is from a newer version"), QStringLiteral("Kept.")));
        QTRY_VERIFY_WITH_TIMEOUT(!window, tempelo_test::stretched(10000));
        QVERIFY(NoticeWindow::current());
        QVERIFY(NoticeWindow::current()->isVisible());
        QCOMPARE(NoticeWindow::current()->titles(), QStringList{"Your data is from a newer version"});
    }

    // From a window of the program, the keys the notice names give it the
    // keyboard, on Close; Esc, or Space on Close, ends it, and the keyboard
    // is back in the window it came from.
    void closedByKeys_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("Esc") << "Escape";
        QTest::newRow("Space on Close") << "space";
    }
    void closedByKeys()
    {
        // Both keys must end the same way, so one body serves them; Space works only because Close
        // has the focus by then.
        QFETCH(QString, closing);
        QWidget front;
        front.setWindowTitle(QStringLiteral("A window of the program"));
        auto *field = new QLineEdit(&front);
        (new QVBoxLayout(&front))->addWidget(field);
        front.resize(300, 100);
        front.show();
        front.activateWindow();
        field->setFocus();
        // Asks the window manager through the root window, so the answer holds whatever Qt
        // believes about its own windows.
        const auto active = [] { return tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW"); };
        QVERIFY(waitUntil([&] { return active() == xcb_window_t(front.winId()); }, tempelo_test::stretched(20000)));
        QVERIFY(NoticeWindow::present(QStringLiteral("Changes will not be kept"), QStringLiteral("Read-only.")));
        QPointer<NoticeWindow> window = NoticeWindow::current();
        QVERIFY(waitUntil([] { return !noticeWindowOnScreen().isEmpty(); }, tempelo_test::stretched(20000)));
        // Checked with the notice already on screen: showing it must not have moved the keyboard.
        QVERIFY(active() == xcb_window_t(front.winId()));

        // Sent to the window that has the keyboard, which is the front one. The keys are written
        // out here, so they have to be changed along with those of the notice window.
        runTool("xdotool", {"key", "ctrl+shift+n"});
        // The pointer is tested first because winId() on a window already deleted would crash the
        // test instead of failing it.
        QVERIFY2(waitUntil([&] { return window && active() == xcb_window_t(window->winId()); },
                           tempelo_test::stretched(10000)),
                 "the keys named gave the notice no keyboard");
        // The window being active is not enough: Space would do nothing if another widget had the
        // focus.
        QTRY_VERIFY_WITH_TIMEOUT(window->closeButton()->hasFocus(), tempelo_test::stretched(5000));
        runTool("xdotool", {"key", closing});
        QTRY_VERIFY_WITH_TIMEOUT(!window, tempelo_test::stretched(10000));
        QVERIFY(waitUntil([] { return noticeWindowOnScreen().isEmpty(); }, tempelo_test::stretched(10000)));
        QVERIFY(waitUntil([&] { return active() == xcb_window_t(front.winId()); }, tempelo_test::stretched(10000)));
        // Typing shows that the keyboard is back in the field itself, not merely that its window
        // is active.
        runTool("xdotool", {"type", "--delay", "20", "back"});
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("back"), tempelo_test::stretched(10000));
    }

    // A notice that stops being true leaves the window: the others stay,
    // laid out without it, and the window goes with the last one.
    void withdrawnNoticeLeavesTheWindow()
    {
        QVERIFY(NoticeWindow::present(QStringLiteral("Changes will not be kept"), QStringLiteral("Disk full.")));
        QVERIFY(NoticeWindow::present(QStringLiteral("Nothing will be saved"), QStringLiteral("Read-only.")));
        QPointer<NoticeWindow> window = NoticeWindow::current();
        QVERIFY(window);
        // Taken with both notices in place, to show later that the window shrank and left no gap.
        const int twoHigh = window->height();

        // Named by the same title and text it was presented with.
        NoticeWindow::withdraw(QStringLiteral("Changes will not be kept"), QStringLiteral("Disk full."));
        QCOMPARE(NoticeWindow::current(), window.data());
        QCOMPARE(window->titles(), QStringList{"Nothing will be saved"});
        const QString reach = NoticeWindow::reachKeys().toString(QKeySequence::NativeText);
        // Retried, since the new layout need not be finished when withdraw() returns; the line
        // about the keys stays on top.
        QTRY_COMPARE(labelTexts(window),
                     (QStringList{reach + " in a Tempelo PRO window brings the keyboard here; Esc closes.",
                                  "Nothing will be saved", "Read-only."}));
        QVERIFY(window->height() < twoHigh);
        // One not shown changes nothing.
        NoticeWindow::withdraw(QStringLiteral("Changes will not be kept"), QStringLiteral("Disk full."));
        QCOMPARE(window->titles(), QStringList{"Nothing will be saved"});

        // The last notice takes the window with it, and current() must then be null so that a
        // later notice starts afresh.
        NoticeWindow::withdraw(QStringLiteral("Nothing will be saved"), QStringLiteral("Read-only."));
        QTRY_VERIFY_WITH_TIMEOUT(!window, tempelo_test::stretched(10000));
        QVERIFY(!NoticeWindow::current());
    }

    // A full-screen program keeps the keyboard while the notice shows: it
    // stays the active window and what is typed reaches it.
    void leavesTheKeyboardAlone_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("no compositor") << false;
        QTest::newRow("xcompmgr") << true;
    }
    void leavesTheKeyboardAlone()
    {
        QFETCH(bool, compositor);
        QProcess compositing;
        // Started per row; the row without it runs first, on the bare desktop.
        if (compositor) {
            compositing.start("xcompmgr", {});
            QVERIFY(compositing.waitForStarted(5000));
        }
        QWidget front;
        front.setWindowTitle(QStringLiteral("Full-screen program"));
        auto *field = new QLineEdit(&front);
        (new QVBoxLayout(&front))->addWidget(field);
        front.showFullScreen();
        front.activateWindow();
        field->setFocus();
        const auto frontIsActive = [&front] {
            const xcb_window_t active = tempelo_test::rootWindowProperty("_NET_ACTIVE_WINDOW");
            // A missing property reads as XCB_NONE, which must not pass for an active window.
            return active != XCB_NONE && active == xcb_window_t(front.winId());
        };
        QVERIFY(waitUntil(frontIsActive, tempelo_test::stretched(20000)));
        // Qt learns of the activation by its own events, later than the root property may show it,
        // so both are waited for before the notice appears.
        QVERIFY(QTest::qWaitForWindowActive(&front, tempelo_test::stretched(5000)));

        QVERIFY(NoticeWindow::present(QStringLiteral("Changes will not be kept"), QStringLiteral("Read-only.")));
        QVERIFY(waitUntil([] { return !noticeWindowOnScreen().isEmpty(); }, tempelo_test::stretched(20000)));
        // Typed only once the notice is on screen, so a notice that took the keyboard would
        // swallow the letters.
        runTool("xdotool", {"type", "--delay", "20", "kept"});
        QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("kept"), tempelo_test::stretched(10000));
        QVERIFY(frontIsActive());
        QVERIFY(NoticeWindow::current());
        QVERIFY(!NoticeWindow::current()->isActiveWindow());
        QVERIFY(front.isActiveWindow());
        // Each row has its own name, so the two pictures do not overwrite each other; the result
        // is not checked here.
        tempelo_test::screenshotOf(QStringLiteral("noticewindow"),
                                   compositor ? QStringLiteral("over-full-screen-composited")
                                              : QStringLiteral("over-full-screen"));
        // Should a check above fail, the function returns early and the QProcess destructor ends
        // the compositor instead.
        if (compositor)
            tempelo_test::stopHelper(compositing);
    }
};

TEMPELO_TEST_MAIN(TestNoticeWindow)

} // namespace xtst_NoticeWindow

#include "xtst_NoticeWindow.moc"
