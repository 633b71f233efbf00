/*
 * Draws one section of the break settings page and saves it as a picture. The arguments are
 * checked first, then the standard settings are moved to a temporary file and filled with
 * defaults, and only after that is the page built, shown and turned to the asked section. That
 * order keeps the page from reading or storing anything in the real settings.
 */
#include "RendererRegistry.h"

#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeExceptionsSection.h"
#include "breaktime/settings/BreakTimeMenuView.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

int renderBreakSettings(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    int section = 0;
    for (const QString &set : o.sets) {
        bool ok = false;
        // The comma puts the parsing before the test: toInt sets ok, then the range is checked.
        // For section=7 the parse succeeds, the range test fails, and the command ends with 2.
        if (set.startsWith(QLatin1String("section=")))
            ok = (section = set.mid(8).toInt(&ok), ok && section >= 0 && section <= 3);
        if (!ok) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render break-settings --out page.png [--set section=0..3]\n";
        return 2;
    }
    // Showing the page stores every break option; the user's own settings
    // stay out of it.
    QTemporaryDir scratch;
    // The directory object is declared before the page, so it is destroyed after it and the
    // settings file keeps its place for the page's whole life.
    UserDefaults::resetStandard(scratch.filePath(QStringLiteral("defaults.json")));
    registerDefaultSettings();
    // The page as a user who has been through the set-up sees it.
    UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
    BreakTimeController::setExceptionsSectionMaker(
        [](QWidget *parent) -> QWidget * { return new BreakTimeExceptionsSection(parent); });
    BreakTimeController page;
    page.resize(820, 620);
    page.show();
    page.verticalMenu()->selectRow(section);
    // The day segments fade to their selection colour.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return RendererRegistry::save(RendererRegistry::onPreferencesArea(page), o.out, err) ? 0 : 1;
}

const RendererRegistry::Registration registration("break-settings", "the break settings page, one section",
                                                  renderBreakSettings);

} // namespace
