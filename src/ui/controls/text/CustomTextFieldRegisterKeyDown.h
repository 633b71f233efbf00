#pragma once

#include <QLineEdit>

// A plain text field for the layouts that ask for this class by name; its
// drawing and its key handling are the line edit's own.
class CustomTextFieldRegisterKeyDown : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomTextFieldRegisterKeyDown(QWidget *parent = nullptr);
};
