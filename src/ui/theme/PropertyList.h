#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Property lists as Qt values: dictionaries become QVariantMap, arrays
// QVariantList, strings QString, reals double, integers qint64, booleans bool
// and data QByteArray. Dates and unknown node kinds read as invalid QVariant.
// Reading never recurses once per level of the input: data nested deeper
// than the limit below is refused before the parser (which does) sees it.

// The deepest value read: the top-level value is at depth 0, and each
// dictionary or array puts its values one level deeper.
inline constexpr int propertyListMaxDepth = 64;
// Larger data is not read; a themes file is a few kilobytes.
inline constexpr qint64 propertyListMaxBytes = 16 * 1024 * 1024;
// A binary list may refer to one object from many places; the parser copies
// it into each, so a few hundred bytes could stand for billions of values.
// More values than this, counting every copy, are not read.
inline constexpr qint64 propertyListMaxValues = 1000 * 1000;

// Why nothing was read. Refused: beyond one of the limits, so it can never be
// read; Unreadable: anything else (missing, damaged, not a
// property list).
enum class PropertyListFailure { Unreadable, Refused };

// Parses XML or binary property-list data; nothing when it is not one.
std::optional<QVariant> propertyListFromData(const QByteArray &data, PropertyListFailure *failure = nullptr);
// Reads a property-list file; nothing when it is missing, too large, not a
// plain file or unreadable. It never waits on a pipe or a device.
std::optional<QVariant> readPropertyListFile(const QString &path, PropertyListFailure *failure = nullptr);

// XML property list of the value; empty when the value holds a kind that has
// no property-list form.
QByteArray propertyListXml(const QVariant &value);
// Writes the value as an XML property list, replacing the file atomically.
bool writePropertyListFile(const QString &path, const QVariant &value, QString *error = nullptr);
