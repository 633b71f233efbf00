#pragma once

#include "core/ClockTypes.h"

#include <QWidget>

class QLabel;

// The panel set of a clock type whose settings have not been built yet: a
// quiet panel with one line naming the type's panels.
class ClockPanelsPlaceholder : public QWidget
{
    Q_OBJECT
public:
    explicit ClockPanelsPlaceholder(ClockType type, QWidget *parent = nullptr);

    ClockType type() const { return m_type; }
    QString text() const;

private:
    void applyColour();

    ClockType m_type;
    QLabel *m_label;
};
