#include "RendererRegistry.h"

#include "app/CustomAppMenu.h"
#include "core/ClockNotifications.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/PreferencesScenes.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/Storyboard.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QThread>

#include <memory>

namespace {

bool save(QWidget &widget, const QString &out, QTextStream &err, const QColor &backdrop)
{
    widget.show();
    // Fades and slides of the first show settle.
    for (int i = 0; i < 6; ++i) {
        QThread::msleep(100);
        QApplication::processEvents();
    }
    const QImage content = widget.grab().toImage();
    QImage picture(content.size() + QSize(40, 40), QImage::Format_ARGB32);
    picture.fill(backdrop);
    QPainter(&picture).drawImage(20, 20, content);
    if (!picture.save(out)) {
        err << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

int renderPreferences(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    int page = 0;
    int part = -1;
    for (const QString &set : o.sets) {
        bool ok = false;
        if (set.startsWith(QLatin1String("page=")))
            ok = (page = set.mid(5).toInt(&ok), ok && page >= 0 && page <= 10);
        else if (set.startsWith(QLatin1String("part=")))
            ok = (part = set.mid(5).toInt(&ok), ok && part >= 0 && part <= 8);
        if (!ok) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render preferences --out window.png [--set page=0..10] [--set part=0..8]\n";
        return 2;
    }
    applySelectedInterfaceTheme();
    PreferencesScenes::registerScenes();
    std::unique_ptr<QWidget> window(Storyboard::instantiate(QStringLiteral("preferencesWindow")));
    if (page != 0)
        NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection, page);
    // The analog part pages, as a click on the sketch would choose them.
    if (part >= 0)
        NotificationCenter::defaultCenter().post(notificationAnalogSketchChangeSelection11225, part);
    return save(*window, o.out, err, QColor(0x3b, 0x5b, 0x7a)) ? 0 : 1;
}

int renderMenu(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render menu --out menu.png\n";
        return 2;
    }
    // No pointer over the rows: none of them is drawn slid.
    CustomMenuItem::setPointerSource([] { return QPoint(-100000, -100000); });
    CustomAppMenu menu;
    return save(menu, o.out, err, QColor(0xe8, 0xea, 0xed)) ? 0 : 1;
}

const RendererRegistry::Registration preferences("preferences",
                                                 "the preferences window (--set page=0..10, --set part=0..8)",
                                                 renderPreferences);
const RendererRegistry::Registration menu("menu", "the main menu of the menu-bar item", renderMenu);

} // namespace
