#pragma once

#include <QLineEdit>

// The text entry field of the alarm editor: its text cursor is white, to be
// seen on the editor's dark panels. The cursor is drawn in the palette's text
// colour, so the text is white as well, on a darkened field; the selection
// keeps the style's colours. With the keyboard, it shows the program's
// focus ring round it.
class CustomAlarmTextField : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomAlarmTextField(QWidget *parent = nullptr);

    static QColor cursorColor() { return Qt::white; }
    static QColor fieldColor() { return QColor(0, 0, 0, 70); }

    // Takes its inks again for the ground the editor names.
    void applyCursorColor();

protected:
    void changeEvent(QEvent *event) override;
    // The style's own focus frame reads weaker than its frame at rest on
    // the editor's panels: the program's focus ring is drawn within it.
    void paintEvent(QPaintEvent *event) override;
};
