/*
 * Each title-label colour notification runs resetProperties() again, while txtColor() asks
 * InterfaceColors on every call and so holds no colour of its own.
 */
#include "alarms/editor/UnifiedAlarmLabel.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

// The base starts with alignForType(3), which is 1, to agree with m_alignType's initial 3; change
// the two together.
UnifiedAlarmLabel::UnifiedAlarmLabel(QWidget *parent) : ThemedLabelBase(alignForType(3), parent)
{
    resetProperties();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                    [this](const Notification &) { updateColor(); });
}

int UnifiedAlarmLabel::alignForType(int type)
{
    switch (type) {
    case 3:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

void UnifiedAlarmLabel::setAlignType(int type)
{
    m_alignType = type;
    setAlign(alignForType(type));
}

QColor UnifiedAlarmLabel::txtColor() const
{
    return InterfaceColors::titleLabelColor();
}

void UnifiedAlarmLabel::updateColor()
{
    resetProperties();
}
