/*
 * Hands the parent on to QLineEdit and adds no behaviour here.
 */
#include "ui/controls/text/TPCustomTextFieldRegisterKeyDown.h"

TPCustomTextFieldRegisterKeyDown::TPCustomTextFieldRegisterKeyDown(QWidget *parent) : QLineEdit(parent)
{
}
