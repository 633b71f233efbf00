#include "TestMain.h"

#include "../AlarmsFixture.h"
#include "PulseNullSink.h"
#include "StubHttpServer.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/sounds/CustomSoundImport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <memory>
#include <optional>

namespace tst_RingingThroughSoundTrouble {

// A ringing's own timers, but for the snooze: its ten minutes pass in four
// seconds, long enough for the stream, closed a second after the last sound,
// to be seen gone by a busy machine before they come back.
class ShortSnoozeTimer final : public RingingAlarm::Timer
{
public:
    static constexpr int snoozeMs = 4000;

    void start(int msec, bool repeating, std::function<void()> action) override
    {
        m_timer.disconnect();
        m_timer.setSingleShot(!repeating);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(action));
        m_timer.start(msec == RingingAlarm::snoozeSeconds * 1000 ? snoozeMs : msec);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// Ringing alarms with their windows, through the real player into a sound
// server of the test's own: sounds that stop and start again, and a server
// that dies under them and comes back.
class TestRingingThroughSoundTrouble : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseNullSink> m_server;
    QTemporaryDir m_dir;

    static RingingAlarmWindow *windowOf(const RingingAlarm *ringing)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<RingingAlarmWindow *>(w); window && window->ringing() == ringing)
                return window;
        return nullptr;
    }

    // Whether the sink plays anything within `ms` from now.
    bool heardWithin(int ms)
    {
        m_server->startRecording();
        const bool heard = QTest::qWaitFor(
            [&] { return PulseNullSink::soundingWindows(m_server->recorded()).contains(true); }, ms);
        m_server->stopRecording();
        return heard;
    }

