/*
 * Turns small text files and folder listings below a given root into values; an empty optional or
 * an empty list stands for failure. The readers stack: path joins the names, read fetches the
 * bytes, readValue trims them and readInteger parses them, so a failure low down passes up
 * unchanged. entries lists and sorts names, and numbered filters those to plain numbers. No state
 * is kept between calls.
 */
#include "platform/KernelFiles.h"

#include "platform/UserFile.h"

#include <QDir>

#include <algorithm>

namespace {

// "policy2" before "policy10": the trailing number compares as a number.
bool kernelNameLess(const QString &a, const QString &b)
{
    const auto split = [](const QString &name) {
        qsizetype digits = name.size();
        while (digits > 0 && name.at(digits - 1).isDigit())
            --digits;
        // A name without trailing digits gets the number 0, and so does one whose digits overflow
        // 64 bits.
        return std::pair(name.left(digits), name.mid(digits).toULongLong());
    };
    // "cpu" and "cpu0" both split to ("cpu", 0); comparing the whole names settles such ties, so
    // the order never depends on how the folder was listed.
    return split(a) < split(b) || (split(a) == split(b) && a < b);
}

} // namespace

namespace KernelFiles {

QString path(const QString &root, const QString &relative)
{
    // With "/" as root the join gives "//proc", which cleanPath folds to "/proc".
    return QDir::cleanPath(root + QLatin1Char('/') + relative);
}

std::optional<QByteArray> read(const QString &root, const QString &relative)
{
    return UserFile::read(path(root, relative), sizeLimit);
}

std::optional<QByteArray> readValue(const QString &root, const QString &relative)
{
    std::optional<QByteArray> text = read(root, relative);
    if (!text)
        return std::nullopt;
    *text = text->trimmed();
    if (text->isEmpty())
        return std::nullopt;
    return text;
}

std::optional<qint64> readInteger(const QString &root, const QString &relative)
{
    const std::optional<QByteArray> text = readValue(root, relative);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QStringList entries(const QString &root, const QString &relative, const QString &prefix)
{
    const QDir folder(path(root, relative));
    QStringList names;
    for (const QString &name : folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (name.startsWith(prefix))
            names << name;
    std::sort(names.begin(), names.end(), kernelNameLess);
    return names;
}

QList<int> numbered(const QString &root, const QString &relative, const QString &prefix)
{
    QList<int> numbers;
    for (const QString &name : entries(root, relative, prefix)) {
        const QString digits = name.mid(prefix.size());
        // The digits are checked first because toInt alone accepts a sign: after the prefix "cpu",
        // both "cpu-1" and "cpufreq" drop out. toInt then clears ok for a number past int.
        bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        const int number = ok ? digits.toInt(&ok) : 0;
        if (ok)
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::optional<int> countOfList(const QByteArray &list)
{
    const QByteArray text = list.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qint64 count = 0;
    // "0-3,8,10-11" adds 4, 1 and 2 to give 7. An empty part, as after a trailing comma, fails
    // toInt and voids the whole list.
    for (const QByteArray &part : text.split(',')) {
        const QList<QByteArray> ends = part.split('-');
        bool okFirst = false, okLast = false;
        const int first = ends.value(0).toInt(&okFirst);
        const int last = ends.size() == 2 ? ends.value(1).toInt(&okLast) : first;
        if (!okFirst || (ends.size() == 2 && !okLast) || ends.size() > 2 || first < 0 || last < first)
            return std::nullopt;
        // Widened before subtracting, since 0-2147483647 names one more than int holds. The cap,
        // tested after each part, keeps the final cast to int exact.
        count += qint64(last) - first + 1;
        if (count > 1'000'000)
            return std::nullopt;
    }
    return int(count);
}

} // namespace KernelFiles
