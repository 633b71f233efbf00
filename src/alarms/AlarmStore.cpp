#include "alarms/AlarmStore.h"

#include "storage/DatabaseErrors.h"

#include <QDebug>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimeZone>
#include <QVariant>

#include <algorithm>
#include <iterator>

namespace {

// Columns in stored order; values are bound by these names.
const QStringList &columns()
{
    static const QStringList names{
        "uuid", "name", "imageName", "isEnabled", "hasRingAndDisabledCorrectly", "descriptionMessage",
        "repeatInterval", "weekDaysToRepeat", "monthDayToRepeat", "specificDate", "specificIntervalHour",
        "specificIntervalMinute", "alarmTimeHour", "alarmTimeMinute", "settingDate", "soundType", "soundName",
        "soundPath", "volume", "customSoundIntervalStart", "customSoundIntervalEnd", "progressiveVolumeState",
        "voiceMessage", "allowSnooze", "stopAfterSeconds", "closeWindowAfterStop"};
    return names;
}

// What is read of each field at most. A damaged or foreign database may hold
// megabytes in any field, and a whole list of such rows took the program's
// memory and its GUI. Texts are cut to far more than the program shows or
// speaks; a path longer than any path can be names nothing and reads as the
// field's empty value; a number as long as no number is reads as missing.
struct AlarmStoreFieldCap
{
    const char *column;
    int maxChars;
    const char *whenLonger; // nullptr: cut to maxChars
};

constexpr int alarmStoreNumberChars = 32;

constexpr AlarmStoreFieldCap alarmStoreTextCaps[] = {
    {"uuid", 64, nullptr},
    {"name", 1024, nullptr},
    {"imageName", 4096, "''"},
    {"descriptionMessage", 10000, nullptr},
    {"repeatInterval", 64, nullptr},
    {"weekDaysToRepeat", 256, nullptr},
    {"soundName", 1024, nullptr},
    {"soundPath", 4096, "'nil'"},
    {"voiceMessage", 10000, nullptr},
};

// The SELECT list: every column under its own name, each within its cap.
// The database measures and cuts each value itself, so nothing oversized
// reaches the program.
const QString &cappedColumns()
{
    static const QString list = [] {
        QStringList read;
        for (const QString &c : columns()) {
            const auto *cap = std::find_if(std::begin(alarmStoreTextCaps), std::end(alarmStoreTextCaps),
                                           [&c](const AlarmStoreFieldCap &t) { return c == QLatin1String(t.column); });
            if (cap == std::end(alarmStoreTextCaps))
                read << QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 END AS %1").arg(c).arg(alarmStoreNumberChars);
            else if (cap->whenLonger)
                read << QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 ELSE %3 END AS %1")
                            .arg(c)
                            .arg(cap->maxChars)
                            .arg(QLatin1String(cap->whenLonger));
            else
                read << QStringLiteral("substr(%1, 1, %2) AS %1").arg(c).arg(cap->maxChars);
        }
        return read.join(u',');
    }();
    return list;
}

// A row whose key is empty or longer than any key cannot be told apart or
// written back: it is skipped, and the other rows are read.
const QLatin1String alarmStoreReadableRow("length(uuid) BETWEEN 1 AND 64");

QVariant dateValue(const QDateTime &date)
{
    return date.isValid() ? QVariant(qint64(date.toMSecsSinceEpoch())) : QVariant();
}

QDateTime dateFrom(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), QTimeZone::utc()).toLocalTime();
}

