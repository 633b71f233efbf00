#pragma once

#include "alarms/ringing/RingingAlarm.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/CustomSound.h"
#include "platform/Speaker.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CustomAlarmTextField;
class QCheckBox;
class QLabel;
class QTimer;
class DoubleSlider;
class PlayButton;
class PopUpBorderedButton;
class Slider;
class UnifiedAlarmLabel;

// The alarm editor's sound page: the alert type (sound, spoken message or
// both), a shipped ringtone or a sound file of the user's own with the part
// of it to play, the volume, and the message; both the sound and the message
// can be tried here. The groups of controls move to the places each alert
// type and sound kind gives them. The page writes into intermediateAlarm
// when the editor saves.
//
// A custom sound's length arrives from the player after loading: the range
// slider keeps its range until then and never takes a zero length.
class SecondAlarmView : public QWidget, public SpeakerDelegate
{
    Q_OBJECT
public:
    static constexpr int pageHeight = 280;
    static constexpr int groupHeight = 60;

    explicit SecondAlarmView(QWidget *parent = nullptr);
    ~SecondAlarmView() override;

    static QStringList alertTypeTitles();
    // Names of the shipped ringtones, in menu order.
    static QStringList defaultRingtones();
    // "Custom" then the ringtone names, joined by "|".
    static QString defaultRingtonesTitles();

    PopUpBorderedButton *alarmTypeButton() const { return m_alarmType; }
    PopUpBorderedButton *soundNameButton() const { return m_soundName; }
    PlayButton *playSoundButton() const { return m_playSound; }
    UnifiedAlarmLabel *soundLabel() const { return m_soundLabel; }
    Slider *volumeSlider() const { return m_volume; }
    QLabel *volumeValueIndicatorLabel() const { return m_volumeValue; }
    DoubleSlider *customSoundInterval() const { return m_interval; }
    QCheckBox *progressiveVolumeButtonState() const { return m_progressive; }
    CustomAlarmTextField *voiceTextFiled() const { return m_voiceText; }
    PlayButton *playVoiceButton() const { return m_playVoice; }
    QWidget *soundIntervalView() const { return m_intervalView; }
    QWidget *volumeView() const { return m_volumeView; }
    QWidget *voiceView() const { return m_voiceView; }
    AlarmCustomSoundTable *soundTableController() const { return m_soundTable; }
    void setSoundTableController(AlarmCustomSoundTable *table);
    const CustomSound &currentCustomSound() const { return m_currentCustomSound; }
    RingingAlarm::Player *testSound() const { return m_testSound.get(); }
    bool isCheckingSound() const;

    // Where a group's top edge goes on the page for a y counted upwards from
    // the page's bottom, as the layout table gives them.
    static int topForY(int y) { return pageHeight - y - groupHeight; }

    void changeAlarmType();
    void changeSoundNameAction();
    void changeVolumeValueAction();
    void playADemoOfCurrentSong();
    void playADemoOfCurrentVoiceMessage();
    void checkSoundState();
    void stopTestSound();
    void updateControlsOnInterface();

    // The editor's custom-sound observer lands here.
    void customSoundSelected(const CustomSound &sound);

    void initValues();
    // Gives the page's own light texts a colour that reads on the editor's
    // background (light in the light style).
    void setTextBackground(const QColor &under);
    void loadAlarm(const class AlarmObject &alarm);
    void saveCurrentValuesToAuxAlarm();

    // SpeakerDelegate
    void speakerWithController(Speaker *speaker, bool finished) override;

private:
    // Whether the chooser shows a shipped ringtone (not "Custom", not a file
    // of the user's).
    bool ringtoneChosen() const;
    // The chooser's title for a user sound: its name, apart from "Custom"
    // and the ringtones.
    static QString customTitleFor(const QString &soundName);
    void soundDidFinishPlaying();
    // The preview could not play: the button says Play again, and why.
    void soundDidFail(const QString &path);
    // The custom-sound list went out with nothing chosen: "Custom" is a way
    // to the list, not a sound, so the sound chosen before shows again.
    void soundListClosedWithoutChoice();
    void setSoundTitles(const QString &customName);
    // Loads a custom sound file and sets the range from its length once known;
    // then runs `ready`. False when the file cannot be loaded.
    bool loadCustomSoundRange(const QString &path, std::function<void(double)> ready);

    UnifiedAlarmLabel *m_typeLabel;
    PopUpBorderedButton *m_alarmType;
    UnifiedAlarmLabel *m_soundLabel;
    PopUpBorderedButton *m_soundName;
    PlayButton *m_playSound;
    QWidget *m_volumeView;
    Slider *m_volume;
    QLabel *m_volumeValue;
    QCheckBox *m_progressive;
    QWidget *m_intervalView;
    DoubleSlider *m_interval;
    QWidget *m_voiceView;
    CustomAlarmTextField *m_voiceText;
    PlayButton *m_playVoice;
    QPointer<AlarmCustomSoundTable> m_soundTable;
    CustomSound m_currentCustomSound;
    // The chooser's title of the sound in use, never "Custom".
    QString m_chosenSoundTitle;
    std::unique_ptr<RingingAlarm::Player> m_testSound;
    // Reads a custom sound's length; kept apart from the preview.
    std::unique_ptr<RingingAlarm::Player> m_probe;
    QTimer *m_soundCheckTimer = nullptr;
};
