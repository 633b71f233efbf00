/*
 * Exercises the logo control that opens and closes one shared about window, by mouse and by
 * keyboard. A fake scene registered under the name aboutWindow hands out plain widgets and counts
 * them, so a test can tell a reused window from a new one. The tests follow the window through the
 * shared slot aboutWindowController(), which outlives each logo, so init sets the scene and the
 * counter afresh and cleanup empties the slot. The last test leaves windows alone and checks the
 * colour of the drawn pixels.
 */
#include "TestMain.h"

#include "ButtonEvents.h"
#include "MenuTestSupport.h"

#include "preferences/menu/PrincipalMenuLogoController.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"

#include <QPointer>

namespace tst_PrincipalMenuLogoController {

namespace {
// Stands in for the about scene and counts what it makes.
int &madeWindows()
{
    // Lives as long as the process, so the count would run on from test to test if init did not
    // set it to 0.
    static int made = 0;
    return made;
}

void registerFakeAboutScene()
{
    Storyboard::registerScene(QStringLiteral("aboutWindow"), [] {
        ++madeWindows();
        // It has no parent to delete it: either closing it does, or cleanup does for a window
        // still held in the slot.
        auto *window = new QWidget(nullptr, Qt::Window);
        window->resize(200, 120);
        return window;
    });
}
} // namespace

class TestPrincipalMenuLogoController : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Done before each test because missingSceneKeepsWhatThereWas puts a scene that makes
        // nothing under the same name.
        registerFakeAboutScene();
        madeWindows() = 0;
    }

    void cleanup()
    {
        delete aboutWindowController().data();
        aboutWindowController() = nullptr;
        // A window closed by a test may still be waiting for its deferred delete; this carries it
        // out now, so that it cannot run into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void clicksOpenAndCloseTheAboutWindow()
    {
        PrincipalMenuLogoController logo;
        logo.resize(logo.sizeHint());

        button_events::click(&logo);
        QPointer<QWidget> first = aboutWindowController();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(first->property("tempeloInTaskbar").isValid()); // the taskbar policy marked it

        button_events::click(&logo);
        // The slot is empty as soon as the click returns, while the window itself goes only once
        // the event loop runs, hence the wait on the next line.
        QVERIFY(!aboutWindowController());
        QTRY_VERIFY(first.isNull());

        button_events::click(&logo);
        QVERIFY(aboutWindowController());
        // The first and third clicks each made a window; the second only closed one.
        QCOMPARE(madeWindows(), 2);
    }

    void reopensAfterTheUserClosedIt()
    {
        PrincipalMenuLogoController::showAboutWindow();
        QPointer<QWidget> closedByUser = aboutWindowController();
        QVERIFY(closedByUser);
        // Closed from outside the logo, so the next call has to notice that the remembered window
        // is gone and make a second one.
        closedByUser->close();
        QTRY_VERIFY(closedByUser.isNull());

        PrincipalMenuLogoController::showAboutWindow();
        QVERIFY(aboutWindowController());
        QVERIFY(aboutWindowController()->isVisible());
        QCOMPARE(madeWindows(), 2);
    }

    void onlyAClickOnTheLogoCounts()
    {
        PrincipalMenuLogoController logo;
        logo.resize(logo.sizeHint());
        button_events::press(&logo);
        button_events::release(&logo, false);
        QVERIFY(!aboutWindowController());
        // This release has no press before it, so it must not count as a click either. The count
        // of 0 below also rules out a window made and dropped again.
        button_events::release(&logo);
        QVERIFY(!aboutWindowController());
        QCOMPARE(madeWindows(), 0);
    }

    // The logo is the keyboard's one way to the about window: a Tab stop
    // that Space and Return open it from, and toggle it shut.
    void keysOpenAndCloseTheAboutWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void keysOpenAndCloseTheAboutWindow()
    {
        QFETCH(int, key);
        PrincipalMenuLogoController logo;
        logo.resize(logo.sizeHint());
        QVERIFY(logo.focusPolicy() & Qt::TabFocus);
        QTest::keyClick(&logo, Qt::Key(key));
        QPointer<QWidget> opened = aboutWindowController();
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QTest::keyClick(&logo, Qt::Key(key));
        QVERIFY(!aboutWindowController());
        // One window for two key presses: the second press closed it and did not ask the scene for
        // another.
        QCOMPARE(madeWindows(), 1);
    }

    void missingSceneKeepsWhatThereWas()
    {
        Storyboard::registerScene(QStringLiteral("aboutWindow"), [] { return static_cast<QWidget *>(nullptr); });
        PrincipalMenuLogoController::showAboutWindow();
        QVERIFY(!aboutWindowController());

        // A remembered but hidden window is brought back instead.
        auto *kept = new QWidget(nullptr, Qt::Window);
        // The scene still makes nothing here, so a visible window afterwards can only be this one,
        // shown again. Cleanup deletes it through the slot.
        aboutWindowController() = kept;
        PrincipalMenuLogoController::showAboutWindow();
        QCOMPARE(aboutWindowController().data(), kept);
        QVERIFY(kept->isVisible());
    }

    void drawnInTheIconColour()
    {
        PrincipalMenuLogoController logo;
        logo.resize(logo.sizeHint());
        InterfaceColors::setLeftMenuIconColor(QColor(250, 200, 0));
        QVERIFY(menu_test::pixelsNear(logo.grab().toImage(), QColor(250, 200, 0)) > 50);
        InterfaceColors::setLeftMenuIconColor(QColor(0, 200, 250));
        const QImage recoloured = logo.grab().toImage();
        QVERIFY(menu_test::pixelsNear(recoloured, QColor(0, 200, 250)) > 50);
        // No pixel of the first colour may be left, which would happen if the logo kept an image
        // drawn before the change.
        QCOMPARE(menu_test::pixelsNear(recoloured, QColor(250, 200, 0)), 0);
    }
};

TEMPELO_TEST_MAIN(TestPrincipalMenuLogoController)

} // namespace tst_PrincipalMenuLogoController

#include "tst_PrincipalMenuLogoController.moc"
