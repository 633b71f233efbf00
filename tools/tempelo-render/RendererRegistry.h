#pragma once

#include <QString>
#include <QStringList>

class QImage;
class QTextStream;
class QWidget;

#include <functional>
#include <map>

// Named renderers of tempelo-render: `tempelo-render <name> [options]`.
// A renderer registers itself from its own file with a static Registration.
namespace RendererRegistry {

// Gets the arguments after the name; returns the process exit code.
using Renderer = std::function<int(const QStringList &args)>;

struct Entry
{
    QString summary;
    Renderer run;
};

std::map<QString, Entry> &renderers();

struct Registration
{
    Registration(const char *name, const char *summary, Renderer run)
    {
        renderers()[QString::fromLatin1(name)] = {QString::fromLatin1(summary), std::move(run)};
    }
};

// Pictures larger than this take gigabytes, and the raster engine no longer
// draws them whole.
constexpr int maxSize = 8192;

// Options common to renderers: "--key value" pairs and repeatable "--set k=v".
// A --size outside 1 to maxSize is an error, not a default.
struct Options
{
    QString at;   // ISO local date-time, empty for now
    int size = 0; // 0: not given, the renderer's default
    QString out;
    QStringList sets;
    QString error;
};
Options parseOptions(const QStringList &args);

// For renderers that take no --set: parses into `o`, or writes the mistake
// and the usage line to `err` and returns false.
bool parseWithoutSettings(const QStringList &args, const char *usage, Options &o, QTextStream &err);
// Writes the picture, or says why not on `err`.
bool save(const QImage &picture, const QString &out, QTextStream &err);
// A preferences page as it stands on the window's dark main area.
QImage onPreferencesArea(QWidget &page);

} // namespace RendererRegistry
