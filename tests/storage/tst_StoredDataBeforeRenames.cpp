#include "TestMain.h"
#include "StoredDataBeforeRenames.h"
#include "ThemeResource.h"

#include "alarms/AlarmStore.h"
#include "core/ColorHelpers.h"
#include "platform/UserDefaults.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace tst_StoredDataBeforeRenames {

using namespace stored_before_renames;
using tempelo_test::clockTypes;
using tempelo_test::ClockTypeCase;

namespace {

// A copy of a fixture in the test's home, so reading can never alter it.
QString copied(const QString &fixture)
{
    const QString copy = tempelo_test::homeDir() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction())
        + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')) + QStringLiteral("-")
        + QFileInfo(fixture).fileName();
    QFile::remove(copy);
    if (!QFile::copy(fixture, copy))
        qFatal("cannot copy %s", qPrintable(fixture));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

// The settings the type held when the old build saved them.
LiveSettings &liveWithWrittenValues(const ClockTypeCase &t)
{
    LiveSettings &live = t.live();
    live.resetToInitialState();
    live.loadFromDefaults();
    for (const SettingDescriptor &s : live.descriptor().settings)
        live.write(s.id, tempelo_test::otherValue(s, numberStep));
    return live;
}

// Settings bounded since that build: a theme keeps what it stored outside
// the bounds, and only applying the theme bounds it.
bool boundedSince(const ClockTypeCase &t, const SettingDescriptor &s)
{
    static const QStringList keys{QStringLiteral("backgroundOpacity"), QStringLiteral("hourImageOpacity"),
                                  QStringLiteral("minutesImageOpacity"), QStringLiteral("weekDaysImageOpacity")};
    // The border radius has been bounded by its slider's end since as well.
    return (QLatin1String(t.name) == QLatin1String("fantasy-seconds") && keys.contains(s.key))
           || s.key == QLatin1String("borderRadius");
}

ThemeRecord::Field storedUnbounded(const SettingDescriptor &s)
{
    const SettingValue v = tempelo_test::otherValue(s, numberStep);
    return s.kind == SettingKind::Number ? float(std::get<double>(v)) : std::get<float>(v);
}

QJsonObject storedJson()
{
    QFile f(settingsFile());
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

} // namespace

// The settings file, database and interface-themes file written by the build
// before the classes were renamed read back with every value, and what the
// program writes today is what that build wrote.
class TestStoredDataBeforeRenames : public QObject
{
    Q_OBJECT

    void addTypeRows()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(clockTypes().size()); ++i)
            QTest::newRow(clockTypes()[size_t(i)].name) << i;
    }

