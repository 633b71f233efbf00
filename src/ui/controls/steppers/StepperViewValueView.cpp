/*
 * Paints the stepper's number from a text and a font prepared beforehand: setIntVvalue() formats
 * the text, and a resize fits the font again. The on state and the focus belong to the parent and
 * are read only while painting, so the parent has to call update() here when either changes.
 */
#include "ui/controls/steppers/StepperViewValueView.h"

#include "platform/FontResolver.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "core/ColorHelpers.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/theme/Ink.h"

#include <QPainter>

#include <algorithm>

StepperViewValueView::StepperViewValueView(QWidget *parent) : QWidget(parent)
{
    setInitials();
}

void StepperViewValueView::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void StepperViewValueView::setBackgroundColor(const QColor &c)
{
    m_backgroundColor = c;
    update();
}

void StepperViewValueView::setIntVvalue(int value)
{
    // The time form pads to two characters: 5 becomes "05", while 123 and -5 stay as they are.
    m_text = m_displayTimeValue ? QString::asprintf("%02d", value) : QString::number(value);
    update();
}

void StepperViewValueView::setInitials()
{
    // Fitted to the sample "100" instead of the current text, so the digits keep their size while
    // the value changes.
    m_font = fontSizedForAreaSize(size(), QStringLiteral("100"),
                                  FontResolver::fontOrDefault(QStringLiteral("AvenirNext-Regular"), 12));
}

void StepperViewValueView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    setInitials();
}

QFont StepperViewValueView::fontSizedForAreaSize(const QSizeF &area, const QString &string, const QFont &font)
{
    return ButtonSupport::fontSizedForAreaSize(area, string, font);
}

float StepperViewValueView::scaleToAspectFit(const QSizeF &source, const QSizeF &target, float padding)
{
    // Negated comparisons also catch NaN, and an empty source returns 0 before it can become a
    // divisor. Otherwise the tighter side wins: source 50 x 20, target 104 x 64 and padding 4 give
    // 2 and 3, so the result is 2.
    if (!(source.width() > 0) || !(source.height() > 0))
        return 0.0f;
    return std::min(float((target.width() - padding) / source.width()),
                    float((target.height() - padding) / source.height()));
}

void StepperViewValueView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_backgroundColor);
    p.setFont(m_font);
    // The digits read on the field's fill over the ground it lies on, on or
    // off.
    const auto *stepper = qobject_cast<const StepperView *>(parentWidget());
    // Under a parent that is not a StepperView, the view's own enabled state decides alone.
    const bool on = isEnabled() && (!stepper || stepper->isOn());
    p.setPen(Ink::on(composedOver(m_backgroundColor, Ink::groundUnder(this)), m_textColor, Ink::Kind::Text,
                     on ? Ink::State::Normal : Ink::State::SwitchedOff));
    // The fitted font takes nearly the whole height, so the text is centred on
    // the view rather than in a shorter box where it would be cut.
    p.drawText(QRectF(rect()), Qt::AlignCenter, m_text);
    // The parent is the Tab stop and this view lies over its middle, so the parent's focus is
    // drawn here.
    if (parentWidget())
        FocusMark::drawIfFocused(p, parentWidget(), 4, rect(), {QColor(), m_backgroundColor});
}
