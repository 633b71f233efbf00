/*
 * Drives RunningAlarms through the alarms controller with a fake clock, players, speech and system
 * output, so that a ten-minute snooze passes in one call and the output's mute and volume can be
 * read back. Most cases build a RunningWorld, fire alarms in it and then look at the running list,
 * the output or the windows that a factory of the test's own has collected. The handlers, the
 * window factory and the ringtone folder are shared by the whole process, so each RunningWorld
 * puts them back when it goes.
 */
#include "TestMain.h"
#include "KeyboardSteps.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "FakeSoundOutput.h"
#include "RingingFakes.h"
#include "alarms/AlarmTimer.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/ringing/RunningAlarms.h"
#include "ui/Popover.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScopeGuard>
#include <QScreen>

#include <memory>
#include <vector>

namespace tst_RunningAlarms {

namespace {

// The surroundings of one test: a ringtone folder, an alarm store, the fakes, and the handlers
// that lead from the controller to RunningAlarms. The destructor's body runs before the members
// are destroyed, so the ringings are stopped while the clock, players and output they use still
// exist. The muted flag and volume given here are the user's own settings, which a test expects to
// get back.
struct RunningWorld
{
    RunningWorld(bool muted, float volume) : output(SystemVolumeManager::OutputState{muted, volume})
    {
        // An empty file under the ringtone's file name is enough for "Phone" to be found in the
        // folder, as the fake players take the place of the real one.
        QFile f(QDir(dir.path()).filePath(Ringtones::fileNameFor(QStringLiteral("Phone"))));
        f.open(QIODevice::WriteOnly);
        Ringtones::setSearchFolder(dir.path());
        AlarmsController::setRingHandler([](const AlarmObject &a) { RunningAlarms::ring(a); });
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
    }
    ~RunningWorld()
    {
        // Stopping comes first, because it may still reach the windows and the output; the
        // deletions it leaves pending are served before the handlers go.
        RunningAlarms::stopAll();
        RunningAlarms::setWindowFactory({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AlarmsController::setRingHandler({});
        AlarmsController::setStopRingingHandler({});
        Ringtones::setSearchFolder(QString());
    }
    // Returns the alarm as the store handed it back, so that a test can compare its uuid with that
    // of a ringing.
    AlarmObject fire(const QString &name)
    {
        AlarmObject a = AlarmsFixture::alarm(name, 7, 0);
        a.soundName = QStringLiteral("Phone");
        a.volume = 50;
        a = alarms.add(a);
        AlarmsController::fireAnAlarm(a);
        return a;
    }
    bool muted() const { return output.shared.state->muted; }
    float volume() const { return output.shared.state->volume; }

    QTemporaryDir dir;
    AlarmsFixture alarms;
    // The players are built from the clock, so the clock has to be declared before them.
    RingClock clock;
    FakePlayers players{clock};
    FakeSpeech speech;
    FakeSoundOutput output;
};

// A pop-up that stays open when asked to close.
class RefusingPopup : public QWidget
{
public:
    RefusingPopup() : QWidget(nullptr, Qt::Popup) {}

protected:
    // An ignored close event makes QWidget::close() fail and leaves the pop-up visible, so closing
    // alone does not clear the screen of it.
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

// Qt Test runs the slots in the order of their declaration. The quit test has to stay the last
// one, since alarms no longer ring in this process after its shutDown().
class TestRunningAlarms : public QObject
{
    Q_OBJECT

private slots:
    void origins_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("origin");
        // The origin is measured from the bottom of the screen. On a width of 1920 the first x is
        // 1920 - 700 = 1220, and each further window goes 150 to the left and 30 up: index 2 gives
        // 1220 - 300 = 920 and 60 + 60 = 120.
        QTest::newRow("oldest") << 0 << QPoint(1220, 60);
        QTest::newRow("second") << 1 << QPoint(1070, 90);
        QTest::newRow("third") << 2 << QPoint(920, 120);
    }
    void origins()
    {
        QFETCH(int, index);
        QFETCH(QPoint, origin);
        QCOMPARE(RunningAlarms::originFor(index, 1920), origin);
    }

    // The windows of many alarms follow the cascade while it stays on the
    // screen, then start again from its first place a little to the right,
    // never outside the area that panels leave.
    void cascadePlaces_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("place");
        const QRect wide(0, 0, 1920, 1080);
        const QRect small(0, 0, 1024, 768);
        // Here y counts from the top: 1080 - 60 - 250, the height of the window, is 770.
        QTest::newRow("oldest") << wide << wide << 0 << QPoint(1220, 770);
        QTest::newRow("second") << wide << wide << 1 << QPoint(1070, 740);
        // Eight steps lead to x = 1220 - 1200 = 20 and y = 1080 - 300 - 250 = 530. A ninth step
        // would give x = -130, so index 9 starts again at 1220 + 25 = 1245.
        QTest::newRow("ninth, the last that fits") << wide << wide << 8 << QPoint(20, 530);
        QTest::newRow("tenth starts again") << wide << wide << 9 << QPoint(1245, 770);
        // The available area begins at 100, so x = 20 no longer fits and the cascade starts again
        // one window earlier.
        QTest::newRow("panel on the left") << wide << QRect(100, 0, 1820, 1080) << 8 << QPoint(1245, 770);
        // The first place would end at 770 + 250 = 1020, below the 1000 that the panel leaves, so
        // the oldest window gets the second place, which ends at 990.
        QTest::newRow("panel at the bottom") << wide << QRect(0, 0, 1920, 1000) << 0 << QPoint(1070, 740);
        // The places are x = 324, 174 and 24; the fourth would be -126, so it goes to 324 + 25 =
        // 349.
        QTest::newRow("small screen") << small << small << 3 << QPoint(349, 458);
        QTest::newRow("room for one") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << 1 << QPoint(125, 290);
        // The cascade is counted from the screen's own left edge: 1920 + 1220 = 3140.
        QTest::newRow("second screen") << QRect(1920, 0, 1920, 1080) << QRect(1920, 0, 1920, 1080) << 0
                                       << QPoint(3140, 770);
    }
    void cascadePlaces()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(int, index);
        QFETCH(QPoint, place);
        const QSize size(420, 250);
        QCOMPARE(RunningAlarms::placeFor(index, frame, available, size), QRect(place, size));
        // Far more windows than any of these screens has places for, so that repeated restarts are
        // covered as well.
        for (int i = 0; i < 200; ++i)
            QVERIFY2(available.contains(RunningAlarms::placeFor(i, frame, available, size)), qPrintable(QString::number(i)));
    }

