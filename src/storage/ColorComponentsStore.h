#pragma once

#include "core/ColorComponents.h"

#include <QSqlDatabase>

#include <optional>

// Rows of the ColorComponents table: one colour of one theme record.
class ColorComponentsStore
{
public:
    // The four 32-bit components in the record's declared order.
    struct Row
    {
        float alpha = 0.0f;
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        bool operator==(const Row &) const = default;

        static Row from(const ColorComponents &c) { return {c.alpha(), c.red(), c.green(), c.blue()}; }
        ColorComponents components() const { return {alpha, red, green, blue}; }
    };

    // Adds a row; its id, or none when the insert fails.
    static std::optional<qint64> insert(QSqlDatabase &db, const Row &row);

    // The row with that id; none when there is no such row or the read fails.
    static std::optional<Row> read(QSqlDatabase &db, qint64 id);
    // Deletes the row; false only when the statement fails (a missing row is
    // no failure).
    static bool remove(QSqlDatabase &db, qint64 id);
};
