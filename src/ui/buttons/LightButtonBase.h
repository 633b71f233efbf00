#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

// The flat text button's design: a rounded, bordered fill in the button colour
// at a low opacity and one centred title, by default scaled to fill the
// button. Hover and press change the fill's opacity. LightButton reads its
// colours from the interface colour set, LightButtonStandard keeps its own.
class LightButtonBase : public QWidget
{
    Q_OBJECT
public:
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool changeTextColorOnHover() const { return m_changeTextColorOnHover; }
    void setChangeTextColorOnHover(bool on) { m_changeTextColorOnHover = on; }
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    bool fitTitleInControl() const { return m_fitTitleInControl; }
    void setFitTitleInControl(bool fit);
    qreal corenrRadius() const { return m_corenrRadius; }
    void setCorenrRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);
    int titleFont() const { return m_titleFont; }
    void setTitleFont(int code);
    qreal bgOpacity() const { return m_bgOpacity; }
    void setBgOpacity(qreal o) { m_bgOpacity = o; }
    qreal bgOpacityOnMouseDown() const { return m_bgOpacityOnMouseDown; }
    void setBgOpacityOnMouseDown(qreal o) { m_bgOpacityOnMouseDown = o; }
    qreal bgOpacityOnHover() const { return m_bgOpacityOnHover; }
    void setBgOpacityOnHover(qreal o) { m_bgOpacityOnHover = o; }
    // The ground the button stands on, for a focus mark that reads there;
    // none is the preferences window's main area.
    void setFocusGround(const QColor &ground);

    virtual QColor color() const = 0;
    virtual QColor colorText() const = 0;
    virtual QColor hoverTextColor() const = 0;

    // Re-applies every look property from the current values and colours.
    void resetLayersProperties();

    // What is on screen now, for tests and renderings.
    qreal currentFillOpacity() const { return m_fill.alphaF(); }
    QColor currentFillColor() const { return m_fill; }
    QColor currentTitleColor() const { return m_titleColor; }
    QFont currentTitleFont() const { return m_layoutFont; }
    QRectF currentTitleRect() const { return m_titleRect; }
    qreal alphaValue() const { return m_alpha; }
    QFont mFont() const { return m_mFont; }

    QSize sizeHint() const override { return {100, 30}; }

public slots:
    // What a click does: the button's action.
    void click();

signals:
    void actionSent();

protected:
    LightButtonBase(const QFont &defaultFont, QWidget *parent);

    virtual QFont fontForCode(int code) const = 0;
    // Title font of a font code: 5 is the thin system face, a named font
    // (empty for none) falls back to the system face at 12 px.
    static QFont titleFont(int code, const QString &fontName);
    virtual qreal titleYDecaleValue() const { return 0; }
    virtual qreal titleSetterInset() const { return 0; }

    // Lays the title out in the area inset on every side by the given amount.
    void layOutTitle(qreal inset, qreal yDecale);
    void applyNormalLook();
    void applyHoverLook();
    void applyPressedLook();
    void releaseSelectionOrHover();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_title = QStringLiteral("Title");
    bool m_changeTextColorOnHover = false;
    qreal m_fontSize = 12;
    bool m_fitTitleInControl = true;
    qreal m_corenrRadius = 7;
    qreal m_borderWidth = 1;
    int m_titleFont = 0;
    qreal m_bgOpacity = 0.3;
    qreal m_bgOpacityOnMouseDown = 0.7;
    qreal m_bgOpacityOnHover = 0.9;
    QFont m_mFont;

    QColor m_border;
    QColor m_fill;
    QColor m_titleColor;
    QFont m_layoutFont;
    QRectF m_titleRect;
    qreal m_alpha = 1.0;
    QColor m_focusGround;
};
