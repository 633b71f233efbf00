#include "ReservingPanel.h"
#include "TestMain.h"
#include "ThemeResource.h"
#include "X11Process.h"

#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "app/AppDelegate.h"
#include "app/Application.h"
#include "app/MainStoryboard.h"
#include "app/WhatsNewPresenter.h"
#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeWindow.h"
#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/help/HelpWindow.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/menu/SettingsMenuItem.h"
#include "preferences/menu/CustomizeMenuItem.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/Popover.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/NoticeWindow.h"
#include "ui/windows/Storyboard.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/DesktopWorldClockPopoverInfoController.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockViewController.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>

#include <functional>
#include <memory>
#include <utility>

namespace xtst_WindowsOnTheScreen {

using tempelo_test::stretched;
using tempelo_test::waitUntil;

// Each top-level window the program shows, opened as the program opens it,
// lies wholly on the screen's free area, the frame and title bar the window
// manager puts round it included: on a real X server under openbox, with a
// panel along the foot of the screen, on the screen the run was given (a
// small laptop's at a large scale, a small one at 1×, a large one).
class TestWindowsOnTheScreen : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::ReservingPanel m_panel;
    // The panel's height on the screen, in the server's pixels.
    static constexpr int panelHeight = 40;

    // Where a window must lie: the screen's free area, or the whole screen
    // for what covers it by design.
    enum class Room { free, wholeScreen };

    struct Opened
    {
        QPointer<QWidget> window;
        Room room = Room::free;
    };

    struct Row
    {
        QString name;
        std::function<Opened()> open;
    };
    QList<Row> m_rows;
    // Kept for what the rows open; made anew for each row.
    std::unique_ptr<AppDelegate> m_delegate;
    std::unique_ptr<WhatsNewPresenter> m_presenter;
    std::unique_ptr<TransparentWorldClockWindow> m_desktopClock;