// Qt binds a null QString as SQL NULL; an empty text is still a text.
QVariant text(const QString &s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// A user's sound file is stored by its absolute path; anything else (the
// placeholder of a sound never chosen, a path the working folder would
// resolve) names no file and is kept as a ringtone's "nil".
QString alarmStoreSoundPath(const QString &path)
{
    return path.isEmpty() || QDir::isAbsolutePath(path) ? path : QStringLiteral("nil");
}

QVariantList values(const AlarmObject &a)
{
    return {text(a.uuid),
            text(a.name),
            text(a.imageName),
            int(a.isEnabled),
            int(a.hasRingAndDisabledCorrectly),
            text(a.descriptionMessage),
            text(a.repeatInterval),
            text(a.weekDaysToRepeat),
            qint64(a.monthDayToRepeat),
            a.specificDate ? dateValue(*a.specificDate) : QVariant(),
            qint64(a.specificIntervalHour),
            qint64(a.specificIntervalMinute),
            qint64(a.alarmTimeHour),
            qint64(a.alarmTimeMinute),
            a.settingDate.isValid() ? dateValue(a.settingDate) : QVariant(qint64(0)),
            qint64(a.soundType),
            text(a.soundName),
            text(alarmStoreSoundPath(a.soundPath)),
            double(a.volume),
            double(a.customSoundIntervalStart),
            double(a.customSoundIntervalEnd),
            int(a.progressiveVolumeState),
            text(a.voiceMessage),
            int(a.allowSnooze),
            qint64(a.stopAfterSeconds),
            int(a.closeWindowAfterStop)};
}

AlarmObject fromRow(const QSqlQuery &q)
{
    AlarmObject a;
    const auto v = [&q](const char *column) { return q.value(QLatin1String(column)); };
    a.uuid = v("uuid").toString();
    a.name = v("name").toString();
    a.imageName = v("imageName").toString();
    a.isEnabled = v("isEnabled").toBool();
    a.hasRingAndDisabledCorrectly = v("hasRingAndDisabledCorrectly").toBool();
    a.descriptionMessage = v("descriptionMessage").toString();
    a.repeatInterval = v("repeatInterval").toString();
    a.weekDaysToRepeat = v("weekDaysToRepeat").toString();
    a.monthDayToRepeat = v("monthDayToRepeat").toLongLong();
    const QVariant specific = v("specificDate");
    a.specificDate = specific.isNull() ? std::nullopt : std::optional<QDateTime>(dateFrom(specific));
    a.specificIntervalHour = v("specificIntervalHour").toLongLong();
    a.specificIntervalMinute = v("specificIntervalMinute").toLongLong();
    a.alarmTimeHour = v("alarmTimeHour").toLongLong();
    a.alarmTimeMinute = v("alarmTimeMinute").toLongLong();
    a.settingDate = dateFrom(v("settingDate"));
    a.soundType = v("soundType").toLongLong();
    a.soundName = v("soundName").toString();
    a.soundPath = v("soundPath").toString();
    a.volume = v("volume").toFloat();
    a.customSoundIntervalStart = v("customSoundIntervalStart").toFloat();
    a.customSoundIntervalEnd = v("customSoundIntervalEnd").toFloat();
    a.progressiveVolumeState = v("progressiveVolumeState").toBool();
    a.voiceMessage = v("voiceMessage").toString();
    a.allowSnooze = v("allowSnooze").toBool();
    a.stopAfterSeconds = v("stopAfterSeconds").toLongLong();
    a.closeWindowAfterStop = v("closeWindowAfterStop").toBool();
    return a;
}

void setError(QString *error, const QSqlQuery &q)
{
    // The driver's text is for the log; the user reads the reason.
    qWarning().noquote() << "Alarm table:" << q.lastError().text();
    if (error)
        *error = DatabaseErrors::reasonFor(q.lastError());
}

} // namespace

QList<AlarmObject> AlarmStore::allAlarms(QSqlDatabase &db, bool *ok, QString *error)
{
    QList<AlarmObject> alarms;
    QSqlQuery q(db);
    const bool ran = q.exec(
        QStringLiteral("SELECT %1 FROM AlarmObject WHERE %2 ORDER BY rowid").arg(cappedColumns(), alarmStoreReadableRow));
    if (!ran)
        setError(error, q);
    while (ran && q.next())
        alarms << fromRow(q);
    if (ok)
        *ok = ran;
    return alarms;
}

std::optional<AlarmObject> AlarmStore::find(QSqlDatabase &db, const QString &uuid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT %1 FROM AlarmObject WHERE uuid = ? AND %2").arg(cappedColumns(), alarmStoreReadableRow));
    q.addBindValue(uuid);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return fromRow(q);
}

bool AlarmStore::addOrUpdate(QSqlDatabase &db, const AlarmObject &alarm, QString *error)
{
    static const QString sql = [] {
        QStringList placeholders;
        QStringList updates;
        for (const QString &c : columns()) {
            placeholders << u':' + c;
            if (c != QLatin1String("uuid"))
                updates << c + QStringLiteral(" = excluded.") + c;
        }
        // An upsert, not REPLACE: the row keeps its rowid and so its place.
        return QStringLiteral("INSERT INTO AlarmObject (%1) VALUES (%2) ON CONFLICT(uuid) DO UPDATE SET %3")
            .arg(columns().join(u','), placeholders.join(u','), updates.join(u','));
    }();
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        setError(error, q);
        return false;
    }
    const QVariantList row = values(alarm);
    for (qsizetype i = 0; i < columns().size(); ++i)
        q.bindValue(u':' + columns()[i], row[i]);
    if (!q.exec()) {
        setError(error, q);
        return false;
    }
    return true;
}

bool AlarmStore::remove(QSqlDatabase &db, const QString &uuid, QString *error)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("DELETE FROM AlarmObject WHERE uuid = ?"))) {
        setError(error, q);
        return false;
    }
    q.addBindValue(uuid);
    if (!q.exec()) {
        setError(error, q);
        return false;
    }
    return true;
}
