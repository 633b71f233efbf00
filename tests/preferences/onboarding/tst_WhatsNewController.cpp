/*
 * Checks the what's-new view: its switches, its pages, its key monitor, the way it closes and its
 * product links. A switch click writes a key in the user defaults and then tells the program
 * through the AppCommands hooks, which init replaces with recorders that add a line to m_calls.
 * Each time the view appears it reads its state again, so several tests hide and show the same
 * view. Closing runs a fade first and asks for the status popover only after it. Links go to a
 * sink instead of the desktop.
 */
#include "BrowserEnvironment.h"
#include "TestMain.h"
#include "UrlSink.h"

#include "core/LaunchDefaults.h"
#include "core/WebAddresses.h"
#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/StartupSettings.h"
#include "ui/buttons/SwitchButton.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "ui/controls/navigation/TabsPageControlView.h"

#include "ui/windows/AppCommands.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>

namespace tst_WhatsNewController {

using Item = StatusItemHost::Item;

class TestWhatsNewController : public QObject
{
    Q_OBJECT
    QStringList m_calls;

private slots:
    void init()
    {
        UserDefaults::standard().removePersistentDomain();
        registerDefaultSettings();
        m_calls.clear();
        AppCommands &hooks = AppCommands::shared();
        // Cleared before the recorders go in, since clearing afterwards would drop them too.
        hooks.clear();
        // The login switch follows the entry on disk and not only its key, so an entry left behind
        // would make it start as on.
        QFile::remove(LoginItem::autostartEntryPath(LoginItem::helperIdentifier()));
        // The bool is written as a digit, so hiding the taskbar entry is recorded as "dock 0".
        hooks.setDockIconVisible = [this](bool visible) { m_calls << QStringLiteral("dock %1").arg(visible); };
        hooks.updateStatusItems = [this] { m_calls << QStringLiteral("update"); };
        hooks.removeStatusItem = [this](Item item) { m_calls << QStringLiteral("remove %1").arg(int(item)); };
        hooks.showStatusPopover = [this] { m_calls << QStringLiteral("popover"); };
    }
    // The recorders hold this object and the tray hook holds a local of its test, so no hook may
    // stay behind after a test.
    void cleanup() { AppCommands::shared().clear(); }

    void switchesShowTheRegisteredDefaults()
    {
        WhatsNewController view;
        view.show();
        QVERIFY(!view.loaunchOnStartupButton()->isChecked());
        QVERIFY(!view.hideDockIconButton()->isChecked());
        QVERIFY(!view.useBlackAndWhiteStatusIconsButton()->isChecked());
        QVERIFY(view.placeAlarmsOnStatusBarButton()->isChecked());
        QVERIFY(!view.placeWorldClockOnStatusBarButton()->isChecked());
        // Setting the switches while the view appears must not look like a click: no hook is
        // called.
        QVERIFY(m_calls.isEmpty());
    }

    // The first page says where the program's items are: in the panel's
    // tray, or in the program's own strip on a desktop without one.
    void introSaysWhereTheItemsAre_data()
    {
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<QString>("place");
        // A word from the other row's wording, so a text that named both places would fail.
        QTest::addColumn<QString>("notThere");
        QTest::newRow("tray") << true << "in the panel's tray" << "strip";
        QTest::newRow("strip") << false << "in the small strip at the top right of the screen" << "tray";
    }
    void introSaysWhereTheItemsAre()
    {
        QFETCH(bool, inTray);
        QFETCH(QString, place);
        QFETCH(QString, notThere);
        // The first show sees the opposite of what the row wants, so the right text at the end
        // proves the second show wrote it anew.
        bool tray = !inTray;
        AppCommands::shared().statusItemsInTray = [&tray] { return tray; };
        WhatsNewController view;
        view.show();
        view.hide();
        // Read again as the view appears: the items follow the tray.
        tray = inTray;
        view.show();
        const QString text = view.introLabel()->text();
        QVERIFY2(text.contains(place), qPrintable(text));
        QVERIFY2(!text.contains(notThere), qPrintable(text));
    }

