#pragma once

#include "core/ClockIdentifiers.h"

#include <QColor>
#include <QWidget>

class PrincipalMenuIcon;
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

// One selectable entry of the preferences window's principal (left) menu: a
// glyph with a caption under it. The five entries keep one selection without
// knowing each other: a click selects the clicked entry, posts the deselect
// notification of each of the other four and then the page number of the
// entry, and each entry clears its own selection when its deselect
// notification arrives (it never posts that one itself). The pointer counts
// as hovering only inside the entry inset by
// PrincipalMenuController::insetTrackingAreaValue() on every side. The menu
// is one Tab stop, at the selected entry; the arrows move the selection and
// the focus along the entries.
class PrincipalMenuItem : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize preferredSize{90, 70};
    // The glyph's side at the preferred size; smaller items shrink it.
    static constexpr int glyphSide = 40;

    PrincipalMenuIcon *icon() const { return m_icon; }
    QLabel *label() const { return m_label; }
    // The page the entry opens, also its place in the menu.
    PreferencesMenuItem page() const { return m_page; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &color);
    QColor selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor &color);
    // Hiding and showing the caption fade.
    bool showLabel() const { return m_showLabel; }
    void setShowLabel(bool show);
    bool isHover() const { return m_isHover; }
    void setIsHover(bool hover);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

    // The rectangle inside which the pointer counts as hovering; empty when
    // the entry is no more than twice the inset wide or high.
    QRectF trackingRect() const;
    void deselectIcon();
    // What a click does: selects the entry and opens its page.
    void select();

    QSize sizeHint() const override { return preferredSize; }

protected:
    // Takes ownership of the icon.
    PrincipalMenuItem(PreferencesMenuItem page, PrincipalMenuIcon *icon, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Space and Return select; the arrow keys go to the entry before or
    // after and select it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stateChanged();
    void copyStateIntoIcon();
    void fadeLabel();
    void layoutParts();

    PreferencesMenuItem m_page;
    PrincipalMenuIcon *m_icon;
    QLabel *m_label;
    QGraphicsOpacityEffect *m_labelOpacity;
    QPropertyAnimation *m_labelFade;

    QColor m_color = Qt::white;
    QColor m_shadowColor = QColor::fromRgbF(0.937f, 0.451f, 0.0f, 1.0f);
    QColor m_selectedColor = QColor::fromRgbF(0.937f, 0.451f, 0.0f, 1.0f);
    bool m_showLabel = true;
    bool m_isHover = false;
    bool m_isSelected = false;
};
