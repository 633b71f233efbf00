#include "clocks/digital/DigitalTimeDrawKit.h"

#include "core/ClockFontLists.h"
#include "platform/FontResolver.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

using Style = DigitalTimeDrawKit::Style;
using Slot = DigitalTimeDrawKit::Slot;

// The platform's small system font and its mini control font.
constexpr qreal small = 11;
constexpr qreal mini = 9;

constexpr Slot slot(qreal size, qreal x, qreal y, qreal w, qreal h, qreal raise)
{
    return Slot{QRectF(x, y, w, h), size, raise};
}

// Shared layouts: the pairs of styles that differ only in their font.
constexpr Slot raananaTime = slot(56, 76, 16, 164, 53, 12);
constexpr Slot raananaSeconds = slot(21, 193, 26, 73, 27, 5);
constexpr Slot raananaAmPm = slot(small, 193, 50, 73, 16, 1);
constexpr Slot avenirTime = slot(40, 76, 11, 136, 79, 12);
constexpr Slot avenirSeconds = slot(17, 180, 27, 73, 26, 5);
constexpr Slot avenirAmPm = slot(8, 181, 50, 73, 13, 3);
constexpr Slot helveticaTime = slot(40, 75, 35, 130, 34, 1);
constexpr Slot helveticaSeconds = slot(17, 180, 33, 73, 22, 5);
constexpr Slot helveticaAmPm = slot(8, 181, 54, 73, 13, 3);

const std::array<DigitalTimeDrawKit::StyleRow, DigitalTimeDrawKit::styleCount> kStyles = {{
    {Style::ZeroHour, "ZeroHour-Regular", "ZeroHour-Regular", slot(34, 66, 16, 164, 53, 9),
     slot(15, 213, 25, 73, 27, 4), slot(mini, 213, 46, 73, 16, 2)},
    {Style::Xirod, "Xirod-Regular", "Xirod-Regular", slot(34, 66, 16, 164, 53, 8), slot(15, 212, 25, 73, 27, 4),
     slot(mini, 213, 46, 73, 16, 3)},
    {Style::WorldOfWater, "WorldofWater-Regular", "WorldofWater-Regular", slot(43, 79, 20, 164, 53, 10),
     slot(18, 194, 29, 73, 27, 4), slot(small, 192, 50, 73, 16, 4)},
    {Style::RaananaBold, "RaananaBold", "RaananaBold", raananaTime, raananaSeconds, raananaAmPm},
    {Style::Raanana, "Raanana", "Raanana", raananaTime, raananaSeconds, raananaAmPm},
    {Style::PrinceValiant, "PrinceValiant", "PrinceValiant", slot(47, 76, 26, 164, 53, 1),
     slot(19, 180, 28, 73, 27, 0), slot(small, 180, 49, 73, 16, 0)},
    {Style::MSVampire, "MisterVampire", "MisterVampire", slot(41, 76, 20, 160, 49, 10), slot(19, 202, 28, 73, 27, 4),
     slot(small, 201, 50, 73, 16, 2)},
    {Style::Johana, "Johanna", "Johanna", slot(41, 86, 22, 125, 49, 0), slot(19, 185, 27, 73, 27, 1),
     slot(small, 183, 50, 73, 16, 0)},
    {Style::Impact, "Impact", "Impact", slot(41, 74, 20, 125, 49, 11), slot(19, 181, 25, 73, 27, 5),
     slot(small, 181, 46, 73, 16, 3)},
    {Style::Herculanum, "Herculanum", "Herculanum", slot(46, 69, 27, 125, 42, 9), slot(19, 194, 28, 73, 27, 5),
     slot(small, 194, 49, 73, 16, 2)},
    {Style::HemiHead, "HemiHeadRg-BoldItalic", "HemiHeadRg-BoldItalic", slot(41, 71, 25, 125, 42, 10),
     slot(19, 192, 28, 73, 27, 6), slot(small, 194, 49, 73, 16, 4)},
    {Style::DSDigital, "DS-Digital", "DS-Digital", slot(41, 84, 28, 125, 42, 8), slot(19, 175, 31, 73, 27, 4),
     slot(small, 175, 51, 73, 16, 2)},
    // The setting says "Dotness", the font is looked up as "DotNess".
    {Style::Dotness, "Dotness", "DotNess", slot(41, 72, 26, 178, 42, 1), slot(19, 180, 30, 73, 27, 0),
     slot(small, 180, 50, 73, 16, 0)},
    {Style::Copperplate, "Copperplate", "Copperplate", slot(41, 72, 31, 178, 42, 0), slot(19, 188, 31, 73, 27, 5),
     slot(small, 189, 51, 73, 16, 3)},
    {Style::BurnsTown, "BurnstownDam-Regular", "BurnstownDam-Regular", slot(48, 76, 30, 120, 42, 13),
     slot(22, 187, 31, 73, 27, 5), slot(small, 187, 52, 73, 16, 4)},
    {Style::AvenirNextUltralight, "AvenirNext-UltraLight", "AvenirNext-UltraLight", avenirTime, avenirSeconds,
     avenirAmPm},
    {Style::AvenirNextRegular, "AvenirNext-Regular", "AvenirNext-Regular", avenirTime, avenirSeconds, avenirAmPm},
    {Style::HelveticaNeue, "HelveticaNeue", "HelveticaNeue", helveticaTime, helveticaSeconds, helveticaAmPm},
    {Style::HelveticaNeueThin, "HelveticaNeue-Thin", "HelveticaNeue-Thin", helveticaTime, helveticaSeconds,
     helveticaAmPm},
}};

