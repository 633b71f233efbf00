#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPointer>

class QKeyEvent;

// The theme-name field: clear and borderless, its text and a quieter
// placeholder inked to read on the ground it lies on, the focus ring round
// it while it has the keyboard, and the
// edit shortcuts taken only with exactly Ctrl (Ctrl+Shift for redo), so any
// further modifier leaves the key to the field's own handling.
class TextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr Qt::KeyboardModifiers commandKey = Qt::ControlModifier;
    static constexpr Qt::KeyboardModifiers commandShiftKey = Qt::ControlModifier | Qt::ShiftModifier;

    explicit TextField(QWidget *parent = nullptr);

    QColor colorText() const { return m_colorText; }
    void setColorText(const QColor &c);
    void setUp();
    // The hairline under the field that shows where to type: the field
    // inks it with its text colour, faded, as far as it still stands out
    // at 3 : 1 from the ground.
    void attachUnderline(QWidget *line);

    // True when the key was one of the edit shortcuts and was carried out.
    bool performKeyEquivalent(QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyInks();

    QColor m_colorText = Qt::white;
    QPointer<QWidget> m_underline;
};