    // The output is audible while anything sounds and the user's own
    // settings come back when the last sound ends, also during a snooze.
    void outputFollowsTheRinging_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<float>("volume");
        QTest::newRow("muted") << true << 0.5f;
        QTest::newRow("nearly silent") << false << 0.05f;
        QTest::newRow("muted and silent") << true << 0.0f;
    }
    void outputFollowsTheRinging()
    {
        QFETCH(bool, muted);
        QFETCH(float, volume);
        RunningWorld w(muted, volume);
        const AlarmObject first = w.fire(QStringLiteral("first"));
        const AlarmObject second = w.fire(QStringLiteral("second"));
        QCOMPARE(RunningAlarms::running().size(), 2);
        QVERIFY(!w.muted());
        QVERIFY(w.volume() >= RunningAlarms::minimumOutputVolume);

        // One alarm still sounds, so the output must stay audible; giving it back at the first end
        // would silence the second.
        RunningAlarms::running().first()->closeRingingWindow();
        QCOMPARE(RunningAlarms::running().size(), 1);
        QCOMPARE(RunningAlarms::running().first()->uuid(), second.uuid);
        QVERIFY(!w.muted());

        RingingAlarm *last = RunningAlarms::running().first();
        // The snoozed alarm stays in the list but makes no sound, and that already returns the
        // user's settings.
        last->snoozeAlarmAction();
        QCOMPARE(w.muted(), muted);
        QCOMPARE(w.volume(), volume);
        // Ten minutes in milliseconds, the length of the snooze; the alarm sounds again and the
        // output is raised a second time.
        w.clock.advance(600 * 1000);
        QVERIFY(last->isSounding());
        QVERIFY(!w.muted());
        QVERIFY(w.volume() >= RunningAlarms::minimumOutputVolume);

        // The first stop ends the sound and gives the output back; the second one empties the
        // running list.
        last->stopAlarmAction();
        QCOMPARE(w.muted(), muted);
        QCOMPARE(w.volume(), volume);
        last->stopAlarmAction();
        QVERIFY(RunningAlarms::running().isEmpty());
        // Its ringing is forgotten; the next morning stays armed.
        QVERIFY(!AlarmsController::ringingTimerFor(first.uuid));
        QVERIFY(AlarmsController::timerFor(first.uuid) && AlarmsController::timerFor(first.uuid)->isPending());
    }

