/*
 * Keeps a caption's text colour and alignment in step with the interface style. The constructor,
 * the setters, the style notification and the paint event lead to applyColorAndAlignment(), which
 * works both values out anew and writes only those that differ. The setters and the notification
 * also ask for a repaint.
 */
#include "worldclock/UnifiedDifferenceLabelsInfo.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

UnifiedDifferenceLabelsInfo::UnifiedDifferenceLabelsInfo(QWidget *parent) : UnifiedDifferenceLabelsInfo(QString(), parent)
{
}

UnifiedDifferenceLabelsInfo::UnifiedDifferenceLabelsInfo(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setForegroundRole(QPalette::WindowText);
    applyColorAndAlignment();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(InterfaceColorNotification::worldClockInterface),
                                                    [this](const Notification &) { updateColor(); });
}

void UnifiedDifferenceLabelsInfo::setAlignType(int type)
{
    m_alignType = type;
    m_align = type == 3 ? Qt::AlignRight : type == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    resetProperties();
}

// Sets the alignment directly and leaves m_alignType alone, so alignType() still gives the last
// type set.
void UnifiedDifferenceLabelsInfo::setAlign(Qt::Alignment align)
{
    m_align = align;
    resetProperties();
}

void UnifiedDifferenceLabelsInfo::resetProperties()
{
    applyColorAndAlignment();
    update();
}

void UnifiedDifferenceLabelsInfo::updateColor()
{
    applyColorAndAlignment();
    update();
}

void UnifiedDifferenceLabelsInfo::applyColorAndAlignment()
{
    // The style's colour where it reads on the converter with room for a
    // screenshot's rounding, else its hue made darker or lighter until it does.
    const QColor color = Ink::of(this, InterfaceColors::worldClockDifferencesLabelsColor());
    if (palette().color(QPalette::WindowText) != color) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, color);
        setPalette(p);
    }
    // Vertical centring is joined on here rather than kept in m_align, so align() returns just
    // what was set and the comparison must use the joined flags.
    const Qt::Alignment alignment = m_align | Qt::AlignVCenter;
    if (QLabel::alignment() != alignment)
        setAlignment(alignment);
}

void UnifiedDifferenceLabelsInfo::paintEvent(QPaintEvent *event)
{
    // Unchanged values set nothing, so this schedules no further paint.
    applyColorAndAlignment();
    QLabel::paintEvent(event);
}
