#pragma once

#include <QWidget>

class QLabel;

// One row's content in the custom-sound list: the row number counted from 1
// and the sound's name. It takes no clicks, so selecting and double-clicking
// stay the list's own.
class AlarmSoundsCell : public QWidget
{
    Q_OBJECT
public:
    // The interface identifier rows are made under.
    static constexpr const char *identifier = "sound";

    explicit AlarmSoundsCell(QWidget *parent = nullptr);

    QLabel *index() const { return m_index; }
    QLabel *soundName() const { return m_soundName; }

    // Fills both texts for the element shown in `row` (0-based).
    void setRow(int row, const QString &name);
    void setTextColor(const QColor &color);

private:
    QLabel *m_index;
    QLabel *m_soundName;
};
