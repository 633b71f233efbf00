#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The kernel's own files under /proc and /sys, read through UserFile: an
// open that never waits, a regular file only, and a cap far above any real
// one. `root` stands for "/", so tests read fixture trees.
namespace KernelFiles {

inline constexpr qint64 sizeLimit = 4 * 1024 * 1024;

QString path(const QString &root, const QString &relative);
// The whole file, or nothing when it cannot be read.
std::optional<QByteArray> read(const QString &root, const QString &relative);
// The file's text without surrounding white space; nothing when unreadable
// or empty.
std::optional<QByteArray> readValue(const QString &root, const QString &relative);
// The file as one whole decimal number (a sign allowed); nothing otherwise.
std::optional<qint64> readInteger(const QString &root, const QString &relative);
// The names in a folder that start with the prefix, in natural order
// ("policy2" before "policy10"); empty when the folder cannot be listed.
QStringList entries(const QString &root, const QString &relative, const QString &prefix = QString());
// The numbered folders of a folder (the processes of /proc, the cpuN of
// /sys/devices/system/cpu after the prefix), in ascending order.
QList<int> numbered(const QString &root, const QString &relative, const QString &prefix = QString());
// How many processors a kernel list such as "0-3,8,10-11" names; nothing
// when it is not such a list.
std::optional<int> countOfList(const QByteArray &list);

} // namespace KernelFiles