    // A lone window keeps its place; windows come and go with their ringing
    // and are stacked when several ring.
    void windows()
    {
        RunningWorld w(false, 0.8f);
        // A QPointer turns null when its window is deleted, which tells a hidden window from one
        // that is gone.
        QList<QPointer<QWidget>> windows;
        RunningAlarms::setWindowFactory([&windows](RingingAlarm *ringing) {
            auto *window = new RingingAlarmWindow(ringing);
            windows << window;
            return window;
        });
        w.fire(QStringLiteral("first"));
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(windows[0]->geometry()));
        w.fire(QStringLiteral("second"));
        QVERIFY(windows[1]->isVisible());
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Places go by age, with the oldest ringing at index 0, and are worked out from the frame,
        // so the title bar counts too.
        for (int i : {0, 1})
            QCOMPARE(windows[i]->frameGeometry(), RunningAlarms::placeFor(i, screen->geometry(), screen->availableGeometry(),
                                                                        windows[i]->frameGeometry().size()));
        // Many more stay on the screen.
        for (int i = 2; i < 12; ++i)
            w.fire(QStringLiteral("more %1").arg(i));
        for (const QPointer<QWidget> &window : std::as_const(windows))
            QVERIFY2(screen->availableGeometry().contains(window->frameGeometry()), qPrintable(window->windowTitle()));

