#pragma once

#include "ui/buttons/ActionButton.h"

#include <QColor>

class AnimatedValue;
class QPainter;

// Next / Previous button of the alarm editor: a chevron and a title; the
// chevron takes the hover colour under the mouse, the button dims while
// pressed and acts on mouse-down.
class NavigationButton : public ActionButton
{
    Q_OBJECT
public:
    explicit NavigationButton(QWidget *parent = nullptr);

    QColor arrowColor() const { return m_arrowColor; }
    void setArrowColor(const QColor &color);
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // 1: previous; any other value: next.
    int navigationType() const { return m_navigationType; }
    void setNavigationType(int type) { m_navigationType = type; }
    bool isHover() const { return m_isHover; }
    qreal alphaValue() const;

    static void drawNextButton(QPainter &p, const QRectF &frame, const QColor &arrowColor, const QColor &color,
                               const QString &text);
    static void drawPreviousButton(QPainter &p, const QRectF &frame, const QColor &arrowColor,
                                   const QColor &color, const QString &text);
    // Geometry in widget coordinates, for drawing and tests.
    static QRectF chevronBox(const QRectF &frame, bool previous);
    static QRectF textRect(const QRectF &frame, bool previous);

    QSize sizeHint() const override { return {90, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_arrowColor = Qt::white;
    QColor m_hoverColor = QColor::fromRgbF(1.0f, 0.5f, 0.0f, 1.0f);
    QColor m_textColor = Qt::white;
    QString m_title = QStringLiteral("Next");
    int m_navigationType = 0;
    bool m_isHover = false;
    AnimatedValue *m_alpha;
};
