#pragma once

#include "ui/buttons/GlyphButton.h"

// Plus-sign button; disabling dims its colour to alpha 0.3, enabling restores
// full alpha.
class AddButton : public GlyphButton
{
    Q_OBJECT
public:
    explicit AddButton(QWidget *parent = nullptr) : GlyphButton(parent) {}

    static void drawPlus(QPainter &p, const QRectF &rect, const QColor &color);

protected:
    void drawGlyph(QPainter &p, const QRectF &rect, const QColor &color) const override { drawPlus(p, rect, color); }
    void changeEvent(QEvent *event) override;
};
