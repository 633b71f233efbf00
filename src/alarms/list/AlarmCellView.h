#pragma once

#include "alarms/AlarmCalendar.h"
#include "alarms/AlarmObject.h"

#include <QColor>
#include <QWidget>

#include <optional>
#include <utility>

class AlarmPictureView;
class QLabel;
class RoundCheckBoxAlarmButton;

// One row of an alarm list: picture, time, name, how it repeats and an on/off
// check box. The row holds a detached copy of its stored alarm; the check box
// edits and stores that copy. The alarm list page and the menu-bar list
// differ only in their colours (palette()).
//
// A store that fails puts the row back as it was (check box, colours,
// picture) and reports the reason through storeFailed; nothing in the
// program-wide list changes.
class AlarmCellView : public QWidget
{
    Q_OBJECT
public:
    // How far a switched-off row fades its picture.
    static constexpr qreal switchedOffPictureAlpha = 0.6;

    struct Palette
    {
        QColor clockBody;
        QColor clockHands;
        QColor pictureBorder;
        QColor activeText;
        QColor inactiveText;
        QColor selection;
        QColor separator;
    };

    static constexpr int rowHeight = 60;

    // Fills the row from a stored alarm. False when its repeat mode is none
    // of the known ones: the repeat text then stays as it was, the texts keep
    // their colour and the row holds no copy, so its check box stores nothing.
    bool setAlarm(const AlarmObject &stored, const AlarmCalendar &calendar = AlarmCalendar::current());

    // The repeat text of a row; none for an unknown repeat mode (compared
    // exactly, as the editor stores the titles).
    static std::optional<QString> repeatText(const AlarmObject &alarm,
                                             const AlarmCalendar &calendar = AlarmCalendar::current());
    // The path of an alarm's picture file; empty for the drawn clock.
    static QString picturePath(const QString &imageName);

    std::pair<int, int> time() const { return m_time; }
    void setTime(int hour, int minute);
    // "--:--", and the drawn clock at twelve.
    void setNoTime();
    const std::optional<AlarmObject> &alarmObject() const { return m_alarmObject; }
    QString uuid() const { return objectName(); }

    AlarmPictureView *alarmImageDescription() const { return m_picture; }
    QLabel *alarmTime() const { return m_alarmTime; }
    QLabel *alarmName() const { return m_alarmName; }
    QLabel *alarmRepeat() const { return m_alarmRepeat; }
    RoundCheckBoxAlarmButton *alarmStateButton() const { return m_stateButton; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    // The check box's action: recolours, dims the picture and stores the
    // copy with its new state.
    void onOffButtonAction();
    // Applies the palette again (a colour change); writes nothing.
    void updateLabelColors();

signals:
    void storeFailed(const QString &message);
    void clicked(AlarmCellView *cell);
    void doubleClicked(AlarmCellView *cell);

protected:
    // Takes ownership of the check box.
    AlarmCellView(RoundCheckBoxAlarmButton *stateButton, QWidget *parent);

    virtual Palette palette() const = 0;
    virtual void updateCheckBoxColors() {}

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showPicture();
    void applyTextColor(bool on);

    AlarmPictureView *m_picture;
    QLabel *m_alarmTime;
    QLabel *m_alarmName;
    QLabel *m_alarmRepeat;
    RoundCheckBoxAlarmButton *m_stateButton;
    std::pair<int, int> m_time{0, 0};
    QString m_imageName;
    std::optional<AlarmObject> m_alarmObject;
    bool m_selected = false;
};
