#pragma once

#include <QColor>

// One stored colour of a saved theme: red-green-blue-alpha components in
// single precision, all zero (transparent black) when new.
class ColorComponents
{
public:
    ColorComponents() = default;
    ColorComponents(float alpha, float red, float green, float blue)
        : m_alpha(alpha), m_red(red), m_green(green), m_blue(blue)
    {
    }

    float alpha() const { return m_alpha; }
    float red() const { return m_red; }
    float green() const { return m_green; }
    float blue() const { return m_blue; }
    void setAlpha(float v) { m_alpha = v; }
    void setRed(float v) { m_red = v; }
    void setGreen(float v) { m_green = v; }
    void setBlue(float v) { m_blue = v; }

    // A colour without components (invalid QColor) is stored as four zeros.
    static ColorComponents fromColor(const QColor &color);
    // Values read back from storage may be anything: components that are not
    // numbers read as 0, the rest are held to [0, 1].
    QColor toColor() const;

    friend bool operator==(const ColorComponents &, const ColorComponents &) = default;

private:
    float m_alpha = 0;
    float m_red = 0;
    float m_green = 0;
    float m_blue = 0;
};
