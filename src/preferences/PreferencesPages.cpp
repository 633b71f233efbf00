#include "preferences/PreferencesPages.h"

#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/customize/CustomizeController.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/theme/InterfaceColors.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QHash<int, PreferencesPages::Maker> &makers()
{
    static QHash<int, PreferencesPages::Maker> table;
    return table;
}

QWidget *makePlaceholder(PreferencesMenuItem item)
{
    auto *page = new QWidget;
    page->setObjectName(identifier(item));
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(PreferencesPages::title(item), page);
    QFont font = title->font();
    font.setPixelSize(22);
    font.setWeight(QFont::Light);
    title->setFont(font);
    auto *text = new QLabel(QStringLiteral("Coming soon."), page);
    const QString colour = InterfaceColors::allLabelsColors().name(QColor::HexArgb);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    layout->addStretch(1);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return page;
}

} // namespace

void PreferencesPages::setPageMaker(PreferencesMenuItem item, Maker maker)
{
    makers().insert(rawNumber(item), std::move(maker));
}

QWidget *PreferencesPages::makePage(PreferencesMenuItem item)
{
    if (const Maker maker = makers().value(rawNumber(item))) {
        if (QWidget *page = maker())
            return page;
    }
    if (item == PreferencesMenuItem::customizeMenuItem)
        return new CustomizeController;
    if (item == PreferencesMenuItem::settingsMenuItem)
        return new SettingsViewController;
    if (item == PreferencesMenuItem::alarmsMenuItem)
        return new AlarmTableViewController;
    return makePlaceholder(item);
}

QString PreferencesPages::title(PreferencesMenuItem item)
{
    switch (item) {
    case PreferencesMenuItem::customizeMenuItem:
        return QStringLiteral("Customize");
    case PreferencesMenuItem::alarmsMenuItem:
        return QStringLiteral("Alarms");
    case PreferencesMenuItem::worldClockMenuItem:
        return QStringLiteral("World clock");
    case PreferencesMenuItem::breakTimeMenuItem:
        return QStringLiteral("Break time");
    case PreferencesMenuItem::settingsMenuItem:
        return QStringLiteral("Settings");
    case PreferencesMenuItem::analogThemesSubmenuItem:
        return QStringLiteral("Analog themes");
    case PreferencesMenuItem::digitalThemeSubmenuItem:
        return QStringLiteral("Digital themes");
    case PreferencesMenuItem::fantasySThemeSubmenuItem:
        return QStringLiteral("Fantasy Seconds themes");
    case PreferencesMenuItem::fantasyMThemeSubmenuItem:
        return QStringLiteral("Fantasy Minutes themes");
    case PreferencesMenuItem::hybridThemesSubmenuItem:
        return QStringLiteral("Hibrid themes");
    case PreferencesMenuItem::bendThemesSubmenuItem:
        return QStringLiteral("Bend themes");
    }
    return {};
}