private slots:
    void initTestCase() { initThemeResource(); }

    void init()
    {
        for (const ClockTypeCase &t : clockTypes())
            t.live().resetToInitialState();
    }

    // Every live setting of every clock type, under the type's stored key.
    void clockSettingsKeepEveryValue_data() { addTypeRows(); }
    void clockSettingsKeepEveryValue()
    {
        QFETCH(int, index);
        const ClockTypeCase &t = clockTypes()[size_t(index)];
        UserDefaults::resetStandard(copied(settingsFile()));
        QVERIFY(UserDefaults::standard().hasPersistentValue(t.live().descriptor().defaultsKey));
        t.live().loadFromDefaults();
        std::vector<SettingValue> read;
        for (const SettingDescriptor &s : t.live().descriptor().settings)
            read.push_back(t.live().value(s.id));
        const LiveSettings &written = liveWithWrittenValues(t);
        for (const SettingDescriptor &s : written.descriptor().settings)
            QVERIFY2(read[size_t(s.id)] == written.value(s.id), qPrintable(s.key));
    }

    // Each type's theme record: its head, and every field with its colours.
    void themesKeepEveryField_data() { addTypeRows(); }
    void themesKeepEveryField()
    {
        QFETCH(int, index);
        const ClockTypeCase &t = clockTypes()[size_t(index)];
        UserDefaults::resetStandard(copied(settingsFile()));
        QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("themes-%1").arg(index), copied(databaseFile()));
        QVERIFY(db.isOpen());
        const std::vector<ThemeRecord> found = ThemeRecord::fetch(t.live().descriptor(), db, themeUuid(index));
        QCOMPARE(found.size(), size_t(1));
        const ThemeRecord &record = found.front();
        QCOMPARE(record.name(), themeRecordName(index));
        QCOMPARE(record.imageDescription(), themePreview(index));
        QCOMPARE(record.isDefault(), themeIsDefault(index));
        const ThemeRecord expected = liveWithWrittenValues(t).makeThemeModel();
        for (const SettingDescriptor &s : expected.descriptor().settings) {
            const ThemeRecord::Field wanted = boundedSince(t, s) ? storedUnbounded(s) : expected.field(s.id);
            QVERIFY2(record.field(s.id) == wanted, qPrintable(s.key));
        }
    }

    void alarmsKeepEveryField()
    {
        QSqlDatabase db = ObjectDatabase::openDatabase(QStringLiteral("alarms"), copied(databaseFile()));
        bool ok = false;
        QCOMPARE(AlarmStore::allAlarms(db, &ok), alarms());
        QVERIFY(ok);
    }

    // The grid's clocks, the desktop's and the converter's pairs read back,
    // and today's archives of them are the stored ones to the letter: the
    // converter's still records its class as the old build named it.
    void worldClocksKeepEveryField()
    {
        UserDefaults::resetStandard(copied(settingsFile()));
        QCOMPARE(ClockInfo::load(ClockInfo::gridKey()), worldClocks());
        QCOMPARE(DesktopWorldClockInfo::load(DesktopWorldClockInfo::desktopKey()), desktopClocks());
        QCOMPARE(WorldClockConverterInfo::load(), converterPairs());

        const QJsonObject stored = storedJson();
        QCOMPARE(QJsonValue::fromVariant(ClockInfo::archive(worldClocks())), stored.value(ClockInfo::gridKey()));
        QCOMPARE(QJsonValue::fromVariant(DesktopWorldClockInfo::archive(desktopClocks())),
                 stored.value(DesktopWorldClockInfo::desktopKey()));
        const QJsonValue pairs = stored.value(WorldClockConverterInfo::converterKey());
        QCOMPARE(QJsonValue::fromVariant(WorldClockConverterInfo::archive(converterPairs())), pairs);
        QCOMPARE(pairs[QLatin1String("records")][0][QLatin1String("$class")].toString(),
                 QStringLiteral("WorldClokConverterInfo"));
    }

    // The theme the settings select is applied from the themes file with
    // every colour, the title alignment and its name.
    void interfaceThemeKeepsEveryColour()
    {
        UserDefaults::resetStandard(copied(settingsFile()));
        const QString installed = interfaceThemesFilePath();
        QVERIFY(!installed.isEmpty());
        QFile::remove(installed);
        QVERIFY(QFile::copy(themesFile(), installed));
        QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        InterfaceColors::restoreDefaults();

        QVERIFY(applySelectedInterfaceTheme());
        const QVariantMap current = InterfaceColors::currentThemeDictionary(InterfaceColors::themeName());
        const QStringList keys = InterfaceColors::colorPropertyNames();
        for (int i = 0; i < keys.size(); ++i)
            QVERIFY2(current.value(keys.at(i)) == colorComponentsArray(interfaceColour(i)), qPrintable(keys.at(i)));
        QCOMPARE(InterfaceColors::sktechTitleTextFieldAlign(), titleAlignment);
        QCOMPARE(InterfaceColors::themeName(), QString::fromLatin1(themeName));
        QCOMPARE(loadInterfaceThemes().value(QString::fromLatin1(themeName)).toMap(), current);
    }
};

TEMPELO_TEST_MAIN(TestStoredDataBeforeRenames)

} // namespace tst_StoredDataBeforeRenames

#include "tst_StoredDataBeforeRenames.moc"
