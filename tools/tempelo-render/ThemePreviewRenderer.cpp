#include "RendererRegistry.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockViewController.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "settings/ClockTypeSettings.h"
#include "settings/ThemeRecord.h"
#include "storage/ObjectDatabase.h"
#include "storage/WindowSnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTextStream>

// The preview pictures of the factory themes of every clock type, each drawn
// by its type's face from the built seed database, so a shipped preview never
// shows a look the code no longer draws. The build runs this after the seed
// database.
namespace {

const QString kConnection = QStringLiteral("factory-themes");
// The pose clock pictures are shown in: the hands apart, the date readable.
const QString kPreviewTime = QStringLiteral("2025-03-05T10:08:36");
// The width; the height follows the shape of the type's clock window.
constexpr int kPreviewSize = 240;

// Applying a theme saves the type's settings and the face may open the object
// database: both go to a folder of this run, never to the user's own.
void isolateFrom(const QTemporaryDir &scratch)
{
    const QByteArray base = QFile::encodeName(scratch.path());
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    UserDefaults::resetStandard(scratch.filePath(QStringLiteral("config/defaults.json")));
    DataFolder::overridePath(scratch.filePath(QStringLiteral("data")));
    ObjectDatabase::overrideResourceFolder(scratch.filePath(QStringLiteral("resources")));
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}

// Every factory record of the type in the database into
// <out>/<its imageDescription>; the number written, or -1 after a message.
int renderType(ClockType type, QSqlDatabase &db, const QString &out, int size, QTextStream &err)
{
    LiveSettings &live = ClockTypeSettings::live(type);
    const QString typeName = clockTypeRow(type).name;
    int written = 0;
    for (const ThemeRecord &record : ThemeRecord::fetch(live.descriptor(), db)) {
        if (!record.isDefault())
            continue;
        // The name becomes a path: only a bare preview name may.
        if (!isPreviewFileName(record.imageDescription())) {
            err << "the factory theme " << record.uuid() << " has no preview file name but \""
                << record.imageDescription() << "\"\n";
            return -1;
        }
        if (!ClockFaces::hasFace(type)) {
            err << "the " << typeName << " factory theme " << record.uuid() << " needs a face to draw it, and the "
                << typeName << " clock type has none\n";
            return -1;
        }
        // Each theme from the same start, so a field a record leaves alone
        // never carries over from the theme before.
        live.resetToInitialState();
        live.applyThemeModel(record);
        const QImage image = ClockFaces::drawFace(type, ClockViewController::faceSize(type, size));
        if (image.isNull() || isBlank(image)) {
            err << "the face of the " << typeName << " factory theme " << record.uuid() << " could not be drawn\n";
            return -1;
        }
        const QString path = QDir(out).filePath(record.imageDescription());
        if (!image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return -1;
        }
        ++written;
    }
    return written;
}

// The factory records of every clock type; the number written, or -1 after
// a message.
int renderAll(QSqlDatabase &db, const QString &out, int size, QTextStream &err)
{
    int written = 0;
    for (const ClockTypeRow &row : clockTypeTable()) {
        const int ofType = renderType(row.type, db, out, size, err);
        if (ofType < 0)
            return -1;
        written += ofType;
    }
    return written;
}

int renderThemePreviews(const QStringList &args)
{
    QTextStream err(stderr);
    QString database;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--database") && i + 1 < args.size())
            database = args[++i];
        else
            rest << args[i];
    }
    const RendererRegistry::Options o = RendererRegistry::parseOptions(rest);
    if (!o.error.isEmpty() || o.out.isEmpty() || database.isEmpty() || !o.sets.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--database and --out are required; --set is not taken") : o.error)
            << "\n"
            << "usage: tempelo-render theme-previews --database TempeloPRO.sqlite [--at " << kPreviewTime
            << "] [--size " << kPreviewSize << "] --out <folder>\n";
        return 2;
    }
    const QDateTime when = QDateTime::fromString(o.at.isEmpty() ? kPreviewTime : o.at, Qt::ISODateWithMs);
    if (!when.isValid()) {
        err << "cannot read the time " << o.at << "\n";
        return 2;
    }
    if (!QFileInfo(database).isFile()) {
        err << "no database at " << database << "\n";
        return 1;
    }
    if (!QDir().mkpath(o.out)) {
        err << "cannot make " << o.out << "\n";
        return 1;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err << "no temporary folder for the settings of this run\n";
        return 1;
    }
    isolateFrom(scratch);

    FakeClock clock(when);
    Clock::setCurrent(&clock);
    int written = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(database);
        if (db.open())
            written = renderAll(db, o.out, o.size > 0 ? o.size : kPreviewSize, err);
        else
            err << "cannot open " << database << ": " << db.lastError().text() << "\n";
        db.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
    Clock::setCurrent(nullptr);
    if (written < 0)
        return 1;
    if (written == 0) {
        QStringList kinds;
        for (const ClockTypeRow &row : clockTypeTable())
            kinds << QString(row.name) + QStringLiteral(" theme");
        const QString last = kinds.takeLast();
        err << "no factory " << kinds.join(QStringLiteral(", ")) << " or " << last << " in " << database << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration(
    "theme-previews", "the preview of every factory theme of a database, into a folder", &renderThemePreviews);

} // namespace
