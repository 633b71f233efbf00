/*
 * Drives the save page through its name field and its save action, then checks the returned
 * outcome, the error and saved labels, and the themes file on disk. Before each case, and before
 * each data row, init() points the data folder and the user defaults at paths named after that
 * case, restores the colours and installs a themes file holding "Default". A case then takes a
 * snapshot of the file or of its themes, saves under some name and compares. Colours and data
 * folder are reached through static calls, so whatever one case leaves behind has to be reset
 * before the next.
 */
#include "TestMain.h"
#include "ThemeResource.h"

#include "FileFixtures.h"
#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "preferences/interface/SaveANewColorInterfaceTheme.h"
#include "ui/controls/text/TextField.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QLabel>

namespace tst_SaveANewColorInterfaceTheme {

using Outcome = SaveANewColorInterfaceTheme::Outcome;

// The save page keeps the colours in force as a new theme and never
// replaces one: every case runs on its own data folder holding the shipped
// themes file.
class TestSaveANewColorInterfaceTheme : public QObject
{
    Q_OBJECT

    QString m_folder;

    // Has to name the file that the theme helpers and the page use inside the overridden folder,
    // or the byte comparisons would watch the wrong file.
    QString themesFile() const { return m_folder + "/InterfaceColorsThemes.plist"; }

    // Calls the action directly instead of clicking, so that the case receives the outcome as a
    // return value and can check the labels straight afterwards.
    static Outcome save(SaveANewColorInterfaceTheme &page, const QString &name)
    {
        page.themeName()->setText(name);
        return page.saveAction();
    }

private slots:
    void initTestCase() { initThemeResource(); }

    void init()
    {
        // Gives every case and row its own folder, for example
        // "refusedNamesLeaveTheFileAlone-taken_once_trimmed". A case without rows has no tag, so
        // its folder name ends in the dash.
        m_folder = tempelo_test::homeDir() + "/data/" + QTest::currentTestFunction() + "-"
                   + QString::fromUtf8(QTest::currentDataTag()).replace(' ', '_');
        // A folder left by an earlier run could still hold the theme "default", and saving that
        // name as a new one would then be refused.
        QDir(m_folder).removeRecursively();
        DataFolder::overridePath(m_folder);
        UserDefaults::resetStandard(m_folder + "-defaults.json");
        InterfaceColors::restoreDefaults();
        // Installs into the folder chosen above, so the override has to come first. The check
        // after it makes sure the "Default" entry is there for the refused names to collide with.
        QVERIFY(installInterfaceThemesFile());
        QVERIFY(loadInterfaceThemes().contains("Default"));
    }

    void refusedNamesLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("message");
        const QString taken = QString(SaveANewColorInterfaceTheme::nameTakenMessage);
        const QString blank = QString(SaveANewColorInterfaceTheme::blankNameMessage);
        QTest::newRow("shipped theme") << "Default" << Outcome::NameTaken << taken;
        // Two spaces in front and a tab behind: only a comparison made after trimming finds the
        // name taken. In the same way the last row trims down to nothing and counts as blank.
        QTest::newRow("taken once trimmed") << "  Default\t" << Outcome::NameTaken << taken;
        QTest::newRow("empty") << "" << Outcome::BlankName << blank;
        QTest::newRow("blanks") << " \t  " << Outcome::BlankName << blank;
    }

    void refusedNamesLeaveTheFileAlone()
    {
        QFETCH(QString, name);
        QFETCH(Outcome, outcome);
        QFETCH(QString, message);
        SaveANewColorInterfaceTheme page;
        // A child's isVisible() is true only while its window is shown, so the label checks need
        // the page on screen.
        page.show();
        // If the save replaced a theme, it would write this colour and the byte comparison would
        // notice.
        InterfaceColors::setPopupBackgroundColor(Qt::magenta);
        // Read after the page is built and shown, so that only the save lies between the two
        // reads.
        const QByteArray before = tempelo_test::readFile(themesFile());

        QCOMPARE(save(page, name), outcome);
        QCOMPARE(tempelo_test::readFile(themesFile()), before);
        QVERIFY(page.errorLable()->isVisible());
        QCOMPARE(page.errorLable()->text(), message);
        QVERIFY(!page.savedLabel()->isVisible());

        // Editing the name takes the message away.
        QTest::keyClick(page.themeName(), Qt::Key_X);
        QVERIFY(!page.errorLable()->isVisible());
    }

