/*
 * Recolours a label from a notification: the observer hands the notification's object to
 * updateColor(), which passes a colour on to setTxtColor().
 */
#include "ui/controls/text/TPUnifiedTextFieldTitle.h"

#include "ui/theme/TPInterfaceColors.h"

#include "platform/NotificationCenter.h"

TPUnifiedTextFieldTitle::TPUnifiedTextFieldTitle(QWidget *parent) : ThemedLabelBase(1, parent)
{
    resetProperties();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                    [this](const Notification &n) { updateColor(n.object); });
}

void TPUnifiedTextFieldTitle::setTxtColor(const QColor &c)
{
    m_txtColor = c;
    resetProperties();
}

void TPUnifiedTextFieldTitle::updateColor(const QVariant &object)
{
    // The stored type must be QColor itself; a colour name held as a string is dropped.
    if (object.typeId() == QMetaType::QColor)
        setTxtColor(object.value<QColor>());
}
