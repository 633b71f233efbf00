#include "platform/LoginItem.h"

#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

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

bool removeEntry(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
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
    return QStringLiteral("com.quenford.HoroluxHelperApp");
}

QStringList LoginItem::earlierIdentifiers(const QString &identifier)
{
    // Builds before the helper took its lasting identifier named the entry so.
    if (identifier == helperIdentifier())
        return {QStringLiteral("com.quenford.TempeloHelperApp")};
    return {};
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

bool LoginItem::setEnabled(const QString &identifier, bool enabled, QString *reason)
{
    // An entry of an earlier build would still start the helper once this
    // one is off, and start it a second time beside this one.
    const QStringList earlier = earlierIdentifiers(identifier);
    const auto removeEarlier = [&earlier] {
        return std::all_of(earlier.cbegin(), earlier.cend(),
                           [](const QString &id) { return removeEntry(autostartEntryPath(id)); });
    };
    const QString path = autostartEntryPath(identifier);
    if (!enabled) {
        const bool earlierGone = removeEarlier();
        const bool gone = removeEntry(path) && earlierGone;
        if (reason && !gone)
            *reason = QCoreApplication::translate("LoginItem", "the autostart entry cannot be removed");
        return gone;
    }
    const FileWriter::Outcome outcome = FileWriter::write(
        path, desktopEntry(helperProgramPath()),
        QCoreApplication::translate("LoginItem", "The setting that starts Tempelo PRO at login"));
    if (reason)
        *reason = outcome.reason;
    if (!outcome)
        return false;
    // A second start only brings the first forward: one left over is harmless.
    removeEarlier();
    return true;
}

bool LoginItem::isEnabled(const QString &identifier)
{
    const QStringList identifiers = QStringList{identifier} + earlierIdentifiers(identifier);
    return std::any_of(identifiers.cbegin(), identifiers.cend(),
                       [](const QString &id) { return QFileInfo::exists(autostartEntryPath(id)); });
}
