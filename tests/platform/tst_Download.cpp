/*
 * Runs Download against local files and a stub HTTP server, and checks what it hands back, when it
 * refuses and whether its helper process goes away. Most transfers pass through expect(), which
 * starts the download, waits for finished() and compares its two arguments, success and data. A
 * failed transfer must deliver no data at all, not the part that arrived. The other tests watch
 * the process itself through /proc, or look for the helper program in made-up folder layouts.
 */
#include "FileFixtures.h"
#include "StubHttpServer.h"
#include "TestMain.h"

#include "platform/Download.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace tst_Download {

using tempelo_test::StubHttpServer;

namespace {
// The size limit in bytes given to most downloads here; exactly this many are still accepted.
constexpr qint64 cap = 16;
}

// Downloads run in the tempelo-fetch process; what comes back is checked on
// both sides of it.
class TestDownload : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows of files(), which name their files after the row's tag so that none finds
    // another's.
    QTemporaryDir m_dir;

    // A failed check in here returns only from this function, not from the test that called it, so
    // call it as the last step.
    static void expect(Download &download, bool ok, const QByteArray &data)
    {
        // Connected before start() so that no signal is missed. wait() counts only signals that
        // arrive while it runs, so finished() has to come from the event loop and not from within
        // start().
        QSignalSpy finished(&download, &Download::finished);
        QVERIFY(download.start());
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished[0][0].toBool(), ok);
        QCOMPARE(finished[0][1].toByteArray(), data);
        // Leaves time for a second finished(), which must not come.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

