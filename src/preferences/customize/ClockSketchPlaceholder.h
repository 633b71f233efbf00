#pragma once

#include "core/ClockTypes.h"

#include <QPixmap>
#include <QWidget>

// The sketch page of a clock type whose settings have not been built yet: the
// type's name, a line saying its settings are on their way and, for a type
// that has a face, a still picture of that face drawn once per size. Like every sketch
// page it names its panel set each time it is shown.
class ClockSketchPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit ClockSketchPlaceholder(ClockType type, QWidget *parent = nullptr);

    ClockType type() const { return m_type; }
    // The type's name as people read it ("Fantasy Seconds", "Hybrid").
    static QString displayName(ClockType type);
    // The face picture; null for a type without a face, or before the page
    // was first painted.
    const QPixmap &preview() const { return m_preview; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderPreview(int side);

    ClockType m_type;
    QPixmap m_preview;
    int m_previewSide = -1; // the side the picture was drawn for
};
