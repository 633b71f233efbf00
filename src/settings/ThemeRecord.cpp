/*
 * Carries themes between their table rows and the variant fields of a record, guided by the type's
 * descriptor: settings gives each field's kind and column, recordOrder the settings that are
 * written. A colour is not kept in the theme's row but as the id of a ColorComponents row, so add
 * inserts the colours before the theme, fetch follows the links, and remove deletes them along
 * with the theme. Neither add nor remove opens a transaction: when one returns false, colour rows
 * it already wrote or deleted stay so until the caller rolls back.
 */
#include "settings/ThemeRecord.h"

#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

ThemeRecord::Field recordDefault(const SettingDescriptor &s)
{
    switch (s.kind) {
    case SettingKind::Number:
    case SettingKind::ShortNumber:
        return s.recordDefault.toFloat();
    case SettingKind::Code:
        return s.recordDefault.toLongLong();
    case SettingKind::Flag:
        return s.recordDefault.toBool();
    case SettingKind::Text:
    case SettingKind::ImagePath:
        return s.recordDefault.toString();
    case SettingKind::Colour:
        return ThemeRecord::Colour();
    }
    // A kind without a case above gets the variant's first alternative, a float of 0.
    return {};
}

// Takes any field but a colour, for which the last std::get would throw; add handles colours
// itself before calling this.
QVariant toColumn(const ThemeRecord::Field &field)
{
    if (const float *f = std::get_if<float>(&field))
        return double(*f);
    if (const qint64 *c = std::get_if<qint64>(&field))
        return *c;
    // Flags are stored as 0 or 1, and fetch reads any number but 0 as true.
    if (const bool *b = std::get_if<bool>(&field))
        return qint64(*b);
    // A null text would bind as SQL NULL, which the text columns refuse.
    const QString &text = std::get<QString>(field);
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

ThemeRecord::ThemeRecord(const ClockTypeDescriptor &descriptor)
    : m_d(&descriptor), m_uuid(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper())
{
    // Fields are pushed in the order of settings but looked up by id, so a setting's id must equal
    // its position in descriptor.settings.
    m_fields.reserve(descriptor.settings.size());
    for (const SettingDescriptor &s : descriptor.settings)
        m_fields.push_back(recordDefault(s));
}

bool ThemeRecord::add(QSqlDatabase &db) const
{
    QStringList columns{QStringLiteral("uuid"), QStringLiteral("name"), QStringLiteral("imageDescription"),
                        QStringLiteral("isDefault")};
    QVariantList values{m_uuid, m_name, m_imageDescription, qint64(m_isDefault)};
    // Columns and values grow side by side and are bound by position, so each pass must append
    // exactly one of each.
    for (int id : m_d->recordOrder) {
        const SettingDescriptor &s = m_d->settings[size_t(id)];
        columns << s.field();
        if (s.kind == SettingKind::Colour) {
            // colour() returns a copy; binding it to a const reference keeps it alive to the end
            // of this block.
            const Colour &link = colour(id);
            if (!link) {
                // A typed NULL stands for no colour and keeps the value count equal to the column
                // count, as the column name is already in the list.
                values << QVariant(QMetaType::fromType<qint64>());
                continue;
            }
            // A new row each time, even for a record that was fetched with colours, so no two
            // themes share a colour row and remove can delete a theme's colours without harming
            // another.
            const std::optional<qint64> row = ColorComponentsStore::insert(db, *link);
            if (!row)
                return false;
            values << *row;
        } else {
            values << toColumn(field(id));
        }
    }
    QSqlQuery q(db);
    // Three columns give "?,?,?," and, with the last comma chopped, "?,?,?".
    const QString marks = QStringLiteral("?,").repeated(int(columns.size())).chopped(1);
    if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(m_d->recordTable, columns.join(QLatin1Char(',')), marks)))
        return false;
    for (const QVariant &v : values)
        q.addBindValue(v);
    return q.exec();
}

