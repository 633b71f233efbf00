#include "TestMain.h"

#include "FocusMarks.h"
#include "KeyboardSteps.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "FileFixtures.h"
#include "../ringing/RingingFakes.h"
#include "SmallDisk.h"
#include "SoundFileFixtures.h"
#include "WindowReadability.h"
#include "ThemeResource.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/AlarmSoundTableRowView.h"
#include "alarms/sounds/AlarmSoundsCell.h"
#include "core/ColorHelpers.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/AlertWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>

#include <csignal>
#include <sys/resource.h>

namespace tst_AlarmCustomSoundTable {

using tempelo_test::readFile;
using tempelo_test::writeFile;

namespace {

QString ringtonesFolder()
{
    return applicationSupportPath() + QStringLiteral("/Ringtones/");
}

void saveForViewing(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("TEMPELO_SAVE_RENDERS");
    if (!dir.isEmpty())
        image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A fresh list for every case: its own defaults file, an empty Ringtones
// folder, sound files to choose from, and the chooser and the alert replaced
// by recorders.
struct SoundWorld
{
    SoundWorld()
    {
        static int run = 0;
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/sounds-%1.json").arg(++run));
        QDir(ringtonesFolder()).removeRecursively();
        QFile::remove(QDir::cleanPath(ringtonesFolder()));
        AlarmCustomSoundTable::setFileChooser([this](QWidget *, std::function<void(const QString &)> done) {
            ++choosers;
            done(nextChoice);
        });
        AlarmCustomSoundTable::setAlertPresenter(
            [this](QWidget *, const QString &message) { alerts.append(message); });
        NotificationCenter::defaultCenter().addObserver(&observer, TPalarmCustomSoundIsSelected,
                                                        [this](const Notification &n) { posted.append(n.object); });
    }
    ~SoundWorld()
    {
        AlarmCustomSoundTable::setFileChooser({});
        AlarmCustomSoundTable::setAlertPresenter({});
        QDir(ringtonesFolder()).removeRecursively();
        QFile::remove(QDir::cleanPath(ringtonesFolder()));
    }

    // A sound file in one of the source folders, with bytes of its own.
    QString source(const QString &folder, const QString &name)
    {
        const QString path = QDir(dir.path()).filePath(folder + u'/' + name);
        writeFile(path, tempelo_test::wavSound((folder + u'/' + name).toUtf8()));
        return path;
    }

    // Adds and waits until the file is listed or refused.
    void add(AlarmCustomSoundTable &table, const QString &path)
    {
        nextChoice = path;
        table.addButtonAction();
        QTRY_VERIFY_WITH_TIMEOUT(!table.isAdding(), 10000);
    }

    static QStringList names(const AlarmCustomSoundTable &table)
    {
        QStringList list;
        for (const CustomSound &s : table.recentlyAddedSounds())
            list << s.songName;
        return list;
    }
    // What the rows show, "number name" each.
    static QStringList rows(const AlarmCustomSoundTable &table)
    {
        QStringList list;
        for (int row = 0; row < table.soundsTable()->model()->rowCount(); ++row) {
            AlarmSoundsCell *cell = table.cellForRow(row);
            list << (cell ? cell->index()->text() + u' ' + cell->soundName()->text() : QStringLiteral("<none>"));
        }
        return list;
    }
    static QList<CustomSound> stored()
    {
        return CustomSound::unarchive(UserDefaults::standard().object(CustomSound::defaultsKey()))
            .value_or(QList<CustomSound>());
    }

    QTemporaryDir dir;
    QObject observer;
    QString nextChoice;
    int choosers = 0;
    QStringList alerts;
    QVariantList posted;
};

void slideIn(AlarmCustomSoundTable &table)
{
    table.showSoundsTable();
    QTRY_COMPARE(table.panelY(), AlarmCustomSoundTable::shownY);
    QTRY_VERIFY(!table.isSliding());
}

} // namespace

class TestAlarmCustomSoundTable : public QObject
{
    Q_OBJECT

private slots:
    // A chosen file is copied into the Ringtones folder and listed under its
    // name without the last extension, as the new last row numbered by the
    // list's length; the selection stays where it was, and the list is stored.
    // A name that would read like a shipped ringtone, like "Custom" or like
    // another listed sound gets a number after it.
    void addCopiesAndLists()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        const QString bell = w.source(QStringLiteral("a"), QStringLiteral("Bell.m4a"));
        w.add(table, bell);
        table.selectRow(0);
        for (const char *name : {"a.b.wav", "Bell.wav", "Custom.ogg", "Birds.wav", "Birds.ogg"})
            w.add(table, w.source(QStringLiteral("a"), QLatin1String(name)));

