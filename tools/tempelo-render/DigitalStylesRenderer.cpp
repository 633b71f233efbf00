/*
 * Draws two labelled contact sheets for the digital clock, one tile per time style and one per
 * background case. Both renderers read the options, derive the tile size from --size, lay out a
 * grid, draw a label and a tile in each cell, then save. They return 2 for arguments they cannot
 * use, 1 when saving fails and 0 otherwise. The style sheet hands a frame and fixed texts to the
 * draw kit. The background sheet builds a widget per case and steers it through the shared live
 * settings, so it resets those before each case and after the last.
 */
#include "RendererRegistry.h"

#include "clocks/digital/DigitalClockBackground.h"
#include "clocks/digital/DigitalTimeDrawKit.h"
#include "settings/DigitalClockPreferences.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using RendererRegistry::save;

QFont labelFont()
{
    QFont font = QApplication::font();
    // A pixel size, not a point size, so the text fits the 24-pixel label strip whatever the
    // screen's resolution.
    font.setPixelSize(13);
    return font;
}

// Every time style as the time view draws it (stretched into its frame),
// labelled with the setting value that picks it; --size sets the width of
// one frame (380 by default), its height a third of that.
int renderStyles(const QStringList &args)
{
    using Kit = DigitalTimeDrawKit;
    QTextStream err(stderr);
    RendererRegistry::Options o;
    if (!RendererRegistry::parseWithoutSettings(args, "digital-styles --out picture.png [--size pixels]", o, err))
        return 2;
    // A size of zero or less counts as not given. The cap of 1200 is per frame, so the widest
    // sheet is 14 + 3 * (1200 + 14) = 3656 pixels.
    const int width = o.size > 0 ? std::min(o.size, 1200) : 380;
    // Integer division gives 0 for a width of 1 or 2, hence the floor of one pixel.
    const int height = std::max(1, width / 3);
    constexpr int columns = 3, labelHeight = 24, gap = 14;
    // Rounds up so a part-filled last row still gets its space: 19 styles in 3 columns make (19 +
    // 2) / 3 = 7 rows.
    const int rows = (Kit::styleCount + columns - 1) / columns;
    QImage picture(gap + columns * (width + gap), gap + rows * (labelHeight + height + gap), QImage::Format_ARGB32);
    picture.fill(QColor(0x1c, 0x1c, 0x20));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(labelFont());
    for (int i = 0; i < Kit::styleCount; ++i) {
        const Kit::StyleRow &row = Kit::styles()[size_t(i)];
        // The column comes from the remainder and the row from the quotient: style 4 lands in
        // column 1, row 1, which at the default size is x = 14 + 394 = 408 and y = 14 + 164 = 178.
        const QPoint at(gap + (i % columns) * (width + gap), gap + (i / columns) * (labelHeight + height + gap));
        p.setPen(QColor(0xc8, 0xc8, 0xc8));
        p.drawText(QRect(at, QSize(width, labelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(row.timeFont));
        const QRect frame(at + QPoint(0, labelHeight), QSize(width, height));
        p.fillRect(frame, QColor(0x3a, 0x3a, 0x3e));
        // The time view clips to its bounds; so does the sheet.
        p.save();
        p.setClipRect(frame);
        Kit::drawStyle(p, row.style, frame, 2, QStringLiteral("10:08"), QStringLiteral("PM"), QStringLiteral("42"),
                       Qt::white);
        // Drops the clip again; left in force, it would cut away the next label, which lies
        // outside this frame.
        p.restore();
    }
    p.end();
    return save(picture, o.out, err) ? 0 : 1;
}

// One tile of the background sheet: its caption and the change that sets it apart from the stored
// settings.
struct BackgroundCase
{
    const char *label;
    // Runs after the stored settings are loaded and before the widget is built, so it needs to
    // touch only what differs.
    std::function<void()> set;
};

// The digital face's background in its kinds, each the stored settings with
// a few changed, on the clock's 3:1 shape, over a checkerboard so opacity shows; --size sets the width of one
// face (360 by default).
int renderBackground(const QStringList &args)
{
    using D = DigitalClockPreferences;
    QTextStream err(stderr);
    RendererRegistry::Options o;
    if (!RendererRegistry::parseWithoutSettings(args, "digital-background --out picture.png [--size pixels]", o, err))
        return 2;
    const int width = o.size > 0 ? std::min(o.size, 1200) : 360;
    const int height = std::max(1, width / 3);
    const std::vector<BackgroundCase> cases = {
        {"as stored", [] {}},
        {"linear gradient", [] { D::setBackgroundType(1); }},
        {"radial gradient", [] {
             D::setBackgroundType(1);
             D::setGradientStyle(1);
         }},
        {"colour, capsule, border 6", [] {
             D::setBackgroundColor(QColor(0x20, 0x50, 0xa0));
             D::setBorderRadius(100);
             D::setBorder(6);
         }},
        {"square, no border, opacity 0.5", [] {
             D::setBackgroundColor(QColor(0x20, 0x80, 0x40));
             D::setBorderRadius(0);
             D::setBorder(1);
             D::setBackgroundOpacity(0.5);
         }},
        {"picture", [] { D::setBackgroundType(2); }},
        {"opacity 0, red border 4", [] {
             D::setBackgroundOpacity(0);
             D::setBorder(4);
             D::setBorderColor(Qt::red);
         }},
        {"disabled", [] { D::setBackgroundIsEnabled(false); }},
    };
    constexpr int columns = 2, labelHeight = 24, gap = 14;
    const int rows = int(cases.size() + columns - 1) / columns;
    QImage picture(gap + columns * (width + gap), gap + rows * (labelHeight + height + gap), QImage::Format_ARGB32);
    picture.fill(QColor(0x2a, 0x2a, 0x30));
    QPainter p(&picture);
    p.setFont(labelFont());
    QImage checks(16, 16, QImage::Format_ARGB32);
    checks.fill(QColor(0x70, 0x70, 0x70));
    // Each temporary painter ends with its statement, which frees the image for the next one, as
    // an image takes one painter at a time. The two light squares on the diagonal make a tile that
    // repeats as a checkerboard.
    QPainter(&checks).fillRect(0, 0, 8, 8, QColor(0xa0, 0xa0, 0xa0));
    QPainter(&checks).fillRect(8, 8, 8, 8, QColor(0xa0, 0xa0, 0xa0));
    LiveSettings &live = D::live();
    for (size_t i = 0; i < cases.size(); ++i) {
        const QPoint at(gap + int(i % columns) * (width + gap), gap + int(i / columns) * (labelHeight + height + gap));
        // Every case from the stored settings, and none of it saved.
        live.resetToInitialState();
        live.loadFromDefaults();
        live.setIsLoaded(false);
        // Comes after the reload, which would otherwise overwrite the case's values, and after the
        // loaded flag is cleared, so the setters work on the live values alone.
        cases[i].set();
        p.setPen(Qt::white);
        p.drawText(QRect(at, QSize(width, labelHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromLatin1(cases[i].label));
        const QRect face(at + QPoint(0, labelHeight), QSize(width, height));
        p.fillRect(face, QBrush(checks));
        DigitalClockBackground view;
        view.setAttribute(Qt::WA_TranslucentBackground);
        view.resize(face.size());
        QPixmap shot(face.size());
        shot.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the widget's window background out of
        // the picture; with it, the checkerboard could be covered where the face is see-through.
        view.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        p.drawPixmap(face.topLeft(), shot);
    }
    // The last case's changes would otherwise stay in the shared live settings.
    live.resetToInitialState();
    p.end();
    return save(picture, o.out, err) ? 0 : 1;
}

const RendererRegistry::Registration styles("digital-styles", "the nineteen time styles of the digital clock",
                                            renderStyles);
const RendererRegistry::Registration background("digital-background",
                                                "the digital clock's background in its kinds", renderBackground);

} // namespace
