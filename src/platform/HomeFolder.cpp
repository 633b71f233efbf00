/*
 * Finds out whether the folders named by HOME, XDG_CONFIG_HOME and XDG_DATA_HOME survive Qt's
 * reading of their names, and refuses writes under those that do not. FileWriter asks
 * whyNothingIsWrittenAt() before it makes anything, and an empty answer lets the write go on.
 * tellWhatIsNotKept() puts the same question for the settings and the data, and tells the user
 * which of them will be lost. The environment is read again on each call, so no state is kept
 * between calls.
 */
#include "platform/HomeFolder.h"

#include "platform/UserNotifications.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

namespace {

struct NamedFolder
{
    const char *variable;
    // Source text that is only marked for translation here; it is translated at each use, when the
    // application's language is known.
    const char *unreadable;
};

// The variables the program's folders are found by, the home first: a path
// under one whose bytes do not read back is not where the user's files are.
constexpr NamedFolder homeFolderVariables[] = {
    {"HOME", QT_TRANSLATE_NOOP("HomeFolder", "the home folder's name is not UTF-8 text")},
    {"XDG_CONFIG_HOME", QT_TRANSLATE_NOOP("HomeFolder", "the settings folder's name is not UTF-8 text")},
    {"XDG_DATA_HOME", QT_TRANSLATE_NOOP("HomeFolder", "the data folder's name is not UTF-8 text")},
};

// The folder the variable names as Qt reads it, when its bytes do not come
// back from that reading; empty otherwise.
QString homeFolderReadWrongly(const char *variable)
{
    const QByteArray bytes = qgetenv(variable);
    // A byte that is not valid UTF-8 decodes to a replacement character, which encodes to other
    // bytes, so the two sides differ. An unset variable counts as readable.
    if (bytes.isEmpty() || QFile::encodeName(QFile::decodeName(bytes)) == bytes)
        return {};
    // The misread form is returned on purpose, since paths that Qt builds from the variable carry
    // the same misreading and can be compared with it.
    return QDir::cleanPath(QFile::decodeName(bytes));
}

bool homeFolderHolds(const QString &folder, const QString &path)
{
    const QString cleaned = QDir::cleanPath(QDir(path).absolutePath());
    // The slash keeps neighbours apart: /home/jo holds /home/jo/x and itself, but not /home/joe.
    // The root already ends in one and gets no second.
    return cleaned == folder || cleaned.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

QString HomeFolder::whyNothingIsWrittenAt(const QString &path)
{
    // The first match gives the reason, so a path under both a misread home and a misread settings
    // folder is explained by the home.
    for (const NamedFolder &named : homeFolderVariables) {
        const QString folder = homeFolderReadWrongly(named.variable);
        if (!folder.isEmpty() && homeFolderHolds(folder, path))
            return QCoreApplication::translate("HomeFolder", named.unreadable);
    }
    return {};
}

QString HomeFolder::whyUnreadable()
{
    return homeFolderReadWrongly(homeFolderVariables[0].variable).isEmpty()
               ? QString()
               : QCoreApplication::translate("HomeFolder", homeFolderVariables[0].unreadable);
}

QString HomeFolder::noticeKey()
{
    return QStringLiteral("home-folder-unreadable");
}

void HomeFolder::tellWhatIsNotKept(const QString &settingsPath, const QString &dataFolder)
{
    // Only a misread HOME leads to this notice; a misread XDG folder alone is left to the reason
    // each refused write gives.
    const QString why = whyUnreadable();
    if (why.isEmpty())
        return;
    const bool settingsLost = !whyNothingIsWrittenAt(settingsPath).isEmpty();
    const bool dataLost = !whyNothingIsWrittenAt(dataFolder).isEmpty();
    // Folders named elsewhere keep everything: nothing to tell.
    if (!settingsLost && !dataLost)
        return;
    qWarning("Nothing is written in the home folder %s: %s.", qgetenv("HOME").constData(), qPrintable(why));
    QString lost;
    // With the settings under the misread home and the data in /srv/data, only settingsLost is
    // true, and the text names /srv/data as the place where themes and alarms are kept.
    if (settingsLost && dataLost)
        lost = QCoreApplication::translate("HomeFolder", "Settings, themes and alarms changed now are lost when you quit.");
    else if (settingsLost)
        lost = QCoreApplication::translate("HomeFolder", "Settings changed now are lost when you quit; themes and "
                                                         "alarms are kept in %1.")
                   .arg(QDir::toNativeSeparators(dataFolder));
    else
        lost = QCoreApplication::translate("HomeFolder", "Themes and alarms changed now are lost when you quit; "
                                                         "settings are kept in %1.")
                   .arg(QDir::toNativeSeparators(settingsPath));
    // Both texts go in through one arg() call, so a "%1" that happens to stand in a folder's name
    // is not filled in again.
    UserNotifications::deliverOnce(
        noticeKey(), QCoreApplication::translate("HomeFolder", "Your home folder cannot be used"),
        QCoreApplication::translate("HomeFolder",
                                    "Tempelo PRO writes nothing in or beside your home folder: %1, and it "
                                    "reads every file name as UTF-8 text, whatever the locale. To use your own "
                                    "files, set XDG_CONFIG_HOME and XDG_DATA_HOME to folders whose names are "
                                    "UTF-8. %2")
            .arg(why, lost));
}