// The canvas is y-up, the painter y-down: a slot's rectangle measured from
// the canvas top.
QRectF fromTop(const QRectF &r)
{
    return QRectF(r.x(), DigitalTimeDrawKit::canvasHeight - r.y() - r.height(), r.width(), r.height());
}

QRectF fitted(const QRectF &frame, qint64 resizing)
{
    const auto behaviour = DrawingKitFit::behaviorFromRaw(resizing < 0 || resizing > 3 ? 0 : int(resizing));
    return DrawingKitFit::resizingRect(DigitalTimeDrawKit::canvas().size(), frame, behaviour);
}

// The style's font at the slot's size. A face we cannot find draws in the
// system sans rather than not at all: a clock without its time is worse than
// one in the wrong face.
QFont slotFont(const char *fontName, qreal size)
{
    QFont font = FontResolver::fontOrDefault(QString::fromLatin1(fontName), size);
    // Hinted metrics would be measured at one size and drawn at another once
    // the canvas is scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// What a slot is laid out for: the widest two-digit hours and minutes, the
// seconds, or either marker.
using SlotKind = DigitalTimeDrawKit::SlotKind;

struct Reference
{
    qreal advance = 0; // the widest the slot's usual text runs
    QRectF ink;        // its glyphs' extent, from the baseline of its line
};

Reference referenceFor(const QFontMetricsF &fm, SlotKind kind)
{
    QChar widest = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d) {
        if (fm.horizontalAdvance(QLatin1Char(d)) > fm.horizontalAdvance(widest))
            widest = QLatin1Char(d);
    }
    const QString pair = QString(2, widest);
    QStringList texts;
    switch (kind) {
    case SlotKind::Time:
        texts << pair + QLatin1Char(':') + pair;
        break;
    case SlotKind::Seconds:
        texts << pair;
        break;
    case SlotKind::AmPm:
        texts << QStringLiteral("AM") << QStringLiteral("PM");
        break;
    }
    Reference r;
    for (const QString &t : texts) {
        r.advance = std::max(r.advance, fm.horizontalAdvance(t));
        r.ink |= fm.tightBoundingRect(t);
    }
    return r;
}

