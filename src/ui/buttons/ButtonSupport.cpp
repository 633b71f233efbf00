/*
 * Supplies the custom buttons with colours, fonts and key handling, and keeps no state between
 * calls. Colour questions go on to Ink and most pixel sizes to FontResolver. Fitting a title to an
 * area measures a sample made by resized() and scales up or down from it.
 */
#include "ui/buttons/ButtonSupport.h"

#include "core/ColorHelpers.h"
#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/Ink.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ButtonSupport {

QColor groundUnder(const QWidget *control)
{
    return Ink::groundUnder(control);
}

QColor switchedOff(const QColor &color, const QColor &ground)
{
    return Ink::on(ground, color, Ink::Kind::Text, Ink::State::SwitchedOff);
}

QColor withAlpha(const QColor &color, qreal alpha)
{
    if (!color.isValid())
        return color;
    QColor c = color;
    // Clamped first: 1.5 gives full alpha and -0.2 gives none.
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QFont systemFont(qreal pixelSize, QFont::Weight weight)
{
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPixelSize(FontResolver::pixelSizeFor(pixelSize));
    f.setWeight(weight);
    return f;
}

// The requested size holds either way: a missing face gives the fallback's face at pixelSize, not
// at the fallback's own size.
QFont namedFontOr(const QString &postScriptName, qreal pixelSize, const QFont &fallback)
{
    if (auto f = FontResolver::font(postScriptName, pixelSize))
        return *f;
    return resized(fallback, pixelSize);
}

QFont resized(const QFont &font, qreal pixelSize)
{
    QFont f = font;
    f.setPixelSize(FontResolver::pixelSizeFor(pixelSize));
    return f;
}

// Measures at 12 and scales by the tighter side. A string 50 wide and 15 high in an area of 63 x
// 33 allows min(30 / 15, 60 / 50) = 1.2, so 14.4, set as 14.
QFont fontSizedForAreaSize(const QSizeF &area, const QString &string, const QFont &font)
{
    if (string.isEmpty() || area.width() <= 3.0 || area.height() <= 3.0)
        return font;
    const QFont sample = resized(font, 12);
    const QFontMetricsF fm(sample);
    const qreal w = fm.horizontalAdvance(string);
    const qreal h = fm.height();
    // The negated form turns away NaN as well as zero.
    if (!(w > 0) || !(h > 0))
        return font;
    const qreal scale = std::min((area.height() - 3.0) / h, (area.width() - 3.0) / w);
    const qreal size = 12.0 * scale;
    if (!std::isfinite(size) || size < 1.0)
        return font;
    QFont fitted = font;
    // Whole pixels only; rounding down keeps the title inside the area.
    fitted.setPixelSize(int(std::floor(size)));
    return fitted;
}

bool isPointerEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void observe(QObject *owner, const char *name, std::function<void()> handler)
{
    NotificationCenter::defaultCenter().addObserver(owner, QString::fromUtf8(name),
                                                    [handler = std::move(handler)](const Notification &) { handler(); });
}

} // namespace ButtonSupport

// The keypad modifier is masked out because the keypad's Enter carries it; Shift, Ctrl and the
// like refuse the key. Repeats of a held key are refused, so one press clicks once. A disabled
// button still takes the key, without a click.
bool ButtonSupport::pressedByReturn(QAbstractButton *button, QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) || event->isAutoRepeat())
        return false;
    event->accept();
    if (button->isEnabled())
        button->click();
    return true;
}
