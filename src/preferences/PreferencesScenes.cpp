#include "preferences/PreferencesScenes.h"

#include "preferences/TPTransparentWindowPreferences.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowHelpers.h"

#include <QWidget>

void PreferencesScenes::registerScenes()
{
    Storyboard::registerScene(QStringLiteral("preferencesWindow"), [] {
        auto *window = new TPTransparentWindowPreferences(QRect(0, 0, 1000, 680));
        window->setObjectName(QStringLiteral("preferencesWindow"));
        window->setWindowTitle(programTitle());
        return window;
    });
    Storyboard::registerScene(QStringLiteral("aboutWindow"), [] {
        auto *window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("aboutWindow"));
        window->setWindowTitle(QStringLiteral("About Tempelo PRO"));
        window->resize(360, 220);
        return window;
    });
}
