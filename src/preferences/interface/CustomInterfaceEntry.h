#pragma once

#include "ui/buttons/BorderedButton.h"

// The "Customize…" button that opens the interface-element editor. It stands
// beside the interface style choice of the settings page, where the themes
// it saves are chosen.
class CustomInterfaceEntry : public BorderedButton
{
    Q_OBJECT
public:
    explicit CustomInterfaceEntry(QWidget *parent = nullptr);
};
