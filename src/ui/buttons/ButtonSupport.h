#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Small shared pieces of the custom buttons.
namespace ButtonSupport {

// Return and Enter press a focused button as Space does (Qt's buttons keep
// to Space). True when the key was one of them and the button took it.
bool pressedByReturn(QAbstractButton *button, QKeyEvent *event);

// The colour with its alpha replaced (an invalid colour stays invalid).
QColor withAlpha(const QColor &color, qreal alpha);

// What lies under a control: the colour its nearest ancestor names as the
// ground it paints (the "interfaceGround" property), or the preferences
// window's main area; opaque, as it shows over a dark desktop.
QColor groundUnder(const QWidget *control);

// The look of a control switched off: its colour halfway to the ground it
// lies on, then taken back as far as it needs to read there (4.5 : 1).
QColor switchedOff(const QColor &color, const QColor &ground);

// The platform's plain interface font at a pixel size.
QFont systemFont(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// A font of a stored face name at a pixel size, or nothing when the name is
// no font here.
QFont namedFontOr(const QString &postScriptName, qreal pixelSize, const QFont &fallback);

// Same face at another pixel size.
QFont resized(const QFont &font, qreal pixelSize);

// Scales a font so the string fills the area less 3 in its tighter dimension.
// An empty string, an area of 3 or less, or any size that is not a positive
// finite number keeps the font as it is.
QFont fontSizedForAreaSize(const QSizeF &area, const QString &string, const QFont &font);

// Whether the event comes from the mouse or the wheel. A disabled push
// button swallows these; the custom buttons pass them to what lies beneath,
// as a plain widget does.
bool isPointerEvent(const QEvent *event);

// Observes a named notification for the lifetime of the widget.
void observe(QObject *owner, const char *name, std::function<void()> handler);

} // namespace ButtonSupport
