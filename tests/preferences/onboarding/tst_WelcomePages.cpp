/*
 * Walks through the welcome window's pages and checks the start-at-login switch against the real
 * autostart entry on disk. A switch click goes through StartupSettings, which may ask the user,
 * and LoginItem, which writes or removes the entry; the switch, the file, the stored key and the
 * message on the page must then agree. The page tests move from the first page to the third, wait
 * for the timed changes between them and count how often the status popover is asked for.
 * Defaults, command hooks, asker and entry are shared by the whole process, so init and cleanup
 * reset them.
 */
#include "FileFixtures.h"
#include "SmallDisk.h"
#include "TestMain.h"

#include "core/LaunchDefaults.h"
#include "platform/LoginItem.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/StartupSettings.h"
#include "ui/buttons/SwitchButton.h"
#include "preferences/onboarding/WelcomeSecondViewController.h"
#include "preferences/onboarding/WelcomeThirdViewController.h"
#include "preferences/onboarding/WelcomeViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "ui/controls/views/FilledView.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FloatingImage.h"

#include "ui/windows/AppCommands.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace tst_WelcomePages {

class TestWelcomePages : public QObject
{
    Q_OBJECT
    int m_popovers = 0;

private slots:
    void init()
    {
        UserDefaults::standard().removePersistentDomain();
        registerDefaultSettings();
        m_popovers = 0;
        AppCommands::shared().clear();
        // The popover is only counted, which lets a test tell a skipped welcome from a finished
        // one.
        AppCommands::shared().showStatusPopover = [this] { ++m_popovers; };
    }
    void cleanup()
    {
        AppCommands::shared().clear();
        // The asker set in usersOwnEntryIsAskedAbout refers to locals of that test, so it must not
        // be called once the test has returned.
        StartupSettings::setAsker({});
        QFile::remove(LoginItem::autostartEntryPath(LoginItem::helperIdentifier()));
    }

    // The autostart folder read-only, the switch turned either way: it turns
    // back to what the desktop will do, says why, and the key keeps its value.
    void startAtLoginRefusedTurnsBack_data()
    {
        QTest::addColumn<bool>("onBefore");
        // The row names give the way the switch is turned, so "on" starts from off.
        QTest::newRow("on") << false;
        QTest::newRow("off") << true;
    }
    void startAtLoginRefusedTurnsBack()
    {
        QFETCH(bool, onBefore);
        const QString id = LoginItem::helperIdentifier();
        const QString entry = LoginItem::autostartEntryPath(id);
        // Mounted over the autostart folder itself, before an entry is written, so that the entry
        // lands on the mount and making it read-only blocks both writing and removing.
        tempelo_test::SmallDisk folder(QFileInfo(entry).absolutePath());
        if (!folder.isMounted())
            QSKIP("no right to mount a folder of the test's own");
        // The entry to be removed has to be written while the folder still takes writes, so this
        // comes before setReadOnly.
        if (onBefore)
            QVERIFY(LoginItem::setEnabled(id, true));
        // Key and entry start out agreeing, so any difference after the click comes from the
        // click.
        UserDefaults::standard().setBool(QStringLiteral("AplicationRunOnLogin"), onBefore);
        QVERIFY(folder.setReadOnly(true));
        WelcomeSecondViewController page;
        page.show();
        QCOMPARE(page.launchOnStartupButton()->isChecked(), onBefore);
        QVERIFY(!page.launchOnStartupMessage()->isVisible());
        page.launchOnStartupButton()->click();
        QCOMPARE(page.launchOnStartupButton()->isChecked(), onBefore);
        // The file is checked as well as the switch: a refused "on" must leave no entry, and a
        // refused "off" must leave the old one in place.
        QCOMPARE(QFile::exists(entry), onBefore);
        QCOMPARE(UserDefaults::standard().object(QStringLiteral("AplicationRunOnLogin")), QVariant(onBefore));
        QVERIFY(page.launchOnStartupMessage()->isVisible());
        // The message follows the attempted change, not the state: starting from on, the failed
        // step is the removal.
        QVERIFY2(page.launchOnStartupMessage()->text().contains(onBefore ? "could not be taken out" : "could not be set"),
                 qPrintable(page.launchOnStartupMessage()->text()));
        QVERIFY(folder.setReadOnly(false));
    }

