#include "TestMain.h"

#include "app/AppDelegate.h"
#include "app/MainStoryboard.h"
#include "clocks/face/ClockWindow.h"
#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/customize/SketchNextController.h"
#include "ui/Popover.h"
#include "ui/buttons/ArrowButton.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/TaskbarPolicy.h"
#include "ui/windows/WindowPlacement.h"

#include <QScreen>

namespace tst_MainStoryboard {

// The program's own scenes: real clock windows wired to the delegate, and
// the customise page replacing one by the next with its place and level.
class TestMainStoryboard : public QObject
{
    Q_OBJECT

    AppDelegate m_delegate;

private slots:
    void initTestCase() { m_delegate.configurePopovers(); }

    void clockWindowsComeWiredAndMarked_data()
    {
        QTest::addColumn<bool>("inTaskbar");
        QTest::newRow("taskbar entry") << true;
        QTest::newRow("no taskbar entry") << false;
    }
    void clockWindowsComeWiredAndMarked()
    {
        QFETCH(bool, inTaskbar);
        TaskbarPolicy::shared().setEntryVisible(inTaskbar);
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("analogWindow")));
        auto *clock = qobject_cast<ClockWindow *>(window.get());
        QVERIFY(clock);
        QCOMPARE(clock->property("tempeloInTaskbar"), QVariant(inTaskbar));
        emit clock->mainMenuRequested(QPoint(300, 300));
        QVERIFY(statusMenuPopover().isShown());
        statusMenuPopover().close();
        TaskbarPolicy::shared().setEntryVisible(true);
    }

    // A clock made by a type switch stands on the workspaces and at the
    // level stored, as the first one did, before it is ever shown.
    void clockWindowsTakeTheStoredDesktopState_data()
    {
        QTest::addColumn<bool>("allSpaces");
        QTest::addColumn<qint64>("level");
        QTest::newRow("all workspaces, behind") << true << clockWindowLevelBehind;
        QTest::newRow("one workspace, above") << false << clockWindowLevelAbove;
    }
    void clockWindowsTakeTheStoredDesktopState()
    {
        QFETCH(bool, allSpaces);
        QFETCH(qint64, level);
        UserDefaults::standard().setBool(QStringLiteral("KeepClockFaceOnAllSpaces"), allSpaces);
        UserDefaults::standard().setInteger(QStringLiteral("ClockWindowLevelKey"), level);
        std::unique_ptr<QWidget> clock(MainStoryboard::instantiate(QStringLiteral("digitalWindow")));
        QVERIFY(clock);
        QCOMPARE(joinsAllSpaces(clock.get()), allSpaces);
        QCOMPARE(clockWindowLevel(clock.get()), level);
        QCOMPARE(bool(clock->windowFlags() & Qt::WindowStaysOnBottomHint), level == clockWindowLevelBehind);
        QVERIFY(!clock->isVisible());
        UserDefaults::standard().removeObject(QStringLiteral("KeepClockFaceOnAllSpaces"));
        UserDefaults::standard().removeObject(QStringLiteral("ClockWindowLevelKey"));
    }

    void ownScenesExist_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("preferences") << "preferencesWindow";
        QTest::newRow("about") << "aboutWindow";
    }
    void ownScenesExist()
    {
        QFETCH(QString, identifier);
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(identifier));
        QVERIFY(window);
        QCOMPARE(window->objectName(), identifier);
        // They open in the middle of the screen, not in its corner.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - area.center().y()) <= 1);
    }

    // The arrow of the customise page, clicked: the next type's window (the
    // digital one) where the old one stood, at its level.
    void nextArrowReplacesTheClockInPlace()
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("analogWindow"));
        QWidget *old = MainStoryboard::instantiate(QStringLiteral("analogWindow"));
        setCurrentClockWindow(old);
        old->move(123, 77);
        old->show();
        setClockWindowLevel(old, clockWindowLevelAbove);
        const QPoint origin = old->pos();
        QPointer<QWidget> oldWindow = old;

        PreferencesWindowContent content;
        content.show();
        auto *next = content.findChild<SketchNextController *>();
        QVERIFY(next);
        QTest::mouseClick(next->nextArrowButton(), Qt::LeftButton);

        QVERIFY(!oldWindow);
        auto *clock = qobject_cast<ClockWindow *>(currentClockWindowController().data());
        QVERIFY(clock);
        QCOMPARE(clock->pos(), origin);
        QCOMPARE(clockWindowLevel(clock), clockWindowLevelAbove);
        QVERIFY(clock->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(currentClockType, 1);
        QCOMPARE(clock->objectName(), QStringLiteral("digitalWindow"));
        QCOMPARE(UserDefaults::standard().stringForKey(QStringLiteral("kTPCurrentClockWindow")),
                 QStringLiteral("digitalWindow"));
        setCurrentClockWindow(nullptr);
    }
};

TEMPELO_TEST_MAIN(TestMainStoryboard)

} // namespace tst_MainStoryboard

#include "tst_MainStoryboard.moc"
