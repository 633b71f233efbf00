/*
 * Rings alarms with the real player while PULSE_SERVER names a socket without a listener, and
 * checks that each one still counts as sounding while its window reports the missing output. The
 * variable is set once, before the first ringing, and each row then takes the same path: ring, end
 * the speech if there is some, wait until the lack of output is noticed, stop twice.
 */
#include "TestMain.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/ringing/RunningAlarms.h"

#include <QLabel>

namespace tst_RingingWithoutSoundServer {

// The real player where no sound server answers. The alarm rings anyway,
// silently, its window saying why as soon as the engine found no server,
// and the program lives on.
class TestRingingWithoutSoundServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A socket nobody listens on, before anything reaches for sound.
        qputenv("PULSE_SERVER", QByteArray("unix:") + m_dir.filePath(QStringLiteral("no-server")).toUtf8());
        RunningAlarms::setWindowFactory([](RingingAlarm *ringing) { return new RingingAlarmWindow(ringing); });
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
    }
    void cleanupTestCase()
    {
        RunningAlarms::setWindowFactory({});
        AlarmsController::setStopRingingHandler({});
    }

    void ringsSilentlyAndSaysSo_data()
    {
        QTest::addColumn<int>("soundType");
        QTest::addColumn<QString>("soundName");
        QTest::newRow("ringtone") << 0 << Ringtones::fallbackName();
        QTest::newRow("sound of the user's own") << 0 << QStringLiteral("mine");
        QTest::newRow("voice") << 1 << Ringtones::fallbackName();
        QTest::newRow("voice, then sound") << 2 << Ringtones::fallbackName();
    }
    void ringsSilentlyAndSaysSo()
    {
        QFETCH(int, soundType);
        QFETCH(QString, soundName);
        const QString own = m_dir.filePath(QStringLiteral("mine.wav"));
        {
            // The inner block closes the file, so its bytes are written out before an alarm rings
            // with its path.
            QFile f(own);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, '\x10'));
        }
        AlarmsFixture alarms;
        FakeSpeech speech;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("quiet"), 7, 0);
        a.soundType = soundType;
        a.soundName = soundName;
        a.soundPath = own;
        a.voiceMessage = QStringLiteral("Wake up");
        a.volume = 60;
        a = alarms.add(a);

        RunningAlarms::ring(a);
        RingingAlarm *ringing = RunningAlarms::running().value(0);
        QVERIFY(ringing);
        // Types 1 and 2 speak the message first, exactly once. The test ends that speech by hand,
        // and the events processed next let whatever its end has queued run.
        if (soundType != 0) {
            QCOMPARE(speech.spoken.size(), 1);
            speech.live()->end(true);
            QCoreApplication::processEvents();
        }
        RingingAlarmWindow *window = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<RingingAlarmWindow *>(w); candidate && candidate->ringing() == ringing)
                window = candidate;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(ringing->isSounding());
        // The engine finds out about the server some time after the ringing began, hence the
        // polling. The ringing then still is sounding, though no sound is playing: the two states
        // differ exactly here.
        QTRY_VERIFY_WITH_TIMEOUT(ringing->soundOutputMissing(), 5000);
        QVERIFY(!ringing->isSoundPlaying());
        QVERIFY(window->outputNotice()->isVisible());
        QVERIFY(window->outputNotice()->text().contains(QLatin1String("No sound output")));
        // A player that crashes without a server does so within a moment of
        // play: a bounded watch.
        QTest::qWait(2000);
        QVERIFY(ringing->isSounding());
        // The first stop silences the ringing and the second takes it off the running list.
        ringing->stopAlarmAction();
        QVERIFY(!ringing->isSounding());
        ringing->stopAlarmAction();
        QVERIFY(RunningAlarms::running().isEmpty());
        // Deferred deletions otherwise wait for the event loop; serving them here keeps this row's
        // objects out of the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEMPELO_TEST_MAIN(TestRingingWithoutSoundServer)

} // namespace tst_RingingWithoutSoundServer

#include "tst_RingingWithoutSoundServer.moc"