// The slots were laid out for faces we do not have. The stand-in for a face
// is drawn smaller where its usual text would not fit the slot, and moved
// (never past its centred place plus the raise more than needed) where its
// glyphs would stick out of the slot: a time in the stand-ins then looks
// like the designed one instead of wrapping, running into the seconds or
// losing its top. Both follow
// from the slot's usual text, not from the text drawn, so a time never
// changes size or place from one minute to the next, and a text longer than
// usual still wraps and is cut at the slot's edges.
DigitalTimeDrawKit::LaidOutSlot layOutSlot(const Slot &s, SlotKind kind, qreal usualWidth, const char *fontName,
                                           const QString &text)
{
    DigitalTimeDrawKit::LaidOutSlot laid;
    laid.text = text;
    laid.fontName = fontName;
    laid.slotRect = s.rect;
    laid.fontSize = s.fontSize;
    laid.usualWidth = usualWidth;
    if (text.isEmpty())
        return laid;
    const QRectF r = fromTop(s.rect);
    const QFont font = FontResolver::forText(slotFont(fontName, s.fontSize), text);
    const QFontMetricsF fm(font);
    const Reference ref = referenceFor(fm, kind);
    // Glyphs kept this far from the slot's top and bottom, where the clip
    // would shave their antialiased edges.
    constexpr qreal air = 1;
    const QRectF room = r.adjusted(0, air, 0, -air);
    qreal k = 1;
    if (ref.advance > usualWidth)
        k = std::min(k, usualWidth / ref.advance);
    if (ref.ink.height() > room.height())
        k = std::min(k, room.height() / ref.ink.height());

    QTextOption option(Qt::AlignLeft);
    // One word too long for the slot breaks inside the word, the way the
    // platform's word wrapping does.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(r.width() / k);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    // Centred on the slot as a block, then lifted by the raise.
    qreal top = r.y() + (r.height() - height * k) / 2 - s.raise;
    const qreal inkTop = top + k * (fm.ascent() + ref.ink.top());
    const qreal inkBottom = top + k * (fm.ascent() + ref.ink.bottom());
    if (inkTop < room.top())
        top += room.top() - inkTop;
    else if (inkBottom > room.bottom())
        top -= inkBottom - room.bottom();

    laid.clip = r;
    laid.top = top;
    laid.scale = k;
    laid.runs = layout.glyphRuns();
    QTransform toCanvas;
    toCanvas.translate(laid.clip.x(), laid.top);
    toCanvas.scale(laid.scale, laid.scale);
    for (const QGlyphRun &run : laid.runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            laid.glyphInk.append(toCanvas.mapRect(raw.boundingRect(indexes[i]).translated(positions.value(i))));
    }
    return laid;
}

void drawLaidOut(QPainter &p, const DigitalTimeDrawKit::LaidOutSlot &laid)
{
    if (laid.runs.isEmpty())
        return;
    p.save();
    p.setClipRect(laid.clip, Qt::IntersectClip);
    p.translate(laid.clip.x(), laid.top);
    p.scale(laid.scale, laid.scale);
    for (const QGlyphRun &run : laid.runs)
        p.drawGlyphRun(QPointF(0, 0), run);
    p.restore();
}

bool laidOutFor(const DigitalTimeDrawKit::LaidOutSlot &laid, const Slot &s, qreal usualWidth, const char *fontName)
{
    return laid.fontName == fontName && laid.slotRect == s.rect && laid.fontSize == s.fontSize &&
           laid.usualWidth == usualWidth;
}

// A slot's texts are kept while its font and size stay: the seconds come
// round every minute. A slot that has seen this many texts (the time, in
// an hour) starts again rather than growing all day.
constexpr std::size_t kTimeKitTextsKept = 64;

const DigitalTimeDrawKit::LaidOutSlot &cachedLayout(const Slot &s, SlotKind kind, qreal usualWidth,
                                                    const char *fontName, const QString &text,
                                                    DigitalTimeDrawKit::SlotCache &cache)
{
    std::vector<DigitalTimeDrawKit::LaidOutSlot> &texts = cache.laidOut[size_t(kind)];
    if (!texts.empty() && !laidOutFor(texts.front(), s, usualWidth, fontName))
        texts.clear();
    for (const DigitalTimeDrawKit::LaidOutSlot &laid : texts) {
        if (laid.text == text)
            return laid;
    }
    if (texts.size() >= kTimeKitTextsKept)
        texts.clear();
    texts.push_back(layOutSlot(s, kind, usualWidth, fontName, text));
    ++cache.layouts;
    return texts.back();
}

// Laid out as layOutSlot says. With a cache, a text is laid out once while
// the slot's font and size stay, and a slot the clip leaves out is not drawn
// at all.
void drawSlot(QPainter &p, const Slot &s, SlotKind kind, qreal usualWidth, const char *fontName,
              const QString &text, DigitalTimeDrawKit::SlotCache *cache)
{
    if (text.isEmpty())
        return;
    if (!cache) {
        drawLaidOut(p, layOutSlot(s, kind, usualWidth, fontName, text));
        return;
    }
    if (p.hasClipping() && !p.clipBoundingRect().intersects(fromTop(s.rect)))
        return;
    drawLaidOut(p, cachedLayout(s, kind, usualWidth, fontName, text, *cache));
}

// The time slots reach under the seconds and the marker; the designed faces
// end the time before them, with a little air.
qreal timeWidth(const DigitalTimeDrawKit::StyleRow &row)
{
    constexpr qreal air = 2;
    const QRectF time = row.time.rect;
    qreal end = time.right();
    for (const QRectF &other : {row.seconds.rect, row.amPm.rect}) {
        if (other.left() > time.left())
            end = std::min(end, other.left() - air);
    }
    return std::max(end - time.left(), 1.0);
}