    static QString screenName()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        return QStringLiteral("%1 × %2 at %3×").arg(pixels.width()).arg(pixels.height()).arg(screen->devicePixelRatio());
    }

    // The keys go to what has them in the window, else to the window.
    static QWidget *keysOf(QWidget *window)
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && window->isAncestorOf(focus) ? focus : window;
    }

    static void tabTo(QWidget *window, QWidget *target)
    {
        for (int steps = 0; steps < 80 && !target->hasFocus(); ++steps)
            QTest::keyClick(keysOf(window), Qt::Key_Tab);
        QVERIFY2(target->hasFocus(), qPrintable(QStringLiteral("Tab did not reach %1").arg(target->objectName())));
    }

    static void click(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QCoreApplication::processEvents();
    }

    // The preferences window as a user opens it: the main menu's
    // Preferences row lit by Down and chosen by Return.
    static QWidget *preferencesFromTheMenu()
    {
        std::unique_ptr<QWidget> menu(Storyboard::instantiate(QString::fromLatin1(MainStoryboard::statusMenuScene)));
        if (!menu)
            return nullptr;
        menu->show();
        menu->activateWindow();
        if (!QTest::qWaitForWindowActive(menu.get(), stretched(10000)))
            return nullptr;
        QTest::keyClick(keysOf(menu.get()), Qt::Key_Down);
        auto *row = menu->findChild<CustomMenuItem *>(QStringLiteral("preferencesRow"));
        if (!row || !row->isHighlighted())
            return nullptr;
        QTest::keyClick(keysOf(menu.get()), Qt::Key_Return);
        menu.reset();
        waitUntil([] { return preferencesWindowController() && preferencesWindowController()->isVisible(); },
                  stretched(10000));
        QWidget *window = preferencesWindowController();
        if (window && !QTest::qWaitForWindowActive(window, stretched(10000)))
            return nullptr;
        return window;
    }

    // The guide as the user opens it by the keys: the preferences from the
    // main menu, the principal menu's arrows to the settings, Tab to "User
    // guide" and Space.
    static Opened guideByKeys()
    {
        QWidget *preferences = preferencesFromTheMenu();
        if (!preferences)
            return {};
        auto *content = preferences->findChild<PreferencesWindowContent *>();
        if (!content)
            return {};
        PrincipalMenuController *menu = content->principalMenu();
        tabTo(preferences, menu->customize());
        if (QTest::currentTestFailed())
            return {};
        for (int down = 0; down < 4 && !menu->settings()->isSelected(); ++down)
            QTest::keyClick(keysOf(preferences), Qt::Key_Down);
        if (!menu->settings()->isSelected())
            return {};
        QWidget *button = nullptr;
        waitUntil(
            [&] {
                for (QWidget *w : preferences->findChildren<QWidget *>(QStringLiteral("helpButton")))
                    if (w->isVisible())
                        button = w;
                return button != nullptr;
            },
            stretched(5000));
        if (!button)
            return {};
        tabTo(preferences, button);
        if (QTest::currentTestFailed())
            return {};
        QTest::keyClick(button, Qt::Key_Space);
        waitUntil([] { return helpWindowController() && helpWindowController()->isVisible(); }, stretched(10000));
        return {helpWindowController()};
    }

    void fillRows()
    {
        m_rows = {
            {QStringLiteral("user guide"), [] { return guideByKeys(); }},
            {QStringLiteral("about window"),
             [this] {
                 m_delegate->showAboutWindow();
                 return Opened{aboutWindowController()};
             }},
            {QStringLiteral("what's new window"),
             [this] {
                 m_delegate->launchWelcomeWindow();
                 return Opened{&whatsNewWindow()};
             }},
            {QStringLiteral("welcome window"),
             [this] {
                 // A first run: no version stored by an earlier one.
                 UserDefaults::standard().removeObject(QStringLiteral("LastAppVersion"));
                 m_presenter = std::make_unique<WhatsNewPresenter>();
                 m_presenter->rememberEarlierRun();
                 m_presenter->show();
                 return Opened{&whatsNewWindow()};
             }},
            {QStringLiteral("notice window"),
             [] {
                 NoticeWindow::present(QStringLiteral("Settings not kept"),
                                       QStringLiteral("The changes of the last minute could not be written."));
                 return Opened{NoticeWindow::current()};
             }},
            {QStringLiteral("ringing alarm window"),
             [] {
                 auto *window = new RingingAlarmWindow(nullptr);
                 window->setAttribute(Qt::WA_DeleteOnClose);
                 RunningAlarms::present(window);
                 return Opened{window};
             }},
            {QStringLiteral("alarm editor"),
             [this] {
                 m_delegate->openPreferencesOnAlarmsPage();
                 QWidget *preferences = preferencesWindowController();
                 auto *alarms = preferences ? preferences->findChild<AlarmTableViewController *>() : nullptr;
                 if (!alarms || !waitUntil([alarms] { return alarms->isVisible(); }, stretched(5000)))
                     return Opened{};
                 click(alarms->addAlarmButton());
                 QWidget *editor = nullptr;
                 waitUntil(
                     [&] {
                         for (QWidget *w : QApplication::topLevelWidgets())
                             if (w->isVisible() && w->inherits("AlarmWindowController"))
                                 editor = w;
                         return editor != nullptr;
                     },
                     stretched(5000));
                 return Opened{editor};
             }},
            {QStringLiteral("break screen"),
             [] {
                 BreakTimeOptions::infoContent = 0;
                 return Opened{BreakTimeWindow::openBreak(), Room::wholeScreen};
             }},
            {QStringLiteral("time converter"),
             [this] {
                 m_delegate->showPreferencesWindow();
                 QWidget *preferences = preferencesWindowController();
                 auto *content = preferences ? preferences->findChild<PreferencesWindowContent *>() : nullptr;
                 if (!content)
                     return Opened{};
                 click(content->principalMenu()->items()[2]);
                 WorldClockViewController *page = nullptr;
                 waitUntil(
                     [&] {
                         page = preferences->findChild<WorldClockViewController *>();
                         return page && page->isVisible();
                     },
                     stretched(5000));
                 if (!page)
                     return Opened{};
                 click(page->worldClockDifferencesButton());
                 WorldClockConverterController *converter = nullptr;
                 waitUntil([&] { return (converter = page->findChild<WorldClockConverterController *>()); },
                           stretched(5000));
                 // The converter lies over the page, in the preferences window.
                 return Opened{converter ? converter->window() : nullptr};
             }},
            {QStringLiteral("desktop clock's info"),
             [this] {
                 m_desktopClock = std::make_unique<TransparentWorldClockWindow>();
                 m_desktopClock->setClockInfo(DesktopWorldClockInfo(
                     ClockInfo(QStringLiteral("Petropavlovsk-Kamchatsky"), QStringLiteral("Petropavlovsk-Kamchatsky"),
                               QStringLiteral("Asia/Kamchatka"), 0, 2122311, 158.65, 53.04)));
                 // In the free area's lower right corner, where the info has
                 // the least room round the click.
                 const QScreen *screen = QGuiApplication::primaryScreen();
                 const QRect area = screen->availableGeometry();
                 m_desktopClock->move(area.bottomRight() + QPoint(1, 1)
                                      - QPoint(m_desktopClock->width(), m_desktopClock->height()));
                 m_desktopClock->show();
                 if (!QTest::qWaitForWindowExposed(m_desktopClock.get(), stretched(10000)))
                     return Opened{};
                 QWidget *overlay = m_desktopClock->overlay();
                 QWidget *info = DesktopWorldClockPopoverInfoController::shared().window();
                 // Opened once for its height, then by a click from which it
                 // would fit beneath on the screen, but over the panel.
                 QTest::mouseClick(overlay, Qt::RightButton, Qt::NoModifier, overlay->rect().center());
                 if (!waitUntil([info] { return info->isVisible(); }, stretched(5000)))
                     return Opened{};
                 const int high = info->height();
                 DesktopWorldClockPopoverInfoController::closeShared();
                 const int panel = screen->geometry().bottom() - area.bottom();
                 const QPoint at(area.right() - m_desktopClock->width() / 2,
                                 area.bottom() - Popover::arrowGap - high + panel / 2);
                 m_desktopClock->move(at - QPoint(m_desktopClock->width() / 2, m_desktopClock->height() / 2));
                 if (!waitUntil([this, at] { return m_desktopClock->geometry().contains(at); }, stretched(5000)))
                     return Opened{};
                 QTest::mouseClick(overlay, Qt::RightButton, Qt::NoModifier, overlay->mapFromGlobal(at));
                 return Opened{info};
             }},
        };
    }

    // Everything the last row opened, put away.
    void putAway()
    {
        DesktopWorldClockPopoverInfoController::closeShared();
        m_desktopClock.reset();
        RunningAlarms::stopAll();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *breakWindow = qobject_cast<BreakTimeWindow *>(w); breakWindow && !breakWindow->content()->isEnded())
                breakWindow->content()->endBreak(true);
        }
        if (QWidget *help = helpWindowController())
            help->hide();
        delete aboutWindowController().data();
        whatsNewWindow().hide();
        if (NoticeWindow *notice = NoticeWindow::current())
            notice->close();
        // A window put away takes the popovers it owns along, which are
        // top-level too: each is looked at only while it still stands.
        const auto eachStanding = [](const char *className, const std::function<void(QWidget *)> &putAway) {
            QList<QPointer<QWidget>> windows;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits(className))
                    windows << w;
            for (const QPointer<QWidget> &w : windows)
                if (w && w->isVisible())
                    putAway(w);
        };
        eachStanding("AlarmWindowController", [](QWidget *w) { delete w; });
        delete preferencesWindowController().data();
        eachStanding("RingingAlarmWindow", [](QWidget *w) { w->close(); });
        m_presenter.reset();
        m_delegate.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        QVERIFY(tempelo_test::windowManagerSettled());
        // A panel along the foot, as a desktop's taskbar: the free area ends
        // above it, for the program as for the window manager.
        QVERIFY(m_panel.connected());
        m_panel.show(tempelo_test::ReservingPanel::Bottom, panelHeight);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY2(waitUntil([screen] { return screen->availableGeometry().height() < screen->geometry().height(); },
                           stretched(20000)),
                 "the panel took no room from the screen");
        initThemeResource();
        Application::installServices();
        MainStoryboard::registerScenes();
        BreakTimeOptions::loadBreakTimeOptions();
        isEditingAlarm = false;
        // No tip slid over the preferences, to take the keys.
        UserDefaults::standard().setBool(QStringLiteral("DisplayInfoTipsInApplication"), false);
        fillRows();
    }
    void cleanup() { putAway(); }
    void cleanupTestCase()
    {
        m_panel.remove();
        tempelo_test::stopHelper(m_wm);
    }

    void eachWindowLiesOnTheScreen_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < m_rows.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(m_rows[i].name, screenName()))) << i;
    }
    void eachWindowLiesOnTheScreen()
    {
        QFETCH(int, row);
        m_delegate = std::make_unique<AppDelegate>();
        const Opened opened = m_rows[row].open();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(opened.window, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(opened.window, stretched(10000)));
        QWidget *window = opened.window;
        const QRect area = opened.room == Room::free ? m_panel.workArea()
                                                     : QRect(QPoint(0, 0), window->screen()->geometry().size()
                                                                               * window->screen()->devicePixelRatio());
        QVERIFY(!area.isEmpty());
        // A window the manager frames counts once it has said what frame it
        // put round it; a window that moves once framed counts where it
        // stays.
        const Qt::WindowType type = window->windowType();
        const bool managed = type != Qt::Popup && type != Qt::ToolTip;
        QRect place;
        QRect before;
        const bool lies = waitUntil(
            [&] {
                bool framed = false;
                before = std::exchange(place, tempelo_test::framedPlaceOf(xcb_window_t(window->winId()), &framed));
                return (framed || !managed) && place == before && area.contains(place);
            },
            stretched(10000));
        QVERIFY2(lies, qPrintable(QStringLiteral("%1 lies at %2,%3 %4 × %5 (frame included); the free area is "
                                                 "%6,%7 %8 × %9")
                                      .arg(window->windowTitle())
                                      .arg(place.x())
                                      .arg(place.y())
                                      .arg(place.width())
                                      .arg(place.height())
                                      .arg(area.x())
                                      .arg(area.y())
                                      .arg(area.width())
                                      .arg(area.height())));

        // The guide is as large as it always was where that fits, else as
        // large as the free area, its pages scrolling inside it.
        if (auto *guide = qobject_cast<HelpWindow *>(window)) {
            const QSize design(1080, 800);
            // Room for the frame too, whatever the manager's theme makes it.
            const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
            if (room.width() > design.width() + 40 && room.height() > design.height() + 60) {
                QCOMPARE(guide->size(), design);
            } else {
                QVERIFY2(place.height() >= area.height() - 2,
                         qPrintable(QStringLiteral("the guide takes %1 of the area's %2 pixels high")
                                        .arg(place.height())
                                        .arg(area.height())));
                auto *view = guide->findChild<QTextBrowser *>();
                QVERIFY(view);
                QVERIFY(guide->rect().contains(QRect(view->mapTo(guide, QPoint(0, 0)), view->size())));
            }
        }
    }
};

TEMPELO_TEST_MAIN(TestWindowsOnTheScreen)

} // namespace xtst_WindowsOnTheScreen

#include "xtst_WindowsOnTheScreen.moc"
