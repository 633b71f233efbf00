/*
 * Runs the live settings of the clock types against the defaults store: loading, clamping, saving,
 * the notifications posted on the way and the reading of the background picture. Most tests are
 * driven by rows naming a clock type, which liveOf turns back into that type's settings, so one
 * body serves them all through the descriptor table. A typical test prepares the stored
 * dictionary, starts a PostLog, loads or writes, then compares live values, posted names and
 * stored dictionary separately. The settings objects outlive a test, so init gives each row its
 * own store and resets them.
 */
#include "TestMain.h"
#include "ClockTypes.h"
#include "LargePicture.h"

#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/UserFile.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyPreferences.h"
#include "settings/HybridClockPreferences.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tst_LiveSettings {

namespace {

using tempelo_test::clockTypes;
using tempelo_test::ClockTypeCase;
using tempelo_test::liveOf;

// A value other than the default and inside the setting's range, since a
// stored value outside it loads clamped.
SettingValue otherValue(const SettingDescriptor &s)
{
    const SettingValue v = tempelo_test::otherValue(s, 1.25);
    // Keeps a candidate that lies in range, otherwise takes the middle of the range, or the
    // minimum if the middle is the default. With a range of 10 to 40, a candidate of 50 gives 25,
    // or 10 when the default is 25 already.
    auto inside = [&s](auto x, auto byDefault) {
        using T = decltype(x);
        if (x >= T(s.minimum) && x <= T(s.maximum))
            return x;
        const T middle = T((s.minimum + s.maximum) / 2);
        return middle != byDefault ? middle : T(s.minimum);
    };
    // The type asked of std::get must match the kind, double for Number and float for ShortNumber,
    // or it throws.
    if (s.kind == SettingKind::Number)
        return inside(std::get<double>(v), std::get<double>(s.defaultValue));
    if (s.kind == SettingKind::ShortNumber)
        return inside(std::get<float>(v), std::get<float>(s.defaultValue));
    return v;
}

// Every notification posted while it lives, in order.
class PostLog
{
public:
    PostLog()
    {
        // The empty name subscribes to notifications of every name, so a test also notices posts
        // it did not expect.
        NotificationCenter::defaultCenter().addObserver(&m_owner, QString(),
                                                        [this](const Notification &n) { names << n.name; });
    }
    QStringList names;

private:
    // Stands for the log as observer. A QObject cannot be copied, so neither can the log, which
    // matters because the handler captured its address.
    QObject m_owner;
};

// Reads the defaults store and not the live values, so a test can tell what was saved from what is
// shown. The result is an invalid QVariant when nothing is stored for the type.
QVariant storedDictionary(const LiveSettings &live)
{
    return UserDefaults::standard().object(live.descriptor().defaultsKey);
}

// Widens either number kind to double for comparison; a setting of another kind makes std::get
// throw.
double numberOf(const SettingValue &v)
{
    return std::holds_alternative<float>(v) ? double(std::get<float>(v)) : std::get<double>(v);
}

// Picks by table order. The skip argument is a setting id, for a test that needs a second setting
// of the same kind; the default of -1 matches none, as ids count from 0.
const SettingDescriptor &firstOfKind(const LiveSettings &live, SettingKind kind, int skip = -1)
{
    for (const SettingDescriptor &s : live.descriptor().settings)
        if (s.kind == kind && s.id != skip)
            return s;
    // Ends the run, so callers need not handle a missing kind and no return is needed here.
    qFatal("no setting of that kind");
}

// Opens the writing end of a named pipe again and again once a grace period
// is over, so that a reader stuck on the pipe comes loose: the test then
// fails on the time it took instead of hanging.
class PipeRelease
{
public:
    explicit PipeRelease(const QString &pipe) : m_pipe(QFile::encodeName(pipe))
    {
        // Started in the constructor body, when the mutex, condition and flag it uses are already
        // initialised.
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            // True means the destructor set m_done within the grace period, so the pipe is never
            // touched. The wait gives up the mutex, which lets the destructor set the flag
            // meanwhile.
            if (m_cv.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; }))
                return;
            // Opening a pipe for writing without blocking fails while nobody reads it, so the loop
            // tries again every 50 ms. Once a reader is waiting, the open lets it through and the
            // close gives it an end of file.
            while (!m_cv.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; }))
                if (const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
        });
    }
    ~PipeRelease()
    {
        {
            // The flag is set under the mutex so that the waiting thread cannot miss it. The inner
            // block releases the mutex before the join: the thread needs it to leave its wait, and
            // joining with it held would deadlock.
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
    }

private:
    QByteArray m_pipe;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    // Declared last, after everything the thread uses. It must be joined before it is destroyed,
    // or std::thread terminates the program.
    std::thread m_thread;
};

} // namespace

