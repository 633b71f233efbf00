#include "RendererRegistry.h"

#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {

// One step of the break set-up wizard at the size of the break settings
// page it covers, reached through the steps' own buttons.
int renderBreakWizard(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render break-wizard --out picture.png [--set step=0..4]\n";
        return 2;
    }
    int step = 0;
    for (const QString &set : o.sets) {
        bool ok = set.startsWith(QLatin1String("step="));
        if (ok)
            step = set.mid(5).toInt(&ok);
        if (!ok || step < 0 || step >= BreakTimeStepByStepSettingsController::stepCount) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    // Showing the wizard stores every break option; the user's own settings
    // stay out of it.
    QTemporaryDir scratch;
    UserDefaults::resetStandard(scratch.filePath(QStringLiteral("defaults.json")));
    registerDefaultSettings();

    // The wizard takes itself down when it closes; here it never does.
    auto *wizard = new BreakTimeStepByStepSettingsController;
    wizard->resize(820, 620);
    wizard->show();
    for (int i = 0; i < step; ++i)
        emit wizard->nextButton(i)->actionSent();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
        QThread::msleep(20);
        QApplication::processEvents();
    }
    const QImage picture = wizard->grab().toImage();
    delete wizard;
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("break-wizard",
                                                  "one step of the break set-up wizard (--set step=0..4)",
                                                  &renderBreakWizard);

} // namespace
