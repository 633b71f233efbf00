#include "RendererRegistry.h"

#include "platform/UserDefaults.h"
#include "storage/ObjectDatabase.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <optional>

namespace RendererRegistry {

std::map<QString, Entry> &renderers()
{
    static std::map<QString, Entry> map;
    return map;
}

Options parseOptions(const QStringList &args)
{
    Options o;
    // The first mistake is the one to report.
    const auto fail = [&o](const QString &error) {
        if (o.error.isEmpty())
            o.error = error;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--at") && hasValue) {
            o.at = args[++i];
        } else if (a == QLatin1String("--size") && hasValue) {
            const QString value = args[++i];
            bool ok = false;
            const int size = value.toInt(&ok);
            if (ok && size >= 1 && size <= maxSize)
                o.size = size;
            else
                fail(QStringLiteral("--size wants a whole number of pixels from 1 to %1, not %2").arg(maxSize).arg(value));
        } else if (a == QLatin1String("--out") && hasValue) {
            o.out = args[++i];
        } else if (a == QLatin1String("--set") && hasValue) {
            o.sets << args[++i];
        } else {
            fail(QStringLiteral("unknown or incomplete option: %1").arg(a));
        }
    }
    return o;
}

bool parseWithoutSettings(const QStringList &args, const char *usage, Options &o, QTextStream &err)
{
    o = parseOptions(args);
    if (o.error.isEmpty() && !o.out.isEmpty() && o.sets.isEmpty())
        return true;
    err << (!o.error.isEmpty() ? o.error
                               : o.out.isEmpty() ? QStringLiteral("--out is required")
                                                 : QStringLiteral("no settings are known"))
        << "\nusage: tempelo-render " << usage << "\n";
    return false;
}

bool save(const QImage &picture, const QString &out, QTextStream &err)
{
    if (picture.save(out))
        return true;
    err << "cannot write " << out << "\n";
    return false;
}

QImage onPreferencesArea(QWidget &page)
{
    QImage picture(page.size(), QImage::Format_ARGB32);
    picture.fill(InterfaceColors::preferencesCenterBackground());
    page.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace RendererRegistry

namespace {

const char *const userHomeFlag = "--user-home";
const char *const interfaceStyleFlag = "--interface-style";

void writeUsage(QTextStream &out)
{
    out << "usage: tempelo-render [" << userHomeFlag << "] <renderer> [options]\n"
        << "       tempelo-render --help\n\n"
        << "A run keeps out of the user's settings and data: it works in a home of its own,\n"
        << "made for the run with the shipped database and removed after it, so pictures\n"
        << "show a fresh install. " << userHomeFlag << " draws from the settings and data of the\n"
        << "home it runs under instead, and may write there (a --set, the database).\n\n"
        << "Every renderer paints in an interface style (" << interfaceStyleFlag << " <name>, after the\n"
        << "renderer's name: Daylight, Default, Midnight or one the user saved), else in the\n"
        << "style the program would show.\n\n"
        << "renderers:\n";
    for (const auto &[name, entry] : RendererRegistry::renderers())
        out << "  " << name << "  " << entry.summary << "\n";
}

// Points every folder the program reads and writes at `home`; set before Qt
// starts, which reads them from the environment.
void liveIn(const QString &home)
{
    const QByteArray base = QFile::encodeName(home);
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/.config");
    qputenv("XDG_DATA_HOME", base + "/.local/share");
    qputenv("XDG_CACHE_HOME", base + "/.cache");
    qputenv("XDG_STATE_HOME", base + "/.local/state");
}

// Takes "--interface-style <name>" out of a renderer's arguments: the name,
// empty when none is given; false when the flag has no name after it.
bool takeInterfaceStyle(QStringList &args, QString &name)
{
    const int at = args.indexOf(QLatin1String(interfaceStyleFlag));
    if (at < 0)
        return true;
    if (at + 1 >= args.size() || args[at + 1].isEmpty() || args[at + 1].startsWith(QLatin1String("--")))
        return false;
    name = args[at + 1];
    args.remove(at, 2);
    return !args.contains(QLatin1String(interfaceStyleFlag));
}

// Paints with the named style, or the style the program would show. In a
// home of its own the run stores the choice, so the pages that name the
// style name this one; in the user's home it leaves their choice be.
bool applyInterfaceStyle(const QString &name, bool store, QTextStream &err)
{
    if (name.isEmpty()) {
        applySelectedInterfaceTheme();
        return true;
    }
    const QVariantMap themes = loadInterfaceThemes();
    const QVariant theme = themes.value(name);
    if (theme.typeId() != QMetaType::QVariantMap) {
        err << "no interface style named " << name << "; the styles: " << themes.keys().join(QStringLiteral(", "))
            << "\n";
        return false;
    }
    if (store)
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), name);
    InterfaceColors::loadThemeWithDictionary(theme.toMap());
    Ink::announceStyleChange();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Decided before Qt starts, as the folders are.
    const bool userHome = argc > 1 && qstrcmp(argv[1], userHomeFlag) == 0;
    std::optional<QTemporaryDir> ownHome;
    if (!userHome) {
        ownHome.emplace(QDir::tempPath() + QStringLiteral("/tempelo-render-XXXXXX"));
        if (!ownHome->isValid()) {
            QTextStream(stderr) << "cannot make a home for the run in " << QDir::tempPath() << "\n";
            return 1;
        }
        liveIn(ownHome->path());
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (userHome)
        args.removeFirst();
    if (args.size() == 1 && (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h"))) {
        QTextStream out(stdout);
        writeUsage(out);
        return 0;
    }
    const auto &map = RendererRegistry::renderers();
    if (args.isEmpty() || !map.count(args.first())) {
        writeUsage(err);
        return 2;
    }
    QStringList rendererArgs = args.mid(1);
    QString style;
    if (!takeInterfaceStyle(rendererArgs, style)) {
        err << interfaceStyleFlag << " wants the name of one interface style\n";
        return 2;
    }
    if (ownHome) {
        ObjectDatabase::installDefaultDatabase();
        ObjectDatabase::installThemeImages();
    }
    if (!applyInterfaceStyle(style, ownHome.has_value(), err))
        return 2;
    const int exitCode = map.at(args.first()).run(rendererArgs);
    // A change of the settings is written a moment later, or as the store
    // goes at exit: write it now, while the run's own home still stands.
    UserDefaults::standard().flush();
    return exitCode;
}
