#pragma once

#include <QColor>
#include <QRectF>

class QImage;
class QPainter;
class QWidget;

// The mark a control draws while it has the keyboard focus: a ring in the
// selection colour of the interface style in force, made to read at 4.5 : 1
// on the ground the control stands on. Where the ring also lies on the
// control's own colour and reads less than 3 : 1 there (a blue switch that
// is on), an inner band in a colour that reads on the control goes with it,
// so the mark stands out from both. Every focusable control's paint ends
// with drawIfFocused, so the mark looks the same everywhere.
namespace FocusMark {

// What lies beneath the ring. An invalid ground is the preferences window's
// main area; an invalid control colour asks for no inner band.
struct Beneath
{
    QColor ground;
    QColor control;
};

// The ring's colour on the preferences window's main area.
QColor color();
// The ring's colour on another ground.
QColor colorOn(const QColor &ground);
// The inner band's colour for a ring of that colour on the control's colour,
// or an invalid colour when the ring already reads there at 3 : 1.
QColor bandOn(const QColor &ring, const QColor &control);

// The ground a ring on a picture lies on: its mean colour; invalid for a
// null picture.
QColor groundOf(const QImage &picture);

// The ring just inside `area` (the control's rectangle when empty) when the
// control has the focus; nothing otherwise.
void drawIfFocused(QPainter &p, const QWidget *control, qreal radius = 5, const QRectF &area = {},
                   const Beneath &beneath = {});

// The same ring for one of Qt's own widgets, whose paint is not ours: drawn
// over it after each paint while it has the focus.
void attach(QWidget *widget, qreal radius, const Beneath &beneath = {});

// Whether the user can see the widget where it stands: shown, with some size,
// not faded out to nothing, not moved wholly outside its parent, and so are
// the parents it sits in. Only such a widget is a focus stop.
bool isSeen(const QWidget *widget);

} // namespace FocusMark
