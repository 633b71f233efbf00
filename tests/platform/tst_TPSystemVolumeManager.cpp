/*
 * Checks that an alarm can make the sound output audible and put it back afterwards, against a
 * fake output that stands in for the sound server. Each test creates the fake with a starting
 * state, or with none for a missing server, before it calls the static volume functions, then
 * looks at the writes the fake recorded and the state read back.
 */
#include "FakeSoundOutput.h"
#include "TestMain.h"

#include "platform/TPSystemVolumeManager.h"

namespace tst_TPSystemVolumeManager {

using State = TPSystemVolumeManager::OutputState;

class TestTPSystemVolumeManager : public QObject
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
        // The order is part of the check: the volume is set before the mute is lifted, so the
        // output comes back on at the new level.
        QTest::newRow("muted and quiet") << true << 0.05f << QStringList{"volume 0.2", "unmute"};
        // The minimum only raises: 0.5 is not brought down to 0.2.
        QTest::newRow("muted, loud enough") << true << 0.5f << QStringList{"unmute"};
        QTest::newRow("quiet") << false << 0.05f << QStringList{"volume 0.2"};
        QTest::newRow("silent") << false << 0.0f << QStringList{"volume 0.2"};
        // Exactly the minimum is enough, so nothing is written.
        QTest::newRow("audible") << false << 0.2f << QStringList{};
    }
    void makeAudible()
    {
        QFETCH(bool, muted);
        QFETCH(float, volume);
        QFETCH(QStringList, writes);
        FakeSoundOutput output(State{muted, volume});
        const auto before = TPSystemVolumeManager::makeAudible(0.2f);
        QCOMPARE(output.shared.writes, writes);
        QVERIFY(!TPSystemVolumeManager::isMuted());
        QVERIFY(*TPSystemVolumeManager::volume() >= 0.2f);
        // A state to restore is returned only if something was changed; restoring it must bring
        // back both mute and volume.
        QCOMPARE(before.has_value(), !writes.isEmpty());
        if (before) {
            TPSystemVolumeManager::restore(*before);
            QCOMPARE(TPSystemVolumeManager::isMuted(), muted);
            QCOMPARE(*TPSystemVolumeManager::volume(), volume);
        }
    }

    // Without a sound server nothing is read and nothing breaks.
    void noServer()
    {
        FakeSoundOutput output(std::nullopt);
        QVERIFY(!TPSystemVolumeManager::isMuted());
        QVERIFY(!TPSystemVolumeManager::volume());
        QVERIFY(!TPSystemVolumeManager::makeAudible(0.2f));
        QVERIFY(output.shared.writes.isEmpty());
    }

    void setters()
    {
        // The starting 0.5 differs from both volumes expected below, so neither check can pass
        // without a change.
        FakeSoundOutput output(State{false, 0.5f});
        TPSystemVolumeManager::changeSystemVolume();
        QCOMPARE(*TPSystemVolumeManager::volume(), 0.8f);
        TPSystemVolumeManager::changeSystemVolumeWithNewValue(0.2f);
        QCOMPARE(*TPSystemVolumeManager::volume(), 0.2f);
        TPSystemVolumeManager::setMuted(true);
        QVERIFY(TPSystemVolumeManager::isMuted());
    }
};

TEMPELO_TEST_MAIN(TestTPSystemVolumeManager)

} // namespace tst_TPSystemVolumeManager

#include "tst_TPSystemVolumeManager.moc"
