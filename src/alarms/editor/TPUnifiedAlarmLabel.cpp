/*
 * Keeps a label's text in the interface's title-label colour: the constructor subscribes to that
 * colour's notification, and each one leads through updateColor() to resetProperties().
 */
#include "alarms/editor/TPUnifiedAlarmLabel.h"

#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

TPUnifiedAlarmLabel::TPUnifiedAlarmLabel(QWidget *parent) : ThemedLabelBase(alignForType(3), parent)
{
    resetProperties();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                    [this](const Notification &) { updateColor(); });
}

// Type 3 gives 1 and type 2 gives 2; every other number, negatives included, falls back to 0.
int TPUnifiedAlarmLabel::alignForType(int type)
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

void TPUnifiedAlarmLabel::setAlignType(int type)
{
    m_alignType = type;
    setAlign(alignForType(type));
}

QColor TPUnifiedAlarmLabel::txtColor() const
{
    return InterfaceColors::titleLabelColor();
}

void TPUnifiedAlarmLabel::updateColor()
{
    resetProperties();
}
