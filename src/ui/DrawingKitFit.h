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

} // namespace DrawingKitFit
