#include "TestMain.h"

#include "FileFixtures.h"
#include "SmallDisk.h"

#include "platform/FileWriter.h"
#include "platform/UserNotifications.h"

namespace tst_FileWriter {

namespace {

QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

} // namespace

// The one writer of the program's files: whatever stops a write (a full
// disk, a read-only one, a file already there, a cancel) leaves the old file
// byte for byte and nothing beside it, says why, and tells the user when
// asked to; once the way is clear the same write is made and the notice
// withdrawn.
class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UserNotifications::setSender({}); }

    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        const int replace = int(FileWriter::Mode::Replace);
        QTest::newRow("full disk") << "full" << replace << int(FileWriter::Failure::Full) << "the disk is full";
        QTest::newRow("read-only disk") << "read-only" << replace << int(FileWriter::Failure::ReadOnly)
                                        << "or its folder cannot be written";
        QTest::newRow("a file there already")
            << "there" << int(FileWriter::Mode::NewOnly) << int(FileWriter::Failure::Exists) << "is there already";
        QTest::newRow("cancelled") << "cancel" << replace << int(FileWriter::Failure::Cancelled) << "was stopped";
        // The rename would replace it all the same; the user said no.
        QTest::newRow("a file marked read-only") << "marked" << replace << int(FileWriter::Failure::ReadOnly)
                                                 << "is read-only";
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, mode);
        QFETCH(int, failure);
        QFETCH(QString, reason);
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/disk-") + QTest::currentDataTag();
        tempelo_test::SmallDisk disk(folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QStringList told;
        QStringList withdrawn;
        UserNotifications::setSender(
            [&told](const QString &, const QString &text) {
                told << text;
                return true;
            },
            [&withdrawn](const QString &, const QString &text) { withdrawn << text; });
        const QString path = folder + QStringLiteral("/sub/file.txt");
        const QByteArray old("the old contents\n");
        // Larger than what is left on the full disk, written in pieces.
        const QByteArray next(64 * 1024, 'n');
        QVERIFY(FileWriter::write(path, old));
        const QStringList before = filesIn(folder + QStringLiteral("/sub"));
        if (obstacle == QLatin1String("full"))
            QVERIFY(disk.fill());
        if (obstacle == QLatin1String("read-only"))
            QVERIFY(disk.setReadOnly(true));
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (obstacle == QLatin1String("marked"))
            QVERIFY(QFile::setPermissions(path, readOnly));

        const QString what = QStringLiteral("The test file");
        FileWriter writer(path, FileWriter::Mode(mode));
        for (qsizetype at = 0; at < next.size(); at += 4096)
            writer.write(next.mid(at, 4096));
        if (obstacle == QLatin1String("cancel"))
            writer.cancel();
        const FileWriter::Outcome outcome = writer.commit(what);
        QVERIFY(!outcome);
        QCOMPARE(int(outcome.failure), failure);
        QVERIFY2(outcome.reason.contains(reason), qPrintable(outcome.reason));
        QCOMPARE(tempelo_test::readFile(path), old);
        QCOMPARE(filesIn(folder + QStringLiteral("/sub")), before);
        if (obstacle == QLatin1String("marked"))
            QVERIFY(!QFileInfo(path).permissions().testFlag(QFileDevice::WriteOwner));
        // A file there, or a write given up, is nothing to tell.
        const bool tells = obstacle != QLatin1String("there") && obstacle != QLatin1String("cancel");
        QCOMPARE(told.size(), tells ? 1 : 0);
        if (tells) {
            QVERIFY2(told.first().startsWith(what) && told.first().contains(path) && told.first().contains(reason),
                     qPrintable(told.first()));
            QVERIFY(UserNotifications::isTold(FileWriter::noticeKey(path, what)));
        }

        disk.free();
        disk.setReadOnly(false);
        if (obstacle == QLatin1String("marked"))
            QVERIFY(QFile::setPermissions(path, readOnly | QFile::WriteOwner));
        if (obstacle == QLatin1String("there"))
            QVERIFY(QFile::remove(path));
        QVERIFY(FileWriter::write(path, next, what, FileWriter::Mode(mode)));
        QCOMPARE(tempelo_test::readFile(path), next);
        QCOMPARE(withdrawn, told);
        QVERIFY(!UserNotifications::isTold(FileWriter::noticeKey(path, what)));
    }

    // While a write runs, its bytes are in a hidden file beside the target
    // under the writer's own mark, which the start's clean-up knows and no
    // file of the user's carries; a name too long to take the mark beside
    // it is cut short there, and the write still made.
    void theWritersOwnFileBearsItsMark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a settings file") << QStringLiteral("defaults.json");
        QTest::newRow("a user's backup") << QStringLiteral("defaults.json.backup");
        QTest::newRow("as long as a name may be") << QString(246, u'n') + QStringLiteral(".png");
    }
    void theWritersOwnFileBearsItsMark()
    {
        QFETCH(QString, name);
        const QString folder = tempelo_test::homeDir() + QStringLiteral("/marked-") + QTest::currentDataTag();
        const QString target = QDir(folder).filePath(name);
        FileWriter writer(target);
        QVERIFY(writer.write("new"));
        const QStringList during = filesIn(folder);
        QCOMPARE(during.size(), 1);
        QVERIFY2(during.first().startsWith(u'.') && during.first().contains(QStringLiteral(".tempelo-"))
                     && FileWriter::isTemporaryName(during.first()),
                 qPrintable(during.first()));
        QVERIFY(!FileWriter::isTemporaryName(name));
        QVERIFY(writer.commit());
        QCOMPARE(filesIn(folder), QStringList{name});
        QCOMPARE(tempelo_test::readFile(target), QByteArray("new"));
    }
};

TEMPELO_TEST_MAIN(TestFileWriter)

} // namespace tst_FileWriter

#include "tst_FileWriter.moc"
