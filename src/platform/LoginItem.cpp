#include "platform/LoginItem.h"

#include "platform/DesktopEntries.h"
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

namespace {

QStringList entryPaths(const QString &identifier)
{
    QStringList paths{LoginItem::autostartEntryPath(identifier)};
    for (const QString &id : LoginItem::earlierIdentifiers(identifier))
        paths << LoginItem::autostartEntryPath(id);
    return paths;
}

// An entry is a few lines; a far larger file at the path is no entry of ours.
constexpr qint64 kEntryLimit = 64 * 1024;

QByteArray withoutExec(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeIf([](const QByteArray &line) { return line.startsWith("Exec="); });
    return lines.join('\n');
}

} // namespace

bool LoginItem::isOwnEntry(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kEntryLimit || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    DesktopEntries::Entry entry;
    const QString helperName = QFileInfo(helperProgramPath()).fileName();
    return DesktopEntries::read(path, QString(), entry) && entry.program == helperName
           && withoutExec(text) == withoutExec(desktopEntry(helperProgramPath()));
}

bool LoginItem::startsProgram(const QString &path)
{
    DesktopEntries::Entry entry;
    if (!QFileInfo(path).isFile() || !DesktopEntries::read(path, QString(), entry) || entry.hidden)
        return false;
    return entry.program == QFileInfo(helperProgramPath()).fileName()
           || entry.program == QFileInfo(QCoreApplication::applicationFilePath()).fileName()
           || entry.program == QLatin1String("Tempelo_PRO");
}

LoginItem::Outcome LoginItem::change(const QString &identifier, bool enabled, bool replaceUsersEntry)
{
    const QStringList paths = entryPaths(identifier);
    const QString path = paths.first();
    const auto usersEntry = [](const QString &at) {
        return Outcome{Result::UsersEntry,
                       QCoreApplication::translate("LoginItem", "an autostart entry of your own is at %1").arg(at),
                       at};
    };
    // An entry of an earlier build would still start the helper once this
    // one is off, and start it a second time beside this one.
    const auto removeOwnEarlier = [&paths] {
        return std::all_of(paths.cbegin() + 1, paths.cend(), [](const QString &at) {
            return !QFileInfo::exists(at) || !isOwnEntry(at) || removeEntry(at);
        });
    };
    if (!enabled) {
        // Asked before anything goes: a question leaves everything as it was.
        if (!replaceUsersEntry) {
            for (const QString &at : paths) {
                if (QFileInfo::exists(at) && !isOwnEntry(at) && startsProgram(at))
                    return usersEntry(at);
            }
        }
        bool gone = true;
        for (const QString &at : paths) {
            // One of the user's that starts nothing of ours is none of ours to remove.
            if (QFileInfo::exists(at) && (isOwnEntry(at) || startsProgram(at)))
                gone = removeEntry(at) && gone;
        }
        if (gone)
            return {};
        return {Result::Failed, QCoreApplication::translate("LoginItem", "the autostart entry cannot be removed"), {}};
    }
    if (QFileInfo::exists(path) && !isOwnEntry(path)) {
        if (startsProgram(path)) {
            // The user's own already does it: it stays as they wrote it.
            removeOwnEarlier();
            return {};
        }
        if (!replaceUsersEntry)
            return usersEntry(path);
    }
    const FileWriter::Outcome outcome = FileWriter::write(
        path, desktopEntry(helperProgramPath()),
        QCoreApplication::translate("LoginItem", "The setting that starts Tempelo PRO at login"));
    if (!outcome)
        return {Result::Failed, outcome.reason, {}};
    // A second start only brings the first forward: one left over is harmless.
    removeOwnEarlier();
    return {};
}

bool LoginItem::setEnabled(const QString &identifier, bool enabled, QString *reason)
{
    const Outcome outcome = change(identifier, enabled);
    if (reason)
        *reason = outcome.reason;
    return bool(outcome);
}

bool LoginItem::isEnabled(const QString &identifier)
{
    const QStringList paths = entryPaths(identifier);
    return std::any_of(paths.cbegin(), paths.cend(), [](const QString &at) { return startsProgram(at); });
}
