#pragma once

#include "ui/buttons/LightButtonBase.h"

// The flat text button in the interface's sketch button colours; it re-lays
// itself out in the new colours whenever the sketch colours change.
class LightButton : public LightButtonBase
{
    Q_OBJECT
public:
    explicit LightButton(QWidget *parent = nullptr);

    QColor color() const override;
    QColor colorText() const override;
    QColor hoverTextColor() const override;

    // Font of a title-font code: 1 to 4 and 6 are named faces, 5 the thin
    // system font, anything else the system font.
    static QFont fontForTitleCode(int code);
    // The face name behind a code, empty for the system font.
    static QString fontNameForCode(int code);

protected:
    QFont fontForCode(int code) const override { return fontForTitleCode(code); }
};
