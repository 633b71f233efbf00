#include "ui/controls/views/FilledView.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

namespace {

// Stands in for the platform's translucent materials: a dark or light veil
// with the panel's rounding. Material 9 and the other dark ones are dark.
class MaterialView : public QWidget
{
public:
    MaterialView(int material, qreal radius, QWidget *parent) : QWidget(parent), m_radius(radius)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const bool light = material == 1 || material == 3 || material == 8 || material == 10;
        m_color = light ? QColor(246, 246, 246, 200) : QColor(22, 22, 24, 210);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    qreal m_radius;
    QColor m_color;
};

} // namespace

FilledView::FilledView(QWidget *parent) : QWidget(parent)
{
    setupLayers();
}

#define TP_FILLED_SETTER(name, member, type)                                                                           \
    void FilledView::name(type v)                                                                                    \
    {                                                                                                                  \
        member = v;                                                                                                    \
        applyShadow();                                                                                                 \
        update();                                                                                                      \
    }
TP_FILLED_SETTER(setBackgroundColor, m_backgroundColor, const QColor &)
TP_FILLED_SETTER(setCornerRadius, m_cornerRadius, qreal)
TP_FILLED_SETTER(setRadiusTopLeft, m_topLeft, bool)
TP_FILLED_SETTER(setRadiusTopRight, m_topRight, bool)
TP_FILLED_SETTER(setRadiusBottomLeft, m_bottomLeft, bool)
TP_FILLED_SETTER(setRadiusBottomRight, m_bottomRight, bool)
TP_FILLED_SETTER(setHasShadow, m_hasShadow, bool)
TP_FILLED_SETTER(setShadowColor, m_shadowColor, const QColor &)
TP_FILLED_SETTER(setXShadowPosition, m_xShadow, int)
TP_FILLED_SETTER(setYShadowPosition, m_yShadow, int)
#undef TP_FILLED_SETTER

void FilledView::setHasVisualEffectView(bool on)
{
    m_hasMaterial = on;
    setupLayers();
}

QWidget *FilledView::materialWidget() const
{
    for (QObject *o : children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->objectName() == QLatin1String(materialIdentifier))
            return w;
    }
    return nullptr;
}

void FilledView::setupLayers()
{
    if (m_hasMaterial) {
        // One material at most, however often it is switched on.
        if (materialWidget())
            return;
        auto *material = new MaterialView(m_material, m_cornerRadius, this);
        material->setObjectName(QLatin1String(materialIdentifier));
        material->setGeometry(rect());
        material->lower();
        material->show();
        return;
    }
    const QList<QWidget *> kids =
        findChildren<QWidget *>(QLatin1String(materialIdentifier), Qt::FindDirectChildrenOnly);
    for (QWidget *w : kids)
        delete w;
}

void FilledView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The material follows the panel's size, unlike a view made once at the old size.
    if (QWidget *material = materialWidget())
        material->setGeometry(rect());
}

void FilledView::applyShadow()
{
    if (!m_hasShadow) {
        if (m_shadow) {
            setGraphicsEffect(nullptr); // deletes the effect
            m_shadow = nullptr;
        }
        return;
    }
    if (!m_shadow) {
        m_shadow = new QGraphicsDropShadowEffect(this);
        setGraphicsEffect(m_shadow);
    }
    QColor c = m_shadowColor;
    c.setAlphaF(c.alphaF() * 0.85f);
    m_shadow->setColor(c);
    // The offset's y counts upwards; the layer's default blur radius is 3.
    m_shadow->setOffset(m_xShadow, -m_yShadow);
    m_shadow->setBlurRadius(6);
}

QPainterPath FilledView::fillPath(const QRectF &r) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const qreal d = 2 * m_cornerRadius;
    // No radius is a plain rectangle: arcs in empty corners would leave no outline.
    const bool round = m_cornerRadius > 0;
    // Clockwise on screen from the top-left corner; switched-off corners are square.
    if (round && m_topLeft) {
        const QRectF corner(r.left(), r.top(), d, d);
        path.arcMoveTo(corner, 180);
        path.arcTo(corner, 180, -90);
    } else {
        path.moveTo(r.topLeft());
    }
    if (round && m_topRight)
        path.arcTo(QRectF(r.right() - d, r.top(), d, d), 90, -90);
    else
        path.lineTo(r.topRight());
    if (round && m_bottomRight)
        path.arcTo(QRectF(r.right() - d, r.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(r.bottomRight());
    if (round && m_bottomLeft)
        path.arcTo(QRectF(r.left(), r.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

void FilledView::setWindowBackdrop(bool on)
{
    m_windowBackdrop = on;
    update();
}

void FilledView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_backgroundColor;
    // Beneath a translucent window's backdrop lies only the desktop; in an
    // opaque window the window's own ground shows through as before.
    if (m_windowBackdrop && fill.alpha() > 0 && window()->testAttribute(Qt::WA_TranslucentBackground))
        fill.setAlpha(255);
    p.fillPath(fillPath(QRectF(rect())), fill);
}