        QCOMPARE(w.alerts, QStringList());
        const QStringList names{"Bell (2)", "a.b", "Bell (3)", "Custom (2)", "Birds", "Birds (2)"};
        QCOMPARE(SoundWorld::names(table), names);
        QCOMPARE(table.recentlyAddedSounds().first().songPath, ringtonesFolder() + QStringLiteral("Bell.m4a"));
        QCOMPARE(table.recentlyAddedSounds().at(2).songPath, ringtonesFolder() + QStringLiteral("Bell.wav"));
        QCOMPARE(readFile(ringtonesFolder() + QStringLiteral("Bell.m4a")), readFile(bell));
        QVERIFY(QFileInfo::exists(bell));
        QStringList rows;
        for (int i = 0; i < names.size(); ++i)
            rows << QStringLiteral("%1 %2").arg(i + 1).arg(names.at(i));
        QCOMPARE(SoundWorld::rows(table), rows);
        QCOMPARE(table.selectedRow(), 0);
        QCOMPARE(SoundWorld::stored(), table.recentlyAddedSounds());
        // Another list made later reads the same.
        AlarmCustomSoundTable later;
        QCOMPARE(SoundWorld::rows(later), rows);
    }

    // A list stored before names were kept apart reads with the same
    // numbering, each entry keeping its file; nothing is lost.
    void storedListKeepsItsFiles()
    {
        SoundWorld w;
        const QList<CustomSound> before{{QStringLiteral("Bell"), ringtonesFolder() + QStringLiteral("Bell.wav")},
                                        {QStringLiteral("Bell (2)"), ringtonesFolder() + QStringLiteral("Bell (2).wav")},
                                        {QStringLiteral("Birds"), ringtonesFolder() + QStringLiteral("Birds.wav")},
                                        {QStringLiteral("Birds"), ringtonesFolder() + QStringLiteral("Birds.ogg")}};
        UserDefaults::standard().setObject(CustomSound::defaultsKey(), CustomSound::archive(before));
        AlarmCustomSoundTable table;
        QCOMPARE(SoundWorld::names(table), (QStringList{"Bell (3)", "Bell (2)", "Birds", "Birds (2)"}));
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(table.recentlyAddedSounds().at(i).songPath, before.at(i).songPath);
        QCOMPARE(SoundWorld::rows(table), (QStringList{"1 Bell (3)", "2 Bell (2)", "3 Birds", "4 Birds (2)"}));
    }

    // A second Bell.m4a, from another folder, is refused while the first
    // copy exists (so is a stray file of that name nobody lists); once the
    // entry is removed with its copy, the file can be added again.
    void sameNameRefusedUntilRemoved()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        const QString first = w.source(QStringLiteral("a"), QStringLiteral("Bell.m4a"));
        const QString second = w.source(QStringLiteral("b"), QStringLiteral("Bell.m4a"));
        w.add(table, first);
        w.add(table, second);
        QCOMPARE(w.alerts, QStringList{QStringLiteral("This sound aready exist.")});
        QCOMPARE(SoundWorld::names(table), QStringList{"Bell (2)"});
        QCOMPARE(SoundWorld::rows(table), QStringList{"1 Bell (2)"});
        QCOMPARE(readFile(ringtonesFolder() + QStringLiteral("Bell.m4a")), readFile(first));

        table.selectRow(0);
        table.removeButtonAction();
        QVERIFY(!QFileInfo::exists(ringtonesFolder() + QStringLiteral("Bell.m4a")));
        QVERIFY(QFileInfo::exists(first));
        w.add(table, second);
        QCOMPARE(w.alerts.size(), 1);
        QCOMPARE(SoundWorld::rows(table), QStringList{"1 Bell (2)"});
        QCOMPARE(readFile(ringtonesFolder() + QStringLiteral("Bell.m4a")), readFile(second));

