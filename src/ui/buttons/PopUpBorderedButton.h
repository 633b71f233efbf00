#pragma once

#include "ui/buttons/CustomPopoverWithButtons.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QStringList>

#include <functional>

class AnimatedValue;

// The settings pages' choice control: a rounded, bordered button showing the
// current choice with up/down chevrons. A click opens the list of choices
// under it; a choice becomes the title and sends the action (clicked).
class PopUpBorderedButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PopUpBorderedButton(QWidget *parent = nullptr);
    ~PopUpBorderedButton() override;

    int numberOfVisibleItems() const { return m_numberOfVisibleItems; }
    void setNumberOfVisibleItems(int count);
    qreal popoverWidth() const { return m_popoverWidth; }
    void setPopoverWidth(qreal width) { m_popoverWidth = width; }
    int charactersBeforeShrink() const { return m_charactersBeforeShrink; }
    void setCharactersBeforeShrink(int count);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QString buttonTitles() const { return m_buttonTitles; }
    void setButtonTitles(const QString &titles);
    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);
    bool isOn() const { return isEnabled(); }
    bool isTransparent() const { return m_transparent; }
    void setTransparent(bool transparent);
    // The fill of the list's lit row: the style's hover colour over the
    // list, unless one was set.
    QColor menuItemsBackgroundHoverColor() const;
    void setMenuItemsBackgroundHoverColor(const QColor &color);

    // What the face and the list show for a title, when it is not the title
    // itself (fonts show their face's name); title() stays the stored title.
    void setDisplayNames(std::function<QString(const QString &)> name);

    QString title() const { return text(); }
    void setTitle(const QString &title);
    QString titleOfSelectedItem() const { return text(); }
    int indexOfSelectedItem() const;

    QColor borderColor() const;
    QColor mouseDownBorderColor() const;
    QColor hoverTextColor() const;
    QColor menuBackgroundColor() const;
    QColor menuItemsTextColor() const;
    QColor menuSelectedItemTextColor() const;

    // Shows the title, shortened when longer than the limit.
    void resetProperties();
    // Builds a new list and applies the rest look of the enabled state.
    void resetPopoverProperties();

    CustomPopoverWithButtons *popupViewWithButtons() const { return m_popup; }
    bool isListShown() const;
    QString faceText() const { return m_faceText; }

    // Target looks, for tests and renderings.
    QColor fillColor() const;
    QColor frameColor() const;
    QColor titleColor() const;
    QColor chevronColor() const;

    // Where a list of that size opens for a button (both global) so that it
    // lies wholly on the screen's available area: below the button, else
    // above it, else shifted onto the area.
    static QPoint placeList(const QSize &list, const QRect &button, const QRect &area);

    // The chevron outline fitted to the rectangle, y down.
    static QPainterPath arrowsPath(const QRectF &rect);

    QSize sizeHint() const override { return {160, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // Space and Return do what a click does: open or close the list. A
    // choice alone sends the click signal, never the key.
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void toggleList();
    QPoint listPlace(const QSize &list) const;
    void didChangeSelection(const QString &title);
    void popoverDidClose();
    void restLook(int msec);
    void exitLook(bool ignoreShownList);

    int m_numberOfVisibleItems = 11;
    qreal m_popoverWidth = 160;
    int m_charactersBeforeShrink = 26;
    QColor m_backgroundColor = Qt::transparent;
    QString m_buttonTitles = QStringLiteral("Test");
    QStringList m_items{QStringLiteral("Test"), QStringLiteral("Test 2"), QStringLiteral("Test 3"),
                        QStringLiteral("Test 4"), QStringLiteral("Tesgfdfd 2")};
    bool m_transparent = false;
    QColor m_menuItemsBackgroundHoverColor;
    QPointer<CustomPopoverWithButtons> m_popup;
    bool m_popoverHasBeenClosed = false;
    QString m_faceText;
    // The tool tip the title put in, while it shows short.
    QString m_titleTip;
    std::function<QString(const QString &)> m_displayName;
    qreal m_chevronOpacity = 1.0;

    AnimatedValue *m_fill;
    AnimatedValue *m_frame;
    AnimatedValue *m_titleColor;
    AnimatedValue *m_chevron;
};
