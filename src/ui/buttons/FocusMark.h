#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

// The mark a control draws while it has the keyboard focus: a ring in the
// selection colour of the interface style in force, made to stand out from
// the main area it sits on. Every focusable control's paint ends with
// drawIfFocused, so the mark looks the same everywhere.
namespace FocusMark {

QColor color();

// The ring just inside `area` (the control's rectangle when empty) when the
// control has the focus; nothing otherwise.
void drawIfFocused(QPainter &p, const QWidget *control, qreal radius = 5, const QRectF &area = {});

// Whether the user can see the widget where it stands: shown, with some size,
// not faded out to nothing, not moved wholly outside its parent, and so are
// the parents it sits in. Only such a widget is a focus stop.
bool isSeen(const QWidget *widget);

} // namespace FocusMark