const Slot &slotOf(const DigitalTimeDrawKit::StyleRow &row, SlotKind kind)
{
    switch (kind) {
    case SlotKind::Time:
        return row.time;
    case SlotKind::AmPm:
        return row.amPm;
    case SlotKind::Seconds:
        break;
    }
    return row.seconds;
}

qreal usualWidthOf(const DigitalTimeDrawKit::StyleRow &row, SlotKind kind)
{
    return kind == SlotKind::Time ? timeWidth(row) : slotOf(row, kind).rect.width();
}

// The ink of the glyphs that are not the same glyph of the same font at the
// same place in both slots; all of both where their runs differ in number
// or font.
QRectF differingInk(const DigitalTimeDrawKit::LaidOutSlot &a, const DigitalTimeDrawKit::LaidOutSlot &b)
{
    QRectF ink;
    const auto add = [&ink](const QRectF &glyph) {
        if (!glyph.isEmpty())
            ink = ink.isNull() ? glyph : ink.united(glyph);
    };
    bool sameRuns = a.runs.size() == b.runs.size();
    for (qsizetype r = 0; sameRuns && r < a.runs.size(); ++r)
        sameRuns = a.runs[r].rawFont() == b.runs[r].rawFont();
    if (!sameRuns) {
        for (const QRectF &glyph : a.glyphInk)
            add(glyph);
        for (const QRectF &glyph : b.glyphInk)
            add(glyph);
        return ink;
    }
    qsizetype firstA = 0, firstB = 0;
    for (qsizetype r = 0; r < a.runs.size(); ++r) {
        const QList<quint32> ai = a.runs[r].glyphIndexes(), bi = b.runs[r].glyphIndexes();
        const QList<QPointF> ap = a.runs[r].positions(), bp = b.runs[r].positions();
        for (qsizetype i = 0; i < std::max(ai.size(), bi.size()); ++i) {
            if (i < ai.size() && i < bi.size() && ai[i] == bi[i] && ap.value(i) == bp.value(i))
                continue;
            if (i < ai.size())
                add(a.glyphInk.value(firstA + i));
            if (i < bi.size())
                add(b.glyphInk.value(firstB + i));
        }
        firstA += ai.size();
        firstB += bi.size();
    }
    return ink;
}

void drawRow(QPainter &p, const DigitalTimeDrawKit::StyleRow &row, const QRectF &frame, qint64 resizing,
             const QString &time, const QString &amPm, const QString &seconds, const QColor &textColor,
             DigitalTimeDrawKit::SlotCache *cache)
{
    p.save();
    const QRectF target = fitted(frame, resizing);
    p.translate(target.topLeft());
    p.scale(target.width() / DigitalTimeDrawKit::canvasWidth, target.height() / DigitalTimeDrawKit::canvasHeight);
    p.setPen(textColor);
    p.setBrush(Qt::NoBrush);
    // The usual widths are usualWidthOf's, as changedInk's are: the cache
    // keys on them, so drawing and comparing share its entries.
    const auto draw = [&](SlotKind kind, const QString &text) {
        drawSlot(p, slotOf(row, kind), kind, usualWidthOf(row, kind), row.fontName, text, cache);
    };
    draw(SlotKind::Seconds, seconds);
    draw(SlotKind::Time, time);
    draw(SlotKind::AmPm, amPm);
    p.restore();
}

} // namespace

const std::array<DigitalTimeDrawKit::StyleRow, DigitalTimeDrawKit::styleCount> &DigitalTimeDrawKit::styles()
{
    return kStyles;
}

QStringList DigitalTimeDrawKit::timeFonts()
{
    QStringList fonts;
    for (const StyleRow &r : kStyles)
        fonts.append(QString::fromLatin1(r.timeFont));
    std::stable_sort(fonts.begin(), fonts.end(), [](const QString &a, const QString &b) {
        return ClockFontLists::orderOf(a) < ClockFontLists::orderOf(b);
    });
    return fonts;
}

const DigitalTimeDrawKit::StyleRow &DigitalTimeDrawKit::row(Style style)
{
    const int i = int(style);
    return kStyles[size_t(i >= 0 && i < styleCount ? i : int(Style::HelveticaNeue))];
}

DigitalTimeDrawKit::Style DigitalTimeDrawKit::styleFor(const QString &timeFont)
{
    for (const StyleRow &r : kStyles) {
        if (timeFont == QLatin1String(r.timeFont))
            return r.style;
    }
    return Style::HelveticaNeue;
}

