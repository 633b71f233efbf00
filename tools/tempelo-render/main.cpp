#include "RendererRegistry.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QTextStream>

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
    picture.fill(QColor(14, 17, 23));
    page.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

} // namespace RendererRegistry

int main(int argc, char **argv)
{
    // Pictures need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    const auto &map = RendererRegistry::renderers();
    if (args.isEmpty() || !map.count(args.first())) {
        err << "usage: tempelo-render <renderer> [options]\nrenderers:\n";
        for (const auto &[name, entry] : map)
            err << "  " << name << "  " << entry.summary << "\n";
        return 2;
    }
    return map.at(args.first()).run(args.mid(1));
}
