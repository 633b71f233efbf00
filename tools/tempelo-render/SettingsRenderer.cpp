/*
 * Builds the real settings page, brings it into the wanted state through its own buttons and menu,
 * and saves it over the preferences background. The --set values are checked before the other
 * options, so an unknown setting is reported ahead of a missing --out.
 */
#include "RendererRegistry.h"

#include "core/LaunchDefaults.h"
#include "preferences/settings/SettingsViewController.h"
#include "ui/buttons/RoundCheckBoxButton.h"

#include <QApplication>
#include <QImage>
#include <QTextStream>

namespace {

int renderSettings(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    int tab = 0;
    bool quietHours = false;
    for (const QString &set : o.sets) {
        bool ok = false;
        // The comma makes toInt fill `ok` before it is tested: tab=2 passes, while tab=3 and tab=x
        // are both refused.
        if (set.startsWith(QLatin1String("tab=")))
            ok = (tab = set.mid(4).toInt(&ok), ok && tab >= 0 && tab <= 2);
        else if (set == QLatin1String("quiet=on"))
            ok = quietHours = true;
        if (!ok) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render settings --out page.png [--set tab=0..2] [--set quiet=on]\n";
        return 2;
    }
    // The defaults are registered before the page is built, so it has values to show.
    registerDefaultSettings();
    SettingsViewController page;
    page.resize(820, 620);
    page.show();
    if (quietHours) {
        page.enableQuietHoursButton()->click();
        page.quietHoursMixNightButton()->click();
        page.getHourButtonWithTag(13)->click();
    }
    page.verticalMenuView()->selectRow(tab);
    // Handles what the clicks and the tab change have queued before the page is drawn.
    QApplication::processEvents();
    return RendererRegistry::save(RendererRegistry::onPreferencesArea(page), o.out, err) ? 0 : 1;
}

const RendererRegistry::Registration registration("settings", "the program settings page, one tab",
                                                  renderSettings);

} // namespace
