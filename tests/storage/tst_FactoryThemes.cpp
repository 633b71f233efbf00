#include "TestMain.h"
#include "ClockTypes.h"

#include "clocks/digital/DigitalTimeDrawKit.h"
#include "core/ClockFontLists.h"
#include "platform/FontResolver.h"
#include "platform/UserDefaults.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"
#include "settings/DigitalClockPreferences.h"
#include "settings/FantasyPreferences.h"
#include "settings/HybridClockPreferences.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"

#include <QImage>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

namespace tst_FactoryThemes {

// The themes the program ships, of each type that ships some: rows of the
// built seed database and the previews the build draws of them.
namespace {

using A = AnalogClockPreferences;
using D = DigitalClockPreferences;
using B = BendClockPreferences;
using FM = FantasyMinutesPreferences;
using FS = FantasySecondsPreferences;
using H = HybridClockPreferences;

const QString kSeed = QStringLiteral(TEMPELO_BIN_DIR "/TempeloPRO.sqlite");
const QString kPreviews = QStringLiteral(TEMPELO_BIN_DIR "/ThemesImages");
const QString kSeedConnection = QStringLiteral("seed");

QSqlDatabase seed()
{
    return QSqlDatabase::database(kSeedConnection);
}

// What a type's factory themes must hold: how many at least, the last value
// of each code setting, and the names each font setting may take (a name the
// face cannot find draws in a stand-in).
struct ShippedType
{
    ClockType type;
    size_t fewest;
    std::vector<std::pair<int, qint64>> codes;
    std::vector<std::pair<int, QStringList>> fonts;
};

QStringList resolvableFonts()
{
    QStringList names;
    for (const FontResolver::Entry &e : FontResolver::table())
        names << QLatin1String(e.postScriptName);
    return names;
}

const std::vector<ShippedType> &shippedTypes()
{
    static const std::vector<ShippedType> types = {
        {ClockType::Analog,
         4,
         {{A::BackgroundType, 2}, {A::GradientStyle, 1}, {A::TicksStyle, 1}, {A::TicksCount, 2},
          {A::TicksAnimate, 3}, {A::NumbersType, 1}, {A::HandsStyle, 19}, {A::HandsSecondAnimation, 1}},
         {{A::NumbersFont, resolvableFonts()}, {A::DateFont, resolvableFonts()}}},
        // The time's font names one of the face's time styles, the date's one
        // of the fonts its settings page offers.
        {ClockType::Digital,
         3,
         {{D::BackgroundType, 2}, {D::GradientStyle, 1}},
         {{D::TimeFont, DigitalTimeDrawKit::timeFonts()},
          {D::DateFont, ClockFontLists::names(ClockFontLists::List::ClockTexts)}}},
        // The date's font one of those the bend date page offers.
        {ClockType::Bend,
         3,
         {{B::BackgroundType, 2}, {B::GradientStyle, 1}, {B::TicksStyle, 1}},
         {{B::DateFont, ClockFontLists::names(ClockFontLists::List::Date)}}},
        {ClockType::FantasyMinutes,
         3,
         {{FM::BackgroundType, 2}, {FM::GradientStyle, 1}, {FM::TicksStyle, 1}, {FM::TicksCount, 2}},
         {{FM::HourNumbersFont, resolvableFonts()}}},
        {ClockType::FantasySeconds,
         3,
         {{FS::BackgroundType, 2}, {FS::GradientStyle, 1}, {FS::TicksStyle, 1}, {FS::TicksCount, 2}},
         {{FS::HourNumbersFont, resolvableFonts()}}},
        // Each font names one of the fonts its settings page offers.
        {ClockType::Hybrid,
         3,
         {{H::BackgroundType, 2}, {H::GradientStyle, 1}, {H::CustomInfoContent, 1}},
         {{H::AlarmFont, ClockFontLists::names(ClockFontLists::List::ClockTexts)},
          {H::TimeFont, ClockFontLists::names(ClockFontLists::List::ClockTexts)},
          {H::DateFont, ClockFontLists::names(ClockFontLists::List::Date)}}},
    };
    return types;
}

const ShippedType &shipped(ClockType type)
{
    for (const ShippedType &t : shippedTypes())
        if (t.type == type)
            return t;
    qFatal("no factory themes of this type are checked");
}

LiveSettings &live(ClockType type)
{
    return ClockTypeSettings::live(type);
}

std::vector<ThemeRecord> allThemes(ClockType type)
{
    QSqlDatabase db = seed();
    return ThemeRecord::fetch(live(type).descriptor(), db);
}

std::optional<ThemeRecord> theme(ClockType type, const QString &uuid)
{
    for (ThemeRecord &m : allThemes(type))
        if (m.uuid() == uuid)
            return std::move(m);
    return std::nullopt;
}

void addTypeRows()
{
    QTest::addColumn<ClockType>("type");
    for (const ShippedType &t : shippedTypes())
        QTest::newRow(clockTypeRow(t.type).name.data()) << t.type;
}

// One row per shipped theme, named after its type and itself.
void addThemeRows()
{
    QTest::addColumn<ClockType>("type");
    QTest::addColumn<QString>("uuid");
    for (const ShippedType &t : shippedTypes())
        for (const ThemeRecord &m : allThemes(t.type))
            QTest::newRow(qPrintable(QString(clockTypeRow(t.type).name) + QLatin1Char(' ') + m.name()))
                << t.type << m.uuid();
}

bool sameColour(const ThemeRecord::Colour &a, const ThemeRecord::Colour &b)
{
    // Colours pass through 16-bit channels on their way to the face.
    const auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
    return a.has_value() == b.has_value()
        && (!a || (near(a->alpha, b->alpha) && near(a->red, b->red) && near(a->green, b->green) && near(a->blue, b->blue)));
}

// The first field where the two records differ, or empty.
QString firstDifference(const ThemeRecord &expected, const ThemeRecord &actual, int skip = -1)
{
    for (const SettingDescriptor &s : expected.descriptor().settings) {
        if (s.id == skip)
            continue;
        bool same = false;
        switch (s.kind) {
        case SettingKind::Number:
        case SettingKind::ShortNumber:
            same = expected.number(s.id) == actual.number(s.id);
            break;
        case SettingKind::Code:
            same = expected.code(s.id) == actual.code(s.id);
            break;
        case SettingKind::Flag:
            same = expected.flag(s.id) == actual.flag(s.id);
            break;
        case SettingKind::Text:
        case SettingKind::ImagePath:
            same = expected.text(s.id) == actual.text(s.id);
            break;
        case SettingKind::Colour:
            same = sameColour(expected.colour(s.id), actual.colour(s.id));
            break;
        }
        if (!same)
            return s.key;
    }
    return {};
}

} // namespace

class TestFactoryThemes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(kSeed).isFile(), "the seed database is built with the program");
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSeedConnection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(kSeed);
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        seed().close();
        QSqlDatabase::removeDatabase(kSeedConnection);
    }

    void init()
    {
        for (const ShippedType &t : shippedTypes())
            live(t.type).resetToInitialState();
    }

    // The seed holds factory themes only, each with a fixed identity of its
    // own and a preview named after it.
    void seedHoldsOnlyDistinctFactoryThemes_data() { addTypeRows(); }
    void seedHoldsOnlyDistinctFactoryThemes()
    {
        QFETCH(ClockType, type);
        const std::vector<ThemeRecord> themes = allThemes(type);
        QVERIFY(themes.size() >= shipped(type).fewest);
        QSet<QString> uuids, names;
        for (const ThemeRecord &m : themes) {
            QVERIFY2(m.isDefault(), qPrintable(m.name()));
            QVERIFY2(!QUuid::fromString(m.uuid()).isNull() && m.uuid() == m.uuid().toUpper(), qPrintable(m.uuid()));
            QCOMPARE(m.imageDescription(), QStringLiteral("description_") + m.uuid() + QStringLiteral(".png"));
            QVERIFY(isPreviewFileName(m.imageDescription()));
            uuids << m.uuid();
            names << m.name();
        }
        QCOMPARE(uuids.size(), int(themes.size()));
        QCOMPARE(names.size(), int(themes.size()));
    }

    // A theme that left a colour unlinked or a code out of range would look
    // different depending on what was applied before it.
    void everyFieldIsSetAndInRange_data() { addThemeRows(); }
    void everyFieldIsSetAndInRange()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, uuid);
        const std::optional<ThemeRecord> m = theme(type, uuid);
        QVERIFY(m);
        for (const auto &[id, last] : shipped(type).codes)
            QVERIFY2(m->code(id) >= 0 && m->code(id) <= last, qPrintable(m->descriptor().settings[size_t(id)].key));
        for (const SettingDescriptor &s : m->descriptor().settings) {
            if (s.kind == SettingKind::Colour) {
                const ThemeRecord::Colour c = m->colour(s.id);
                QVERIFY2(c, qPrintable(s.key));
                for (float v : {c->alpha, c->red, c->green, c->blue})
                    QVERIFY2(v >= 0 && v <= 1, qPrintable(s.key));
            } else if (s.kind == SettingKind::Number) {
                QVERIFY2(m->number(s.id) >= s.minimum && m->number(s.id) <= s.maximum, qPrintable(s.key));
            }
        }
        for (const auto &[font, names] : shipped(type).fonts)
            QVERIFY2(names.contains(m->text(font)), qPrintable(m->text(font)));
        // A picture background would need a picture shipped with the theme.
        const LiveSettings &settings = live(type);
        if (m->code(settings.indexOfKey(QStringLiteral("backgroundType"))) != 2)
            QCOMPARE(m->text(settings.indexOfKey(QStringLiteral("backgroundImagePath"))), QStringLiteral("nil"));
    }

    // Applied to the live settings, a theme gives back every field it holds
    // (the clock size stays the user's), and it stores and fetches whole.
    void appliesAndStoresWhole_data() { addThemeRows(); }
    void appliesAndStoresWhole()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, uuid);
        const std::optional<ThemeRecord> m = theme(type, uuid);
        QVERIFY(m);
        LiveSettings &settings = live(type);
        const int clockSize = settings.descriptor().clockSizeSetting;
        const double sizeBefore = settings.number(clockSize);
        settings.applyThemeModel(*m);
        QCOMPARE(settings.number(clockSize), sizeBefore);
        const QString applied = firstDifference(*m, settings.makeThemeModel(), clockSize);
        QVERIFY2(applied.isEmpty(), qPrintable(applied));

        const QString path = tempelo_test::homeDir() + QStringLiteral("/stored-") + uuid + QStringLiteral(".sqlite");
        const QString connection = QStringLiteral("stored-") + uuid;
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
            QVERIFY(ObjectDatabase::write(db, [&](QSqlDatabase &d) { return m->add(d); }));
            const std::vector<ThemeRecord> back = ThemeRecord::fetch(m->descriptor(), db, uuid);
            QCOMPARE(back.size(), size_t(1));
            QCOMPARE(back[0].name(), m->name());
            QCOMPARE(back[0].imageDescription(), m->imageDescription());
            QCOMPARE(back[0].isDefault(), true);
            const QString stored = firstDifference(*m, back[0]);
            QVERIFY2(stored.isEmpty(), qPrintable(stored));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // A theme without a picture leaves none behind: whatever picture was
    // chosen before, the live setting and the stored settings hold an empty
    // path, and a theme made from them again says "no picture".
    void applyingAThemeWithoutAPictureStoresNoPath_data() { addThemeRows(); }
    void applyingAThemeWithoutAPictureStoresNoPath()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, uuid);
        const std::optional<ThemeRecord> m = theme(type, uuid);
        QVERIFY(m);
        LiveSettings &settings = live(type);
        const int picture = settings.indexOfKey(QStringLiteral("backgroundImagePath"));
        if (m->text(picture) != QStringLiteral("nil"))
            QSKIP("this theme names a picture");
        settings.setText(picture, tempelo_test::homeDir() + QStringLiteral("/chosen-before.png"));
        settings.applyThemeModel(*m);
        QCOMPARE(settings.text(picture), QString());
        const QVariantMap stored = UserDefaults::standard().object(settings.descriptor().defaultsKey).toMap();
        QCOMPARE(stored.value(QStringLiteral("backgroundImagePath")), QVariant(QString()));
        QCOMPARE(settings.makeThemeModel().text(picture), QStringLiteral("nil"));
    }

    // The build draws each preview from the face, shaped like the type's
    // clock window: the analog and bend ones square, the face opaque and the corners
    // outside the dial clear; the digital one three times as wide as high,
    // its panel opaque.
    void previewIsBuilt_data() { addThemeRows(); }
    void previewIsBuilt()
    {
        QFETCH(ClockType, type);
        QFETCH(QString, uuid);
        const std::optional<ThemeRecord> m = theme(type, uuid);
        QVERIFY(m);
        const QString path = kPreviews + QLatin1Char('/') + m->imageDescription();
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        const QImage preview(path);
        QVERIFY(!preview.isNull());
        QVERIFY(preview.width() >= 200);
        if (type == ClockType::Digital) {
            QCOMPARE(preview.width(), 3 * preview.height());
            QVERIFY(qAlpha(preview.pixel(preview.width() / 2, preview.height() / 2)) > 200);
            return;
        }
        QCOMPARE(preview.width(), preview.height());
        const int last = preview.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(preview.pixel(corner)), 0);
        QVERIFY(qAlpha(preview.pixel(last / 2, last / 4)) > 200);
    }
};

TEMPELO_TEST_MAIN(TestFactoryThemes)

} // namespace tst_FactoryThemes

#include "tst_FactoryThemes.moc"
