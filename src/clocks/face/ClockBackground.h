#pragma once

#include "clocks/face/StaticPart.h"
#include "core/ClockTypes.h"

#include <QPainterPath>

class LiveSettings;

// A face's body, the same for every clock type: a rounded square up to a
// circle, filled with a colour, a gradient or a picture, and its border. It
// reads the type's own settings by their shared keys ("border",
// "backgroundColor"…) and redraws on the type's background notification.
class ClockBackground : public StaticPart
{
    Q_OBJECT
public:
    ClockBackground(ClockType type, QObject *parent);
    void draw(QPainter &p, const QSizeF &size) override;

    QPainterPath outline(double side) const;

    // In picture mode, whether a picture that cannot be read takes the
    // border with it, leaving nothing drawn; otherwise the border stays.
    void setBorderNeedsPicture(bool needs) { m_borderNeedsPicture = needs; }

private:
    ClockType m_clockType;
    LiveSettings &m_live;
    // Setting ids of the keys above, looked up once.
    int m_border, m_borderColor, m_borderRadius, m_enabled, m_opacity, m_type, m_gradientStyle, m_gradient1,
        m_gradient2, m_colour;
    bool m_borderNeedsPicture = false;
};