QRectF DigitalTimeDrawKit::resizingRect(ResizingBehavior resizing, const QRectF &canvas, const QRectF &target)
{
    return DrawingKitFit::resizingRect(canvas.size(), target, resizing);
}

QRectF DigitalTimeDrawKit::slotRectInFrame(const Slot &slot, const QRectF &frame, qint64 resizing)
{
    const QRectF target = fitted(frame, resizing);
    const qreal sx = target.width() / canvasWidth, sy = target.height() / canvasHeight;
    const QRectF r = fromTop(slot.rect);
    return QRectF(target.x() + r.x() * sx, target.y() + r.y() * sy, r.width() * sx, r.height() * sy);
}

QRectF DigitalTimeDrawKit::changedInk(Style style, SlotKind kind, const QRectF &frame, qint64 resizing,
                                      const QString &from, const QString &to, SlotCache &cache)
{
    if (from == to)
        return {};
    const StyleRow &r = row(style);
    const Slot &s = slotOf(r, kind);
    const qreal usualWidth = usualWidthOf(r, kind);
    // Both are drawn as often as they are compared: laying them out here
    // costs the frame nothing more.
    // A copy: laying the other text out may move the cache's entries.
    const LaidOutSlot before = cachedLayout(s, kind, usualWidth, r.fontName, from, cache);
    const LaidOutSlot &after = cachedLayout(s, kind, usualWidth, r.fontName, to, cache);
    const QRectF ink = differingInk(before, after).intersected(fromTop(s.rect));
    if (ink.isEmpty())
        return {};
    const QRectF target = fitted(frame, resizing);
    QTransform toFrame;
    toFrame.translate(target.x(), target.y());
    toFrame.scale(target.width() / canvasWidth, target.height() / canvasHeight);
    return toFrame.mapRect(ink);
}

void DigitalTimeDrawKit::drawStyle(QPainter &p, Style style, const QRectF &frame, qint64 resizing,
                                     const QString &time, const QString &amPm, const QString &seconds,
                                     const QColor &textColor)
{
    drawRow(p, row(style), frame, resizing, time, amPm, seconds, textColor, nullptr);
}

void DigitalTimeDrawKit::drawStyle(QPainter &p, Style style, const QRectF &frame, qint64 resizing,
                                     const QString &time, const QString &amPm, const QString &seconds,
                                     const QColor &textColor, SlotCache &cache)
{
    drawRow(p, row(style), frame, resizing, time, amPm, seconds, textColor, &cache);
}

#define TP_DIGITAL_STYLE_METHOD(Word)                                                                            \
    void DigitalTimeDrawKit::draw##Word##TimeWithFrame(QPainter &p, const QRectF &frame, qint64 resizing,      \
                                                         const QString &time, const QString &amPm,               \
                                                         const QString &seconds, const QColor &textColor)        \
    {                                                                                                            \
        drawStyle(p, Style::Word, frame, resizing, time, amPm, seconds, textColor);                              \
    }

TP_DIGITAL_STYLE_METHOD(ZeroHour)
TP_DIGITAL_STYLE_METHOD(Xirod)
TP_DIGITAL_STYLE_METHOD(WorldOfWater)
TP_DIGITAL_STYLE_METHOD(RaananaBold)
TP_DIGITAL_STYLE_METHOD(Raanana)
TP_DIGITAL_STYLE_METHOD(PrinceValiant)
TP_DIGITAL_STYLE_METHOD(MSVampire)
TP_DIGITAL_STYLE_METHOD(Johana)
TP_DIGITAL_STYLE_METHOD(Impact)
TP_DIGITAL_STYLE_METHOD(Herculanum)
TP_DIGITAL_STYLE_METHOD(HemiHead)
TP_DIGITAL_STYLE_METHOD(DSDigital)
TP_DIGITAL_STYLE_METHOD(Dotness)
TP_DIGITAL_STYLE_METHOD(Copperplate)
TP_DIGITAL_STYLE_METHOD(BurnsTown)
TP_DIGITAL_STYLE_METHOD(AvenirNextUltralight)
TP_DIGITAL_STYLE_METHOD(AvenirNextRegular)
TP_DIGITAL_STYLE_METHOD(HelveticaNeue)
TP_DIGITAL_STYLE_METHOD(HelveticaNeueThin)

#undef TP_DIGITAL_STYLE_METHOD
