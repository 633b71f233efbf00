/*
 * A widget that holds two colours and a filled flag, which its paint event reads.
 */
#pragma once

#include <QColor>
#include <QWidget>

// Decoration: the warning sign, outlined or filled, in two colours of its own.
class WarningIcon : public QWidget
{
    Q_OBJECT
public:
    explicit WarningIcon(QWidget *parent = nullptr);

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    QColor warningSignColor() const { return m_warningSignColor; }
    void setWarningSignColor(const QColor &color);
    bool filledState() const { return m_filledState; }
    void setFilledState(bool filled);

    // Static, so the member initialisers below can call it before the object is built.
    static QColor defaultColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_iconColor = defaultColor();
    // Starts equal to the icon colour; the two differ only once a setter changes one.
    QColor m_warningSignColor = defaultColor();
    bool m_filledState = false;
};
