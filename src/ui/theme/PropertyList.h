#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// Property lists as Qt values: dictionaries become QVariantMap, arrays
// QVariantList, strings QString, reals double, integers qint64, booleans bool
// and data QByteArray. Dates and unknown node kinds read as invalid QVariant.

// Parses XML or binary property-list data; nothing when it is not one.
std::optional<QVariant> propertyListFromData(const QByteArray &data);
// Reads a property-list file; nothing when it is missing, too large or unreadable.
std::optional<QVariant> readPropertyListFile(const QString &path);

// XML property list of the value; empty when the value holds a kind that has
// no property-list form.
QByteArray propertyListXml(const QVariant &value);
// Writes the value as an XML property list, replacing the file atomically.
bool writePropertyListFile(const QString &path, const QVariant &value, QString *error = nullptr);