    void switchWritesItsKeyAndTellsTheProgram_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("storedAfterClick");
        QTest::addColumn<QStringList>("calls");
        // The empty list is a check in itself: this switch changes the autostart entry and calls
        // none of the recorded hooks.
        QTest::newRow("login") << 0 << "AplicationRunOnLogin" << true << QStringList();
        // On while hidden: the key is true while the taskbar entry shows.
        QTest::newRow("hide taskbar entry") << 1 << "DockIconIsHidden" << false << QStringList{"dock 0"};
        QTest::newRow("black and white") << 2 << "BlackAndWhiteStatusIcon" << true << QStringList{"update"};
        // Turning an item off removes just that item, by its number; turning one on, as in the
        // next row, asks for an update of the items.
        QTest::newRow("alarms off") << 3 << "PlaceAlarmsIconOnStatusBar" << false << QStringList{"remove 2"};
        QTest::newRow("world clock on") << 4 << "PlaceWorldClockOnStatusBar" << true << QStringList{"update"};
    }
    void switchWritesItsKeyAndTellsTheProgram()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(bool, storedAfterClick);
        QFETCH(QStringList, calls);
        WhatsNewController view;
        view.show();
        // The order has to match the index column of the rows.
        SwitchButton *switches[] = {view.loaunchOnStartupButton(), view.hideDockIconButton(),
                                      view.useBlackAndWhiteStatusIconsButton(), view.placeAlarmsOnStatusBarButton(),
                                      view.placeWorldClockOnStatusBarButton()};
        // Taken from the view and not assumed, because the alarms switch starts on while the
        // others start off.
        const bool before = switches[index]->isChecked();
        switches[index]->click();
        QCOMPARE(switches[index]->isChecked(), !before);
        QCOMPARE(UserDefaults::standard().object(key), QVariant(storedAfterClick));
        QCOMPARE(m_calls, calls);
        // The next appearance reads the key again; start at login, what the
        // desktop will do.
        view.hide();
        // Removing the stored value brings the registered default back into force, so the switch
        // should return to its state before the click.
        UserDefaults::standard().removeObject(key);
        QFile::remove(LoginItem::autostartEntryPath(LoginItem::helperIdentifier()));
        view.show();
        QCOMPARE(switches[index]->isChecked(), before);
    }

    void failedLoginRegistrationTurnsTheSwitchBackOff()
    {
        // A file where the autostart folder should be: the entry cannot be written.
        const QString folder = QFileInfo(LoginItem::autostartEntryPath(LoginItem::helperIdentifier())).absolutePath();
        // The folder has to go before a plain file can take its path.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Runs on every way out, a failed check included. A file left here would keep later tests
        // from writing an entry.
        auto unblock = qScopeGuard([folder] { QFile::remove(folder); });
        WhatsNewController view;
        view.show();
        view.loaunchOnStartupButton()->click();
        QVERIFY(!view.loaunchOnStartupButton()->isChecked());
        // The key must not say the program starts at login when no entry could be written.
        QCOMPARE(UserDefaults::standard().object(QStringLiteral("AplicationRunOnLogin")), QVariant(false));
    }

    void buttonsTurnPagesAndHideAtTheEnds()
    {
        WhatsNewController view;
        view.show();
        const int last = view.tabs()->count() - 1;
        // At least three pages, so that the walk below passes a middle page where both buttons
        // show.
        QVERIFY(last >= 2);
        QCOMPARE(view.tabs()->currentIndex(), 0);
        QVERIFY(view.previousButton()->isHidden());
        for (int i = 1; i <= last; ++i) {
            view.nextButton()->click();
            QCOMPARE(view.tabs()->currentIndex(), i);
            // The stack and the page dots each keep an index, and both have to move with every
            // step.
            QCOMPARE(view.pageController()->selectedPage(), i);
            QVERIFY(!view.previousButton()->isHidden());
        }
        QVERIFY(view.nextButton()->isHidden());
        // One step back from the end must bring the Next button back, not just change the page.
        view.previousButton()->click();
        QCOMPARE(view.tabs()->currentIndex(), last - 1);
        QVERIFY(!view.nextButton()->isHidden());
    }

    void arrowKeysTurnPagesAndTheButtonsFollow()
    {
        WhatsNewController view;
        view.show();
        const int last = view.tabs()->count() - 1;
        // Sent to a child, the press travels up unhandled: still one page.
        QTest::keyClick(view.loaunchOnStartupButton(), Qt::Key_Right);
        QCOMPARE(view.tabs()->currentIndex(), 1);
        QVERIFY(!view.previousButton()->isHidden());
        // Starting from page 1, this is more presses than there are pages left; with three pages,
        // last is 2 and four presses follow. The index has to stop at the last page and not wrap.
        for (int i = 0; i < last + 2; ++i)
            QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(view.tabs()->currentIndex(), last);
        QCOMPARE(view.pageController()->selectedPage(), last);
        QVERIFY(view.nextButton()->isHidden());
        QTest::keyClick(&view, Qt::Key_Left);
        QCOMPARE(view.tabs()->currentIndex(), last - 1);
        QVERIFY(!view.nextButton()->isHidden());
    }

    void keyMonitorGoesWithTheWindow()
    {
        QWidget other;
        auto *field = new QLineEdit(&other);
        other.show();
        // The window owns the view, and the QPointer lets the test hold the window without keeping
        // a stale address once it is gone.
        QPointer<QWidget> window = new QWidget;
        auto *view = new WhatsNewController(window);
        window->show();
        QVERIFY(view->keyMonitorInstalled());
        // Counted over all views, so a monitor left over from an earlier test would show up here
        // as well.
        QCOMPARE(WhatsNewController::installedKeyMonitors(), 1);
        // Keys typed in another window are not the what's-new window's.
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(view->tabs()->currentIndex(), 0);

        view->getStartedAction();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 3000);
        QCOMPARE(m_calls, QStringList{QStringLiteral("popover")});
        // The monitor goes when the window closes, while the view still exists; waiting for the
        // destructor would leave it listening behind a hidden window.
        QVERIFY(!view->keyMonitorInstalled());
        QCOMPARE(WhatsNewController::installedKeyMonitors(), 0);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(view->tabs()->currentIndex(), 0);
        delete window;
        // The count must stay at 0: the monitor was already taken out on closing, so destroying
        // the view may not count it down a second time.
        QCOMPARE(WhatsNewController::installedKeyMonitors(), 0);
    }

    void closingFadesOutFirst()
    {
        QWidget window;
        auto *view = new WhatsNewController(&window);
        window.show();
        view->skipAction();
        // Halfway through the fade the window is still up and partly transparent, and the popover
        // has not been asked for yet.
        QTest::qWait(WhatsNewController::fadeOutMs / 2);
        QVERIFY(window.isVisible());
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
        QVERIFY(effect && effect->opacity() < 1.0);
        QVERIFY(m_calls.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 3000);
        QCOMPARE(m_calls, QStringList{QStringLiteral("popover")});
    }

    void productButtonsOpenTheirPages_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QUrl>("url");
        // The number is the button's place in the array of the test below, so rows and array have
        // to keep the same order.
        QTest::newRow("Veilor") << 0 << WebAddresses::veilorAppPage();
        QTest::newRow("Gaugely") << 1 << WebAddresses::gaugelyAppPage();
        QTest::newRow("Netwarden") << 2 << WebAddresses::netwardenAppPage();
    }
    void productButtonsOpenTheirPages()
    {
        QFETCH(int, which);
        QFETCH(QUrl, url);
        // Made before the click so that the address ends up in its list and no browser starts
        // during the test.
        tempelo_test::UrlSink sink;
        WhatsNewController view;
        QAbstractButton *buttons[] = {view.veilorButton(), view.gaugelyButton(), view.netwardenButton()};
        buttons[which]->click();
        QCOMPARE(sink.opened, QList<QUrl>{url});
    }

    // A product's page the desktop cannot show says so, with the address to
    // copy, as About does; one that opens says nothing.
    void productPageWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<bool>("browserEntry");
        QTest::addColumn<QByteArray>("browserVariable");
        QTest::addColumn<bool>("told");
        QTest::newRow("no browser") << false << QByteArray() << true;
        QTest::newRow("a browser's desktop entry") << true << QByteArray() << false;
        // No desktop entry, but the variable alone is enough to count as having a browser, so
        // nothing is said.
        QTest::newRow("a browser in $BROWSER") << false << QByteArray("lynx") << false;
    }
    void productPageWithoutABrowserSaysSo()
    {
        QFETCH(bool, browserEntry);
        QFETCH(QByteArray, browserVariable);
        QFETCH(bool, told);
        tempelo_test::UrlSink sink;
        // Set up before the view and kept to the end of the test, so the click sees the row's
        // desktop and not that of the machine running it.
        tempelo_test::BrowserEnvironment browsers(browserEntry, browserVariable);
        WhatsNewController view;
        view.show();
        // isVisible() is false for anything on a page that is not the current one, so the last
        // page is brought up before the note is checked.
        view.tabs()->setCurrentIndex(view.tabs()->count() - 1);
        view.gaugelyButton()->click();
        // The address is handed over in every row, even with no browser; the note comes on top of
        // the attempt and does not replace it.
        QCOMPARE(sink.opened, QList<QUrl>{WebAddresses::gaugelyAppPage()});
        QCOMPARE(view.linkNoteLabel()->isVisible(), told);
        if (told)
            QVERIFY(view.linkNoteLabel()->text().contains(WebAddresses::gaugelyAppPage().toString()));
    }
};

TEMPELO_TEST_MAIN(TestWhatsNewController)

} // namespace tst_WhatsNewController

#include "tst_WhatsNewController.moc"
