#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class AnimatedValue;

// One segment of the segmented view: its title centred, its background
// changing (over 0.3 s) when it is selected. A chosen segment's fill stands
// out from one not chosen as a mark does, in every style. A click, or Space while it has
// the keyboard, toggles it and tells the view; a segment that is off
// ignores both. Each segment is a Tab stop, as a row of toggle buttons.
class SegmentedViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedViewCell(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &t);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    QColor backgroundSelectedColor() const { return m_backgroundSelectedColor; }
    void setBackgroundSelectedColor(const QColor &c);
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on)
    {
        m_isOn = on;
        update();
    }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected);

    // The background the selection look ends at.
    QColor shownBackground() const;
    // The ground the view stands on, for a focus mark that reads there.
    void setFocusGround(const QColor &ground) { m_focusGround = ground; }

signals:
    void didSelectItemWithTitle(const QString &title, bool isSelected);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void toggle();

    QString m_title = QStringLiteral("Title");
    QColor m_textColor = Qt::white;
    QColor m_labelColor;
    QColor m_backgroundColor{192, 192, 192, 128};
    QColor m_backgroundSelectedColor{0, 0, 255, 51};
    bool m_isOn = true;
    bool m_isSelected = false;
    // 0 not chosen, 1 chosen; the fill is mixed between the two by it.
    AnimatedValue *m_chosen;
    QColor m_focusGround;
};