private slots:
    void files_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("ok");
        QTest::newRow("small") << QByteArray("3") << true;
        // Empty but not null, so the file is written, and a file of no bytes counts as a success.
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("at the cap") << QByteArray(cap, 'x') << true;
        // One byte too many fails the whole download; the 16 that would fit are not handed over.
        QTest::newRow("over the cap") << QByteArray(cap + 1, 'x') << false;
        QTest::newRow("far over the cap") << QByteArray(4 << 20, 'x') << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void files()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
        // For the null content of "missing" nothing is written, so the path leads nowhere.
        if (!content.isNull())
            tempelo_test::writeFile(path, content);
        Download download(QUrl::fromLocalFile(path), cap);
        expect(download, ok, ok ? content : QByteArray());
    }

    void httpStatus_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("200") << StubHttpServer::response("200 OK", "4.1") << true;
        // The page is only 4 bytes, well under the cap, so the status alone must make this fail.
        QTest::newRow("404 with a page") << StubHttpServer::response("404 Not Found", "gone") << false;
        QTest::newRow("500") << StubHttpServer::response("500 Internal Server Error", "") << false;
        // The opposite case: a good status, but a body of 17 bytes.
        QTest::newRow("200 over the cap") << StubHttpServer::response("200 OK", QByteArray(cap + 1, '9')) << false;
    }
    void httpStatus()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        StubHttpServer server(reply);
        QVERIFY(server.listen());
        Download download(server.url(QStringLiteral("/help/horoluxpro/helpVersion.txt")), cap);
        expect(download, ok, ok ? QByteArray("4.1") : QByteArray());
    }

    // The address has no scheme. The refusal is told by the return value of start() alone, with no
    // finished() to follow.
    void invalidAddressStartsNothing()
    {
        Download download(QUrl(QStringLiteral("relative/path")), cap);
        QSignalSpy finished(&download, &Download::finished);
        QVERIFY(!download.start());
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
    }

    // A download dropped half way leaves no process behind and tells nothing.
    void destroyedWhileRunning()
    {
        StubHttpServer silent{QByteArray()};
        QVERIFY(silent.listen());
        auto *download = new Download(silent.url(QStringLiteral("/x")), cap);
        QSignalSpy finished(download, &Download::finished);
        QVERIFY(download->start());
        QTest::qWait(200);
        // Finds the helper through Qt's object tree, which relies on Download being the parent of
        // its QProcess.
        const QList<QProcess *> processes = download->findChildren<QProcess *>();
        QCOMPARE(processes.size(), 1);
        // Taken while the process runs, as the QProcess is gone after the delete.
        const qint64 pid = processes[0]->processId();
        QVERIFY(pid > 0);
        delete download;
        // Checked at once, without waiting: a killed process keeps its /proc entry until its
        // parent has reaped it, so the destructor must do both before it returns.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
        QCOMPARE(finished.count(), 0);
    }

    // A server that sends a byte now and then never trips the wait between
    // bytes; the transfer as a whole still ends at its deadline, in the
    // fetch program and in the download that runs it, and no process stays.
    void aSlowDripEndsAtTheDeadline()
    {
        // At a byte every 20 ms the 400 bytes of the body would take 8 s, twice the 4 s allowed
        // below, so a run that ends in time was cut off.
        StubHttpServer drip(StubHttpServer::response("200 OK", QByteArray(400, 'x')));
        drip.dripEvery(20);
        QVERIFY(drip.listen());
        const QUrl url = drip.url(QStringLiteral("/help/horoluxpro/help.zip"));

        QProcess fetch;
        QElapsedTimer clock;
        clock.start();
        // The fetch program is run directly first, to show that it keeps the deadline by itself.
        // The size limit of 100000 is far above the reply, so the deadline of 800 ms has to be
        // what ends the run.
        fetch.start(Download::fetchProgram(QCoreApplication::applicationDirPath()),
                    {QString::fromUtf8(url.toEncoded()), QStringLiteral("100000"), QStringLiteral("30000"),
                     QStringLiteral("800")});
        QVERIFY(fetch.waitForFinished(6000));
        // The program must end by itself; being killed or crashing would not count.
        QCOMPARE(fetch.exitStatus(), QProcess::NormalExit);
        QCOMPARE(fetch.exitCode(), 1); // failed, not refused as a wrong call (2)
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));

        // Now the same through Download, with the same limit and deadline.
        Download download(url, 100000);
        download.setDeadline(800);
        QSignalSpy finished(&download, &Download::finished);
        clock.restart();
        QVERIFY(download.start());
        // Long enough for the process to be running, and well before the deadline, so that its id
        // can be read.
        QTest::qWait(200);
        const QList<QProcess *> processes = download.findChildren<QProcess *>();
        QCOMPARE(processes.size(), 1);
        const qint64 pid = processes[0]->processId();
        QVERIFY(finished.wait(6000));
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(finished[0][0].toBool(), false);
        QCOMPARE(finished[0][1].toByteArray(), QByteArray());
        // Retried for a while, unlike after a delete: here the process may still be on its way out
        // when finished() arrives.
        QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    }

    // Paths are relative to a temporary root. The helper is looked for beside the clock program,
    // in ../libexec/tempelo and in ../bin; a copy in any other folder must not be found.
    void fetchProgramIsFoundByLayout_data()
    {
        QTest::addColumn<QString>("program"); // where the clock program lies
        QTest::addColumn<QString>("fetch");   // where tempelo-fetch lies; empty: nowhere
        QTest::addColumn<QString>("found");
        QTest::newRow("build tree") << "bin" << "bin/tempelo-fetch" << "bin/tempelo-fetch";
        QTest::newRow("installed") << "bin" << "libexec/tempelo/tempelo-fetch" << "libexec/tempelo/tempelo-fetch";
        QTest::newRow("test programs") << "tests" << "bin/tempelo-fetch" << "bin/tempelo-fetch";
        QTest::newRow("none") << "bin" << "" << "";
        QTest::newRow("elsewhere is not searched") << "bin" << "other/tempelo-fetch" << "";
    }
    void fetchProgramIsFoundByLayout()
    {
        QFETCH(QString, program);
        QFETCH(QString, fetch);
        QFETCH(QString, found);
        QTemporaryDir root;
        QDir().mkpath(root.filePath(program));
        if (!fetch.isEmpty()) {
            tempelo_test::writeFile(root.filePath(fetch), "#!/bin/sh\n");
            // Made executable, since a file without that permission is not accepted, as the next
            // test shows.
            QFile(root.filePath(fetch)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        QCOMPARE(Download::fetchProgram(root.filePath(program)),
                 found.isEmpty() ? QString() : QFileInfo(root.filePath(found)).absoluteFilePath());
    }

    // The file lies right beside the program, where it would be found if it were executable, so
    // the missing permission is the only reason for the empty result.
    void notExecutableIsNotAProgram()
    {
        QTemporaryDir root;
        tempelo_test::writeFile(root.filePath(QStringLiteral("tempelo-fetch")), "#!/bin/sh\n");
        QCOMPARE(Download::fetchProgram(root.path()), QString());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the output of moc is included at the
// end, where the full class is known.
TEMPELO_TEST_MAIN(TestDownload)

} // namespace tst_Download

#include "tst_Download.moc"
