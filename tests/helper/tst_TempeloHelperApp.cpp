#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tst_TempeloHelperApp {

// Runs copies of the built login helper inside throw-away installation trees.
// Copies, not links: the helper finds its place through its own executable's
// resolved path, so a link would lead it back to the build tree.
class TestTempeloHelperApp : public QObject
{
    Q_OBJECT

public:
    enum class Program { None, Executable, NotExecutable, Folder };
    Q_ENUM(Program)

private:

    struct Run {
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QString errors;
    };

    static bool copyHelper(const QString &destination)
    {
        return QDir().mkpath(QFileInfo(destination).absolutePath())
            && QFile::copy(QStringLiteral(TEMPELO_HELPER_PROGRAM), destination)
            && QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A stand-in for the main program that notes each start and its argument count.
    static bool writeProgram(const QString &path, Program kind, const QString &marker)
    {
        if (kind == Program::None)
            return true;
        if (kind == Program::Folder)
            return QDir().mkpath(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("#!/bin/sh\necho \"started $#\" >> '" + marker.toUtf8() + "'\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (kind == Program::Executable)
            permissions |= QFile::ExeOwner;
        return QFile::setPermissions(path, permissions);
    }

    static Run runHelper(const QString &helper)
    {
        QProcess process;
        process.start(helper, {});
        Run run;
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitCode();
        run.status = process.exitStatus();
        run.errors = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    static QByteArray readMarker(const QString &marker)
    {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void startsOnlyItsOwnProgram_data()
    {
        QTest::addColumn<QString>("helper");
        QTest::addColumn<QString>("program");
        QTest::addColumn<Program>("kind");
        QTest::addColumn<bool>("started");
        const QString installedHelper = QStringLiteral("libexec/tempelo/TempeloHelperApp");
        const QString installedProgram = QStringLiteral("bin/Tempelo_PRO");
        QTest::newRow("installed") << installedHelper << installedProgram << Program::Executable << true;
        QTest::newRow("build tree, side by side")
            << "bin/TempeloHelperApp" << installedProgram << Program::Executable << true;
        QTest::newRow("program missing") << installedHelper << installedProgram << Program::None << false;
        QTest::newRow("program not executable")
            << installedHelper << installedProgram << Program::NotExecutable << false;
        QTest::newRow("a folder in its place") << installedHelper << installedProgram << Program::Folder << false;
        // Installed, only the program of the installation counts, not one
        // that happens to lie beside the helper.
        QTest::newRow("program beside an installed helper")
            << installedHelper << "libexec/tempelo/Tempelo_PRO" << Program::Executable << false;
    }
    void startsOnlyItsOwnProgram()
    {
        QFETCH(QString, helper);
        QFETCH(QString, program);
        QFETCH(Program, kind);
        QFETCH(bool, started);

        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // The helper sees its folder with links resolved.
        const QDir root(QFileInfo(temporary.path()).canonicalFilePath());
        const QString marker = root.filePath(QStringLiteral("started.txt"));
        QVERIFY(copyHelper(root.filePath(helper)));
        QVERIFY(writeProgram(root.filePath(program), kind, marker));

        const Run run = runHelper(root.filePath(helper));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);

        if (started) {
            // The program runs detached and may still be starting.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(readMarker(marker), QByteArray("started 0\n"), 1000);
            QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        } else {
            QTest::qWait(300);
            QVERIFY(!QFile::exists(marker));
            // The one place it looked, named once.
            const QString expected = root.filePath(QStringLiteral("bin/Tempelo_PRO"));
            QCOMPARE(run.errors.count(QStringLiteral("TempeloHelperApp:")), 1);
            QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
        }
    }
};

TEMPELO_TEST_MAIN(TestTempeloHelperApp)

} // namespace tst_TempeloHelperApp

#include "tst_TempeloHelperApp.moc"
