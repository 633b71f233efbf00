/*
 * Hands the parent on to QLineEdit and adds no behaviour here.
 */
#include "ui/controls/text/CustomTextFieldRegisterKeyDown.h"

CustomTextFieldRegisterKeyDown::CustomTextFieldRegisterKeyDown(QWidget *parent) : QLineEdit(parent)
{
}
