/*
 * Takes pictures of the tip panel, the what's-new window and the welcome pages as real widgets.
 * One function serves all three commands and picks its branch by the command's name. Each branch
 * registers the default settings first, builds its widget, brings it to the page asked for and
 * hands it to save(), which shows it, keeps the event loop turning while its movements run, and
 * grabs it onto a coloured backdrop.
 */
#include "RendererRegistry.h"

#include "core/LaunchDefaults.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/onboarding/WelcomeSecondViewController.h"
#include "preferences/onboarding/WelcomeThirdViewController.h"
#include "preferences/onboarding/WelcomeViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "ui/windows/AppWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QTextStream>
#include <QThread>

namespace {

// Lets the entry movements of a page run for the given time, then draws it.
bool save(QWidget &widget, const QString &out, QTextStream &err, int settleMs)
{
    widget.show();
    QElapsedTimer clock;
    clock.start();
    // Animations advance only while events are processed, so one long sleep would leave them at
    // their start. The short sleeps keep the loop from using a whole processor core.
    while (clock.elapsed() < settleMs) {
        QThread::msleep(20);
        QApplication::processEvents();
    }
    const QImage content = widget.grab().toImage();
    // Leaves a margin of 20 pixels on each side: a widget of 800 by 600 gives a picture of 840 by
    // 640.
    QImage picture(content.size() + QSize(40, 40), QImage::Format_ARGB32);
    picture.fill(QColor(0x3b, 0x5b, 0x7a));
    QPainter(&picture).drawImage(20, 20, content);
    if (!picture.save(out)) {
        err << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

// Returns the page asked for, low when none is given, or -1 after reporting a bad setting. That
// works as a mark of failure because the callers' ranges start at 0 or 1. When page is given more
// than once, the last one wins.
int pageSetting(const RendererRegistry::Options &o, int low, int high, QTextStream &err)
{
    int page = low;
    for (const QString &set : o.sets) {
        bool ok = set.startsWith(QLatin1String("page="));
        if (ok)
            page = set.mid(5).toInt(&ok);
        // Refuses a key other than page, text that is not a number, and a number outside the
        // range.
        if (!ok || page < low || page > high) {
            err << "unknown setting " << set << "\n";
            return -1;
        }
    }
    return page;
}

int renderOnboarding(const QString &what, const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render " << what << " --out picture.png [--set page=N]\n";
        return 2;
    }
    // Comes before any controller is built, so that settings without a stored value already have
    // their defaults when the pages read them.
    registerDefaultSettings();
    if (what == QLatin1String("tip")) {
        InfoTipsViewController tip;
        return save(tip, o.out, err, 100) ? 0 : 1;
    }
    if (what == QLatin1String("whatsnew")) {
        const int page = pageSetting(o, 0, 3, err);
        if (page < 0)
            return 2;
        // In its window, as the program shows it: its pages turn by Next
        // once the window shows, each after the turn before is over.
        auto *view = new WhatsNewController;
        setWhatsNewContent(view);
        QWidget &window = whatsNewWindow();
        window.show();
        QApplication::processEvents();
        // One click per page: for page 2 it clicks, waits for index 1, clicks again and waits for
        // index 2. Page 0 needs no click. The limit of five seconds keeps a turn that does not
        // arrive from hanging the tool.
        for (int i = 0; i < page; ++i) {
            view->nextButton()->click();
            QElapsedTimer turning;
            turning.start();
            while (view->tabs()->currentIndex() != i + 1 && turning.elapsed() < 5000) {
                QThread::msleep(20);
                QApplication::processEvents();
            }
        }
        return save(window, o.out, err, 300) ? 0 : 1;
    }
    const int page = pageSetting(o, 1, 3, err);
    if (page < 0)
        return 2;
    WelcomeWindow window;
    if (page == 1)
        window.setContentViewController(new WelcomeViewController);
    else if (page == 2)
        window.setContentViewController(new WelcomeSecondViewController);
    else
        window.setContentViewController(new WelcomeThirdViewController);
    // The times are waited out in full, not upper limits: the first page takes 6.5 seconds, the
    // others 5.
    return save(window, o.out, err, page == 1 ? 6500 : 5000) ? 0 : 1;
}

// A registered renderer receives only the arguments, so each lambda adds the command's name, which
// chooses the branch. A name other than "tip" or "whatsnew" leads to the welcome pages.
const RendererRegistry::Registration tip("tip", "the tip panel",
                                         [](const QStringList &a) { return renderOnboarding(QStringLiteral("tip"), a); });
const RendererRegistry::Registration whatsNew("whatsnew", "the what's-new window (--set page=0..3)",
                                              [](const QStringList &a) { return renderOnboarding(QStringLiteral("whatsnew"), a); });
const RendererRegistry::Registration welcome("welcome", "the welcome pages (--set page=1..3)",
                                             [](const QStringList &a) { return renderOnboarding(QStringLiteral("welcome"), a); });

} // namespace