        RingingAlarm *first = RunningAlarms::running().first();
        // A snooze hides the window and keeps it, and the same window returns when the ten minutes
        // are over.
        first->snoozeAlarmAction();
        QVERIFY(!windows[0]->isVisible());
        w.clock.advance(600 * 1000);
        QVERIFY(windows[0]->isVisible());
        first->stopAlarmAction();
        first->stopAlarmAction();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!windows[0]);
        QVERIFY(windows[1]);
    }

    // A ringing window shows at once whatever pop-up is open: the pop-up
    // closes (one opened from another too, and one that will not close
    // goes out of sight), and the newest ringing window has the keyboard.
    void openPopupGivesWay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a menu") << QStringLiteral("menu");
        QTest::newRow("a list opened from a menu") << QStringLiteral("nested");
        QTest::newRow("a popover") << QStringLiteral("popover");
        QTest::newRow("a pop-up that refuses to close") << QStringLiteral("refusing");
    }
    void openPopupGivesWay()
    {
        QFETCH(QString, kind);
        RunningWorld w(false, 0.8f);
        QList<QPointer<QWidget>> windows;
        RunningAlarms::setWindowFactory([&windows](RingingAlarm *ringing) {
            auto *window = new RingingAlarmWindow(ringing);
            windows << window;
            return window;
        });
        QWidget owner;
        owner.resize(300, 200);
        tempelo_test::showActive(&owner);
        std::vector<std::unique_ptr<QWidget>> popups;
        // The inner one first: the outer one deletes it otherwise.
        const auto deleteInnerFirst = qScopeGuard([&popups] {
            while (!popups.empty())
                popups.pop_back();
        });
        if (kind == QLatin1String("popover"))
            popups.push_back(std::make_unique<Popover>(QStringLiteral("alarms"), &owner));
        else if (kind == QLatin1String("refusing"))
            popups.push_back(std::make_unique<RefusingPopup>());
        else
            popups.push_back(std::make_unique<QWidget>(&owner, Qt::Popup));
        // The list is a child of the menu, which would delete it too. The guard above therefore
        // empties the vector from its back.
        if (kind == QLatin1String("nested"))
            popups.push_back(std::make_unique<QWidget>(popups.front().get(), Qt::Popup));
        for (const auto &popup : popups) {
            popup->resize(100, 100);
            popup->show();
        }
        QCOMPARE(QApplication::activePopupWidget(), popups.back().get());

        // Nothing runs the event loop between firing and these checks, so the pop-ups must be gone
        // by the time the call returns. Only the keyboard focus is waited for, as the window
        // system grants it later.
        w.fire(QStringLiteral("first"));
        QVERIFY(windows[0]->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        for (const auto &popup : popups)
            QVERIFY(!popup->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), windows[0].data());
        // One more while the first rings, over a pop-up opened meanwhile.
        popups.front()->show();
        w.fire(QStringLiteral("second"));
        QVERIFY(windows[1]->isVisible());
        QVERIFY(!popups.front()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), windows[1].data());
        QVERIFY(windows[0]->isVisible());
    }

    // Alarms due together ring one a turn of the event loop, in order, the
    // second once the first is heard; one whose ringing is forgotten before
    // its turn never rings.
    void ringsTakeTurns()
    {
        RunningWorld w(false, 0.8f);
        // Replaces the handler set by RunningWorld, which rings at once, with the one that queues.
        AlarmsController::setRingHandler([](const AlarmObject &a) { RunningAlarms::ringSoon(a); });
        QList<AlarmObject> fired;
        for (const char *name : {"first", "second", "third", "fourth"})
            fired << w.fire(QString::fromLatin1(name));
        QVERIFY(RunningAlarms::running().isEmpty());
        QCOMPARE(RunningAlarms::waitingCount(), 4);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(RunningAlarms::running().size(), 1);
        QVERIFY(RunningAlarms::running().first()->isSounding());
        // Nothing is heard yet: the next waits for the first one's sound.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(RunningAlarms::running().size(), 1);
        w.clock.advance(100);
        QVERIFY(RunningAlarms::running().first()->isSoundHeard());
        // The fourth alarm is still waiting here. Of the three in the queue two remain, and
        // together with the one that rings they make the three expected below.
        AlarmsController::closeRunningAlarmWindow(fired[3].uuid);
        QCOMPARE(RunningAlarms::waitingCount(), 2);
        QTRY_COMPARE(RunningAlarms::running().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(RunningAlarms::running()[i]->uuid(), fired[i].uuid);
        QCOMPARE(RunningAlarms::waitingCount(), 0);
    }

    // The quit stops and deletes every ringing, its sound and its window at
    // once (no deleteLater that a quitting program never serves), gives the
    // output back, and nothing waiting or due later rings. Last: nothing
    // rings in this process after it.
    void quitReleasesEverythingAtOnce()
    {
        RunningWorld w(true, 0.5f);
        QList<QPointer<QWidget>> windows;
        RunningAlarms::setWindowFactory([&windows](RingingAlarm *ringing) {
            auto *window = new RingingAlarmWindow(ringing);
            windows << window;
            return window;
        });
        AlarmsController::setRingHandler([](const AlarmObject &a) { RunningAlarms::ringSoon(a); });
        w.fire(QStringLiteral("first"));
        w.fire(QStringLiteral("second"));
        // One turn rings the first alarm and leaves the second waiting, so the quit meets both a
        // running and a queued one.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(RunningAlarms::running().size(), 1);
        const QPointer<RingingAlarm> ringing = RunningAlarms::running().first();
        QVERIFY(!w.muted());

        // No events are processed before the checks that follow, so an object merely marked for
        // later deletion would still be there and fail them.
        RunningAlarms::shutDown();
        QVERIFY(!ringing);
        QCOMPARE(windows.size(), 1);
        QVERIFY(!windows[0]);
        QVERIFY(w.muted());
        QCOMPARE(w.volume(), 0.5f);
        // The third alarm tries the queue and the fourth rings directly: both ways must stay
        // closed, and the window count shows that the factory was not called again.
        w.fire(QStringLiteral("third"));
        RunningAlarms::ring(w.alarms.add(AlarmsFixture::alarm(QStringLiteral("fourth"), 7, 0)));
        QCoreApplication::sendPostedEvents();
        QVERIFY(RunningAlarms::running().isEmpty());
        QCOMPARE(RunningAlarms::waitingCount(), 0);
        QCOMPARE(windows.size(), 1);
    }
};

TEMPELO_TEST_MAIN(TestRunningAlarms)

} // namespace tst_RunningAlarms

#include "tst_RunningAlarms.moc"
