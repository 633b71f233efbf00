#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include "ui/theme/InterfaceColors.h"

#include "platform/NotificationCenter.h"

UnifiedTextFieldTitle::UnifiedTextFieldTitle(QWidget *parent)
    : ThemedLabelBase(1, parent), m_txtColor(InterfaceColors::titleLabelColor())
{
    // Starts in the theme's colour: a page made after the theme was applied
    // hears no notification.
    resetProperties();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                    [this](const Notification &n) { updateColor(n.object); });
}

void UnifiedTextFieldTitle::setTxtColor(const QColor &c)
{
    m_txtColor = c;
    resetProperties();
}

void UnifiedTextFieldTitle::updateColor(const QVariant &object)
{
    if (object.typeId() == QMetaType::QColor)
        setTxtColor(object.value<QColor>());
}
