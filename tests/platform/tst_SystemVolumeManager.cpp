#include "FakeSoundOutput.h"
#include "TestMain.h"

#include "platform/SystemVolumeManager.h"

namespace tst_SystemVolumeManager {

using State = SystemVolumeManager::OutputState;

class TestSystemVolumeManager : public QObject
{
    Q_OBJECT

private slots:
    // An alarm makes the output audible: unmuted, at least the minimum; what
    // it changed comes back on restore, and an output that was fine is left
    // alone.
    void makeAudible_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<float>("volume");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("muted and quiet") << true << 0.05f << QStringList{"volume 0.2", "unmute"};
        QTest::newRow("muted, loud enough") << true << 0.5f << QStringList{"unmute"};
        QTest::newRow("quiet") << false << 0.05f << QStringList{"volume 0.2"};
        QTest::newRow("silent") << false << 0.0f << QStringList{"volume 0.2"};
        QTest::newRow("audible") << false << 0.2f << QStringList{};
    }
    void makeAudible()
    {
        QFETCH(bool, muted);
        QFETCH(float, volume);
        QFETCH(QStringList, writes);
        FakeSoundOutput output(State{muted, volume});
        const auto before = SystemVolumeManager::makeAudible(0.2f);
        QCOMPARE(output.shared.writes, writes);
        QVERIFY(!SystemVolumeManager::isMuted());
        QVERIFY(*SystemVolumeManager::volume() >= 0.2f);
        QCOMPARE(before.has_value(), !writes.isEmpty());
        if (before) {
            SystemVolumeManager::restore(*before);
            QCOMPARE(SystemVolumeManager::isMuted(), muted);
            QCOMPARE(*SystemVolumeManager::volume(), volume);
        }
    }

    // Without a sound server nothing is read and nothing breaks.
    void noServer()
    {
        FakeSoundOutput output(std::nullopt);
        QVERIFY(!SystemVolumeManager::isMuted());
        QVERIFY(!SystemVolumeManager::volume());
        QVERIFY(!SystemVolumeManager::makeAudible(0.2f));
        QVERIFY(output.shared.writes.isEmpty());
    }

    // A server that does not answer when the output is raised or given
    // back leaves the step undone, and the step is done once it answers:
    // raised from the state the user left, given back to that state, but
    // for what the user set themselves meanwhile.
    void holdingWaitsForTheServer_data()
    {
        QTest::addColumn<bool>("frozenAtRaise");
        QTest::addColumn<bool>("frozenAtGiveBack");
        QTest::addColumn<float>("userVolume"); // set while the alarm rings; 0: none
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<float>("volumeAfter");
        QTest::newRow("frozen at the raise") << true << false << 0.0f
                                             << QStringList{"volume 0.2", "unmute", "volume 0.05", "mute"} << 0.05f;
        QTest::newRow("frozen at the give-back") << false << true << 0.0f
                                                 << QStringList{"volume 0.2", "unmute", "volume 0.05", "mute"} << 0.05f;
        QTest::newRow("frozen at both") << true << true << 0.0f
                                        << QStringList{"volume 0.2", "unmute", "volume 0.05", "mute"} << 0.05f;
        QTest::newRow("the user's volume meanwhile stays") << false << true << 0.6f
                                                           << QStringList{"volume 0.2", "unmute", "mute"} << 0.6f;
    }
    void holdingWaitsForTheServer()
    {
        QFETCH(bool, frozenAtRaise);
        QFETCH(bool, frozenAtGiveBack);
        QFETCH(float, userVolume);
        QFETCH(QStringList, writes);
        QFETCH(float, volumeAfter);
        FakeSoundOutput output(State{true, 0.05f});
        SystemVolumeManager::Holding holding(0.2f);

        output.shared.answering = !frozenAtRaise;
        if (frozenAtRaise) {
            QVERIFY(!holding.settle(true));
            QVERIFY(!holding.settle(true));
            QVERIFY(output.shared.writes.isEmpty());
            output.shared.answering = true;
        }
        QVERIFY(holding.settle(true));
        QVERIFY(!output.shared.state->muted);
        QCOMPARE(output.shared.state->volume, 0.2f);
        QVERIFY(holding.owesGiveBack());
        // Raised once: asked again, it changes nothing.
        QVERIFY(holding.settle(true));
        QCOMPARE(output.shared.writes.size(), 2);

        if (userVolume > 0)
            output.shared.state->volume = userVolume;
        output.shared.answering = !frozenAtGiveBack;
        if (frozenAtGiveBack) {
            QVERIFY(!holding.settle(false));
            QVERIFY(!holding.settle(false));
            QVERIFY(holding.owesGiveBack());
            output.shared.answering = true;
        }
        QVERIFY(holding.settle(false));
        QVERIFY(!holding.owesGiveBack());
        QCOMPARE(output.shared.writes, writes);
        QVERIFY(output.shared.state->muted);
        QCOMPARE(output.shared.state->volume, volumeAfter);
        // Nothing more is owed.
        QVERIFY(holding.settle(false));
        QCOMPARE(output.shared.writes, writes);
    }

    void setters()
    {
        FakeSoundOutput output(State{false, 0.5f});
        SystemVolumeManager::changeSystemVolume();
        QCOMPARE(*SystemVolumeManager::volume(), 0.8f);
        SystemVolumeManager::changeSystemVolumeWithNewValue(0.2f);
        QCOMPARE(*SystemVolumeManager::volume(), 0.2f);
        SystemVolumeManager::setMuted(true);
        QVERIFY(SystemVolumeManager::isMuted());
    }
};

TEMPELO_TEST_MAIN(TestSystemVolumeManager)

} // namespace tst_SystemVolumeManager

#include "tst_SystemVolumeManager.moc"