    // A new name joins the other themes, which stay as they were; saving it
    // again is refused. Letter case makes a name new.
    void newNameIsAddedOnceBesideTheOthers()
    {
        SaveANewColorInterfaceTheme page;
        page.show();
        const QVariantMap before = loadInterfaceThemes();
        // An alpha below 255 lets the case notice a save or a load that drops transparency.
        const QColor marks(12, 34, 56, 200);
        InterfaceColors::setCheckRadioButtonMarkColor(marks);

        // Trimmed, this becomes "default", which differs from the shipped "Default" only in the
        // case of its first letter.
        QCOMPARE(save(page, QStringLiteral("  default ")), Outcome::Saved);
        QVERIFY(!page.errorLable()->isVisible());
        QVERIFY(page.savedLabel()->isVisible());

        // take() removes the new entry from the map, so what remains has to equal the themes read
        // before the save.
        QVariantMap after = loadInterfaceThemes();
        const QVariantMap saved = after.take(QStringLiteral("default")).toMap();
        QCOMPARE(after, before);
        QCOMPARE(saved.value("themeName").toString(), QStringLiteral("default"));
        // Channels are stored as fractions in the order red, green, blue, alpha: 12 becomes about
        // 0.047 and 200 about 0.784.
        QCOMPARE(saved.value("checkRadioButtonMarkColor").toList(),
                 QVariantList({double(marks.redF()), double(marks.greenF()), double(marks.blueF()),
                               double(marks.alphaF())}));
        // Applying it gives the colour back.
        InterfaceColors::restoreDefaults();
        // The defaults were restored just before, so the colour can come only from the saved theme
        // and not from the earlier setter call.
        InterfaceColors::loadThemeWithDictionary(saved);
        QCOMPARE(InterfaceColors::checkRadioButtonMarkColor().rgba(), marks.rgba());

        // A second snapshot, since the file now rightly holds one more theme than at the start.
        const QByteArray written = tempelo_test::readFile(themesFile());
        QCOMPARE(save(page, QStringLiteral("default")), Outcome::NameTaken);
        QVERIFY(page.errorLable()->isVisible());
        QCOMPARE(tempelo_test::readFile(themesFile()), written);
    }

    // The themes file cannot be written (a folder stands in its place): the
    // page says so instead of looking saved.
    void failedWriteIsReported()
    {
        QVERIFY(QFile::remove(themesFile()));
        // A folder at the file's path stops the write even for a user whom read-only permissions
        // would not stop. The file has to be removed first, because mkpath() cannot create a
        // folder over it.
        QVERIFY(QDir().mkpath(themesFile()));
        SaveANewColorInterfaceTheme page;
        page.show();
        // The name is neither blank nor among the shipped themes, so the write is the step left to
        // fail.
        QCOMPARE(save(page, QStringLiteral("Evening")), Outcome::WriteFailed);
        QVERIFY(page.errorLable()->isVisible());
        const QString told = page.errorLable()->text();
        QVERIFY(told.startsWith(QString(SaveANewColorInterfaceTheme::writeFailedMessage)));
        // The reason after it is a sentence of its own.
        const QString reason = told.mid(QString(SaveANewColorInterfaceTheme::writeFailedMessage).size()).trimmed();
        // The emptiness test comes first because front() must not be called on an empty string.
        QVERIFY2(!reason.isEmpty() && reason.front().isUpper() && reason.endsWith(u'.'), qPrintable(told));
        QVERIFY(!page.savedLabel()->isVisible());
        // The failed save must not have removed or replaced what stood at the path.
        QVERIFY(QFileInfo(themesFile()).isDir());
    }
};

TEMPELO_TEST_MAIN(TestSaveANewColorInterfaceTheme)

} // namespace tst_SaveANewColorInterfaceTheme

#include "tst_SaveANewColorInterfaceTheme.moc"
