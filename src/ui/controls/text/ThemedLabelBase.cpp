/*
 * Keeps a label's palette and alignment in step with txtColor() and m_align. resetProperties()
 * applies both and queues a paint, and paintEvent() applies them again before it draws, so a
 * subclass whose txtColor() reads live values needs only an update().
 */
#include "ui/controls/text/ThemedLabelBase.h"

#include "ui/controls/ControlDrawing.h"

#include <QPainter>
#include <QStyle>

ThemedLabelBase::ThemedLabelBase(int align, QWidget *parent) : QLabel(parent), m_align(align)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Only the alignment is set here: txtColor() is pure virtual and can't be called until the
    // subclass is being built, so subclasses call resetProperties() in their own constructors.
    setAlignment(ControlDrawing::alignmentFromCode(m_align) | Qt::AlignVCenter);
}

void ThemedLabelBase::setAlign(int code)
{
    m_align = code;
    resetProperties();
}

void ThemedLabelBase::resetProperties()
{
    applyColorAndAlignment();
    update();
}

QColor ThemedLabelBase::shownTextColor() const
{
    return palette().color(QPalette::WindowText);
}

void ThemedLabelBase::applyColorAndAlignment()
{
    const QColor c = txtColor();
    // This runs inside paintEvent(), and a changed palette asks for another paint, so it is
    // written only when the colour differs.
    if (palette().color(QPalette::Active, QPalette::WindowText) != c) {
        QPalette pal = palette();
        pal.setColor(QPalette::Active, QPalette::WindowText, c);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, c);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
        setPalette(pal);
    }
    // The code replaces the horizontal part alone; the vertical part stays as it was set.
    const Qt::Alignment a = ControlDrawing::alignmentFromCode(m_align) | (alignment() & Qt::AlignVertical_Mask);
    if (alignment() != a)
        setAlignment(a);
}

void ThemedLabelBase::setElided(bool elided)
{
    m_elided = elided;
    update();
}

QString ThemedLabelBase::shownText() const
{
    // Wrapped text has no single line to cut, and cutting rich text could split its markup.
    if (!m_elided || wordWrap() || textFormat() == Qt::RichText)
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ThemedLabelBase::paintEvent(QPaintEvent *event)
{
    // The colours are read live, so a theme change shows at the next paint.
    applyColorAndAlignment();
    const QString shown = shownText();
    if (m_elided) {
        const QString tip = shown == text() ? QString() : text();
        if (toolTip() != tip)
            setToolTip(tip);
    }
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                          foregroundRole());
}
