#include "ui/theme/InterfaceThemes.h"

#include "platform/DataFolder.h"
#include "platform/UserDefaults.h"
#include "ui/theme/PropertyList.h"
#include "ui/theme/TPInterfaceColors.h"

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

} // namespace

QString interfaceThemesFilePath()
{
    return DataFolder::filePath(QString::fromLatin1(interfaceThemesFileName)).value_or(QString());
}

QVariantMap loadInterfaceThemes()
{
    installInterfaceThemesFile();
    const QString path = interfaceThemesFilePath();
    if (path.isEmpty())
        return {};
    const std::optional<QVariant> root = readPropertyListFile(path);
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return {};
    return root->toMap();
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
    const QByteArray bytes = shipped.readAll();
    // NewOnly refuses to open a file that appeared meanwhile, so a user's
    // themes are never replaced; a half-written copy is removed again.
    QFile target(*path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(*path))
            return true;
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(*path, target.errorString());
        return false;
    }
    if (target.write(bytes) != bytes.size() || !target.flush()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(*path, target.errorString());
        target.close();
        target.remove();
        return false;
    }
    return true;
}

bool storeInterfaceTheme(const QString &name, const QVariantMap &theme, QString *error)
{
    QVariantMap themes = loadInterfaceThemes();
    themes.insert(name, theme);
    const std::optional<QString> path = DataFolder::filePath(QString::fromLatin1(interfaceThemesFileName), error);
    if (!path)
        return false;
    return writePropertyListFile(*path, themes, error);
}

bool applySelectedInterfaceTheme()
{
    QString name = UserDefaults::standard().stringForKey(QString::fromLatin1(interfaceStyleDefaultsKey));
    if (name.isEmpty())
        name = QStringLiteral("Default");
    const QVariant theme = loadInterfaceThemes().value(name);
    if (theme.typeId() != QMetaType::QVariantMap)
        return false;
    TPInterfaceColors::loadThemeWithDictionary(theme.toMap());
    return true;
}
