/*
 * Shows wrapped text whose colour and alignment change through direct calls. updateColor() and
 * updateAlignmentCode() check the variant they get, then use the setters, which re-apply the look.
 */
#include "ui/controls/text/UnifiedTextFieldInformative.h"

#include "ui/controls/colour/RoundColorWellBase.h"

UnifiedTextFieldInformative::UnifiedTextFieldInformative(QWidget *parent)
    : UnifiedTextField(QString(), parent, false)
{
    setWordWrap(true);
    // The base constructor could not reach this class's txtColor(); only now does m_txtColor take
    // effect.
    resetProperties();
}

void UnifiedTextFieldInformative::setTxtColor(const QColor &c)
{
    m_txtColor = c;
    resetProperties();
}

void UnifiedTextFieldInformative::updateColor(const QVariant &object)
{
    if (object.typeId() == QMetaType::QColor) {
        setTxtColor(object.value<QColor>());
        return;
    }
    // A variant without an object gives null, which the cast passes through, so it is ignored like
    // an object of another class.
    if (auto *well = qobject_cast<RoundColorWellBase *>(object.value<QObject *>()))
        setTxtColor(well->color());
}

void UnifiedTextFieldInformative::updateAlignmentCode(const QVariant &object)
{
    bool ok = false;
    const int n = object.toInt(&ok);
    // toInt() also converts "3" and true, so strings and bools are turned away by type.
    if (!ok || object.typeId() == QMetaType::QString || object.typeId() == QMetaType::Bool)
        return;
    switch (n) {
    case 1:
    case 3:
        setAlign(1);
        break;
    case 2:
        setAlign(2);
        break;
    case 4:
        setAlign(3);
        break;
    default:
        setAlign(0);
    }
}
