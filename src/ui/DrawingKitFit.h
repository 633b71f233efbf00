#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Every drawing kit draws in a fixed design canvas and places it into a target
// rectangle with one of four resizing behaviours; this is the single routine
// all kits share, so they agree on rounding and on the y direction.
namespace DrawingKitFit {

enum class ResizingBehavior { AspectFit = 0, AspectFill = 1, Stretch = 2, Center = 3 };

// Raw values outside 0..3 behave as aspect fit, the behaviour the callers use
// by default.
ResizingBehavior behaviorFromRaw(int raw);

// The rectangle the canvas occupies inside the target, centred on it.
QRectF fittedRect(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior);

// Maps design-canvas coordinates into widget coordinates. Design canvases have
// y pointing up, widgets down, so the default flips; kits drawn for flipped
// controls pass yUp = false.
QTransform canvasTransform(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior,
                           bool yUp = true);

// The menu-icon kits fit by the same rule with one exception: a target that is
// the zero rectangle or the canvas rectangle itself leaves the canvas at its
// natural size at the origin, whatever the behaviour, so an icon view that has
// no size yet still draws the artwork as designed.
QRectF resizingRect(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior);

// Maps a y-up design canvas into resizingRect() in widget coordinates.
QTransform resizingTransform(const QSizeF &canvas, const QRectF &target, ResizingBehavior behavior);

} // namespace DrawingKitFit
