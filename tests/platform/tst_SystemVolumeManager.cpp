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
