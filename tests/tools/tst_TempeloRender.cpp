#include "TestMain.h"

#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QProcess>

namespace tst_TempeloRender {

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
};

// Runs the built renderer to the end; `environment` adds to the test's own.
Run render(const QStringList &args, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &assignment : environment)
        env.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"), args);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString picture(const QString &name)
{
    return tempelo_test::homeDir() + QLatin1Char('/') + name;
}

// Every file under `folder` with its contents, hidden ones too.
QMap<QString, QByteArray> filesIn(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files.insert(file.fileName().mid(folder.size()), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// A run with a temporary folder of its own, empty at the start: what it
// leaves there stays behind on the user's machine.
struct TemporaryFolderRun
{
    Run run;
    QStringList leftBehind;
};

TemporaryFolderRun renderInOwnTemporaryFolder(const QStringList &args, const QStringList &environment = {})
{
    const QString folder = picture(QStringLiteral("tmp"));
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    TemporaryFolderRun result;
    result.run = render(args, QStringList{"TMPDIR=" + folder} + environment);
    result.leftBehind = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return result;
}

} // namespace

class TestTempeloRender : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(picture(QStringLiteral("face.png"))); }

    // A size that is not a whole number from 1 to 8192 is refused with a
    // reason, before anything is drawn.
    void refusesBadSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-1");
        QTest::newRow("not a number") << QStringLiteral("abc");
        QTest::newRow("fraction") << QStringLiteral("410.5");
        QTest::newRow("empty") << QString();
        QTest::newRow("just past the limit") << QStringLiteral("8193");
        QTest::newRow("gigabytes") << QStringLiteral("20000");
    }
    void refusesBadSizes()
    {
        QFETCH(QString, size);
        const Run run = render({"analog", "--size", size, "--out", picture("face.png")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QStringLiteral("--size wants a whole number of pixels from 1 to 8192")),
                 qPrintable(run.errors));
        QVERIFY(!QFile::exists(picture("face.png")));
    }

    // The hand sheet is several faces wide: its own size counts too.
    void refusesASheetBeyondTheLimit()
    {
        const Run run = render({"handsheet", "--size", "8192", "--out", picture("face.png")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QStringLiteral("more than 8192 a side")), qPrintable(run.errors));
        QVERIFY(!QFile::exists(picture("face.png")));
    }

    void drawsTheSizeAsked_data()
    {
        QTest::addColumn<QStringList>("sizeArgs");
        QTest::addColumn<int>("side");
        QTest::newRow("not given") << QStringList() << 410;
        QTest::newRow("one pixel") << QStringList{"--size", "1"} << 1;
        QTest::newRow("small") << QStringList{"--size", "64"} << 64;
    }
    void drawsTheSizeAsked()
    {
        QFETCH(QStringList, sizeArgs);
        QFETCH(int, side);
        const Run run = render(QStringList{"analog", "--out", picture("face.png")} + sizeArgs);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(QImage(picture("face.png")).size(), QSize(side, side));
    }

    // Layers far larger than the picture (a huge device pixel ratio) cannot
    // be allocated: the run fails and writes nothing half-drawn.
    void aLayerThatCannotBeDrawnFailsTheRun()
    {
        const Run run = render({"analog", "--size", "100", "--out", picture("face.png")},
                               {"QT_SCALE_FACTOR=100000", "ASAN_OPTIONS=allocator_may_return_null=1"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains(QStringLiteral("could not be drawn whole")), qPrintable(run.errors));
        QVERIFY(!QFile::exists(picture("face.png")));
    }

    // 9999 lies a whole number of 400-year calendar cycles from 1999: with the
    // year hidden, the last second of both years looks the same.
    void drawsTheLastSecondOf9999()
    {
        const QStringList common{"analog", "--size", "200", "--set", "dateShowYear=false", "--out"};
        const Run far = render(common + QStringList{picture("9999.png"), "--at", "9999-12-31T23:59:59"});
        QVERIFY2(far.exitCode == 0, qPrintable(far.errors));
        const Run near = render(common + QStringList{picture("1999.png"), "--at", "1999-12-31T23:59:59"});
        QVERIFY2(near.exitCode == 0, qPrintable(near.errors));
        const QImage a(picture("9999.png")), b(picture("1999.png"));
        QVERIFY(!a.isNull());
        QVERIFY(a == b);
        // Another second is another picture: the comparison can tell.
        const Run other = render(common + QStringList{picture("other.png"), "--at", "1999-12-31T23:59:58"});
        QVERIFY2(other.exitCode == 0, qPrintable(other.errors));
        QVERIFY(QImage(picture("other.png")) != b);
    }

    // A part means the analog sketch's unless a type says whose; the
    // comparison can tell parts apart.
    void preferencesPartOfTheNamedType()
    {
        const Run plain = render({"preferences", "--set", "part=5", "--out", picture("plain.png")});
        QVERIFY2(plain.exitCode == 0, qPrintable(plain.errors));
        const Run typed =
            render({"preferences", "--set", "type=analog", "--set", "part=5", "--out", picture("typed.png")});
        QVERIFY2(typed.exitCode == 0, qPrintable(typed.errors));
        const Run other = render({"preferences", "--set", "part=1", "--out", picture("other.png")});
        QVERIFY2(other.exitCode == 0, qPrintable(other.errors));
        const QImage a(picture("plain.png"));
        QVERIFY(!a.isNull());
        QVERIFY(a == QImage(picture("typed.png")));
        QVERIFY(a != QImage(picture("other.png")));

        // Another type's page.
        const Run analog = render({"preferences", "--set", "type=analog", "--out", picture("analog.png")});
        QVERIFY2(analog.exitCode == 0, qPrintable(analog.errors));
        const Run digital = render({"preferences", "--set", "type=digital", "--out", picture("digital.png")});
        QVERIFY2(digital.exitCode == 0, qPrintable(digital.errors));
        QVERIFY(QImage(picture("digital.png")) != QImage(picture("analog.png")));
    }

    // The digital and hybrid settings have their pages: a part shows its
    // page below the sketch, a selected part is highlighted on the sketch as
    // well.
    void preferencesPartSelectedOnTheSketch_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("digital") << "digital";
        QTest::newRow("hybrid") << "hibrid";
    }
    void preferencesPartSelectedOnTheSketch()
    {
        QFETCH(QString, type);
        const QStringList shown{"preferences", "--set", "type=" + type};
        const Run page = render(shown + QStringList{"--set", "part=2", "--out", picture("page.png")});
        QVERIFY2(page.exitCode == 0, qPrintable(page.errors));
        const Run selected = render(shown + QStringList{"--set", "select=2", "--out", picture("selected.png")});
        QVERIFY2(selected.exitCode == 0, qPrintable(selected.errors));
        const Run plain = render(shown + QStringList{"--out", picture("plain.png")});
        QVERIFY2(plain.exitCode == 0, qPrintable(plain.errors));
        const QImage a(picture("page.png")), b(picture("selected.png")), c(picture("plain.png"));
        QVERIFY(!a.isNull());
        QVERIFY(a != b);
        QVERIFY(a != c);

        const Run refused = render(shown + QStringList{"--set", "select=5", "--out", picture("refused.png")});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.errors.contains("has no part 5; its parts: 0 1 2 3 4"), qPrintable(refused.errors));
    }

    // A face's setting takes what the settings file may hold and nothing
    // else: an unknown key, a value of another kind, a code out of range.
    void faceRefusesWhatNoSettingTakes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown key") << "digital" << "background=1" << "no digital setting named background";
        QTest::newRow("fraction for a code") << "digital" << "backgroundType=1.5" << "backgroundType cannot take 1.5";
        QTest::newRow("negative fill") << "digital" << "backgroundType=-7"
                                       << "backgroundType cannot take -7: it is a code from 0 to 2";
        QTest::newRow("fill past the range") << "analog" << "backgroundType=99"
                                             << "backgroundType cannot take 99: it is a code from 0 to 2";
        QTest::newRow("gradient past the range") << "hibrid" << "gradientStyle=2"
                                                 << "gradientStyle cannot take 2: it is a code from 0 to 1";
        QTest::newRow("hand style past the last") << "analog" << "handsStyle=20"
                                                  << "handsStyle cannot take 20: it is a code from 0 to 19";
    }
    void faceRefusesWhatNoSettingTakes()
    {
        QFETCH(QString, type);
        QFETCH(QString, set);
        QFETCH(QString, reason);
        const Run run = render({type, "--set", set, "--out", picture("face.png")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        QVERIFY(!QFile::exists(picture("face.png")));
        // The top of the range is taken.
        if (!reason.contains(QLatin1String("code from")))
            return;
        const QString top = reason.section(QLatin1Char(' '), -1);
        const Run taken = render({type, "--set", set.section(QLatin1Char('='), 0, 0) + "=" + top, "--out",
                                  picture("face.png")});
        QVERIFY2(taken.exitCode == 0, qPrintable(taken.errors));
        QVERIFY(QFile::exists(picture("face.png")));
    }

    void preferencesRefusesWhatNoSketchHas_data()
    {
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown type") << QStringList{"type=analogue"} << "unknown setting type=analogue";
        QTest::newRow("part past the analog ones") << QStringList{"part=9"} << "has no part 9; its parts: 0 1 2";
        QTest::newRow("negative part") << QStringList{"type=analog", "part=-1"} << "has no part -1";
        QTest::newRow("part past the bend ones") << QStringList{"type=bend", "part=7"}
                                                 << "has no part 7; its parts: 0 1 2 3 4 5 6";
    }
    void preferencesRefusesWhatNoSketchHas()
    {
        QFETCH(QStringList, sets);
        QFETCH(QString, reason);
        QStringList args{"preferences", "--out", picture("refused.png")};
        for (const QString &set : sets)
            args << "--set" << set;
        const Run run = render(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        QVERIFY(!QFile::exists(picture("refused.png")));
    }

    // A run keeps out of the home it runs under: pages that open the database
    // or save a setting leave no file in the user's settings or data folder
    // (an empty database left there once kept the program from installing
    // its own). Only --user-home draws from, and may write to, that home.
    void keepsOutOfTheUsersHomeUnlessTold()
    {
        const QString home = picture(QStringLiteral("user"));
        const QString at = QStringLiteral("2025-03-05T10:08:15");
        const QString settings = home + QStringLiteral("/.config/Tempelo/Tempelo_PRO/defaults.json");
        const QStringList environment{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                      "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache"};
        auto filesAtHome = [&home] {
            QStringList files;
            QDirIterator it(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next().mid(home.size());
            return files;
        };
        QVERIFY(QDir().mkpath(home));
        const QList<QStringList> runs{{"preferences", "--set", "type=digital", "--out", picture("preferences.png")},
                                      {"settings", "--out", picture("settings.png")},
                                      {"analog", "--at", at, "--size", "120", "--out", picture("plain.png")}};
        for (const QStringList &args : runs) {
            const Run run = render(args, environment);
            QVERIFY2(run.exitCode == 0, qPrintable(args.join(QLatin1Char(' ')) + QLatin1Char(' ') + run.errors));
        }
        QCOMPARE(filesAtHome(), QStringList());

        // The user's own look, numerals hidden, is drawn only when asked for.
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"TPAnalogPreferences": {"numbersShow": false}})");
        file.close();
        const Run isolated = render({"analog", "--at", at, "--size", "120", "--out", picture("isolated.png")}, environment);
        const Run users = render({"--user-home", "analog", "--at", at, "--size", "120", "--out", picture("users.png")}, environment);
        const Run hidden =
            render({"analog", "--at", at, "--size", "120", "--set", "numbersShow=false", "--out", picture("hidden.png")},
                   environment);
        for (const Run &run : {isolated, users, hidden})
            QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(QImage(picture("isolated.png")), QImage(picture("plain.png")));
        QCOMPARE(QImage(picture("users.png")), QImage(picture("hidden.png")));
        QVERIFY(QImage(picture("users.png")) != QImage(picture("plain.png")));
        QVERIFY(filesAtHome().contains(QStringLiteral("/.config/Tempelo/Tempelo_PRO/defaults.json")));
    }

    // A page the alarm editor or the user guide does not have is refused
    // before anything is drawn, and the run leaves nothing behind.
    void refusesPagesThatDoNotExist_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("editor, just past the last") << QStringList{"alarm-editor", "--set", "page=3"}
                                                    << "the alarm editor has no page 3; its pages: 0 1 2";
        QTest::newRow("editor, far past the last") << QStringList{"alarm-editor", "--set", "page=99"}
                                                   << "the alarm editor has no page 99";
        QTest::newRow("editor, negative") << QStringList{"alarm-editor", "--set", "page=-1"}
                                          << "the alarm editor has no page -1";
        QTest::newRow("editor, not a number") << QStringList{"alarm-editor", "--set", "page=last"}
                                              << "the alarm editor has no page last";
        QTest::newRow("guide, outside it") << QStringList{"help", "--set", "page=../../../../etc/passwd"}
                                           << "the user guide has no page ../../../../etc/passwd";
        QTest::newRow("guide, an absolute path") << QStringList{"help", "--set", "page=/etc/hostname"}
                                                 << "the user guide has no page /etc/hostname";
        QTest::newRow("guide, missing") << QStringList{"help", "--set", "page=nothere.html"}
                                        << "the user guide has no page nothere.html";
        QTest::newRow("guide, empty") << QStringList{"help", "--set", "page="} << "the user guide has no page";
        QTest::newRow("guide, its folder") << QStringList{"help", "--set", "page=."} << "the user guide has no page .";
    }
    void refusesPagesThatDoNotExist()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, reason);
        QFile::remove(picture("no-page.png"));
        const TemporaryFolderRun refused = renderInOwnTemporaryFolder(args + QStringList{"--out", picture("no-page.png")});
        QCOMPARE(refused.run.exitCode, 2);
        QVERIFY2(refused.run.errors.contains(reason), qPrintable(refused.run.errors));
        QVERIFY(!QFile::exists(picture("no-page.png")));
        QCOMPARE(refused.leftBehind, QStringList());
    }

    // The pages that exist are drawn, each its own picture.
    void drawsThePagesThatExist()
    {
        const QList<QStringList> pages{{"alarm-editor", "--set", "page=0"}, {"alarm-editor", "--set", "page=2"},
                                       {"help", "--set", "page=alarms.html"}, {"help"},
                                       {"whatsnew", "--set", "page=0"}, {"whatsnew", "--set", "page=2"}};
        QList<QImage> pictures;
        for (const QStringList &args : pages) {
            const QString out = picture(QStringLiteral("page%1.png").arg(pictures.size()));
            const TemporaryFolderRun drawn = renderInOwnTemporaryFolder(args + QStringList{"--out", out});
            QVERIFY2(drawn.run.exitCode == 0, qPrintable(args.join(QLatin1Char(' ')) + QLatin1Char(' ') + drawn.run.errors));
            QCOMPARE(drawn.leftBehind, QStringList());
            pictures << QImage(out);
            QVERIFY(!pictures.last().isNull());
        }
        QVERIFY(pictures[0] != pictures[1]);
        QVERIFY(pictures[2] != pictures[3]);
        QVERIFY2(pictures[4] != pictures[5], "the what's-new window drew its first page for the third");
    }

    // A page of the preferences window chosen by its number lights its own
    // item of the left menu alone: the upper items (Customize, Alarms) of
    // the Settings page look as they do beside Break time, not as on
    // Customize, where Customize is lit.
    void preferencesPageLightsItsItemAlone()
    {
        QList<QImage> menus;
        for (const int page : {0, 3, 4}) {
            const QString out = picture(QStringLiteral("preferences%1.png").arg(page));
            const TemporaryFolderRun drawn =
                renderInOwnTemporaryFolder({"preferences", "--set", QStringLiteral("page=%1").arg(page), "--out", out});
            QVERIFY2(drawn.run.exitCode == 0, qPrintable(drawn.run.errors));
            const QImage window(out);
            QVERIFY(!window.isNull());
            // The left menu's upper items, wherever the window's size puts them.
            menus << window.copy(QRect(window.width() * 2 / 100, window.height() * 18 / 100, window.width() * 10 / 100,
                                       window.height() * 22 / 100));
        }
        QVERIFY2(menus[2] != menus[0], "the Settings page left Customize lit");
        QVERIFY2(menus[2] == menus[1], "the Settings page lit an upper item that Break time does not");
    }

    // The General tab's switches in the preferences window stand as the
    // settings page alone shows them at a fresh start: the window's run once
    // drew each of them the other way. Each switch is read where the page
    // puts it, the page lying in the window beside the left menu: a ring
    // there, and ticked where the tick's blue shows inside it.
    void preferencesSwitchesStandAsAtAFreshStart()
    {
        const QString windowOut = picture(QStringLiteral("preferences-general.png"));
        const QString pageOut = picture(QStringLiteral("settings-general.png"));
        const TemporaryFolderRun window = renderInOwnTemporaryFolder({"preferences", "--set", "page=4", "--out", windowOut});
        QVERIFY2(window.run.exitCode == 0, qPrintable(window.run.errors));
        const TemporaryFolderRun page = renderInOwnTemporaryFolder({"settings", "--out", pageOut});
        QVERIFY2(page.run.exitCode == 0, qPrintable(page.run.errors));
        const QImage inWindow(windowOut);
        const QImage alone(pageOut);
        QVERIFY(!inWindow.isNull() && !alone.isNull());
        // The first switch's middle in the page's own picture, the rows'
        // pitch, and where the window puts the page.
        const QPoint first(268, 83);
        const int pitch = 36;
        const QPoint pageInWindow(130, 20);
        const auto readSwitch = [](const QImage &image, const QPoint &middle, bool *ring) {
            bool ticked = false;
            *ring = false;
            for (int y = middle.y() - 10; y <= middle.y() + 10; ++y)
                for (int x = middle.x() - 10; x <= middle.x() + 10; ++x) {
                    if (!image.rect().contains(x, y))
                        continue;
                    const QColor c = image.pixelColor(x, y);
                    if (c.blue() >= 150 && c.blue() - c.red() >= 100 && c.green() >= 100)
                        ticked = true;
                    if (qAbs(c.red() - c.green()) < 10 && qAbs(c.green() - c.blue()) < 10 && c.red() >= 110
                        && c.red() <= 210)
                        *ring = true;
                }
            return ticked;
        };
        QList<bool> freshStart;
        QList<bool> drawn;
        for (int row = 0; row < 7; ++row) {
            const QPoint middle = first + QPoint(0, row * pitch);
            bool ringAlone = false;
            bool ringInWindow = false;
            freshStart << readSwitch(alone, middle, &ringAlone);
            drawn << readSwitch(inWindow, middle + pageInWindow, &ringInWindow);
            QVERIFY2(ringAlone && ringInWindow, qPrintable(QStringLiteral("no switch at row %1").arg(row)));
        }
        // Some on and some off, so that a page drawn all one way, or not
        // read at all, does not pass.
        QVERIFY(freshStart.contains(true) && freshStart.contains(false));
        QCOMPARE(drawn, freshStart);
    }

    // Drawing the editor in the user's own home past its last page once
    // pressed Set: the alarm went into the user's database, and rang.
    void aRefusedEditorPageStoresNothingAtHome()
    {
        const QString home = picture(QStringLiteral("editor-user"));
        const QStringList environment{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                      "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache"};
        QVERIFY(QDir().mkpath(home));
        const TemporaryFolderRun first =
            renderInOwnTemporaryFolder({"--user-home", "alarm-editor", "--set", "page=2", "--out", picture("home.png")},
                                       environment);
        QVERIFY2(first.run.exitCode == 0, qPrintable(first.run.errors));
        const QMap<QString, QByteArray> before = filesIn(home);
        for (const QString &page : {QStringLiteral("3"), QStringLiteral("99")}) {
            const TemporaryFolderRun refused = renderInOwnTemporaryFolder(
                {"--user-home", "alarm-editor", "--set", "page=" + page, "--out", picture("home.png")}, environment);
            QCOMPARE(refused.run.exitCode, 2);
            QCOMPARE(refused.leftBehind, QStringList());
            QVERIFY2(filesIn(home) == before, qPrintable(filesIn(home).keys().join(QLatin1Char(' '))));
        }
    }

    // A run that saves a setting writes it while its own home still stands,
    // however it ends: nothing is left in the temporary folder.
    void leavesNothingInTheTemporaryFolder_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("gradient ring turned") << QStringList{"break-gradient-picker", "--set", "index=5"} << 0;
        QTest::newRow("tip") << QStringList{"tip"} << 0;
        QTest::newRow("preferences ending on a bad part")
            << QStringList{"preferences", "--set", "type=digital", "--set", "part=99"} << 2;
        QTest::newRow("face") << QStringList{"analog", "--size", "64"} << 0;
    }
    void leavesNothingInTheTemporaryFolder()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const TemporaryFolderRun done = renderInOwnTemporaryFolder(args + QStringList{"--out", picture("left.png")});
        QVERIFY2(done.run.exitCode == exitCode, qPrintable(done.run.errors));
        QCOMPARE(done.leftBehind, QStringList());
    }

    // Every renderer takes the interface style: one that draws the program's
    // pages or controls paints them in it, so Daylight and Midnight are two
    // pictures; what the program draws the same in every style (artwork, the
    // white main menu, the what's-new and guide windows) stays one picture.
    void paintsInTheInterfaceStyleAsked_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("styled");
        const QList<QPair<const char *, QStringList>> styled{
            {"preferences", {"preferences"}},
            {"settings page", {"settings"}},
            {"alarm editor", {"alarm-editor", "--set", "page=1"}},
            {"ringing window", {"ringing"}},
            {"break settings", {"break-settings"}},
            {"break wizard", {"break-wizard", "--set", "step=2"}},
            {"break gradient picker", {"break-gradient-picker"}},
            {"buttons", {"buttons"}},
            {"controls", {"controls"}},
            {"tip", {"tip"}},
            {"welcome", {"welcome", "--set", "page=2"}},
        };
        for (const auto &[name, args] : styled)
            QTest::newRow(name) << args << true;
        const QList<QPair<const char *, QStringList>> sameInEveryStyle{
            {"analog face", {"analog", "--at", "2025-03-05T10:08:15", "--size", "120"}},
            {"hand sheet", {"handsheet", "--size", "60"}},
            {"digital styles", {"digital-styles"}},
            {"yoga poses", {"yoga-poses"}},
            {"main menu", {"menu"}},
            {"alarm decorations", {"alarm-decorations"}},
            {"what's new", {"whatsnew"}},
            {"user guide", {"help"}},
        };
        for (const auto &[name, args] : sameInEveryStyle)
            QTest::newRow(name) << args << false;
    }
    void paintsInTheInterfaceStyleAsked()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, styled);
        QList<QImage> pictures;
        for (const QString &style : {QStringLiteral("Daylight"), QStringLiteral("Midnight")}) {
            const QString out = picture(style + QStringLiteral(".png"));
            QFile::remove(out);
            const Run run = render(args + QStringList{"--interface-style", style, "--out", out});
            QVERIFY2(run.exitCode == 0, qPrintable(style + QLatin1Char(' ') + run.errors));
            pictures << QImage(out);
            QVERIFY(!pictures.last().isNull());
        }
        QCOMPARE(pictures[0] != pictures[1], styled);
    }

    // A style the program does not have, or the option without a name, is
    // refused before anything is drawn; the user's stored style is what a
    // run without the option paints in, and a run with another one leaves
    // the user's choice stored.
    void interfaceStyleRefusedOrTakenFromTheUser()
    {
        const Run unknown = render({"menu", "--interface-style", "Dusk", "--out", picture("dusk.png")});
        QCOMPARE(unknown.exitCode, 2);
        QVERIFY2(unknown.errors.contains(QStringLiteral("no interface style named Dusk; the styles: ")), qPrintable(unknown.errors));
        QVERIFY2(unknown.errors.contains(QStringLiteral("Midnight")), qPrintable(unknown.errors));
        const Run bare = render({"menu", "--out", picture("bare.png"), "--interface-style"});
        QCOMPARE(bare.exitCode, 2);
        QVERIFY2(bare.errors.contains(QStringLiteral("--interface-style wants the name of one interface style")),
                 qPrintable(bare.errors));
        QVERIFY(!QFile::exists(picture("dusk.png")));
        QVERIFY(!QFile::exists(picture("bare.png")));

        const QString home = picture(QStringLiteral("styled-user"));
        const QString settings = home + QStringLiteral("/.config/Tempelo/Tempelo_PRO/defaults.json");
        const QStringList environment{"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
                                      "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CACHE_HOME=" + home + "/.cache"};
        QVERIFY(QDir().mkpath(QFileInfo(settings).absolutePath()));
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"PreferencesInterfaceStyle": "Midnight"})");
        file.close();
        const Run users = render({"--user-home", "settings", "--out", picture("users.png")}, environment);
        // Asked for in a run's own home, the style is the one the page names too.
        const Run midnight = render({"settings", "--interface-style", "Midnight", "--out", picture("midnight.png")});
        const Run daylight = render(
            {"--user-home", "settings", "--interface-style", "Daylight", "--out", picture("daylight.png")}, environment);
        for (const Run &run : {users, midnight, daylight})
            QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(QImage(picture("users.png")), QImage(picture("midnight.png")));
        QVERIFY(QImage(picture("daylight.png")) != QImage(picture("midnight.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("\"Midnight\""));
    }

    // The help names the renderers and the option that lets a run into the
    // user's home.
    void helpNamesTheHomeOption()
    {
        QProcess process;
        process.start(QStringLiteral(TEMPELO_BIN_DIR "/tempelo-render"), {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(help.contains(QStringLiteral("--user-home")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("preferences")), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("--interface-style <name>")), qPrintable(help));
    }
};

TEMPELO_TEST_MAIN(TestTempeloRender)

} // namespace tst_TempeloRender

#include "tst_TempeloRender.moc"
