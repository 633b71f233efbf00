/*
 * Draws the break screen as it stands at one chosen moment and saves it as a picture. The --set
 * values go into the shared BreakTimeOptions first, then a fake clock is put in place, and only
 * then is the screen built. Moving that clock on and asking the screen to update takes the place
 * of waiting through the break. The result is 2 for bad arguments, 1 when the picture can't be
 * written and 0 otherwise.
 */
#include "RendererRegistry.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeFunFact.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeQuoteView.h"
#include "breaktime/RemainingTimeLineIndicator.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

#include <chrono>

namespace {

// A break as it looks a while after it began: the countdown and the line
// moved on by --set elapsed=SECONDS (default 75).
int renderBreakScreen(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render break-screen [--set content=0..3] [--set gradient=0..26] [--set enforced=1]"
               " [--set text=TEXT] [--set elapsed=SECONDS] [--set width=W --set height=H] --out picture.png\n";
        return 2;
    }
    QString text;
    int elapsed = 75, width = 1920, height = 1080;
    // These options are shared by the whole process, so each gets a fixed value before --set is
    // read, and the same arguments ask for the same screen.
    BreakTimeOptions::infoContent = 0;
    BreakTimeOptions::currentBackground = 0;
    BreakTimeOptions::useRandomBackground = false;
    BreakTimeOptions::lengthOfBreak = 4;
    bool enforced = false;
    for (const QString &set : o.sets) {
        // The split is at the first equals sign only: text=a=b gives the key text and the value
        // a=b. A number that can't be read becomes 0.
        const QString key = set.section(QLatin1Char('='), 0, 0);
        const QString value = set.section(QLatin1Char('='), 1);
        if (key == QLatin1String("content"))
            BreakTimeOptions::infoContent = value.toInt();
        else if (key == QLatin1String("gradient"))
            BreakTimeOptions::currentBackground = value.toInt();
        else if (key == QLatin1String("enforced"))
            enforced = value == QLatin1String("1");
        else if (key == QLatin1String("text"))
            text = value;
        else if (key == QLatin1String("elapsed"))
            elapsed = value.toInt();
        else if (key == QLatin1String("width"))
            width = value.toInt();
        else if (key == QLatin1String("height"))
            height = value.toInt();
    }
    FakeClock clock(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    Clock::setCurrent(&clock);
    {
        BreakTimeActiveWindowMainScreen screen(enforced);
        screen.resize(width, height);
        screen.viewWillAppear();
        // A picture never waits on the web: a given text stands for the fact.
        screen.funFact()->abort();
        if (!text.isEmpty())
            screen.breakTimeInfoTextView()->setQuote(text);
        // The order matters: with the default of 75 the clock goes from 10:00:00 to 10:01:15, and
        // the update then works from the new time.
        clock.advance(std::chrono::seconds(elapsed));
        screen.updateRemaingTime();
        screen.show();
        QElapsedTimer settle;
        settle.start();
        // This wait runs in real time, apart from the fake clock, and handles events so that
        // pending paints and timers get their turn.
        while (settle.elapsed() < 200)
            QApplication::processEvents();
        const QImage picture = screen.grab().toImage();
        screen.timer()->removeAllAnimations();
        if (!picture.save(o.out)) {
            err << "cannot write " << o.out << "\n";
            Clock::setCurrent(nullptr);
            return 1;
        }
    }
    // The screen is gone by now but the local clock still exists, so Clock is cleared before its
    // pointer would dangle.
    Clock::setCurrent(nullptr);
    return 0;
}

const RendererRegistry::Registration breakScreen(
    "break-screen", "the break screen (--set content=0..3, gradient=0..26, enforced=1, text=TEXT, elapsed=SECONDS)",
    renderBreakScreen);

} // namespace