class TestLiveSettings : public QObject
{
    Q_OBJECT

    void addTypeRows()
    {
        // This helper stands outside the slots section, so Qt Test does not run it as a test of
        // its own; the _data functions call it.
        QTest::addColumn<QString>("type");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << QString::fromLatin1(t.name);
    }

private slots:
    void init()
    {
        // The file name joins test function and row tag, so no row reads what another one stored:
        // the analog row of saveThenLoadRestoresEverySetting gets
        // defaults-saveThenLoadRestoresEverySettinganalog.json. A test without rows has a null
        // tag, which adds nothing.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/defaults-%1.json")
                                        .arg(QString::fromLatin1(QTest::currentTestFunction())
                                             + QString::fromLatin1(QTest::currentDataTag())));
        for (const ClockTypeCase &t : clockTypes())
            t.live().resetToInitialState();
    }

    void saveThenLoadRestoresEverySetting_data() { addTypeRows(); }
    void saveThenLoadRestoresEverySetting()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        live.loadFromDefaults();
        std::vector<SettingValue> written;
        for (const SettingDescriptor &s : live.descriptor().settings) {
            written.push_back(otherValue(s));
            // No save is asked for: each write has to reach the store by itself.
            live.write(s.id, written.back());
        }
        // Wipes the live values but must leave the store alone, so whatever matches after the next
        // load can only have come from the stored dictionary.
        live.resetToInitialState();
        live.loadFromDefaults();
        // Indexing by id relies on ids being positions in the descriptor table, the order in which
        // the values were pushed.
        for (const SettingDescriptor &s : live.descriptor().settings)
            QVERIFY2(live.value(s.id) == written[size_t(s.id)], qPrintable(s.key));
        QVERIFY(live.isLoaded());
    }

    void mistypedOrMissingKeyChangesNothing_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        for (const ClockTypeCase &t : clockTypes()) {
            const LiveSettings &live = t.live();
            // Gives the key of the type's first setting of a kind, or an empty string if it has
            // none. The test stores nothing under an empty key, hence the check before the text
            // row.
            auto firstOf = [&](SettingKind kind) {
                for (const SettingDescriptor &s : live.descriptor().settings)
                    if (s.kind == kind)
                        return s.key;
                return QString();
            };
            const QString number = firstOf(SettingKind::Number);
            const QString code = firstOf(SettingKind::Code);
            const QString flag = firstOf(SettingKind::Flag);
            const QString text = firstOf(SettingKind::Text);
            const QString colour = firstOf(SettingKind::Colour);
            auto row = [&](const char *what, const QString &key, const QVariant &v) {
                QTest::addRow("%s %s", t.name, what) << QString::fromLatin1(t.name) << key << v;
            };
            // QVariant would readily turn true into 1 and the text 2 into the number 2. These rows
            // fail a load that leans on such conversions instead of checking the stored type.
            row("bool for number", number, QVariant(true));
            row("text for number", number, QVariant(QStringLiteral("2")));
            row("fraction for code", code, QVariant(1.5));
            row("bool for code", code, QVariant(false));
            row("number for flag", flag, QVariant(1));
            if (!text.isEmpty())
                row("number for text", text, QVariant(3));
            // A colour is refused as a whole: three numbers, none at all, or four entries with one
            // that is not a number must leave the old colour, not a partly read one.
            row("short colour array", colour, QVariant(QVariantList{0.1, 0.2, 0.3}));
            row("empty colour array", colour, QVariant(QVariantList{}));
            row("text in colour array", colour, QVariant(QVariantList{0.1, QStringLiteral("x"), 0.3, 1.0}));
            row("number for colour", colour, QVariant(0.5));
            row("missing", QString(), QVariant());
            // A code outside its range: every code row of the type, both ends.
            for (const SettingDescriptor &s : live.descriptor().settings)
                if (s.kind == SettingKind::Code)
                    for (int stray : {-7, 99, s.codeCount})
                        QTest::addRow("%s %s %d", t.name, qPrintable(s.key), stray)
                            << QString::fromLatin1(t.name) << s.key << QVariant(stray);
        }
    }
    void mistypedOrMissingKeyChangesNothing()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        LiveSettings &live = liveOf(type);
        // Taken before anything is stored, so it holds the values that init reset the settings to.
        const std::vector<SettingValue> before = [&] {
            std::vector<SettingValue> v;
            for (const SettingDescriptor &s : live.descriptor().settings)
                v.push_back(live.value(s.id));
            return v;
        }();
        QVariantMap dictionary;
        if (!key.isEmpty())
            dictionary.insert(key, stored);
        // An unknown key must be ignored by the load and still be in the store afterwards. It also
        // keeps the dictionary from being empty in the missing row.
        dictionary.insert(QStringLiteral("notASetting"), 12);
        UserDefaults::standard().setObject(live.descriptor().defaultsKey, dictionary);

        // Started after the dictionary is stored, so it records the load alone.
        PostLog log;
        live.loadFromDefaults();

        for (const SettingDescriptor &s : live.descriptor().settings)
            QVERIFY2(live.value(s.id) == before[size_t(s.id)], qPrintable(s.key));
        const QString closing = live.descriptor().closingNotification;
        // A refused entry posts nothing for its row; only the closing notification remains, for
        // the types that have one.
        QCOMPARE(log.names, closing.isEmpty() ? QStringList() : QStringList{closing});
        // Loading does not write back, so even the refused entry stays in the store as it was.
        QCOMPARE(storedDictionary(live).toMap(), dictionary);
    }

    void fullAnalogLoadPostsEveryRowInTableOrder()
    {
        LiveSettings &live = AnalogClockPreferences::live();
        live.loadFromDefaults();
        live.saveToDefaults();
        // Kept for the last check, that a full load leaves the store exactly as it found it.
        const QVariant stored = storedDictionary(live);
        QCOMPARE(stored.toMap().size(), 41);
        live.resetToInitialState();
        UserDefaults::standard().synchronize();

        PostLog log;
        live.loadFromDefaults();

        const QString B = QStringLiteral("notificationRedrawBackground03782");
        const QString T = QStringLiteral("notificationRedrawAnalogTicks");
        const QString N = QStringLiteral("notificationRedrawNumbers943875");
        const QString D = QStringLiteral("notificationRedrawDate87346876");
        const QString A = QStringLiteral("notificationRedrawAlarms938457");
        const QString H = QStringLiteral("notificationRedrawAanlogHands");
        // The 41 settings give 14 + 12 + 19 = 45 posts, because some rows post more than one name:
        // B, T, N in the first list is the border radius, and H, D in the third is the hands
        // style. The closing notification makes 46.
        const QStringList expected = QStringList{B, B, B, T, N, B, B, B, B, B, B, B, B, B}
            + QStringList{T, T, T, T, T, T, N, N, N, N, N, N}
            + QStringList{D, D, D, D, D, D, D, D, A, A, H, D, H, H, H, H, H, H, H}
            + QStringList{QStringLiteral("notificationFantasyMDefaultsValues78364")};
        QCOMPARE(log.names, expected);
        QCOMPARE(log.names.count(B), 12);
        QCOMPARE(log.names.size(), 46);
        QCOMPARE(storedDictionary(live), stored);
    }

    void changePostsItsRowThenSavesWhileLoaded()
    {
        // Loading first keeps the posts of a load out of the log, which starts afterwards.
        AnalogClockPreferences::loadFromDefaults();
        PostLog log;
        AnalogClockPreferences::setBorderRadius(42.0);
        QCOMPARE(log.names, (QStringList{QStringLiteral("notificationRedrawBackground03782"),
                                         QStringLiteral("notificationRedrawAnalogTicks"),
                                         QStringLiteral("notificationRedrawNumbers943875")}));
        // Read straight after the setter with no save in between, so the change itself must have
        // stored it.
        QCOMPARE(storedDictionary(AnalogClockPreferences::live()).toMap().value("borderRadius").toDouble(), 42.0);

        // Emptied so that the next comparison sees the posts of the hands style alone.
        log.names.clear();
        AnalogClockPreferences::setHandsStyle(7);
        QCOMPARE(log.names, (QStringList{QStringLiteral("notificationRedrawAanlogHands"),
                                         QStringLiteral("notificationRedrawDate87346876")}));
    }

    void hybridWithNothingStoredShowsTheGauges()
    {
        // Starting from 0 makes the 1 expected below the work of the load. The stored dictionary
        // is removed afterwards, since the setter may have saved one.
        HybridClockPreferences::setCustomInfoContent(0);
        UserDefaults::standard().removeObject(QStringLiteral("TPHibridPreferencesValues"));
        const QString info = QStringLiteral("notificationHibridBackgroundPanelChangeCustomInfo");

        PostLog log;
        HybridClockPreferences::loadFromDefaults();

        QCOMPARE(log.names, (QStringList{info, info}));
        QCOMPARE(HybridClockPreferences::customInfoContent(), 1);
        QVERIFY(HybridClockPreferences::isLoaded());
        // The gauges are a live value only: loading with nothing stored must not create a
        // dictionary.
        QVERIFY(!UserDefaults::standard().object(QStringLiteral("TPHibridPreferencesValues")).isValid());
    }

    void hybridLoadsTheBlockContentLast()
    {
        HybridClockPreferences::loadFromDefaults();
        // Done while loaded, so the 0 is saved and the second load finds a complete dictionary.
        HybridClockPreferences::setCustomInfoContent(0);
        PostLog log;
        HybridClockPreferences::loadFromDefaults();
        QCOMPARE(log.names.size(), 44 + 1);
        QCOMPARE(log.names.last(), QStringLiteral("notificationHibridBackgroundPanelChangeCustomInfo"));
        QCOMPARE(log.names.count(QStringLiteral("notificationRedrawHibridSystemInfo78346")), 12);
        // A stored 0 wins over the 1 that is used when nothing is stored.
        QCOMPARE(HybridClockPreferences::customInfoContent(), 0);
    }

    // Each row: a setting whose change must reach the stored dictionary and
    // the notifications it posts on the way.
    void changeSavesWhileLoaded_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        // The names expected from one write, in order and with repeats, so a setting that posts
        // twice lists its name twice.
        QTest::addColumn<QStringList>("posts");
        QTest::newRow("FantasyMinutes ticks") << "fantasy-minutes" << "ticksCount"
                                              << QStringList{"notificationRedrawFantasyMinutesTicks876598"};
        QTest::newRow("FantasyMinutes date") << "fantasy-minutes" << "dateColor"
                                             << QStringList{"notificationRedrawFantasyMinutesDate4323"};
        QTest::newRow("FantasyMinutes background image")
            << "fantasy-minutes" << "backgroundImagePath"
            << QStringList{"notificationRedrawFantasyMinutesBackground65"};
        QTest::newRow("FantasyMinutes hour image") << "fantasy-minutes" << "hourImagePath"
                                                   << QStringList{"notificationRedrawFantasyMinuteHoursFrame89734649"};
        QTest::newRow("Bend hands") << "bend" << "secondsWidth" << QStringList{"notificationBendHands"};
        QTest::newRow("Bend image posts twice")
            << "bend" << "backgroundImagePath"
            << QStringList{"notificationRedrawBendBackground948", "notificationRedrawBendBackground948"};
        QTest::newRow("Digital image posts twice")
            << "digital" << "backgroundImagePath"
            << QStringList{"notificationRedrawBackgroundDigital", "notificationRedrawBackgroundDigital"};
        QTest::newRow("Hybrid gauge") << "hibrid" << "diskBaseColor"
                                      << QStringList{"notificationRedrawHibridSystemInfo78346"};
        QTest::newRow("FantasySeconds minutes dial")
            << "fantasy-seconds" << "minutesImageOpacity"
            << QStringList{"notificationRedrawFantasySecondMinutesFrame8973469"};
    }
    void changeSavesWhileLoaded()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QStringList, posts);
        LiveSettings &live = liveOf(type);
        live.loadFromDefaults();
        const int id = live.indexOfKey(key);
        QVERIFY(id >= 0);
        // Differs from the default, so finding it in the store shows that the write was saved.
        const SettingValue value = otherValue(live.setting(id));

        PostLog log;
        live.write(id, value);

        QCOMPARE(log.names, posts);
        const QVariantMap saved = storedDictionary(live).toMap();
        // A change saves the whole table and not just its own entry, so the dictionary has one
        // entry per setting.
        QCOMPARE(saved.size(), int(live.descriptor().settings.size()));
        // toStored gives the form the dictionary uses for this kind, so both sides are compared in
        // the stored form.
        QCOMPARE(saved.value(key), LiveSettings::toStored(live.setting(id).kind, value));
    }

    void backgroundImageFollowsThePath_data() { addTypeRows(); }
    void backgroundImageFollowsThePath()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        const QString picture = tempelo_test::homeDir() + QStringLiteral("/picture-%1.png").arg(type);
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(picture));
        live.loadFromDefaults();

        // The descriptor says which setting holds the picture path, so the test needs no key per
        // type.
        live.write(live.descriptor().backgroundImageSetting, picture);
        QCOMPARE(live.backgroundImage().size(), QSize(3, 2));
        // A path that leads nowhere must also drop the picture loaded before it, not leave the old
        // one showing.
        live.write(live.descriptor().backgroundImageSetting, picture + QStringLiteral(".missing"));
        QVERIFY(live.backgroundImage().isNull());
    }

    // A picture path may name anything; only a regular file of sane size is
    // read, and nothing waits on a pipe or a device.
    void backgroundImageReadsOnlyPictureFiles_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("file");
        for (const ClockTypeCase &t : clockTypes())
            for (const char *file : {"named pipe", "device", "picture over the size cap"})
                QTest::addRow("%s %s", t.name, file) << QString::fromLatin1(t.name) << QString::fromLatin1(file);
    }
    void backgroundImageReadsOnlyPictureFiles()
    {
        QFETCH(QString, type);
        QFETCH(QString, file);
        LiveSettings &live = liveOf(type);
        live.loadFromDefaults();
        QString path = tempelo_test::homeDir() + QStringLiteral("/odd-picture-%1").arg(type);
        // The rows of one type share this path. A pipe left by an earlier row would make mkfifo
        // fail, or hold up the picture saved for the size row.
        QFile::remove(path);
        std::optional<PipeRelease> release;
        if (file == QLatin1String("named pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            // Started only for the pipe, and kept in the optional until the test returns, so it
            // covers the read below.
            release.emplace(path);
        } else if (file == QLatin1String("device")) {
            // This device never comes to an end, so reading it whole would never finish.
            path = QStringLiteral("/dev/zero");
        } else {
            // A good picture with a long tail is still refused: it is read whole.
            QImage image(3, 2, QImage::Format_ARGB32);
            image.fill(Qt::green);
            QVERIFY(image.save(path, "PNG"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Growing the file leaves the valid picture at its start and puts it 1 MiB over the
            // limit, so its size is the only ground for refusing it.
            QVERIFY(f.resize(UserFile::pictureLimit + 1024 * 1024));
        }

        QElapsedTimer timer;
        timer.start();
        live.write(live.descriptor().backgroundImageSetting, path);
        const QImage image = live.backgroundImage();

        // A reader stuck on the pipe is let go after 3 seconds at the earliest, so it would always
        // show up against this limit of one second.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(image.isNull());
        // Refusing the picture does not change the setting: the path stays as it was written.
        QCOMPARE(live.text(live.descriptor().backgroundImageSetting), path);
    }

    // A photograph as a face's background was read on the interface thread
    // at every start and change: seconds for a large one, the clock and the
    // preferences still. It is read on a reader thread, and the background
    // notification tells the face when it is there.
    void largeBackgroundIsReadOffTheInterfaceThread()
    {
        const QString path = tempelo_test::cameraPicture(QSize(6000, 4000), "png", 16);
        QVERIFY(!path.isEmpty());
        LiveSettings &live = AnalogClockPreferences::live();
        live.loadFromDefaults();
        int redraws = 0;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, live.descriptor().backgroundNotification,
                                                        [&redraws](const Notification &) { ++redraws; });
        QElapsedTimer timer;
        timer.start();
        live.write(live.descriptor().backgroundImageSetting, path);
        // Asking for the picture is timed together with the write, since neither may wait for the
        // file to be decoded.
        live.backgroundImage();
        QVERIFY2(timer.elapsed() < 100, qPrintable(QStringLiteral("the interface waited %1 ms").arg(timer.elapsed())));
        // Taken after the write, which may already have posted the background notification, so
        // that only the posts of the finished read are counted.
        const int before = redraws;
        // The macro keeps the event loop running between its tries, so the reader thread's result
        // can be delivered here.
        QTRY_VERIFY_WITH_TIMEOUT(!live.backgroundImage().isNull(), 30000);
        // The picture is scaled down to 4000 wide: 4000 × 4000 / 6000 is 2666.67, cut to 2666.
        QCOMPARE(live.backgroundImage().size(), QSize(4000, 2666));
        QCOMPARE(redraws, before + 1);
        // The handler refers to the local counter, so it must not stay registered after this
        // function.
        NotificationCenter::defaultCenter().removeObserver(&observer);
    }

    // One number a double cannot hold used to cost the whole file.
    void outOfRangeNumberInTheFileKeepsTheOtherSettings_data() { addTypeRows(); }
    void outOfRangeNumberInTheFileKeepsTheOtherSettings()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        const ClockTypeDescriptor &d = live.descriptor();
        const SettingDescriptor &size = live.setting(d.clockSizeSetting);
        // Leaves out the clock size, which carries the number that cannot be held; this one has to
        // be a readable neighbour.
        const SettingDescriptor &number = firstOfKind(live, SettingKind::Number, size.id);
        const SettingDescriptor &flag = firstOfKind(live, SettingKind::Flag);
        // The opposite of the default, so the check below cannot pass on a flag that was never
        // read.
        const bool flagValue = !std::get<bool>(flag.defaultValue);
        const QString path = tempelo_test::homeDir() + QStringLiteral("/huge-%1.json").arg(type);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A double ends near 1.8e308, so 1e309 overflows. It sits in the same dictionary as two
        // good entries, with another good key beside that dictionary.
        f.write(QStringLiteral(R"({"%1": {"%2": 1e309, "%3": 3.5, "%4": %5}, "LastAppVersion": "2.1"})")
                    .arg(d.defaultsKey, size.key, number.key, flag.key,
                         flagValue ? QStringLiteral("true") : QStringLiteral("false"))
                    .toUtf8());
        // Closed first so that the text is on disk when the new defaults store opens the file.
        f.close();
        UserDefaults::resetStandard(path);

        live.loadFromDefaults();

        QCOMPARE(live.number(number.id), 3.5);
        QCOMPARE(live.flag(flag.id), flagValue);
        // The unreadable number counts as missing and gives the default; it is not clamped to the
        // top of the range as a stored 400 would be.
        QCOMPARE(live.number(size.id), std::get<double>(size.defaultValue));
        QCOMPARE(UserDefaults::standard().stringForKey(QStringLiteral("LastAppVersion")), QStringLiteral("2.1"));
    }

    // Stored values outside what the settings pages allow. The face gets the
    // nearest allowed value; the file keeps what it holds until that setting
    // itself changes.
    void storedValueOutsideItsRangeIsClampedLive_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("live");
        for (const ClockTypeCase &t : clockTypes()) {
            const QString type = QString::fromLatin1(t.name);
            // The clock size runs from 15 to 95, so -5 loads as 15 and 400 as 95, while 95 itself
            // passes untouched. Whole and fractional variants are both used, as either may be
            // stored.
            QTest::addRow("%s clock size -5", t.name) << type << "clockSize" << QVariant(-5) << 15.0;
            QTest::addRow("%s clock size 400", t.name) << type << "clockSize" << QVariant(400.0) << 95.0;
            QTest::addRow("%s clock size at the top", t.name) << type << "clockSize" << QVariant(95) << 95.0;
        }
        for (const char *type : {"analog", "digital", "hibrid", "bend", "fantasy-minutes"}) {
            QTest::addRow("%s opacity above 1", type) << type << "backgroundOpacity" << QVariant(1.5) << 1.0;
            QTest::addRow("%s opacity below 0", type) << type << "backgroundOpacity" << QVariant(-0.25) << 0.0;
        }
        // The numerals run from 10 to 40: both 45 and 49.9 load as 40, -30 loads as 10, and 36.5
        // is kept.
        QTest::newRow("analog numerals 45") << "analog" << "numbersSize" << QVariant(45.0) << 40.0;
        QTest::newRow("analog numerals 49.9") << "analog" << "numbersSize" << QVariant(49.9) << 40.0;
        QTest::newRow("analog numerals -30") << "analog" << "numbersSize" << QVariant(-30) << 10.0;
        QTest::newRow("analog numerals inside") << "analog" << "numbersSize" << QVariant(36.5) << 36.5;
        QTest::newRow("fantasy-minutes picture opacity 3")
            << "fantasy-minutes" << "hourImageOpacity" << QVariant(3.0) << 1.0;
        QTest::newRow("fantasy-minutes week-days opacity -1")
            << "fantasy-minutes" << "weekDaysImageOpacity" << QVariant(-1) << 0.0;
        QTest::newRow("bend hand width 500") << "bend" << "secondsWidth" << QVariant(500.0) << 200.0;
        QTest::newRow("bend border width -1e9") << "bend" << "borderWidth" << QVariant(-1e9) << 0.0;
    }
    void storedValueOutsideItsRangeIsClampedLive()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, live);
        LiveSettings &settings = liveOf(type);
        const int id = settings.indexOfKey(key);
        QVERIFY(id >= 0);
        // A setting of another kind than the numbers under test, so changing it saves the
        // dictionary without touching the clamped one.
        const SettingDescriptor &flag = firstOfKind(settings, SettingKind::Flag);
        UserDefaults::standard().setObject(settings.descriptor().defaultsKey, QVariantMap{{key, stored}});
        auto storedValue = [&] { return storedDictionary(settings).toMap().value(key); };

        // The program's own round trip: load, redraw, save.
        ClockTypeSettings::refresh(*clockTypeForName(type));
        QCOMPARE(numberOf(settings.value(id)), live);
        QCOMPARE(storedValue(), stored);
        // This saves the whole table, and the clamped setting must go out with its stored value: a
        // clock size of 400 stays 400 in the store while the face uses 95.
        settings.setFlag(flag.id, !settings.flag(flag.id));
        QCOMPARE(storedValue(), stored);
        QVERIFY(UserDefaults::standard().synchronize());
        // A second object on the same file checks what reached the disk, not what the first one
        // holds in memory.
        const UserDefaults reread(UserDefaults::standard().filePath());
        QCOMPARE(reread.dictionaryForKey(settings.descriptor().defaultsKey).value(key).toDouble(), stored.toDouble());

        // The user's own change of the setting replaces the stored value.
        settings.write(id, settings.value(id));
        // Writing counts as a change even when the value equals the live one, so the stored 400
        // now becomes 95.
        QCOMPARE(storedValue().toDouble(), live);
    }

    // The same bounds hold for what a page or a theme writes.
    void writtenValueOutsideItsRangeIsClamped_data() { storedValueOutsideItsRangeIsClampedLive_data(); }
    void writtenValueOutsideItsRangeIsClamped()
    {
        QFETCH(QString, type);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(double, live);
        LiveSettings &settings = liveOf(type);
        const int id = settings.indexOfKey(key);
        QVERIFY(id >= 0);
        // The setter has to fit the kind, since a ShortNumber is kept as a float. The stored
        // column serves here as the value to write.
        if (settings.setting(id).kind == SettingKind::ShortNumber)
            settings.setShortNumber(id, stored.toFloat());
        else
            settings.setNumber(id, stored.toDouble());
        QCOMPARE(numberOf(settings.value(id)), live);
        // Unlike a load, a write stores the clamped value: 49.9 for the numerals leaves 40 both
        // live and in the store.
        QCOMPARE(storedDictionary(settings).toMap().value(key).toDouble(), live);
    }

    void firstWriteKeepsTheStoredDictionary_data() { addTypeRows(); }
    void firstWriteKeepsTheStoredDictionary()
    {
        QFETCH(QString, type);
        LiveSettings &live = liveOf(type);
        const SettingDescriptor &first = live.setting(0);
        const SettingDescriptor &size = live.setting(live.descriptor().clockSizeSetting);
        const SettingValue stored = otherValue(first);
        // Only one setting is stored and no load follows, so the settings are still unloaded when
        // the write below comes.
        UserDefaults::standard().setObject(live.descriptor().defaultsKey,
                                           QVariantMap{{first.key, LiveSettings::toStored(first.kind, stored)}});

        // The first write has to take in the stored dictionary before it saves; otherwise the full
        // save would put the default over the stored entry. The 71 lies within 15 to 95, so it is
        // not clamped.
        live.write(size.id, 71.0);

        const QVariantMap saved = storedDictionary(live).toMap();
        QCOMPARE(saved.size(), int(live.descriptor().settings.size()));
        QCOMPARE(saved.value(first.key), LiveSettings::toStored(first.kind, stored));
        QCOMPARE(saved.value(size.key).toDouble(), 71.0);
        // The stored value must have reached the live settings too, not merely survived in the
        // dictionary.
        QVERIFY(live.value(first.id) == stored);
    }
};

TEMPELO_TEST_MAIN(TestLiveSettings)

} // namespace tst_LiveSettings

#include "tst_LiveSettings.moc"
