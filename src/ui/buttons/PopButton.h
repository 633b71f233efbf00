#pragma once

#include <QColor>
#include <QWidget>

// One row of the pop-up list: the (possibly shortened) title in the font it
// names, a check mark on the current choice, a hover fill. A press reports
// the row's full title, and so do Return and Space on the row the keyboard
// lit (the arrows move that light between rows).
class PopButton : public QWidget
{
    Q_OBJECT
public:
    explicit PopButton(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    QString fullTitle() const { return m_fullTitle; }
    void setFullTitle(const QString &title) { m_fullTitle = title; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c) { m_textColor = c; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c) { m_backgroundColor = c; }
    QColor backgroundHoverColor() const { return m_backgroundHoverColor; }
    void setBackgroundHoverColor(const QColor &c) { m_backgroundHoverColor = c; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor &c) { m_selectedTextColor = c; }
    qreal leftSpaceWidth() const { return 20; }
    bool isHovered() const { return m_hover; }
    // Under the pointer or holding the keyboard focus: filled in the hover colour.
    bool isHighlighted() const { return m_hover || hasFocus(); }

    // The colour the row draws its text and check mark in: its own where it
    // reads on the fill it shows, else the same hue, darker or lighter.
    QColor inkColor() const;
    // Whether the title fits the row's text area whole, in its own face.
    bool showsWholeTitle() const;

    // The font a row draws its text in: the face the text names, else the
    // system font, both at 12.
    static QFont rowFont(const QString &text);

signals:
    void chosen(const QString &fullTitle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_title = QStringLiteral("Title");
    QString m_fullTitle = QStringLiteral("Title");
    QColor m_textColor = Qt::black;
    QColor m_backgroundColor = Qt::lightGray;
    QColor m_backgroundHoverColor = Qt::white;
    bool m_isSelected = true;
    QColor m_selectedTextColor = Qt::darkGray;
    bool m_hover = false;
};