private slots:
    void initTestCase()
    {
        if (!PulseNullSink::available())
            QSKIP("pulseaudio is not installed (scripts/setup.sh installs it)");
        m_server = std::make_unique<PulseNullSink>();
        QVERIFY(m_server->ready());
        RunningAlarms::setWindowFactory([](RingingAlarm *ringing) { return new RingingAlarmWindow(ringing); });
        AlarmsController::setStopRingingHandler([](const QString &uuid) { RunningAlarms::stopRinging(uuid); });
        RingingAlarm::setTimerFactory([] { return std::make_unique<ShortSnoozeTimer>(); });
    }
    void cleanupTestCase()
    {
        RingingAlarm::setTimerFactory({});
        RunningAlarms::setWindowFactory({});
        AlarmsController::setStopRingingHandler({});
        m_server.reset();
    }
    void cleanup()
    {
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 0, 10000);
    }

    // Two alarms with sounds of their own, snoozed together, come back
    // ringing both, time after time: each play of a sound as good as its
    // first.
    void snoozedSoundsComeBack()
    {
        AlarmsFixture alarms;
        for (int i = 0; i < 2; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("own-%1.wav").arg(i));
            QVERIFY(PulseNullSink::writeTone(path, 1.0 + 0.3 * i));
            AlarmObject a = AlarmsFixture::alarm(QStringLiteral("own %1").arg(i), 7, i);
            a.soundName = QFileInfo(path).completeBaseName();
            a.soundPath = path;
            a.volume = 60;
            RunningAlarms::ring(alarms.add(a));
        }
        const QList<RingingAlarm *> ringing = RunningAlarms::running();
        QCOMPARE(ringing.size(), 2);
        const auto bothPlay = [&] {
            // Both sounds are voices of the program's one stream.
            return ringing[0]->isSoundPlaying() && ringing[1]->isSoundPlaying() && m_server->sinkInputCount() == 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(bothPlay(), 10000);
        for (int round = 0; round < 2; ++round) {
            for (RingingAlarm *r : ringing)
                r->snoozeAlarmAction();
            QVERIFY(ringing[0]->isSnoozed() && ringing[1]->isSnoozed());
            QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 0, 5000);
            QTRY_VERIFY_WITH_TIMEOUT(ringing[0]->isSounding() && ringing[1]->isSounding(),
                                     ShortSnoozeTimer::snoozeMs + 5000);
            QTRY_VERIFY_WITH_TIMEOUT(bothPlay(), 10000);
        }
        QVERIFY(heardWithin(5000));
    }

    // A sound of the user's that cannot be played rings the "Alarm Clock"
    // ringtone in its place, heard through the real decoder, and the window
    // says which sound it was and why, in the words the import uses for such
    // a file. A file cut in half still holds sound: what is left of it rings,
    // and nothing is said. A stream's playlist under a sound's name is never
    // followed: the web server it names hears nothing.
    void unplayableSoundIsNamedInTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");   // empty: the user's sound rings
        const QString notASound = QStringLiteral("this file is not a sound that can be played");
        QTest::newRow("text renamed .mp3") << "text" << notASound;
        QTest::newRow("empty file") << "empty" << notASound;
        QTest::newRow("folder") << "folder" << notASound;
        QTest::newRow("/dev/zero") << "zero" << notASound;
        QTest::newRow("web stream renamed .mp3")
            << "stream" << QStringLiteral("this file names other files or web addresses, which are not played");
        QTest::newRow("cut to its header") << "header" << notASound;
        QTest::newRow("deleted since") << "deleted" << QStringLiteral("this file is no longer there");
        QTest::newRow("cut in half") << "half" << QString();
    }
    void unplayableSoundIsNamedInTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString ringtone = Ringtones::fileFor(Ringtones::fallbackName());
        if (ringtone.isEmpty())
            QSKIP("the sound theme is not installed (scripts/setup.sh installs it)");
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("Birds.mp3"));
        QFile file(path);
        std::optional<tempelo_test::StubHttpServer> server;
        if (kind == QLatin1String("stream")) {
            QFile sound(QStringLiteral(TEMPELO_TEST_DATA "/sound/steps.mp3"));
            QFile stream(QStringLiteral(TEMPELO_TEST_DATA "/sound/refers/stream.m3u8"));
            QVERIFY(sound.open(QIODevice::ReadOnly) && stream.open(QIODevice::ReadOnly));
            server.emplace(tempelo_test::StubHttpServer::response("200 OK", sound.readAll()));
            QVERIFY(server->listen());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stream.readAll().replace("@SERVER@", server->url(QString()).toString().toUtf8()));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("Not a sound at all, only words.\n").repeated(200));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Birds.mp3")));
        } else if (kind == QLatin1String("zero")) {
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("half") || kind == QLatin1String("header")) {
            QFile whole(QStringLiteral(TEMPELO_TEST_DATA "/sound/steps.mp3"));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The first frame's header, and none of its sound.
            file.write(kind == QLatin1String("half") ? bytes.left(bytes.size() / 2) : bytes.left(4));
        } else {
            QVERIFY(PulseNullSink::writeTone(path, 1.0));
            QVERIFY(QFile::remove(path));
        }
        file.close();
        // The import says the same of such a file.
        if (kind != QLatin1String("deleted") && !reason.isEmpty())
            QVERIFY(CustomSoundImport::messageFor(kind == QLatin1String("stream")
                                                      ? CustomSoundImport::Outcome::NamesOtherFiles
                                                      : CustomSoundImport::Outcome::NotASound)
                        .startsWith(reason.at(0).toUpper() + reason.mid(1)));

        AlarmsFixture alarms;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("unplayable"), 7, 0);
        a.soundName = QStringLiteral("Birds");
        a.soundPath = path;
        a.volume = 60;
        RunningAlarms::ring(alarms.add(a));
        RingingAlarm *ringing = RunningAlarms::running().value(0);
        QVERIFY(ringing);
        RingingAlarmWindow *window = windowOf(ringing);
        QVERIFY(window);
        QLabel *notice = window->soundNotice();
        if (reason.isEmpty()) {
            // Heard past where the file was cut, and again from its start.
            QTRY_VERIFY_WITH_TIMEOUT(ringing->isSoundHeard() && ringing->soundFile() == path, 10000);
            QVERIFY(heardWithin(5000));
            QVERIFY(!QTest::qWaitFor([&] { return ringing->soundFile() != path; }, 7000));
            QVERIFY(ringing->isSoundPlaying());
            QVERIFY(notice->isHidden());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(ringing->soundFile(), ringtone, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ringing->isSoundPlaying(), 10000);
        QVERIFY(heardWithin(5000));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("\u201cBirds\u201d could not be played: %1. The \u201cAlarm Clock\u201d "
                                                "ringtone rings instead.")
                                     .arg(reason));
        // All of it shows.
        QVERIFY(notice->heightForWidth(notice->width()) <= notice->height());
        QCOMPARE(ringing->soundFile(), ringtone);
        if (server)
            QVERIFY(!server->contactedWithin(300));
    }

    // The sound server dies while an alarm rings: it rings on silently, its
    // window says so, and it is heard again within seconds of a server
    // answering, for a short sound and for a song longer than five minutes,
    // whether the server comes back at once or later.
    void lostServerComesBack_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("downMs");
        QTest::addColumn<bool>("heardAgain");
        QTest::newRow("short sound, server back at once") << 2.0 << 0 << true;
        QTest::newRow("short sound, server back later") << 2.0 << 5000 << true;
        QTest::newRow("song, server back at once") << 330.0 << 0 << true;
        QTest::newRow("song, server back later") << 330.0 << 5000 << true;
    }
    void lostServerComesBack()
    {
        QFETCH(double, seconds);
        QFETCH(int, downMs);
        QFETCH(bool, heardAgain);
        const QString path = m_dir.filePath(QStringLiteral("tone-%1.wav").arg(seconds));
        QVERIFY(PulseNullSink::writeTone(path, seconds));
        AlarmsFixture alarms;
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("lost"), 7, 0);
        a.soundName = QFileInfo(path).completeBaseName();
        a.soundPath = path;
        a.volume = 60;
        RunningAlarms::ring(alarms.add(a));
        RingingAlarm *ringing = RunningAlarms::running().value(0);
        QVERIFY(ringing);
        RingingAlarmWindow *window = windowOf(ringing);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(ringing->isSoundPlaying() && m_server->sinkInputCount() == 1, 15000);
        QVERIFY(heardWithin(5000));
        QVERIFY(!window->outputNotice()->isVisible());

        m_server->kill();
        QTRY_VERIFY_WITH_TIMEOUT(ringing->soundOutputMissing(), 15000);
        QVERIFY(window->outputNotice()->isVisible());
        QVERIFY(ringing->isSounding());
        QVERIFY(!ringing->isSoundPlaying());
        // What crashed did so within a few seconds: a bounded watch that the
        // ringing goes on silently meanwhile, looking for a server.
        QVERIFY(!QTest::qWaitFor([&] { return !ringing->isSounding() || !ringing->soundOutputMissing(); }, downMs));
        QVERIFY(m_server->restart());
        if (!heardAgain) {
            QVERIFY(!QTest::qWaitFor([&] { return !ringing->isSounding(); }, 8000));
            QCOMPARE(window->outputNotice()->isVisible(), ringing->soundOutputMissing());
            return;
        }
        QElapsedTimer back;
        back.start();
        QTRY_VERIFY_WITH_TIMEOUT(!ringing->soundOutputMissing() && ringing->isSoundPlaying(), 5000);
        QVERIFY(!window->outputNotice()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->sinkInputCount(), 1, 5000);
        QVERIFY(heardWithin(int(std::max<qint64>(5000 - back.elapsed(), 1000))));
        qInfo() << "heard again" << back.elapsed() << "ms after the server came back";
        QVERIFY(ringing->isSounding());
    }
};

TEMPELO_TEST_MAIN(TestRingingThroughSoundTrouble)

} // namespace tst_RingingThroughSoundTrouble

#include "tst_RingingThroughSoundTrouble.moc"
