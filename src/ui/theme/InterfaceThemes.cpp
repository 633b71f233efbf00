#include "ui/theme/InterfaceThemes.h"

#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/PropertyList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The shipped file sits in a static library; nothing else references its
// resource initialiser, so the linker would otherwise drop it.
static void registerShippedThemes()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(theme);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

const QString shippedThemesResource = QStringLiteral(":/InterfaceColorsThemes.plist");

// A themes file that the reader refuses (too large, or nested so deeply that
// parsing it would exhaust the stack) would fail the same way at every start:
// it is kept for the user under another name and the shipped file takes its
// place. Should it not move, the shipped themes are used from the program.
std::optional<QVariant> replaceRefusedFile(const QString &path)
{
    const QString movedTo = DataFolder::moveAside(path);
    qWarning("The interface themes file %s cannot be read; it is kept as %s.", qPrintable(path),
             qPrintable(movedTo.isEmpty() ? path : movedTo));
    UserNotifications::deliverOnce(
        QStringLiteral("interface-themes-refused:") + path, QStringLiteral("Interface themes reset"),
        QStringLiteral("Your interface themes file could not be read and was kept as %1. The themes that come with "
                       "Tempelo PRO are used instead.")
            .arg(QDir::toNativeSeparators(movedTo.isEmpty() ? path : movedTo)));
    if (!movedTo.isEmpty() && installInterfaceThemesFile())
        return readPropertyListFile(path);
    registerShippedThemes();
    QFile shipped(shippedThemesResource);
    return shipped.open(QIODevice::ReadOnly) ? propertyListFromData(shipped.readAll()) : std::nullopt;
}

} // namespace

QString interfaceThemesFilePath()
{
    return DataFolder::filePath(QString::fromLatin1(interfaceThemesFileName)).value_or(QString());
}

namespace {

// The themes in the file; none when it cannot be read as a dictionary.
std::optional<QVariantMap> readInterfaceThemes()
{
    installInterfaceThemesFile();
    const QString path = interfaceThemesFilePath();
    if (path.isEmpty())
        return std::nullopt;
    PropertyListFailure failure = PropertyListFailure::Unreadable;
    std::optional<QVariant> root = readPropertyListFile(path, &failure);
    // Other unreadable files stay where they are: the user may mend them.
    if (!root && failure == PropertyListFailure::Refused)
        root = replaceRefusedFile(path);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return root->toMap();
}

} // namespace

QVariantMap loadInterfaceThemes()
{
    return readInterfaceThemes().value_or(QVariantMap());
}

bool installInterfaceThemesFile(QString *error)
{
    const std::optional<QString> path = DataFolder::filePath(QString::fromLatin1(interfaceThemesFileName), error);
    if (!path)
        return false;
    if (QFileInfo::exists(*path))
        return true;
    registerShippedThemes();
    QFile shipped(shippedThemesResource);
    if (!shipped.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("the shipped themes file is missing");
        return false;
    }
    // Never over a user's themes file that appeared meanwhile.
    const FileWriter::Outcome outcome =
        FileWriter::write(*path, shipped.readAll(), QString(), FileWriter::Mode::NewOnly);
    if (outcome.failure == FileWriter::Failure::Exists)
        return true;
    if (!outcome && error)
        *error = outcome.reason;
    return bool(outcome);
}

bool storeInterfaceTheme(const QString &name, const QVariantMap &theme, QString *error)
{
    const std::optional<QString> path = DataFolder::filePath(QString::fromLatin1(interfaceThemesFileName), error);
    if (!path)
        return false;
    // A file never made is the shipped one to be: when it cannot be made, the
    // reason is why (a full disk), not the reading that then finds nothing.
    QString notInstalled;
    if (!installInterfaceThemesFile(&notInstalled) && !QFileInfo::exists(*path)) {
        if (error)
            *error = notInstalled;
        return false;
    }
    // A file that reads as nothing still holds the user's themes: writing the
    // new one alone would lose them.
    std::optional<QVariantMap> themes = readInterfaceThemes();
    if (!themes) {
        if (error)
            *error = QStringLiteral("the themes file %1 cannot be read, so it was left as it is").arg(*path);
        return false;
    }
    themes->insert(name, theme);
    if (!writePropertyListFile(*path, *themes, error))
        return false;
    NotificationCenter::defaultCenter().post(QString::fromLatin1(interfaceThemesStoredNotification));
    return true;
}

bool applySelectedInterfaceTheme()
{
    QString name = UserDefaults::standard().stringForKey(QString::fromLatin1(interfaceStyleDefaultsKey));
    if (name.isEmpty())
        name = QStringLiteral("Default");
    const QVariant theme = loadInterfaceThemes().value(name);
    if (theme.typeId() != QMetaType::QVariantMap)
        return false;
    InterfaceColors::loadThemeWithDictionary(theme.toMap());
    // Every open window takes the new inks, not only the controls that
    // observe a colour of their own.
    Ink::announceStyleChange();
    return true;
}
