#pragma once

// What the theme sheet and carousel tests share: a database of their own,
// a stand-in clock window, the stored themes of each clock type told apart
// by their background opacity, a carousel descriptor per type (the digital,
// bend, fantasy and hybrid pages' own, the others shaped like the ones their
// pages use), the preview files, and a table that refuses writes.

#include "ClockTypes.h"
#include "TestMain.h"

#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/bend/BendThemes.h"
#include "preferences/digital/DigitalThemes.h"
#include "preferences/fantasy/FantasySettingsVariant.h"
#include "preferences/fantasy/FantasyThemes.h"
#include "preferences/hybrid/HybridThemes.h"
#include "preferences/panels/ThemesCarouselDescriptor.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"
#include "ui/windows/AppWindows.h"

#include <QDir>
#include <QImage>
#include <QSqlQuery>

namespace themes_test {

// The database of this test's own data folder, without the seed, so it holds
// only what each case stores; settings in a file of the test's home.
inline bool useOwnDatabase(const QTemporaryDir &resources)
{
    ObjectDatabase::overrideResourceFolder(resources.path());
    UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/themes-defaults.json"));
    return sharedDatabase().isOpen();
}

// A host for sheets and a red stand-in for the clock window, whose snapshot
// is recognisable; the clock window while it lives.
struct HostAndClock
{
    QWidget host;
    QWidget clock;

    HostAndClock()
    {
        clock.setStyleSheet(QStringLiteral("background: red;"));
        clock.resize(60, 60);
        host.resize(900, 600);
        for (QWidget *w : {&host, &clock})
            w->show();
        currentClockWindowController() = &clock;
    }
    ~HostAndClock() { currentClockWindowController() = nullptr; }
    HostAndClock(const HostAndClock &) = delete;
    HostAndClock &operator=(const HostAndClock &) = delete;
};

// The six clock types as test rows.
inline void addTypeRows()
{
    QTest::addColumn<ClockType>("type");
    for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
        QTest::newRow(t.name) << t.type;
}

// The digital, bend, fantasy and hybrid pages' own descriptors: wide items or
// square ones, their reload names. For the other types square items, the
// visible-item counts of their pages, and a reload name of the fixture's own.
inline ThemesCarouselDescriptor descriptorFor(ClockType type)
{
    if (type == ClockType::Digital)
        return DigitalThemes::descriptor();
    if (type == ClockType::Bend)
        return BendThemes::descriptor();
    if (type == ClockType::FantasyMinutes || type == ClockType::FantasySeconds)
        return FantasyThemes::descriptor(FantasySettingsVariant::of(type));
    if (type == ClockType::Hybrid)
        return HybridThemes::descriptor();
    ThemesCarouselDescriptor d;
    d.type = type;
    d.pictureSize = QSize(120, 120);
    d.visibleItems = type == ClockType::Analog || type == ClockType::Bend ? 15 : 12;
    d.reloadNotification = QStringLiteral("themesFixtureReload-") + QString(clockTypeRow(type).name);
    return d;
}

inline LiveSettings &live(ClockType type)
{
    return ClockTypeSettings::live(type);
}

// Every type stores the background's opacity in its themes.
inline int opacity(ClockType type)
{
    return live(type).indexOfKey(QStringLiteral("backgroundOpacity"));
}

inline std::vector<ThemeRecord> stored(ClockType type, const std::optional<QString> &uuid = std::nullopt)
{
    std::vector<ThemeRecord> records;
    ObjectDatabase::write([&](QSqlDatabase &db) {
        records = ThemeRecord::fetch(live(type).descriptor(), db, uuid);
        return true;
    });
    return records;
}

// A stored theme of the type named by its uuid; with a blue preview when asked.
inline QString store(ClockType type, const QString &uuid, bool isDefault, float backgroundOpacity,
                     bool withPicture = false)
{
    ThemeRecord record = live(type).makeThemeModel();
    record.setUuid(uuid);
    record.setName(uuid);
    record.setIsDefault(isDefault);
    record.setField(opacity(type), backgroundOpacity);
    if (withPicture) {
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        record.setImageDescription(imageDescriptionFor(saveThemeSnapshot(picture, uuid)));
    }
    if (!ObjectDatabase::write([&](QSqlDatabase &db) { return record.add(db); }))
        qWarning("the fixture could not store the theme %s", qPrintable(uuid));
    return record.imageDescription();
}

// The uuids of a carousel's items, in carousel order.
inline QStringList uuids(const ThemesCarouselPage &page)
{
    QStringList list;
    for (const ThemesSample &s : page.items())
        list << s.uuid;
    return list;
}

inline QStringList previewFiles()
{
    return QDir(applicationSupportPath()).entryList({QStringLiteral("description_*.png")}, QDir::Files);
}

// No theme of any type, no preview file, every type's settings fresh and
// never saved.
inline void clearAll()
{
    ObjectDatabase::write([](QSqlDatabase &db) {
        for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes())
            for (const ThemeRecord &r : ThemeRecord::fetch(t.live().descriptor(), db))
                ThemeRecord::remove(t.live().descriptor(), db, r.uuid());
        return true;
    });
    for (const QString &file : previewFiles())
        QFile::remove(QDir(applicationSupportPath()).filePath(file));
    for (const tempelo_test::ClockTypeCase &t : tempelo_test::clockTypes()) {
        t.live().resetToInitialState();
        t.live().setIsLoaded(false);
    }
}

// The statement refuses, until dropped, every `action` ("INSERT", "DELETE")
// on the type's theme table, as a database that will not take the write.
inline bool refuse(ClockType type, const char *action)
{
    QSqlQuery q(sharedDatabase());
    return q.exec(QStringLiteral("CREATE TEMP TRIGGER refuseThemes BEFORE %1 ON %2 "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                      .arg(QLatin1String(action), live(type).descriptor().recordTable));
}

inline bool allowAgain()
{
    QSqlQuery q(sharedDatabase());
    return q.exec(QStringLiteral("DROP TRIGGER refuseThemes"));
}

} // namespace themes_test
