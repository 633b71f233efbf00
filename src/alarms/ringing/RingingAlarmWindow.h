#pragma once

#include "ui/buttons/LightButtonStandard.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

class AlarmObject;
class QLabel;
class RingBellAnimation;
class RingingAlarm;
class RingingPictureView;
class UnseenKeyGuard;

// The window of one ringing alarm: its picture, name, time and description
// (or the ringing bell when it has none), Snooze and Stop. It shows what the
// RingingAlarm holds and forwards the two buttons to it; it hides when the
// ringing asks (snooze, close) and shows again when a snooze ends. The window
// lives as long as its ringing. Several ringing windows stack from the lower
// right corner of the main screen (RunningAlarms places them). It takes the
// keyboard only from the program itself (UnaskedWindows): while the user
// types into another program it comes in front without it, asking for
// attention, and the keys stay there. It shows with no button focused; taken
// by itself, the keyboard brings a moment in which every key is ignored, so
// nothing typed for another window of ours snoozes or stops the alarm
// unseen; given by the user (a click, the window switcher), Tab at once
// reaches Snooze, then Stop, and Space or Return presses it. Put away by
// Snooze or Stop while it has the keyboard, it hands the keyboard back to
// the window of ours that had it before it showed, raised, so that what the
// keys act on is in sight (the window manager would give it back unraised,
// under whatever was used in between).
class RingingAlarmWindow : public QWidget
{
    Q_OBJECT
public:
    // Not shown yet: RunningAlarms shows it first and places it among the
    // other ringing windows. It deletes itself with the ringing.
    explicit RingingAlarmWindow(RingingAlarm *ringing, QWidget *parent = nullptr);

    RingingAlarm *ringing() const;
    QString nameText() const;
    QString timeText() const;
    QString descriptionText() const;
    // The description's label, which shows it whole or ends in "…".
    QLabel *description() const { return m_description; }
    LightButtonStandard *snoozeButton() const { return m_snooze; }
    LightButtonStandard *stopButton() const { return m_stop; }
    RingBellAnimation *bellAnimation() const { return m_bell; }
    RingingPictureView *pictureView() const { return m_picture; }
    // The line that says the alarm rings without sound.
    QLabel *outputNotice() const { return m_outputNotice; }
    // The lines that say which sound of the user's could not be played.
    QLabel *soundNotice() const { return m_soundNotice; }

    // False for a moment each time the window takes the keyboard by
    // itself, while the keys the user was typing elsewhere are ignored;
    // true at once when the user gave it the keyboard.
    bool takesKeys() const;
    UnseenKeyGuard *keyGuard() const { return m_keyGuard; }

    static constexpr QSize windowSize{420, 250};

    // The name the window and its title show for the alarm.
    static QString shownName(const AlarmObject &alarm);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Fills the views from the ringing's alarm, each time the window shows.
    void fill();
    // Hides the window as the ringing asks, the keyboard going back to
    // where it was before the window took it.
    void putAway();
    // Shows the ringing's sound notice, if any, below the picture and the
    // description, in the place of the bell.
    void showSoundNotice();

    QPointer<RingingAlarm> m_ringing;
    // The window of ours that had the keyboard as this one showed.
    QPointer<QWidget> m_keyboardBefore;
    RingingPictureView *m_picture;
    QLabel *m_name;
    QLabel *m_time;
    QLabel *m_description;
    QLabel *m_outputNotice;
    QLabel *m_soundNotice;
    RingBellAnimation *m_bell;
    LightButtonStandard *m_snooze;
    LightButtonStandard *m_stop;
    UnseenKeyGuard *m_keyGuard;
};