        writeFile(ringtonesFolder() + QStringLiteral("Stray.ogg"), "not listed");
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("Stray.ogg")));
        QCOMPARE(w.alerts.size(), 2);
        QCOMPARE(SoundWorld::names(table), QStringList{"Bell (2)"});
        QCOMPARE(readFile(ringtonesFolder() + QStringLiteral("Stray.ogg")), QByteArray("not listed"));
    }

    // Without a Ringtones folder there is nowhere to copy to: the user is
    // told, nothing is listed, and nothing lands beside the working directory.
    void noRingtonesFolderAddsNothing()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        // The data folder is a file, so no folder can be made inside it.
        const QString data = applicationSupportPath();
        const QString moved = data + QStringLiteral(".away");
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QDir().rename(data, moved));
        writeFile(data, "a file where the data folder should be");
        const auto restore = qScopeGuard([&] {
            QFile::remove(data);
            QDir().rename(moved, data);
        });
        QCOMPARE(AlarmsController::createRingtonesFolder(), QStringLiteral("nil"));
        QDir::setCurrent(w.dir.path());
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("Bell.m4a")));
        QCOMPARE(w.alerts.size(), 1);
        QVERIFY(w.alerts.first() != QLatin1String("This sound aready exist."));
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QCOMPARE(table.soundsTable()->model()->rowCount(), 0);
        QVERIFY(!UserDefaults::standard().hasPersistentValue(CustomSound::defaultsKey()));
        QCOMPARE(QDir(w.dir.path()).entryList(QDir::Files), QStringList());
        QDir::setCurrent(tempelo_test::homeDir());
    }

    // Only a sound the player decodes, of at most 50 MB, is taken; anything
    // else is refused with a message saying why, and nothing is copied or
    // listed.
    void addChecksTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("silentBytes"); // else a silent WAVE file this large
        QTest::addColumn<QString>("refusal");    // empty when taken
        const QString notASound = QStringLiteral("This file is not a sound that can be played, so it was not added.");
        const QString tooLarge = QStringLiteral(
            "This file is larger than 50 MB, which is more than an alarm sound needs, so it was not added.");
        QByteArray noise(20000, Qt::Uninitialized);
        QRandomGenerator random(42);
        for (char &c : noise)
            c = char(random.bounded(256));
        const QByteArray sound = tempelo_test::wavSound("chime");
        constexpr qint64 cap = 50LL * 1024 * 1024;
        QTest::newRow("sound") << "Chime.wav" << sound << qint64(0) << QString();
        QTest::newRow("sound under another extension") << "Chime.mp3" << sound << qint64(0) << QString();
        QTest::newRow("random bytes") << "Noise.mp3" << noise << qint64(0) << notASound;
        QTest::newRow("empty") << "Empty.mp3" << QByteArray() << qint64(0) << notASound;
        QTest::newRow("text") << "Letter.mp3" << QByteArray("Dear diary,\nnothing rang today.\n").repeated(60)
                              << qint64(0) << notASound;
        QTest::newRow("truncated header") << "Cut.wav" << sound.left(30) << qint64(0) << notASound;
        QTest::newRow("header without sound") << "Hollow.wav" << tempelo_test::wavHeader(4000) << qint64(0)
                                              << notASound;
        // Lists of other sounds, which are never followed, whatever their names.
        const QString namesOthers = QStringLiteral(
            "This file names other files or web addresses, which are not played, so it was not added.");
        const auto list = [](const char *fixture) {
            QFile file(QStringLiteral(TEMPELO_TEST_DATA "/sound/refers/") + QLatin1String(fixture));
            return file.open(QIODevice::ReadOnly) ? file.readAll().replace("@SERVER@", "http://127.0.0.1:9") : QByteArray();
        };
        QTest::newRow("web stream named .mp3") << "Innocent.mp3" << list("stream.m3u8") << qint64(0) << namesOthers;
        QTest::newRow("playlist named .ogg") << "Songs.ogg" << list("playlist.m3u") << qint64(0) << namesOthers;
        QTest::newRow("manifest named .m4a") << "Stream.m4a" << list("manifest.mpd") << qint64(0) << namesOthers;
        QTest::newRow("at the cap") << "Long.wav" << QByteArray() << cap << QString();
        QTest::newRow("over the cap") << "Longer.wav" << QByteArray() << cap + 1 << tooLarge;
    }
    void addChecksTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(qint64, silentBytes);
        QFETCH(QString, refusal);
        SoundWorld w;
        AlarmCustomSoundTable table;
        const QString path = QDir(w.dir.path()).filePath(name);
        if (silentBytes > 0)
            QVERIFY(tempelo_test::writeSparseWav(path, silentBytes));
        else
            writeFile(path, content);
        QSignalSpy finished(&table, &AlarmCustomSoundTable::addFinished);
        w.add(table, path);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), refusal.isEmpty());
        const QStringList copies =
            QDir(ringtonesFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (!refusal.isEmpty()) {
            QCOMPARE(w.alerts, QStringList{refusal});
            QVERIFY(table.recentlyAddedSounds().isEmpty());
            QCOMPARE(table.soundsTable()->model()->rowCount(), 0);
            QVERIFY(SoundWorld::stored().isEmpty());
            QCOMPARE(copies, QStringList());
            return;
        }
        QCOMPARE(w.alerts, QStringList());
        QCOMPARE(SoundWorld::names(table), QStringList{QFileInfo(name).completeBaseName()});
        QCOMPARE(SoundWorld::rows(table), QStringList{QStringLiteral("1 ") + QFileInfo(name).completeBaseName()});
        QCOMPARE(copies, QStringList{name});
        QCOMPARE(QFileInfo(ringtonesFolder() + name).size(), QFileInfo(path).size());
        QVERIFY(readFile(ringtonesFolder() + name) == readFile(path));
    }

    // The check and the copy run beside the GUI thread: the add returns at
    // once, the event loop keeps turning, and the list grows when the copy
    // is complete. Meanwhile a second add waits its turn.
    void addLeavesTheWindowResponsive()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        constexpr qint64 size = 45LL * 1024 * 1024;
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("Long.wav"));
        QVERIFY(tempelo_test::writeSparseWav(path, size));
        QSignalSpy finished(&table, &AlarmCustomSoundTable::addFinished);
        w.nextChoice = path;
        table.addButtonAction();
        QVERIFY(table.isAdding());
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QVERIFY(!table.addButton()->isEnabled());
        table.addButtonAction();
        QCOMPARE(w.choosers, 1);

        qint64 longest = 0;
        int ticks = 0;
        QElapsedTimer gap;
        gap.start();
        QTimer tick;
        tick.setInterval(5);
        connect(&tick, &QTimer::timeout, this, [&] {
            longest = std::max(longest, gap.restart());
            ++ticks;
        });
        tick.start();
        QVERIFY(finished.wait(10000));
        tick.stop();
        QVERIFY(ticks > 0);
        QVERIFY2(longest < 500, qPrintable(QString::number(longest)));
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(SoundWorld::names(table), QStringList{"Long"});
        QCOMPARE(QFileInfo(ringtonesFolder() + QStringLiteral("Long.wav")).size(), size);
        QVERIFY(table.addButton()->isEnabled());
    }

    // A copy that fails half-way (the file-size limit cuts it here) tells the
    // user, lists nothing and leaves nothing in the Ringtones folder, not
    // even part of a file.
    void failedCopyLeavesNothing()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("Long.wav"));
        QVERIFY(tempelo_test::writeSparseWav(path, 3 * 1024 * 1024));
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        small.rlim_cur = 1024 * 1024;
        // Over the limit a write fails instead of ending the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        {
            const auto restore = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &before);
                std::signal(SIGXFSZ, oldHandler);
            });
            w.add(table, path);
        }
        QCOMPARE(w.alerts, QStringList{"The sound could not be copied into your sounds folder: the disk is full. It "
                                       "was not added."});
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QVERIFY(SoundWorld::stored().isEmpty());
        QCOMPARE(QDir(ringtonesFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A sounds folder on a disk that takes no copy: the message named no
    // reason, so the user could not tell what to free or fix. It names it;
    // nothing is listed or left, and once the disk takes it the same file
    // is added.
    void refusedCopySaysWhy_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << false << QStringLiteral("the disk is full");
        QTest::newRow("read-only disk") << true
                                        << ringtonesFolder() + QStringLiteral("Birds.wav or its folder cannot be written");
    }
    void refusedCopySaysWhy()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        SoundWorld w;
        tempelo_test::SmallDisk disk(QDir::cleanPath(ringtonesFolder()));
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(readOnly ? disk.setReadOnly(true) : disk.fill());
        AlarmCustomSoundTable table;
        const QString birds = w.source(QStringLiteral("a"), QStringLiteral("Birds.wav"));
        w.add(table, birds);

        QCOMPARE(w.alerts, QStringList{QStringLiteral("The sound could not be copied into your sounds folder: %1. It "
                                                      "was not added.")
                                           .arg(reason)});
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QVERIFY(SoundWorld::stored().isEmpty());
        QVERIFY(!QFileInfo::exists(ringtonesFolder() + QStringLiteral("Birds.wav")));

        QVERIFY(readOnly ? disk.setReadOnly(false) : (disk.free(), true));
        w.add(table, birds);
        QCOMPARE(w.alerts.size(), 1);
        QCOMPARE(SoundWorld::names(table), QStringList{"Birds"});
        QCOMPARE(readFile(ringtonesFolder() + QStringLiteral("Birds.wav")), readFile(birds));
    }

    // Closing the list while a file is checked or copied ends the work at
    // once and leaves nothing behind. The check takes moments, so the list
    // closes as soon as the add began.
    void closingWhileAddingLeavesNothing()
    {
        SoundWorld w;
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("Long.wav"));
        QVERIFY(tempelo_test::writeSparseWav(path, 45LL * 1024 * 1024));
        QElapsedTimer elapsed;
        {
            AlarmCustomSoundTable table;
            w.nextChoice = path;
            table.addButtonAction();
            QVERIFY(table.isAdding());
            elapsed.start();
        }
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(w.alerts, QStringList());
        QVERIFY(SoundWorld::stored().isEmpty());
        QCOMPARE(QDir(ringtonesFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    // A chooser answered with nothing (cancelled) changes nothing.
    void cancelledChooserAddsNothing()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        w.add(table, QString());
        QCOMPARE(w.choosers, 1);
        QCOMPARE(w.alerts, QStringList());
        QVERIFY(table.recentlyAddedSounds().isEmpty());
    }

    // The removed sound's copy goes and the rows are numbered again; the
    // next sound takes the removed row's place in the selection, else the
    // new last row, and an empty list has none.
    void removeSelectsNeighbour_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("rowsAfter");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("last of three") << 3 << 2 << QStringList{"1 S0", "2 S1"} << 1;
        QTest::newRow("first of three") << 3 << 0 << QStringList{"1 S1", "2 S2"} << 0;
        QTest::newRow("middle of three") << 3 << 1 << QStringList{"1 S0", "2 S2"} << 1;
        QTest::newRow("only one") << 1 << 0 << QStringList() << -1;
    }
    void removeSelectsNeighbour()
    {
        QFETCH(int, count);
        QFETCH(int, removed);
        QFETCH(QStringList, rowsAfter);
        QFETCH(int, selectedAfter);
        SoundWorld w;
        AlarmCustomSoundTable table;
        for (int i = 0; i < count; ++i)
            w.add(table, w.source(QStringLiteral("a"), QStringLiteral("S%1.wav").arg(i)));
        QCOMPARE(table.recentlyAddedSounds().size(), count);
        const QString copy = table.recentlyAddedSounds().at(removed).songPath;
        table.selectRow(removed);
        table.removeButtonAction();
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(SoundWorld::rows(table), rowsAfter);
        QCOMPARE(table.selectedRow(), selectedAfter);
        QCOMPARE(SoundWorld::stored(), table.recentlyAddedSounds());
        QCOMPARE(QDir(ringtonesFolder()).entryList(QDir::Files).size(), count - 1);
    }

    // No selection: nothing goes. A copy already gone does not keep its
    // entry; a path outside the Ringtones folder is the user's own file and
    // stays on disk.
    void removeEdgeCases()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("Gone.wav")));
        table.removeButtonAction();
        QCOMPARE(SoundWorld::names(table), QStringList{"Gone"});

        QVERIFY(QFile::remove(table.recentlyAddedSounds().first().songPath));
        table.selectRow(0);
        table.removeButtonAction();
        QVERIFY(table.recentlyAddedSounds().isEmpty());

        CustomSound outside;
        outside.songName = QStringLiteral("Outside");
        outside.songPath = w.source(QStringLiteral("a"), QStringLiteral("Outside.wav"));
        UserDefaults::standard().setObject(CustomSound::defaultsKey(), CustomSound::archive({outside}));
        table.reloadData();
        table.selectRow(0);
        table.removeButtonAction();
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QVERIFY(QFileInfo::exists(outside.songPath));
    }

    // Alarms that ring with a removed sound are left alone; when one rings,
    // its file being gone, the shipped fallback ringtone plays.
    void removedSoundRingsFallback()
    {
        SoundWorld w;
        AlarmsFixture alarms;
        QTemporaryDir ringtoneDir;
        for (const QString &name : Ringtones::names())
            writeFile(QDir(ringtoneDir.path()).filePath(Ringtones::fileNameFor(name)), "ringtone");
        Ringtones::setSearchFolder(ringtoneDir.path());
        RingClock clock;
        FakePlayers players{clock};
        FakeSpeech speech;

        AlarmCustomSoundTable table;
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("Rooster.wav")));
        const CustomSound rooster = table.recentlyAddedSounds().first();
        AlarmObject a = AlarmsFixture::alarm(QStringLiteral("wake"), 7, 5);
        a.soundType = 0;
        a.soundName = rooster.songName;
        a.soundPath = rooster.songPath;
        a.volume = 60;
        a.progressiveVolumeState = false;
        alarms.add(a);

        table.selectRow(0);
        table.removeButtonAction();
        const std::optional<AlarmObject> kept = alarms.stored(a.uuid);
        QVERIFY(kept);
        QCOMPARE(kept->soundName, QStringLiteral("Rooster"));
        QCOMPARE(kept->soundPath, rooster.songPath);
        QCOMPARE(allAlarms.first().soundPath, rooster.songPath);

        {
            RingingAlarm ringing(*kept);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot load its sound .*Rooster.wav")));
            ringing.runAlarm();
            QVERIFY(ringing.isSoundPlaying());
            QCOMPARE(ringing.soundFile(),
                     QDir(ringtoneDir.path()).filePath(Ringtones::fileNameFor(Ringtones::fallbackName())));
            ringing.closeRingingWindow();
        }
        speaker().setDelegate(nullptr);
        Ringtones::setSearchFolder(QString());
    }

    // The panel slides in to 38 in the vertical menu's colour (as it looks
    // over the editor, but opaque) and out to 370, each in 0.4 s.
    void panelSlides()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        QCOMPARE(table.panelY(), AlarmCustomSoundTable::hiddenY);
        const QColor menu = QColor(12, 80, 140, 230);
        const QColor before = InterfaceColors::verticalMenuBackgroundColor();
        InterfaceColors::setVerticalMenuBackgroundColor(menu);
        QElapsedTimer elapsed;
        elapsed.start();
        table.showSoundsTable();
        QCOMPARE(table.soundTableView()->backgroundColor(),
                 composedOver(menu, InterfaceColors::preferencesLeftBackground()));
        QCOMPARE(table.soundTableView()->backgroundColor().alpha(), 255);
        QVERIFY(table.isSliding());
        QTRY_VERIFY(!table.isSliding());
        // Qt's animation clock counts from its previous tick, so on a busy
        // machine the slide ends up to a frame or two early by the wall clock.
        QVERIFY2(elapsed.elapsed() >= 300, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(table.panelY(), AlarmCustomSoundTable::shownY);
        table.cancelButtonAction();
        QTRY_VERIFY(!table.isSliding());
        QCOMPARE(table.panelY(), AlarmCustomSoundTable::hiddenY);
        QCOMPARE(w.posted.size(), 0);
        InterfaceColors::setVerticalMenuBackgroundColor(before);

        // In a page, the list steps aside while its panel is out; in, the
        // page's controls (here a white one under all of it) do not show
        // through its empty list.
        QWidget page;
        page.resize(389, 330);
        auto *control = new QWidget(&page);
        control->setGeometry(page.rect());
        QPalette white = control->palette();
        white.setColor(QPalette::Window, Qt::white);
        control->setPalette(white);
        control->setAutoFillBackground(true);
        auto *inPage = new AlarmCustomSoundTable(&page);
        inPage->resize(page.size());
        page.show();
        QVERIFY(inPage->isHidden());
        inPage->showSoundsTable();
        QVERIFY(inPage->isVisible());
        QTRY_VERIFY(!inPage->isSliding());
        const QImage shown = page.grab().toImage();
        saveForViewing(shown, QStringLiteral("custom-sound-panel-over-page"));
        const QWidget *list = inPage->soundsTable()->viewport();
        const QPoint inList = list->mapTo(&page, list->rect().center());
        QCOMPARE(shown.pixelColor(inList * shown.devicePixelRatio()).rgb(), AlarmCustomSoundTable::panelColor().rgb());
        inPage->hideSoundsTable();
        QTRY_VERIFY(inPage->isHidden());
    }

    // Select with no row selected only slides the panel out; nothing is chosen.
    void selectWithoutSelectionOnlyHides()
    {
        SoundWorld w;
        w.nextChoice = w.source(QStringLiteral("a"), QStringLiteral("Bell.m4a"));
        AlarmCustomSoundTable table;
        table.addButtonAction();
        QSignalSpy selected(&table, &AlarmCustomSoundTable::soundSelected);
        slideIn(table);
        table.selectSoundButtonAction();
        QVERIFY(table.isSliding());
        QTRY_COMPARE(table.panelY(), AlarmCustomSoundTable::hiddenY);
        QCOMPARE(w.posted.size(), 0);
        QCOMPARE(selected.count(), 0);
    }

    // The select button and a double click on a row both hand that row's
    // record over, with the panel already on its way out.
    void chooseSound_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("select button") << false;
        QTest::newRow("double click") << true;
    }
    void chooseSound()
    {
        QFETCH(bool, doubleClick);
        SoundWorld w;
        AlarmCustomSoundTable table;
        for (const char *name : {"One.wav", "Two.ogg", "Three.mp3"})
            w.add(table, w.source(QStringLiteral("a"), QLatin1String(name)));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        slideIn(table);
        QSignalSpy selected(&table, &AlarmCustomSoundTable::soundSelected);
        bool slidingWhenPosted = false;
        QObject probe;
        NotificationCenter::defaultCenter().addObserver(&probe, TPalarmCustomSoundIsSelected,
                                                        [&](const Notification &) { slidingWhenPosted = table.isSliding(); });
        if (doubleClick) {
            QTableView *view = table.soundsTable();
            const QPoint centre = view->visualRect(view->model()->index(1, 0)).center();
            // A real double click: the first click selects, the second
            // arrives as a double click.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        } else {
            table.selectRow(1);
            table.selectSoundButtonAction();
        }
        QCOMPARE(w.posted.size(), 1);
        QVERIFY(w.posted.first().canConvert<CustomSound>());
        const CustomSound chosen = w.posted.first().value<CustomSound>();
        QCOMPARE(chosen.songName, QStringLiteral("Two"));
        QCOMPARE(chosen.songPath, ringtonesFolder() + QStringLiteral("Two.ogg"));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().value<CustomSound>(), chosen);
        QVERIFY(slidingWhenPosted);
        QTRY_COMPARE(table.panelY(), AlarmCustomSoundTable::hiddenY);
    }

    // By the keyboard alone: Tab reaches the list, which shows its focus and
    // lights a row at once; Down moves the light; Tab goes on through the
    // buttons in the order they stand, and Space on Select chooses the lit
    // sound.
    void soundChosenByKeys_data()
    {
        QTest::addColumn<int>("sounds");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("one sound, Down") << 1 << 1 << "One";
        QTest::newRow("three sounds, no arrow") << 3 << 0 << "One";
        QTest::newRow("three sounds, Down") << 3 << 1 << "Two";
    }
    void soundChosenByKeys()
    {
        QFETCH(int, sounds);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        SoundWorld w;
        AlarmCustomSoundTable table;
        const char *names[] = {"One.wav", "Two.ogg", "Three.mp3"};
        for (int i = 0; i < sounds; ++i)
            w.add(table, w.source(QStringLiteral("a"), QLatin1String(names[i])));
        tempelo_test::showActive(&table);
        slideIn(table);
        QTableView *list = table.soundsTable();
        table.addButton()->setFocus(Qt::TabFocusReason);
        const QImage before = table.grab().toImage();
        for (int tab = 0; tab < 6 && QApplication::focusWidget() != list; ++tab)
            QTest::keyClick(tempelo_test::keyTarget(&table), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(table.selectedRow(), 0);
        const QImage focused = table.grab().toImage();
        const QRect listArea(list->mapTo(&table, QPoint(0, 0)), list->size());
        const QRect firstRow = list->visualRect(list->model()->index(0, 0))
                                   .translated(list->viewport()->mapTo(&table, QPoint(0, 0)));
        QCOMPARE(focused.pixelColor(QPoint(firstRow.left() + 2, firstRow.center().y()) * focused.devicePixelRatio()),
                 AlarmSoundTableRowView::selectionFill());
        // The mark along the list's bottom edge, where no row reaches.
        const QRect edge(QPoint(listArea.left(), listArea.bottom() - 2) * focused.devicePixelRatio(),
                         QSize(listArea.width(), 3) * focused.devicePixelRatio());
        QVERIFY2(tempelo_test::measureMark(before, focused, edge).changed > 0, "the list shows no focus");

        for (int i = 0; i < downs; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QList<QWidget *> stops;
        for (int tab = 0; tab < 4; ++tab) {
            QTest::keyClick(tempelo_test::keyTarget(&table), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        QCOMPARE(stops, (QList<QWidget *>{table.addButton(), table.removeButton(), table.cancelButton(),
                                          table.selectButton()}));
        QTest::keyClick(table.selectButton(), Qt::Key_Space);
        QCOMPARE(w.posted.size(), 1);
        QCOMPARE(w.posted.first().value<CustomSound>().songName, chosen);
    }

    // Add… pressed by Space waits while the chosen file is copied, and then
    // has the keyboard again: a second Space adds again, never removes the
    // sound just added.
    void addKeepsTheKeyboard()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("One.wav")));
        tempelo_test::showActive(&table);
        slideIn(table);
        table.addButton()->setFocus(Qt::TabFocusReason);
        for (const char *name : {"Two.ogg", "Three.mp3"}) {
            w.nextChoice = w.source(QStringLiteral("a"), QLatin1String(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QTRY_VERIFY_WITH_TIMEOUT(!table.isAdding(), 10000);
            QCOMPARE(QApplication::focusWidget(), table.addButton());
        }
        QCOMPARE(SoundWorld::names(table), (QStringList{"One", "Two", "Three"}));
    }

    // The selected row is filled grey under its cell; the others are not.
    void selectedRowLooks()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        for (const char *name : {"Morning Bell.wav", "Rooster.ogg", "Waves.flac"})
            w.add(table, w.source(QStringLiteral("a"), QLatin1String(name)));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        slideIn(table);
        table.selectRow(1);
        const QImage image = table.grab().toImage();
        saveForViewing(image, QStringLiteral("custom-sound-table"));
        QTableView *view = table.soundsTable();
        const auto pixelLeftOfRow = [&](int row) {
            const QRect r = view->visualRect(view->model()->index(row, 0));
            const QPoint p = view->viewport()->mapTo(&table, QPoint(r.left() + 2, r.center().y()));
            return image.pixelColor(p * image.devicePixelRatio());
        };
        // The texts are in the vertical menu's label colour.
        const QRect firstRow = view->visualRect(view->model()->index(0, 0))
                                   .translated(view->viewport()->mapTo(&table, QPoint(0, 0)));
        bool labelColour = false;
        for (int y = firstRow.top(); y <= firstRow.bottom() && !labelColour; ++y)
            for (int x = firstRow.left(); x <= firstRow.right() && !labelColour; ++x)
                labelColour = image.pixelColor(QPoint(x, y) * image.devicePixelRatio()).rgb()
                              == InterfaceColors::verticalMenuLabelsColor().rgb();
        QVERIFY(labelColour);
        QCOMPARE(pixelLeftOfRow(1), AlarmSoundTableRowView::selectionFill());
        QVERIFY(pixelLeftOfRow(0) != AlarmSoundTableRowView::selectionFill());
        QCOMPARE(table.rowView()->separatorHeight(), 0.06);
        QCOMPARE(table.rowView()->separatorColor(), QColor(Qt::white));
    }

    // Left to the program, a refused file is told in its own alert over the
    // editor, titled with the program's name, never in a stock message box.
    void refusalIsToldInTheProgramsAlert()
    {
        SoundWorld w;
        AlarmCustomSoundTable::setAlertPresenter({});
        QWidget editor;
        editor.resize(420, 360);
        auto *table = new AlarmCustomSoundTable(&editor);
        tempelo_test::showActive(&editor);
        const QString path = QDir(w.dir.path()).filePath(QStringLiteral("Letter.mp3"));
        writeFile(path, QByteArray("Dear diary,\nnothing rang today.\n").repeated(60));
        w.add(*table, path);
        QPointer<AlertWindow> alert;
        QTRY_VERIFY((alert = editor.findChild<AlertWindow *>()) && alert->isVisible());
        QCOMPARE(alert->windowTitle(), QStringLiteral("Tempelo PRO"));
        QCOMPARE(alert->message(),
                 QStringLiteral("This file is not a sound that can be played, so it was not added."));
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QMessageBox *>(top) || !top->isVisible(), "a stock message box shows");
        QVERIFY(table->recentlyAddedSounds().isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(alert));
        QTest::keyClick(tempelo_test::keyTarget(alert), Qt::Key_Return);
        QTRY_VERIFY(!alert);
    }

    // Remove and Select act on the lit row: with none lit both are switched
    // off, and look it, and a click on them does nothing, in every state of
    // the list: empty, a sound just added, the last one removed, a file
    // refused. With a row lit both are on.
    void removeAndSelectNeedALitRow()
    {
        SoundWorld w;
        AlarmCustomSoundTable table;
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        slideIn(table);
        const auto removeAndSelect = [&table] {
            return QList<bool>{table.removeButton()->isEnabled(), table.selectButton()->isEnabled()};
        };
        const QList<bool> off{false, false}, on{true, true};
        QCOMPARE(removeAndSelect(), off);
        QVERIFY(table.addButton()->isEnabled() && table.cancelButton()->isEnabled());
        // Quieter than Cancel beside them, which can act.
        const auto titleContrast = [&table](QWidget *button) {
            const QImage picture = table.grab().toImage();
            const QRect area(button->mapTo(&table, QPoint(0, 0)), button->size());
            return tempelo_test::contrastIn(picture, tempelo_test::inPicture(area.adjusted(4, 4, -4, -4), picture));
        };
        QTRY_VERIFY(titleContrast(table.removeButton()) + 1 < titleContrast(table.cancelButton()));
        QTRY_VERIFY(titleContrast(table.selectButton()) + 1 < titleContrast(table.cancelButton()));
        QTest::mouseClick(table.selectButton(), Qt::LeftButton);
        QTest::mouseClick(table.removeButton(), Qt::LeftButton);
        QVERIFY(!table.isSliding());
        QCOMPARE(table.panelY(), AlarmCustomSoundTable::shownY);

        // Added, a sound is listed but not lit: Select cannot close the
        // panel as though it had been chosen.
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("One.wav")));
        QCOMPARE(table.recentlyAddedSounds().size(), 1);
        QCOMPARE(removeAndSelect(), off);
        QTest::mouseClick(table.selectButton(), Qt::LeftButton);
        QVERIFY(!table.isSliding());
        table.selectRow(0);
        QCOMPARE(removeAndSelect(), on);

        // A refused file leaves the selection as it was, lit or not.
        w.add(table, w.source(QStringLiteral("b"), QStringLiteral("One.wav")));
        QCOMPARE(w.alerts.size(), 1);
        QCOMPARE(removeAndSelect(), on);
        table.selectRow(-1);
        QCOMPARE(removeAndSelect(), off);
        QFile refused(QDir(w.dir.path()).filePath(QStringLiteral("Noise.mp3")));
        QVERIFY(refused.open(QIODevice::WriteOnly) && refused.write(QByteArray(4000, 'x')) == 4000);
        refused.close();
        w.add(table, refused.fileName());
        QCOMPARE(w.alerts.size(), 2);
        QCOMPARE(removeAndSelect(), off);

        // Removed, the lit row hands the light to its neighbour; the last
        // one gone, both are off.
        w.add(table, w.source(QStringLiteral("a"), QStringLiteral("Two.wav")));
        QCOMPARE(removeAndSelect(), off);
        table.selectRow(0);
        QTest::mouseClick(table.removeButton(), Qt::LeftButton);
        QCOMPARE(table.recentlyAddedSounds().size(), 1);
        QCOMPARE(removeAndSelect(), on);
        QTest::mouseClick(table.removeButton(), Qt::LeftButton);
        QVERIFY(table.recentlyAddedSounds().isEmpty());
        QCOMPARE(removeAndSelect(), off);
        QCOMPARE(w.posted.size(), 0);
    }

    // Each row's name reads on its ground in every style, the lit row's on
    // its grey fill too.
    void rowsReadInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void rowsReadInEveryStyle()
    {
        QFETCH(QString, style);
        initThemeResource();
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        const auto restore = qScopeGuard([] { InterfaceColors::restoreDefaults(); });
        SoundWorld w;
        AlarmCustomSoundTable table;
        for (const char *name : {"Morning Bell.wav", "Rooster.ogg", "Waves.flac"})
            w.add(table, w.source(QStringLiteral("a"), QLatin1String(name)));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        slideIn(table);
        table.selectRow(1);
        const QImage picture = table.grab().toImage();
        saveForViewing(picture, QStringLiteral("custom-sound-table-") + style);
        for (int row = 0; row < 3; ++row) {
            for (QLabel *label : {table.cellForRow(row)->index(), table.cellForRow(row)->soundName()}) {
                const QRect area(label->mapTo(&table, QPoint(0, 0)), label->size());
                const double contrast = tempelo_test::contrastIn(picture, tempelo_test::inPicture(area, picture));
                QVERIFY2(contrast >= tempelo_test::textContrast,
                         qPrintable(QStringLiteral("row %1%2 \"%3\": %4 : 1")
                                        .arg(row + 1)
                                        .arg(row == 1 ? QStringLiteral(" (lit)") : QString(), label->text())
                                        .arg(contrast, 0, 'f', 2)));
            }
        }
    }

    // Every file type the player reads can be picked.
    void chooserOffersTheSoundTypes()
    {
        const QStringList patterns = AlarmCustomSoundTable::soundFilePatterns();
        for (const char *pattern : {"*.wav", "*.mp3", "*.ogg", "*.oga", "*.opus", "*.flac", "*.m4a", "*.aac"})
            QVERIFY2(patterns.contains(QLatin1String(pattern)), pattern);
    }
};

TEMPELO_TEST_MAIN(TestAlarmCustomSoundTable)

} // namespace tst_AlarmCustomSoundTable

#include "tst_AlarmCustomSoundTable.moc"