    // An entry at the program's autostart path that the program did not
    // write: the switch shows whether it starts the program, and turning the
    // switch asks before the entry is replaced or removed; kept, it stays
    // byte for byte and the user is told.
    void usersOwnEntryIsAskedAbout_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("shownOn");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("onAfter");
        const QByteArray other = "[Desktop Entry]\nType=Application\nName=Notes\nExec=xterm -e notes\n";
        // Only the Exec line ties this entry to the program; its name does not, and the switch
        // must still show on.
        const QByteArray program = "[Desktop Entry]\nType=Application\nName=Clock\nExec=/opt/tempelo/Tempelo_PRO\n";
        // Hidden=true makes the desktop treat an entry as if it were not there, so the switch
        // shows off although Exec names the helper.
        const QByteArray hidden = "[Desktop Entry]\nType=Application\nName=Clock\nExec=TempeloHelperApp\nHidden=true\n";
        // The click flips the switch only when the answer is to replace, so onAfter differs from
        // shownOn exactly in those rows: off and replaced gives on, on and removed gives off, and
        // a kept entry leaves the switch as shown.
        QTest::newRow("another program's, kept") << other << false << false << false;
        QTest::newRow("another program's, replaced") << other << false << true << true;
        QTest::newRow("one that starts the program, kept") << program << true << false << true;
        QTest::newRow("one that starts the program, removed") << program << true << true << false;
        QTest::newRow("a hidden one, kept") << hidden << false << false << false;
    }
    void usersOwnEntryIsAskedAbout()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, shownOn);
        QFETCH(bool, replace);
        QFETCH(bool, onAfter);
        const QString path = LoginItem::autostartEntryPath(LoginItem::helperIdentifier());
        // The folder may not exist yet, and opening a file for writing does not make it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(entry);
        file.close();
        QStringList questions;
        // Takes the place of the question box: it notes the question and gives the row's answer at
        // once, so the click below returns with everything settled.
        StartupSettings::setAsker([&](QWidget *, const QString &question, const QString &) {
            questions << question;
            return replace;
        });
        WelcomeSecondViewController page;
        page.show();
        QCOMPARE(page.launchOnStartupButton()->isChecked(), shownOn);
        page.launchOnStartupButton()->click();
        // Exactly one question for showing the page and clicking together, so merely looking at
        // the switch asks nothing.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(path), qPrintable(questions.first()));
        QCOMPARE(page.launchOnStartupButton()->isChecked(), onAfter);
        QCOMPARE(LoginItem::isEnabled(LoginItem::helperIdentifier()), onAfter);
        if (replace) {
            QVERIFY(!page.launchOnStartupMessage()->isVisible());
            QCOMPARE(UserDefaults::standard().object(QStringLiteral("AplicationRunOnLogin")), QVariant(onAfter));
            // Replacing has two outcomes: turned on, the foreign entry is now one the program
            // wrote; turned off, the file is gone.
            QCOMPARE(QFile::exists(path), onAfter);
            if (onAfter)
                QVERIFY(LoginItem::isOwnEntry(path));
        } else {
            QCOMPARE(tempelo_test::readFile(path), entry);
            QVERIFY(page.launchOnStartupMessage()->isVisible());
            QVERIFY(page.launchOnStartupMessage()->text().contains(path));
            // Looks for a stored value instead of reading the key, so that even writing back the
            // same value as the default would fail.
            QVERIFY(!UserDefaults::standard().hasPersistentValue(QStringLiteral("AplicationRunOnLogin")));
        }
    }

    void designOriginsAreLowerLeftYUp()
    {
        QWidget parent;
        parent.resize(800, 520);
        QWidget view(&parent);
        view.resize(100, 40);
        // The design counts from the lower left and Qt from the upper left, so y becomes parent
        // height less view height less design y: 520 - 40 - 0 = 480, and below 520 - 40 - 480 = 0.
        // x stays as it is.
        QCOMPARE(WelcomeWindow::fromDesign(&view, {10, 0}), QPoint(10, 480));
        QCOMPARE(WelcomeWindow::fromDesign(&view, {0, 480}), QPoint(0, 0));
    }

    void skipClosesWithoutThePopover()
    {
        WelcomeWindow window;
        auto *first = new WelcomeViewController;
        window.setContentViewController(first);
        window.show();
        // Skipping hides the window at once and must leave the popover alone, unlike closing from
        // the third page.
        first->skipButtonAction();
        QVERIFY(!window.isVisible());
        QCOMPARE(m_popovers, 0);
    }

    void pagesFollowOneAnotherAndCloseShowsThePopover()
    {
        // Set against its default before the page exists, so that the one checked switch below
        // proves the page reads its keys.
        UserDefaults::standard().setBool(QStringLiteral("BlackAndWhiteStatusIcon"), true);
        WelcomeWindow window;
        window.setContentViewController(new WelcomeViewController);
        window.show();
        auto *first = qobject_cast<WelcomeViewController *>(window.contentViewController());
        QVERIFY(first);
        first->letsStartAction();

        WelcomeSecondViewController *second = nullptr;
        // The page changes some time after the button, so the window is asked again until the cast
        // succeeds. The assignment inside the condition leaves the found page in the pointer for
        // the steps that follow.
        QTRY_VERIFY_WITH_TIMEOUT(
            (second = qobject_cast<WelcomeSecondViewController *>(window.contentViewController())), 5000);
        QVERIFY(second->isVisible());
        QVERIFY(second->blackAndWhiteStatusIconButton()->isChecked());
        QVERIFY(!second->launchOnStartupButton()->isChecked());
        QVERIFY(!second->hideDockIconButton()->isChecked());
        QVERIFY(!second->placeWorldClockOnStatusItemButton()->isChecked());
        // Next waits for the last panel to arrive at its place.
        QVERIFY(second->nextButton()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!second->nextButton()->isHidden(), 5000);
        // Compared only after Next has appeared, since the panels are still moving before that.
        // The places are in design coordinates and go through fromDesign.
        QCOMPARE(second->worldClockSettingsView()->pos(),
                 WelcomeWindow::fromDesign(second->worldClockSettingsView(), {0, 72}));
        QCOMPARE(second->startupSettingsView()->pos(),
                 WelcomeWindow::fromDesign(second->startupSettingsView(), {0, 300}));

        second->placeWorldClockOnStatusItemButton()->click();
        QVERIFY(UserDefaults::standard().boolForKey(QStringLiteral("PlaceWorldClockOnStatusBar")));

        second->nextButtonAction();
        WelcomeThirdViewController *third = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (third = qobject_cast<WelcomeThirdViewController *>(window.contentViewController())), 5000);
        // Icons 1 to 8 start hidden and come in one after another, while 9 to 16 are there from
        // the start. This has to be read right after the page arrives, before the first ones show.
        for (int i = 1; i <= 8; ++i)
            QVERIFY2(third->icon(i)->isHidden(), qPrintable(QString::number(i)));
        for (int i = 9; i <= 16; ++i)
            QVERIFY(!third->icon(i)->isHidden());
        // Catches the moment when icon 2 is in and icon 3 is not, which shows that they come in
        // order and not all together; icon 8 ends the row.
        QTRY_VERIFY_WITH_TIMEOUT(!third->icon(2)->isHidden(), 2000);
        QVERIFY(third->icon(3)->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!third->icon(8)->isHidden(), 6000);

        third->closeWelcomeViewSceen();
        QVERIFY(!window.isVisible());
        // One request in the whole walk, so turning the pages did not ask for the popover, only
        // the close did.
        QCOMPARE(m_popovers, 1);
    }
};

TEMPELO_TEST_MAIN(TestWelcomePages)

} // namespace tst_WelcomePages

#include "tst_WelcomePages.moc"
