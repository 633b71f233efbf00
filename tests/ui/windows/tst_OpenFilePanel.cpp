/*
 * Each row of a data-driven test lays out a home folder, opens the panel while the working folder
 * is an unrelated temporary one, and compares the folder the dialog shows with the expected one.
 * Rows share that home on disk, so init() clears it before each. Rejecting the dialog ends the row
 * and must hand the callback an empty path.
 */
#include "TestMain.h"

#include "ui/windows/OpenFilePanel.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tst_OpenFilePanel {

// Where the open panel starts: in the user's folder for the kind of file
// asked for, never in the program's working folder.
class TestOpenFilePanel : public QObject
{
    Q_OBJECT

    static QString home() { return tempelo_test::homeDir(); }
    static QString userDirs() { return home() + QStringLiteral("/config/user-dirs.dirs"); }

private slots:
    void init()
    {
        // A folder that a new row makes has to be listed here too: a Pictures left by the first
        // row would still be there for "no pictures folder", which expects home itself.
        for (const char *folder : {"Pictures", "Music", "Bilder"})
            QDir(home() + QLatin1Char('/') + QLatin1String(folder)).removeRecursively();
        QFile::remove(userDirs());
    }

    void startsInTheUsersFolderOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("folder");   // made under home; empty: none
        QTest::addColumn<QString>("userDirs"); // the desktop's folder names; empty: none
        QTest::addColumn<QString>("expected"); // under home; empty: home itself
        const int pictures = QStandardPaths::PicturesLocation;
        QTest::newRow("pictures") << pictures << "Pictures" << "" << "Pictures";
        QTest::newRow("pictures under the desktop's own name")
            << pictures << "Bilder" << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n" << "Bilder";
        QTest::newRow("no pictures folder") << pictures << "" << "" << "";
        QTest::newRow("sounds") << int(QStandardPaths::MusicLocation) << "Music" << "" << "Music";
    }
    void startsInTheUsersFolderOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, folder);
        QFETCH(QString, userDirs);
        QFETCH(QString, expected);
        if (!folder.isEmpty())
            QVERIFY(QDir(home()).mkpath(folder));
        if (!userDirs.isEmpty()) {
            // The class name is needed because the fetched userDirs hides the function of that
            // name.
            QVERIFY(QDir().mkpath(QFileInfo(TestOpenFilePanel::userDirs()).absolutePath()));
            // The file closes at the end of this block, so its text is on disk before the panel
            // opens.
            QFile file(TestOpenFilePanel::userDirs());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userDirs.toUtf8());
        }
        // The working folder is somewhere else altogether.
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // A starting text that is not empty tells a callback never called from one given an empty
        // path.
        QString answer = QStringLiteral("not answered");
        QFileDialog *dialog =
            OpenFilePanel::open(nullptr, QStringLiteral("Choose"), QString(), QStandardPaths::StandardLocation(kind),
                                [&answer](const QString &path) { answer = path; });
        QDir::setCurrent(before);
        // Canonical paths keep a symbolic link in the home's path from failing the comparison.
        QCOMPARE(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                 QFileInfo(expected.isEmpty() ? home() : home() + QLatin1Char('/') + expected).canonicalFilePath());
        dialog->reject();
        // No event loop runs in between, so the answer must come within reject().
        QCOMPARE(answer, QString());
    }
};

TEMPELO_TEST_MAIN(TestOpenFilePanel)

} // namespace tst_OpenFilePanel

#include "tst_OpenFilePanel.moc"
