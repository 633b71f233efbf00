/*
 * Checks how desktop entry files are read and how facts about a window lead to the ID of an entry.
 * The entry files are written once, into a home and a system applications directory under a
 * temporary one, and the later tests only read them. One test compares the scanned list; another
 * runs rows of window facts against a fresh scan of the same two directories, so a changed entry
 * file can upset both. The last test needs no files, only an environment variable that it puts
 * back.
 */
#include "TestMain.h"

#include "platform/ActiveApplication.h"
#include "platform/DesktopEntries.h"

namespace tst_ActiveApplication {

namespace {

// False when the file cannot be opened or takes fewer bytes than given, so that the QVERIFY around
// the call ends the setup.
bool writeFile(const QString &path, const QByteArray &text)
{
    // QFile makes no directories, so the parents have to exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// The extra lines go last, still inside the one group, and must bring their own newline.
QByteArray entry(const QByteArray &name, const QByteArray &exec, const QByteArray &extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\n" + extra;
}

} // namespace

class TestActiveApplication : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_home, m_system;

private slots:
    void initTestCase()
    {
        m_home = m_dir.filePath(QStringLiteral("home/applications"));
        m_system = m_dir.filePath(QStringLiteral("system/applications"));
        // The program expected from this line is example-player: env, the assignment, the
        // directory and %U all have to go.
        QVERIFY(writeFile(m_system + "/org.example.Player.desktop",
                          entry("Player", "env LANG=C /usr/bin/example-player %U", "StartupWMClass=ExPlayer\n")));
        QVERIFY(writeFile(m_system + "/editor.desktop", entry("Editor", "\"/opt/edit or/bin/edit\" --new")));
        // One directory down: the ID expected for it joins the path with a dash,
        // kde-konsole.desktop.
        QVERIFY(writeFile(m_system + "/kde/konsole.desktop", entry("Konsole", "konsole")));
        QVERIFY(writeFile(m_system + "/hidden.desktop", entry("Hidden", "hidden", "Hidden=true\n")));
        QVERIFY(writeFile(m_system + "/settings.desktop", entry("Settings", "settings", "NoDisplay=true\n")));
        // A link and a file without a group: neither is among the IDs that scan() expects.
        QVERIFY(writeFile(m_system + "/link.desktop", "[Desktop Entry]\nType=Link\nName=Web\nURL=http://x\n"));
        QVERIFY(writeFile(m_system + "/broken.desktop", "not a desktop entry"));
        // The user's own copy of an ID wins over the system's.
        QVERIFY(writeFile(m_home + "/editor.desktop", entry("My Editor", "myedit")));
    }

    void scan()
    {
        const QList<DesktopEntries::Entry> entries = DesktopEntries::scan({m_home, m_system});
        QStringList ids;
        for (const DesktopEntries::Entry &e : entries)
            ids << e.id;
        // Eight files give five IDs: editor.desktop counts once, and link and broken drop out.
        // Hidden and NoDisplay entries stay in the list and are told apart by their flags. The
        // order is compared too, and the indexes below rely on it.
        QCOMPARE(ids, (QStringList{QStringLiteral("editor.desktop"), QStringLiteral("hidden.desktop"),
                                   QStringLiteral("kde-konsole.desktop"), QStringLiteral("org.example.Player.desktop"),
                                   QStringLiteral("settings.desktop")}));
        QCOMPARE(entries.at(0).name, QStringLiteral("My Editor"));
        QCOMPARE(entries.at(0).program, QStringLiteral("myedit"));
        QVERIFY(entries.at(1).hidden);
        QCOMPARE(entries.at(3).program, QStringLiteral("example-player"));
        QCOMPARE(entries.at(3).startupWMClass, QStringLiteral("ExPlayer"));
        QVERIFY(entries.at(4).noDisplay);
        // Quoted programs keep their blanks.
        const QList<DesktopEntries::Entry> system = DesktopEntries::scan({m_system});
        QCOMPARE(system.at(0).program, QStringLiteral("edit"));
    }

    void match_data()
    {
        QTest::addColumn<QString>("gtk");
        QTest::addColumn<QString>("kde");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("wmClass");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("id");
        const QString player = QStringLiteral("org.example.Player.desktop");
        QTest::newRow("GTK application ID") << "org.example.Player" << "" << "" << "" << "" << player;
        QTest::newRow("KDE desktop file") << "" << "kde-konsole" << "" << "" << "" << "kde-konsole.desktop";
        // No entry has this GTK ID, so the program decides: myedit is the Exec of the home copy of
        // editor.desktop.
        QTest::newRow("unknown GTK ID falls through") << "org.other.App" << "" << "" << "" << "myedit"
                                                      << "editor.desktop";
        QTest::newRow("StartupWMClass") << "" << "" << "explayer" << "ExPlayer" << "" << player;
        QTest::newRow("WM_CLASS as the ID") << "" << "" << "editor" << "Editor" << "" << "editor.desktop";
        QTest::newRow("program") << "" << "" << "" << "" << "example-player" << player;
        // No entry was written for xterm; an empty ID stands for no match.
        QTest::newRow("nothing known") << "" << "" << "xterm" << "XTerm" << "xterm" << "";
        QTest::newRow("nothing told") << "" << "" << "" << "" << "" << "";
    }
    void match()
    {
        QFETCH(QString, gtk);
        QFETCH(QString, kde);
        QFETCH(QString, instance);
        QFETCH(QString, wmClass);
        QFETCH(QString, program);
        QFETCH(QString, id);
        const ActiveApplication::WindowFacts facts{gtk, kde, instance, wmClass, program};
        QCOMPARE(ActiveApplication::match(facts, DesktopEntries::scan({m_home, m_system})), id);
    }

    // Wayland tells no client which window is active.
    void waylandTellsNothing()
    {
        // A null array means the variable was not set, an empty one that it was set to nothing;
        // the two are put back differently.
        const QByteArray before = qgetenv("WAYLAND_DISPLAY");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        ActiveApplication::WindowFacts facts;
        const bool found = ActiveApplication::activeWindowFacts(facts);
        // Put back before the check, because a failing QVERIFY returns at once and would leave the
        // variable changed.
        if (before.isNull())
            qunsetenv("WAYLAND_DISPLAY");
        else
            qputenv("WAYLAND_DISPLAY", before);
        QVERIFY(!found);
    }
};

TEMPELO_TEST_MAIN(TestActiveApplication)

} // namespace tst_ActiveApplication

#include "tst_ActiveApplication.moc"
