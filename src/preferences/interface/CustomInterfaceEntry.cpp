/*
 * Sets up a fixed-size button whose click opens the interface-element window or brings the open
 * one forward.
 */
#include "preferences/interface/CustomInterfaceEntry.h"

#include "preferences/interface/CustomInterfaceWindow.h"

CustomInterfaceEntry::CustomInterfaceEntry(QWidget *parent) : BorderedButton(parent)
{
    setObjectName(QStringLiteral("customInterfaceButton"));
    setTitle(QStringLiteral("Customize\u2026"));
    setToolTip(QStringLiteral("Edit the interface colours and save them as a style"));
    // Asked for after the title is set, so that the hint can take the text into account.
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [] { CustomInterfaceWindow::present(); });
}
