#pragma once

#include <QString>
#include <QtGlobal>

// One country of the country table of the object database. The table ships
// with the seed database beside the cities; no code reads it, and the
// program never changes it.
struct Country
{
    // The field that keys the record in its table.
    static QString primaryKey() { return QStringLiteral("id"); }

    qint64 id = 0;
    QString country;
    QString countryName;
};
