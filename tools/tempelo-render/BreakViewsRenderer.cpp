/*
 * Paints two parts of the break screen, the remaining-time line and the text view, straight into
 * one picture without showing a window. A fake clock is moved on between starting a line and
 * painting it, which gives three stages of a break in an instant. The lines go in the upper 150
 * pixels and the two text views side by side below them.
 */
#include "RendererRegistry.h"

#include "breaktime/BreakTimeQuoteView.h"
#include "breaktime/RemainingTimeLineIndicator.h"
#include "platform/Clock.h"

#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <chrono>

namespace {

// The remaining-time line at the start, half way and at the end of a
// four-minute break, and the text view with a short and a long text, on the
// dark blue of a break screen.
int renderBreakViews(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render break-views --out picture.png\n";
        return 2;
    }
    constexpr int width = 1000;
    constexpr int lineHeight = 8;
    constexpr int quoteHeight = 320;
    // The height is 150 + 320 + 40 = 510, which leaves a 40-pixel margin under the text views.
    QImage picture(width, 150 + quoteHeight + 40, QImage::Format_ARGB32);
    picture.fill(QColor(0x0d, 0x1b, 0x3e));
    QPainter p(&picture);
    p.setPen(Qt::white);

    FakeClock clock;
    Clock::setCurrent(&clock);
    const double fractions[] = {0.0, 0.5, 1.0};
    int y = 20;
    for (double fraction : fractions) {
        // Each pass makes a new line that starts at the clock's present time, so earlier advances
        // don't count. For 0.5 the clock moves 120 of the 240 seconds after the start, for 1.0 all
        // 240.
        RemainingTimeLineIndicator line;
        line.resize(width - 140, lineHeight);
        line.addRemainAnimationWithTotalDuration(240);
        clock.advance(std::chrono::nanoseconds(std::int64_t(fraction * 240e9)));
        p.drawText(QRect(20, y - 6, 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1 %").arg(int(fraction * 100)));
        // DrawChildren without DrawWindowBackground leaves out the widget's own background, so the
        // blue already in the picture stays visible around the line.
        line.render(&p, QPoint(120, y), QRegion(), QWidget::DrawChildren);
        y += 40;
    }
    Clock::setCurrent(nullptr);

    const QString texts[] = {
        QStringLiteral("Kindness is the greatest wisdom."),
        QStringLiteral("Stand up (or sit) with good posture. Place your hands on your lower back. Push your hips "
                       "forward and shoulders backwards to arch your body. Gently come back to the upright position "
                       "and relax. Repeat 2 or 3 times. <b>Markup</b> stays text."),
    };
    int x = 0;
    for (const QString &text : texts) {
        BreakTimeQuoteView view;
        view.resize(width / 2, quoteHeight);
        view.setQuote(text);
        view.render(&p, QPoint(x, 150), QRegion(), QWidget::DrawChildren);
        // Each view is 500 pixels wide, so the two start at 0 and 500 and fill the width.
        x += width / 2;
    }
    p.end();
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration breakViews("break-views",
                                                "the break screen's remaining-time line and text view",
                                                renderBreakViews);

} // namespace
