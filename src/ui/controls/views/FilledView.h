#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

class QGraphicsDropShadowEffect;

// The panel background the windows and dialogs stand on: a fill with each
// corner rounded or square by itself, an optional shadow and an optional
// translucent material behind the content. "Top" and "bottom" are as seen on
// screen.
class FilledView : public QWidget
{
    Q_OBJECT
public:
    // Object name of the material view, which is always the rearmost child.
    static constexpr const char *materialIdentifier = "1112";

    explicit FilledView(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    bool radiusTopLeft() const { return m_topLeft; }
    void setRadiusTopLeft(bool on);
    bool radiusTopRight() const { return m_topRight; }
    void setRadiusTopRight(bool on);
    bool radiusBottomLeft() const { return m_bottomLeft; }
    void setRadiusBottomLeft(bool on);
    bool radiusBottomRight() const { return m_bottomRight; }
    void setRadiusBottomRight(bool on);
    bool hasShadow() const { return m_hasShadow; }
    void setHasShadow(bool on);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &c);
    int xShadowPosition() const { return m_xShadow; }
    void setXShadowPosition(int x);
    int yShadowPosition() const { return m_yShadow; }
    void setYShadowPosition(int y);
    bool hasVisualEffectView() const { return m_hasMaterial; }
    void setHasVisualEffectView(bool on);
    // Takes effect the next time the material is installed.
    int materialView() const { return m_material; }
    void setMaterialView(int material) { m_material = material; }

    // A window's own backdrop: in a translucent window the background colour
    // is drawn without its transparency, as no desktop here blurs what lies
    // behind a window and the face or wallpaper would show through the text.
    bool isWindowBackdrop() const { return m_windowBackdrop; }
    void setWindowBackdrop(bool on);

    // Installs the material view when it is switched on and none is in place,
    // removes every one when it is off.
    void setupLayers();

    // The outline filled for the given rectangle, in widget coordinates.
    QPainterPath fillPath(const QRectF &r) const;
    QWidget *materialWidget() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyShadow();

    QColor m_backgroundColor{0, 0, 0, 128};
    qreal m_cornerRadius = 5.0;
    bool m_topLeft = true;
    bool m_topRight = true;
    bool m_bottomLeft = true;
    bool m_bottomRight = true;
    bool m_hasShadow = false;
    QColor m_shadowColor = Qt::black;
    int m_xShadow = 2;
    int m_yShadow = 1;
    bool m_hasMaterial = false;
    bool m_windowBackdrop = false;
    int m_material = 9;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
