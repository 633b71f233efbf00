#include "platform/LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Exec quoting of the desktop entry format: the argument in double quotes with
// the four reserved characters escaped, then every backslash doubled again
// because the value is itself an escaped string; "%" is a field code.
QString quotedExecArgument(const QString &argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString configHome()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG folders given as relative paths do not count.
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return fromEnvironment;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

QString LoginItem::helperIdentifier()
{
    return QStringLiteral("com.quenford.TempeloHelperApp");
}

QString LoginItem::helperProgramPath()
{
    return helperProgramPath(QCoreApplication::applicationDirPath());
}

QString LoginItem::helperProgramPath(const QString &programFolder)
{
    const QString helperName = QStringLiteral("TempeloHelperApp");
    const QDir folder(programFolder);
    const QString installed = QDir::cleanPath(folder.absoluteFilePath(QStringLiteral("../libexec/tempelo/") + helperName));
    if (folder.dirName() == QLatin1String("bin") && QFileInfo(installed).isFile())
        return installed;
    return QDir::cleanPath(folder.absoluteFilePath(helperName));
}

QString LoginItem::autostartEntryPath(const QString &identifier)
{
    return configHome() + QStringLiteral("/autostart/") + identifier + QStringLiteral(".desktop");
}

QByteArray LoginItem::desktopEntry(const QString &programPath)
{
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Tempelo PRO\n"
                                  "Comment=Starts Tempelo PRO at login\n");
    text += QStringLiteral("Exec=") + quotedExecArgument(programPath) + QLatin1Char('\n');
    text += QStringLiteral("NoDisplay=true\n"
                           "X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

bool LoginItem::setEnabled(const QString &identifier, bool enabled)
{
    const QString path = autostartEntryPath(identifier);
    if (!enabled)
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(desktopEntry(helperProgramPath()));
    return file.commit();
}

bool LoginItem::isEnabled(const QString &identifier)
{
    return QFileInfo::exists(autostartEntryPath(identifier));
}
