#pragma once

#include "storage/ColorComponentsStore.h"
#include "settings/LiveSettings.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A saved theme of one clock type: the head (uuid, name, preview file name,
// factory flag) and one field per live setting in the record's own form.
// Colours are rows of ColorComponents of their own; an empty link is none.
class ThemeRecord
{
public:
    using Colour = std::optional<ColorComponentsStore::Row>;
    // Alternatives: number (float), code, flag, text or file name, colour link.
    using Field = std::variant<float, qint64, bool, QString, Colour>;

    // A fresh record: a new upper-case uuid, "MyTheme", "nil", not default,
    // and the record defaults of the type.
    explicit ThemeRecord(const ClockTypeDescriptor &descriptor);

    const ClockTypeDescriptor &descriptor() const { return *m_d; }

    QString uuid() const { return m_uuid; }
    void setUuid(const QString &v) { m_uuid = v; }
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    QString imageDescription() const { return m_imageDescription; }
    void setImageDescription(const QString &v) { m_imageDescription = v; }
    bool isDefault() const { return m_isDefault; }
    void setIsDefault(bool v) { m_isDefault = v; }

    // Fields by setting id.
    const Field &field(int id) const { return m_fields[size_t(id)]; }
    void setField(int id, Field value) { m_fields[size_t(id)] = std::move(value); }
    float number(int id) const { return std::get<float>(field(id)); }
    qint64 code(int id) const { return std::get<qint64>(field(id)); }
    bool flag(int id) const { return std::get<bool>(field(id)); }
    QString text(int id) const { return std::get<QString>(field(id)); }
    Colour colour(int id) const { return std::get<Colour>(field(id)); }

    // Stores the record and a new colour row for each linked colour; inside
    // the caller's write transaction. False when any statement fails.
    bool add(QSqlDatabase &db) const;
    // The records of the type, all of them or those with the uuid.
    static std::vector<ThemeRecord> fetch(const ClockTypeDescriptor &descriptor, QSqlDatabase &db,
                                          const std::optional<QString> &uuid = std::nullopt);
    // A record's head alone: what a list of many themes shows.
    struct Head
    {
        QString uuid;
        QString name;
        QString imageDescription;
        bool isDefault = false;
    };
    // The heads of the type's records in stored order, their fields and
    // colours not read.
    static std::vector<Head> fetchHeads(const ClockTypeDescriptor &descriptor, QSqlDatabase &db);
    // Deletes the one record with the uuid, its colour rows and its preview
    // picture; nothing when no record or several match. Inside the caller's
    // write transaction; the picture goes only once that is kept. False when
    // nothing was deleted or a statement failed.
    static bool remove(const ClockTypeDescriptor &descriptor, QSqlDatabase &db, const QString &uuid);

private:
    const ClockTypeDescriptor *m_d;
    QString m_uuid;
    QString m_name = QStringLiteral("MyTheme");
    QString m_imageDescription = QStringLiteral("nil");
    bool m_isDefault = false;
    std::vector<Field> m_fields;
};
