#include "TestMain.h"

#include "storage/HelpArchiveInstall.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace tst_HelpArchiveInstall {

class TestHelpArchiveInstall : public QObject
{
    Q_OBJECT

private slots:
    // The unpack ran on the GUI thread: it runs on a thread of its own, and
    // its answer comes back on the owner's thread.
    void runsOffTheCallingThread_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed") << true;
        QTest::newRow("refused") << false;
    }
    void runsOffTheCallingThread()
    {
        QFETCH(bool, installed);
        std::atomic<QThread *> ranOn{nullptr};
        HelpArchiveInstall install([&](const std::atomic_bool &) {
            ranOn = QThread::currentThread();
            return installed;
        });
        QThread *answeredOn = nullptr;
        connect(&install, &HelpArchiveInstall::finished, this, [&] { answeredOn = QThread::currentThread(); });
        QSignalSpy finished(&install, &HelpArchiveInstall::finished);
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), installed);
        QVERIFY(ranOn.load() != nullptr);
        QVERIFY(ranOn.load() != QThread::currentThread());
        QCOMPARE(answeredOn, QThread::currentThread());
    }

    // Destroyed mid-way (the program quits), the unpack is told to stop and
    // is waited for; no answer comes.
    void destroyingCancelsAndWaits()
    {
        std::atomic_bool started{false};
        std::atomic_bool sawCancel{false};
        std::atomic_bool ended{false};
        auto install = std::make_unique<HelpArchiveInstall>([&](const std::atomic_bool &cancel) {
            started = true;
            QElapsedTimer timer;
            timer.start();
            while (!cancel && timer.elapsed() < 5000)
                QThread::msleep(5);
            sawCancel = bool(cancel);
            ended = true;
            return true;
        });
        QSignalSpy finished(install.get(), &HelpArchiveInstall::finished);
        QTRY_VERIFY(started);
        QVERIFY(install->isRunning());
        install.reset();
        QVERIFY(ended);
        QVERIFY(sawCancel);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }
};

TEMPELO_TEST_MAIN(TestHelpArchiveInstall)

} // namespace tst_HelpArchiveInstall

#include "tst_HelpArchiveInstall.moc"
