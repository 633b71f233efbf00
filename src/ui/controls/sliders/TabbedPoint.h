#pragma once

#include "core/AnimationLayer.h"

#include <QRectF>
#include <QTimer>
#include <QWidget>

// One point of the tabbed slider: a white ring and a green centre dot that
// pops in when the point is selected and shrinks away when it is deselected.
// The dot is shown only by its retained animation, evaluated at paint time.
class TabbedPoint : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char *centerAnimationKey = "centerAddAnim";

    explicit TabbedPoint(QWidget *parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool on) { m_isSelected = on; }
    double duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }

    void addAddAnimation();
    void addRemoveAnimation();
    void updateLayerValuesForAnimationId(const QString &identifier);
    void removeAnimationsForAnimationId(const QString &identifier);
    void removeAllAnimations();

    // The ring and dot oval, in widget coordinates.
    QRectF ovalFrame() const;
    // What the dot shows now.
    qreal centerOpacity() const;
    qreal centerScale() const;

signals:
    void pointHasBenSelected(TabbedPoint *point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void addCenterAnimation(double opacityStart, double opacityEnd, double peakScale);

    AnimationLayer m_center;
    bool m_isSelected = false;
    double m_duration = 0.25;
    QTimer m_frames;
    int m_framesLeft = 0;
};
