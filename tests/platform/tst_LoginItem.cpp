/*
 * Switches the login entry on and off and looks at the resulting .desktop files, then checks the
 * helper's path and the Exec line on their own. The tests that touch entries share one temporary
 * configuration folder, so what one leaves there the next one finds, and their order and clean-up
 * matter. The switch is judged from both sides: by what LoginItem answers and by which files
 * exist.
 */
#include "TestMain.h"

#include "platform/LoginItem.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace tst_LoginItem {

class TestLoginItem : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;

private slots:
    // Runs before each test and each data row, but the folder stays the same throughout: files in
    // it carry over. The variable has to be set before LoginItem works out a path, or the entries
    // would land in the configuration of whoever runs the tests.
    void init()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }

    void entryAppearsAndDisappears()
    {
        const QString id = LoginItem::helperIdentifier();
        QCOMPARE(id, QStringLiteral("com.quenford.HoroluxHelperApp"));
        const QString path = LoginItem::autostartEntryPath(id);
        QCOMPARE(path, m_config.path() + QStringLiteral("/autostart/") + id + QStringLiteral(".desktop"));

        QVERIFY(LoginItem::setEnabled(id, true));
        QVERIFY(LoginItem::isEnabled(id));
        // Opened after the entry is written, so it reads the finished file; it is only read from,
        // so it has nothing to write back once the entry is removed.
        QSettings entry(path, QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        QCOMPARE(entry.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
        QVERIFY(entry.value(QStringLiteral("Exec")).toString().contains(QStringLiteral("/TempeloHelperApp")));

        // Written twice, removed twice: both answer success.
        QVERIFY(LoginItem::setEnabled(id, true));
        QVERIFY(LoginItem::setEnabled(id, false));
        QVERIFY(!QFile::exists(path));
        QVERIFY(LoginItem::setEnabled(id, false));
    }

    // An entry written by a build that named it after the helper's earlier
    // identifier still counts, and the switch takes it away either way.
    void entryOfAnEarlierBuild_data()
    {
        QTest::addColumn<bool>("switchedOn");
        // This row comes first because it leaves no entry behind. The other leaves one at the
        // current path, and with that present isEnabled would hold below even if the earlier file
        // were ignored.
        QTest::newRow("switched off") << false;
        QTest::newRow("switched on") << true;
    }
    void entryOfAnEarlierBuild()
    {
        QFETCH(bool, switchedOn);
        const QString id = LoginItem::helperIdentifier();
        const QString earlier = m_config.path() + QStringLiteral("/autostart/com.quenford.TempeloHelperApp.desktop");
        QVERIFY(QDir().mkpath(m_config.path() + QStringLiteral("/autostart")));
        QFile entry(earlier);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        // The content is what the program itself would write; usersEntryAtAnEarlierPathStays puts
        // other content at the same path and expects the opposite answer, so the path alone does
        // not decide.
        entry.write(LoginItem::desktopEntry(LoginItem::helperProgramPath()));
        // Closing flushes the text to disk, where isEnabled has to find it.
        entry.close();
        QCOMPARE(LoginItem::earlierIdentifiers(id), QStringList{QStringLiteral("com.quenford.TempeloHelperApp")});
        QVERIFY(LoginItem::isEnabled(id));

        QVERIFY(LoginItem::setEnabled(id, switchedOn));
        // Switching on moves the entry to the current path, switching off leaves neither file; in
        // both cases the earlier one goes, so the helper cannot be started twice.
        QVERIFY(!QFile::exists(earlier));
        QCOMPARE(QFile::exists(LoginItem::autostartEntryPath(id)), switchedOn);
        QCOMPARE(LoginItem::isEnabled(id), switchedOn);
    }

    // An entry of the user's at an earlier identifier's path that starts
    // something else is none of the program's: it stays, either way the
    // switch turns.
    void usersEntryAtAnEarlierPathStays_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::newRow("switched on") << true;
        QTest::newRow("switched off") << false;
    }
    void usersEntryAtAnEarlierPathStays()
    {
        QFETCH(bool, switchedOn);
        const QString id = LoginItem::helperIdentifier();
        const QString earlier = m_config.path() + QStringLiteral("/autostart/com.quenford.TempeloHelperApp.desktop");
        QVERIFY(QDir().mkpath(m_config.path() + QStringLiteral("/autostart")));
        const QByteArray usersOwn = "[Desktop Entry]\nType=Application\nName=Notes\nExec=xterm -e notes\n";
        QFile entry(earlier);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(usersOwn);
        entry.close();
        // The last row of entryOfAnEarlierBuild leaves an entry here, which would make isEnabled
        // true for a reason other than the user's file.
        QFile::remove(LoginItem::autostartEntryPath(id));
        QVERIFY(!LoginItem::isOwnEntry(earlier));
        QVERIFY(!LoginItem::isEnabled(id));

        QVERIFY(LoginItem::setEnabled(id, switchedOn));
        QCOMPARE(LoginItem::isEnabled(id), switchedOn);
        // Compared byte for byte, so an entry that was rewritten in place would fail as well as
        // one that was removed.
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), usersOwn);
        QFile::remove(earlier);
        // Leaves the folder without entries for the next row.
        QVERIFY(LoginItem::setEnabled(id, false));
    }

    void unwritableFolderFails()
    {
        // A file where the autostart folder should be.
        QDir(m_config.path() + QStringLiteral("/autostart")).removeRecursively();
        // A plain file in the folder's place stops the folder from being made whatever the user's
        // rights, where permission bits would not hold back root. It stays there afterwards, so a
        // test that writes entries has to come before this one.
        QFile blocker(m_config.path() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!LoginItem::setEnabled(LoginItem::helperIdentifier(), true));
        QVERIFY(!LoginItem::isEnabled(LoginItem::helperIdentifier()));
    }

    // Installed, the entry runs the helper of the installation; a build
    // tree keeps the helper beside the program.
    void helperOfTheLayout_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("helperInstalled");
        QTest::addColumn<QString>("helper");
        QTest::newRow("installed") << "prefix/bin" << true << "prefix/libexec/tempelo/TempeloHelperApp";
        QTest::newRow("build tree") << "build/bin" << false << "build/bin/TempeloHelperApp";
        // The installed helper exists in this row too, yet the path beside the program is
        // expected: the folder must be called bin for libexec to be considered.
        QTest::newRow("not a bin folder") << "prefix/other" << true << "prefix/other/TempeloHelperApp";
    }
    void helperOfTheLayout()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, helperInstalled);
        QFETCH(QString, helper);
        // A new tree for each row, so a helper installed for one is not found by the next.
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QDir root(tree.path());
        QVERIFY(root.mkpath(programFolder));
        if (helperInstalled) {
            QVERIFY(root.mkpath(QStringLiteral("prefix/libexec/tempelo")));
            // Opening for writing creates an empty file without execute permission, so being there
            // is enough to be chosen. In the build tree row no helper is made at all: the path
            // beside the program is returned without one.
            QFile installed(root.filePath(QStringLiteral("prefix/libexec/tempelo/TempeloHelperApp")));
            QVERIFY(installed.open(QIODevice::WriteOnly));
        }
        QCOMPARE(LoginItem::helperProgramPath(root.filePath(programFolder)), root.filePath(helper));
    }

    // Exec is quoted so a helper in any folder runs as one argument.
    void execQuotesThePath_data()
    {
        QTest::addColumn<QString>("path");
        // Traced for the reserved row: $ is quoted as \$ and then written \\$, while a single
        // backslash becomes two and then four. The C++ literal doubles them once more. A percent
        // sign is written twice, since a single one starts a field code in Exec.
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/tempelo/TempeloHelperApp" << "Exec=\"/opt/tempelo/TempeloHelperApp\"";
        QTest::newRow("space") << "/home/a b/TempeloHelperApp" << "Exec=\"/home/a b/TempeloHelperApp\"";
        // Each reserved character gets a backslash, and every backslash is doubled.
        QTest::newRow("reserved") << "/x/$a\"b`c\\d%e/H" << "Exec=\"/x/\\\\$a\\\\\"b\\\\`c\\\\\\\\d%%e/H\"";
    }
    void execQuotesThePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        const QStringList lines = QString::fromUtf8(LoginItem::desktopEntry(path)).split(QLatin1Char('\n'));
        // The list is searched for a whole line, so an argument added after the quoted path would
        // fail too.
        QVERIFY2(lines.contains(exec), qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    }
};

TEMPELO_TEST_MAIN(TestLoginItem)

} // namespace tst_LoginItem

#include "tst_LoginItem.moc"
