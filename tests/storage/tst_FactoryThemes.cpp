#include "TestMain.h"

#include "platform/FontResolver.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/AnalogPreferencesModel.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"

#include <QImage>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

namespace tst_FactoryThemes {

// The analog themes the program ships: rows of the built seed database and
// the previews the build draws of them.
namespace {

using A = AnalogClockPreferences;

const QString kSeed = QStringLiteral(TEMPELO_BIN_DIR "/TempeloPRO.sqlite");
const QString kPreviews = QStringLiteral(TEMPELO_BIN_DIR "/ThemesImages");
const QString kSeedConnection = QStringLiteral("seed");

QSqlDatabase seed()
{
    return QSqlDatabase::database(kSeedConnection);
}

std::vector<AnalogPreferencesModel> allThemes()
{
    QSqlDatabase db = seed();
    return AnalogPreferencesModel::all(db);
}

std::optional<AnalogPreferencesModel> theme(const QString &uuid)
{
    for (AnalogPreferencesModel &m : allThemes())
        if (m.uuid() == uuid)
            return std::move(m);
    return std::nullopt;
}

// One row per shipped theme, named after it.
void addThemeRows()
{
    QTest::addColumn<QString>("uuid");
    for (const AnalogPreferencesModel &m : allThemes())
        QTest::newRow(qPrintable(m.name())) << m.uuid();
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

    void init() { A::live().resetToInitialState(); }

    // The seed holds factory themes only, each with a fixed identity of its
    // own and a preview named after it.
    void seedHoldsOnlyDistinctFactoryThemes()
    {
        const std::vector<AnalogPreferencesModel> themes = allThemes();
        QVERIFY(themes.size() >= 4);
        QSet<QString> uuids, names;
        for (const AnalogPreferencesModel &m : themes) {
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
        QFETCH(QString, uuid);
        const std::optional<AnalogPreferencesModel> m = theme(uuid);
        QVERIFY(m);
        const struct
        {
            int id;
            qint64 last;
        } codes[] = {{A::BackgroundType, 2}, {A::GradientStyle, 1}, {A::TicksStyle, 1}, {A::TicksCount, 2},
                     {A::TicksAnimate, 3},   {A::NumbersType, 1},   {A::HandsStyle, 19}, {A::HandsSecondAnimation, 1}};
        for (const auto &c : codes)
            QVERIFY2(m->code(c.id) >= 0 && m->code(c.id) <= c.last, qPrintable(m->descriptor().settings[size_t(c.id)].key));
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
        for (int font : {int(A::NumbersFont), int(A::DateFont)}) {
            const QString name = m->text(font);
            QVERIFY2(std::any_of(FontResolver::table().begin(), FontResolver::table().end(),
                                 [&](const FontResolver::Entry &e) { return name == QLatin1String(e.postScriptName); }),
                     qPrintable(name));
        }
        // A picture background would need a picture shipped with the theme.
        if (m->code(A::BackgroundType) != 2)
            QCOMPARE(m->text(A::BackgroundImagePath), QStringLiteral("nil"));
    }

    // Applied to the live settings, a theme gives back every field it holds
    // (the clock size stays the user's), and it stores and fetches whole.
    void appliesAndStoresWhole_data() { addThemeRows(); }
    void appliesAndStoresWhole()
    {
        QFETCH(QString, uuid);
        const std::optional<AnalogPreferencesModel> m = theme(uuid);
        QVERIFY(m);
        LiveSettings &live = A::live();
        const double sizeBefore = live.number(A::ClockSize);
        live.applyThemeModel(*m);
        QCOMPARE(live.number(A::ClockSize), sizeBefore);
        const QString applied = firstDifference(*m, live.makeThemeModel(), A::ClockSize);
        QVERIFY2(applied.isEmpty(), qPrintable(applied));

        const QString path = tempelo_test::homeDir() + QStringLiteral("/stored-") + uuid + QStringLiteral(".sqlite");
        const QString connection = QStringLiteral("stored-") + uuid;
        {
            QSqlDatabase db = ObjectDatabase::openDatabase(connection, path);
            QVERIFY(ObjectDatabase::write(db, [&](QSqlDatabase &d) { return m->add(d); }));
            const std::vector<AnalogPreferencesModel> back = AnalogPreferencesModel::withUuid(db, uuid);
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

    // The build draws each preview from the face: square, the face opaque
    // and the corners outside the dial clear.
    void previewIsBuilt_data() { addThemeRows(); }
    void previewIsBuilt()
    {
        QFETCH(QString, uuid);
        const std::optional<AnalogPreferencesModel> m = theme(uuid);
        QVERIFY(m);
        const QString path = kPreviews + QLatin1Char('/') + m->imageDescription();
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        const QImage preview(path);
        QVERIFY(!preview.isNull());
        QCOMPARE(preview.width(), preview.height());
        QVERIFY(preview.width() >= 200);
        const int last = preview.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(preview.pixel(corner)), 0);
        QVERIFY(qAlpha(preview.pixel(last / 2, last / 4)) > 200);
    }
};

TEMPELO_TEST_MAIN(TestFactoryThemes)

} // namespace tst_FactoryThemes

#include "tst_FactoryThemes.moc"
