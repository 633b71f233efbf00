// The settings file's write with a large value in it, as a user's file grows
// (the usual keys and one list of --megabytes MB, 50 by default), in a
// folder of its own (--folder, else a temporary one). Prints, in wall time:
//   floor   the median of writing the file's bytes as they are over the
//           file (FileWriter, with its flush to the disk): what any write
//           of the file costs at least;
//   read    the store's reading of the file, on the interface's thread;
//   first   the first write of the run after one change, the store read from
//           the file;
//   later   the median of --runs more writes, each after a change of one
//           small key, as the quit's last write is;
// against the target: each write well under 2 s on a quiet machine, near
// the floor.
// Run it by hand: bin/settings-write-bench [--megabytes 50] [--runs 5]

#include "platform/FileWriter.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray settingsWriteSeed(int megabytes)
{
    QJsonObject values{{QStringLiteral("LastAppVersion"), QStringLiteral("2.4")},
                       {QStringLiteral("DisplayInfoTipsInApplication"), false},
                       {QStringLiteral("ClockWindowLevelKey"), 3}};
    const QString item(1000, QLatin1Char('x'));
    QJsonArray list;
    for (qint64 i = 0; i < qint64(megabytes) * 1024 * 1024 / 1004; ++i)
        list.append(item);
    values.insert(QStringLiteral("largeList"), list);
    return QJsonDocument(values).toJson(QJsonDocument::Indented);
}

double settingsWriteSeconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int megabytes = 50;
    int runs = 5;
    QString folder;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--megabytes"))
            megabytes = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--runs"))
            runs = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--folder"))
            folder = args.at(i + 1);
    }
    QTemporaryDir temporary(folder.isEmpty() ? QDir::tempPath() + QStringLiteral("/settings-write-XXXXXX")
                                             : folder + QStringLiteral("/settings-write-XXXXXX"));
    if (!temporary.isValid()) {
        std::fprintf(stderr, "no folder to write in\n");
        return 1;
    }
    const QString path = temporary.filePath(QStringLiteral("defaults.json"));
    const QByteArray seed = settingsWriteSeed(megabytes);

    // The floor as the writes below meet it: the same bytes over the file.
    QElapsedTimer timer;
    QList<double> floors;
    for (int i = 0; i <= runs; ++i) {
        timer.start();
        if (!FileWriter::write(path, seed)) {
            std::fprintf(stderr, "the file could not be written\n");
            return 1;
        }
        floors.append(settingsWriteSeconds(timer));
    }
    std::sort(floors.begin(), floors.end());
    const double floor = floors.at(floors.size() / 2);

    timer.start();
    UserDefaults store(path);
    const double read = settingsWriteSeconds(timer);
    int change = 0;
    const auto oneWrite = [&] {
        store.setInteger(QStringLiteral("ClockWindowLevelKey"), ++change);
        timer.start();
        // Long enough for any machine: the wait is what is measured.
        const bool written = store.flush(600000);
        const double seconds = settingsWriteSeconds(timer);
        return written ? seconds : -1.0;
    };
    const double first = oneWrite();
    QList<double> later;
    for (int i = 0; i < runs; ++i)
        later.append(oneWrite());
    std::sort(later.begin(), later.end());
    const double median = later.at(later.size() / 2);
    const qint64 size = QFile(path).size();

    std::printf("file %.1f MB\n", double(size) / (1024.0 * 1024.0));
    std::printf("read  %8.3f s\n", read);
    std::printf("floor %8.3f s (median of %d)\n", floor, runs + 1);
    std::printf("first %8.3f s\n", first);
    std::printf("later %8.3f s (median of %d)  %s\n", median, runs,
                median >= 0 && median < 2.0 ? "ok (< 2 s)" : "over the target");
    return first < 0 || median < 0 ? 1 : 0;
}
