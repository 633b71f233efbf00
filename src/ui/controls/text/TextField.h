#pragma once

#include <QColor>
#include <QLineEdit>

class QKeyEvent;

// The theme-name field: clear and borderless, a quiet placeholder, and the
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

    // True when the key was one of the edit shortcuts and was carried out.
    bool performKeyEquivalent(QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_colorText = Qt::white;
};
