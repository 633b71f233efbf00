/*
 * Runs the `tempelo-render` binary as a separate process and judges it from outside: exit code,
 * error text, and the files it leaves behind. A typical test builds a small SQLite database
 * through the app's own storage classes, passes its path and an output folder to `render`, then
 * inspects the folder or the PNGs in it. Databases and output go under the test home folder, with
 * names chosen per test or data row so that results don't mix. The databases have to be closed and
 * their connections removed before the process starts, which the two builder functions do before
 * they return the path.
 */
#include "TestMain.h"

#include "ClockTypes.h"

#include "clocks/face/ClockViewController.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogPreferencesModel.h"
#include "storage/ObjectDatabase.h"

#include <QImage>
#include <QProcess>

namespace tst_ThemePreviewRenderer {

// `tempelo-render theme-previews`, which the build runs on the seed database.
namespace {

struct Run
{
    // Stays -1 when the process fails to start, times out or crashes, so such a run can't match
    // the 0, 1 or 2 that the tests expect.
    int exitCode = -1;
    QString errors;
};

// Blocks until the tool ends, for at most 60 seconds. Standard error is kept because the tests
// match on its wording and print it when a check fails.
Run render(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"), QStringList{QStringLiteral("theme-previews")} + args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

struct Theme
{
    QString imageDescription;
    // True marks a factory theme, which the tool draws; false marks one of the user's own, which
    // it skips.
    bool isDefault;
};

// A database of the current schema holding the given analog themes.
QString database(const QString &name, const QList<Theme> &themes)
{
    const QString path = tempelo_test::homeDir() + QStringLiteral("/databases/") + name + QStringLiteral(".sqlite");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner scope destroys this handle before removeDatabase runs below; Qt warns that a
        // connection is still in use if a QSqlDatabase copy outlives it.
        QSqlDatabase db = ObjectDatabase::openDatabase(name, path);
        ObjectDatabase::write(db, [&](QSqlDatabase &d) {
            for (const Theme &t : themes) {
                AnalogPreferencesModel m;
                m.setIsDefault(t.isDefault);
                m.setImageDescription(t.imageDescription);
                // A round, opaque dial: a fresh record is square and clear.
                m.setField(AnalogClockPreferences::BorderRadius, 100.2f);
                m.setField(AnalogClockPreferences::BackgroundOpacity, 1.0f);
                // Opacity comes first in the row, then red 0.2, green 0.4 and blue 0.6. On a 255
                // scale that is red 51 against blue 153, a gap the pixel check in
                // drawsEachFactoryTheme relies on.
                m.setField(AnalogClockPreferences::BackgroundColor,
                           ThemeRecord::Colour(ColorComponentsStore::Row{1.0f, 0.2f, 0.4f, 0.6f}));
                if (!m.add(d))
                    return false;
            }
            return true;
        });
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

// A database of the current schema holding one factory theme of the type,
// its background opaque.
QString databaseOf(ClockType type, const QString &imageDescription)
{
    // The type's row name keeps the data rows apart: it serves as both connection name and file
    // name, so each type gets its own database.
    const QString name = QStringLiteral("only-") + QString(clockTypeRow(type).name);
    const QString path = tempelo_test::homeDir() + QStringLiteral("/databases/") + name + QStringLiteral(".sqlite");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = ObjectDatabase::openDatabase(name, path);
        ObjectDatabase::write(db, [&](QSqlDatabase &d) {
            const LiveSettings &live = ClockTypeSettings::live(type);
            ThemeRecord record(live.descriptor());
            record.setIsDefault(true);
            record.setImageDescription(imageDescription);
            // The field is looked up by key because the record is laid out by the type's own
            // descriptor, so no analog field constant can be used here.
            record.setField(live.indexOfKey(QStringLiteral("backgroundOpacity")), 1.0f);
            return record.add(d);
        });
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

// Only builds the path and creates nothing, so files found there come from the tool.
QString folder(const QString &name)
{
    return tempelo_test::homeDir() + QStringLiteral("/out/") + name;
}

// Sorted by name, so expected lists must be in that order too. A folder that doesn't exist gives
// an empty list, which lets the refusal tests pass whether or not the tool created it.
QStringList filesIn(const QString &path)
{
    return QDir(path).entryList(QDir::Files, QDir::Name);
}

// A missing or unreadable file gives empty bytes, which can't equal the non-empty text it is
// compared with.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestThemePreviewRenderer : public QObject
{
    Q_OBJECT
private slots:
    // Factory themes get a preview under their own name; the user's own
    // themes keep the previews they were saved with.
    void drawsEachFactoryTheme()
    {
        const QString db = database(QStringLiteral("mixed"), {{QStringLiteral("description_F1.png"), true},
                                                             {QStringLiteral("description_U1.png"), false},
                                                             {QStringLiteral("description_F2.png"), true}});
        const QString out = folder(QStringLiteral("mixed"));
        const Run run = render({"--database", db, "--out", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(filesIn(out), QStringList({"description_F1.png", "description_F2.png"}));
        const QImage preview(out + QStringLiteral("/description_F1.png"));
        QCOMPARE(preview.size(), QSize(240, 240));
        // The corner lies outside the round dial, so it must be fully transparent.
        QCOMPARE(qAlpha(preview.pixel(0, 0)), 0);
        // The theme's own background, not the default black.
        const QColor middle = preview.pixelColor(120, 60);
        // The theme's colour gives a gap of about 102 between blue and red, well over 40, while
        // black gives 0 and fails.
        QVERIFY2(middle.blue() > middle.red() + 40, qPrintable(middle.name()));
    }

    // Whichever type's table holds the factory themes, each is drawn by its
    // own type's face in the shape of its window.
    void drawsTheFactoryThemesOfEveryType_data()
    {
        QTest::addColumn<ClockType>("type");
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            QTest::newRow(t.name) << t.type;
    }
    void drawsTheFactoryThemesOfEveryType()
    {
        QFETCH(ClockType, type);
        const QString db = databaseOf(type, QStringLiteral("description_T1.png"));
        const QString out = folder(QStringLiteral("only-") + QString(clockTypeRow(type).name));
        const Run run = render({"--database", db, "--out", out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(filesIn(out), QStringList({"description_T1.png"}));
        // The expected size is asked of the view controller, since a type's window need not be
        // square like the 240 by 240 analog one.
        QCOMPARE(QImage(out + QStringLiteral("/description_T1.png")).size(), ClockViewController::faceSize(type, 240));
    }

    // The stored name becomes a path: anything but a bare preview name stops
    // the run before a file is written anywhere.
    void refusesAnythingButAPreviewName_data()
    {
        QTest::addColumn<QString>("imageDescription");
        QTest::newRow("no preview") << QStringLiteral("nil");
        // Resolved against the run's output folder, this would land one level up, directly in
        // `out`; the last check of the test looks there.
        QTest::newRow("parent folder") << QStringLiteral("../description_X.png");
        QTest::newRow("absolute path") << tempelo_test::homeDir() + QStringLiteral("/description_X.png");
        QTest::newRow("other file") << QStringLiteral("TempeloPRO.sqlite");
    }
    void refusesAnythingButAPreviewName()
    {
        QFETCH(QString, imageDescription);
        // The descriptions contain slashes and dots, so a hash stands in for them to make a usable
        // file and connection name.
        const QString name = QStringLiteral("bad") + QString::number(qHash(imageDescription));
        const QString db = database(name, {{imageDescription, true}});
        const QString out = folder(name);
        const Run run = render({"--database", db, "--out", out});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("has no preview file name")), qPrintable(run.errors));
        QVERIFY(filesIn(out).isEmpty());
        QVERIFY(!QFileInfo::exists(tempelo_test::homeDir() + QStringLiteral("/description_X.png")));
        QVERIFY(!QFileInfo::exists(folder(QString()) + QStringLiteral("/description_X.png")));
    }

    // A database without factory themes is a broken build, not an empty success.
    void noFactoryThemeFails()
    {
        const QString db = database(QStringLiteral("users"), {{QStringLiteral("description_U1.png"), false}});
        const Run run = render({"--database", db, "--out", folder(QStringLiteral("users"))});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("no factory analog theme")), qPrintable(run.errors));
    }

    void wantsDatabaseAndFolder_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Exit code 2 means a required argument was left out; 1 means the arguments were complete
        // but the run failed.
        QTest::newRow("no database") << QStringList{"--out", folder("x")} << 2;
        QTest::newRow("no folder") << QStringList{"--database", TEMPELO_BIN_DIR "/TempeloPRO.sqlite"} << 2;
        QTest::newRow("missing database") << QStringList{"--database", folder("none.sqlite"), "--out", folder("x")} << 1;
    }
    void wantsDatabaseAndFolder()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QCOMPARE(render(args).exitCode, exitCode);
        QVERIFY(filesIn(folder("x")).isEmpty());
    }

    // Applying a theme saves the analog settings: the run must leave the
    // user's settings file and data folder exactly as they were.
    void leavesTheUsersFilesAlone()
    {
        const QString settings = UserDefaults::standardFilePath();
        QDir().mkpath(QFileInfo(settings).absolutePath());
        const QByteArray stored = R"({"TPAnalogPreferences":{"handsStyle":3}})";
        {
            QFile f(settings);
            // The enclosing scope closes the file, flushing the bytes to disk before the tool
            // starts.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(stored);
        }
        const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        const QStringList dataBefore = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const Run run = render({"--database", TEMPELO_BIN_DIR "/TempeloPRO.sqlite", "--out", folder("seed")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Proves the run really drew something; otherwise untouched files would show nothing.
        QVERIFY(!filesIn(folder("seed")).isEmpty());
        // Compared byte for byte, so even rewriting the same values in another layout would fail.
        QCOMPARE(contents(settings), stored);
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), dataBefore);
    }
};

TEMPELO_TEST_MAIN(TestThemePreviewRenderer)

} // namespace tst_ThemePreviewRenderer

#include "tst_ThemePreviewRenderer.moc"
