/*
 * Plugs the three-line drawing into the glyph button's drawing hook; drawList is static, so the
 * same lines can be painted without a button.
 */
#pragma once

#include "ui/buttons/GlyphButton.h"

// Three-line settings button of the world-clock list.
class ListButton : public GlyphButton
{
    Q_OBJECT
public:
    explicit ListButton(QWidget *parent = nullptr) : GlyphButton(parent) {}

    static void drawList(QPainter &p, const QRectF &rect, const QColor &color);

protected:
    void drawGlyph(QPainter &p, const QRectF &rect, const QColor &color) const override { drawList(p, rect, color); }
};