std::vector<ThemeRecord> ThemeRecord::fetch(const ClockTypeDescriptor &descriptor, QSqlDatabase &db,
                                            const std::optional<QString> &uuid)
{
    std::vector<ThemeRecord> records;
    QSqlQuery q(db);
    QString sql = QStringLiteral("SELECT * FROM %1").arg(descriptor.recordTable);
    // Asks whether a uuid was passed, not whether it has text: only nullopt lists the whole table.
    if (uuid)
        sql += QStringLiteral(" WHERE uuid = ?");
    if (!q.prepare(sql + QStringLiteral(" ORDER BY id")))
        return records;
    if (uuid)
        q.addBindValue(*uuid);
    // An empty list therefore means either no match or a failed query.
    if (!q.exec())
        return records;
    while (q.next()) {
        const QSqlRecord row = q.record();
        // The constructor gives each field a value of the right alternative; the fresh uuid it
        // makes is replaced at once by the stored one.
        ThemeRecord r(descriptor);
        r.m_uuid = row.value(QStringLiteral("uuid")).toString();
        r.m_name = row.value(QStringLiteral("name")).toString();
        r.m_imageDescription = row.value(QStringLiteral("imageDescription")).toString();
        r.m_isDefault = row.value(QStringLiteral("isDefault")).toLongLong() != 0;
        for (const SettingDescriptor &s : descriptor.settings) {
            // A column the table does not have gives an invalid variant, which reads as 0, false,
            // an empty text or no colour.
            const QVariant v = row.value(s.field());
            switch (s.kind) {
            case SettingKind::Number:
            case SettingKind::ShortNumber:
                // Narrowed to float because number() asks the variant for exactly that type.
                r.setField(s.id, float(v.toDouble()));
                break;
            case SettingKind::Code:
                r.setField(s.id, v.toLongLong());
                break;
            case SettingKind::Flag:
                r.setField(s.id, v.toLongLong() != 0);
                break;
            case SettingKind::Text:
            case SettingKind::ImagePath:
                r.setField(s.id, v.toString());
                break;
            case SettingKind::Colour:
                // A NULL link and a link to a colour row that cannot be read both end as no
                // colour. Each link that is set costs a query of its own.
                r.setField(s.id, v.isNull() ? Colour() : ColorComponentsStore::read(db, v.toLongLong()));
                break;
            }
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::vector<ThemeRecord::Head> ThemeRecord::fetchHeads(const ClockTypeDescriptor &descriptor, QSqlDatabase &db)
{
    std::vector<Head> heads;
    QSqlQuery q(db);
    // The values are read by position below, so this column order and the member order of Head
    // must stay in step. A single query serves the whole list, where fetch adds one for each
    // colour.
    if (!q.exec(QStringLiteral("SELECT uuid, name, imageDescription, isDefault FROM %1 ORDER BY id")
                    .arg(descriptor.recordTable)))
        return heads;
    while (q.next())
        heads.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).toLongLong() != 0});
    return heads;
}

bool ThemeRecord::remove(const ClockTypeDescriptor &descriptor, QSqlDatabase &db, const QString &uuid)
{
    QStringList colourColumns;
    for (int id : descriptor.recordOrder)
        if (descriptor.settings[size_t(id)].kind == SettingKind::Colour)
            colourColumns << descriptor.settings[size_t(id)].field();

    QSqlQuery q(db);
    // The id and the file name take positions 0 and 1, so colour column i is found at 2 + i; the
    // third colour, for example, is value 4.
    if (!q.prepare(QStringLiteral("SELECT id, imageDescription, %1 FROM %2 WHERE uuid = ?")
                       .arg(colourColumns.join(QLatin1Char(',')), descriptor.recordTable)))
        return false;
    q.addBindValue(uuid);
    if (!q.exec() || !q.next())
        return false;
    const qint64 rowId = q.value(0).toLongLong();
    // Read now, because the row is gone by the time the picture is removed.
    const QString imageDescription = q.value(1).toString();
    std::vector<qint64> colourRows;
    for (int i = 0; i < colourColumns.size(); ++i)
        if (!q.value(2 + i).isNull())
            colourRows.push_back(q.value(2 + i).toLongLong());
    if (q.next())
        return false; // an ambiguous uuid deletes nothing
    // Ends the select before the deletes begin; all that is needed from it has been copied out.
    q.finish();

    // A link whose colour row is already gone does not stop the deletion, since removing a missing
    // row counts as success.
    for (qint64 row : colourRows)
        if (!ColorComponentsStore::remove(db, row))
            return false;
    QSqlQuery del(db);
    if (!del.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(descriptor.recordTable)))
        return false;
    // Deletes by the id just read, so the statement hits the one row that passed the check for
    // duplicates.
    del.addBindValue(rowId);
    if (!del.exec())
        return false;
    // The picture goes once the deletion is in the file: a write refused at
    // its commit (another program reading the file) keeps the theme whole.
    ObjectDatabase::afterCommit(db, [imageDescription] { removePreviewFile(imageDescription); });
    return true;
}
