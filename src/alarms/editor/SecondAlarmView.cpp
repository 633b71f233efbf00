/*
 * Runs the page that sets how an alarm alerts: it lays out the volume, trim and message groups for
 * the alert type and sound, and plays trials of both sound and speech. The sound chooser's title
 * decides whether a ringtone or the user's file is meant, and m_currentCustomSound holds that
 * file's path. A file enters through customSoundSelected or loadAlarm, and a separate probe player
 * finds its length for the trim slider, sometimes only later. Starting one trial stops the other.
 * saveCurrentValuesToAuxAlarm moves the result to the shared intermediateAlarm.
 */
#include "alarms/editor/SecondAlarmView.h"

#include "alarms/AlarmsController.h"
#include "alarms/sound/Ringtones.h"
#include "alarms/sound/SoundFileProblem.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "core/ColorHelpers.h"
#include "ui/buttons/PlayButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/ToolTips.h"
#include "platform/UserFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The frame is in the parent's coordinates. The parent owns the label, so callers that never touch
// it again can drop the pointer.
UnifiedAlarmLabel *caption(const QString &text, const QRect &frame, QWidget *parent)
{
    auto *label = new UnifiedAlarmLabel(parent);
    label->setText(text);
    label->setGeometry(frame);
    return label;
}

// Gets a size but no position: updateControlsOnInterface moves the whole group, and the controls
// inside keep their places relative to it.
QWidget *group(const char *name, QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->resize(389, SecondAlarmView::groupHeight);
    return view;
}

// Changes the button's picture only. Whoever starts or stops playback has to call this too, or the
// button shows the wrong action.
void setGlyph(PlayButton *button, MediaButtonType type)
{
    button->setType(type);
    button->update();
}

// Tab goes through the groups as they lie, top to bottom, whatever place
// the alert type gives each: after `before`, each group's controls in turn.
void tabThroughGroupsInPlace(QWidget *before, QList<std::pair<QWidget *, QList<QWidget *>>> groups)
{
    // Reads the positions as they are now, so the groups must be placed first. The stable sort
    // keeps the given order for groups at the same height, and Qt passes over hidden controls when
    // tabbing.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto &a, const auto &b) { return a.first->y() < b.first->y(); });
    QWidget *last = before;
    // setTabOrder links one pair at a time, so the last stop is carried along to chain the next
    // one behind it.
    const auto follow = [&last](QWidget *stop) {
        QWidget::setTabOrder(last, stop);
        last = stop;
    };
    for (const auto &group : groups) {
        for (QWidget *control : group.second) {
            if (control->focusPolicy() != Qt::NoFocus) {
                follow(control);
                continue;
            }
            // A control made of parts (the trim slider's two knobs): its parts.
            for (QWidget *part : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (part->focusPolicy() != Qt::NoFocus)
                    follow(part);
        }
    }
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here. Each
// group has to be declared before the controls that take it as their parent, or they would be
// given an unset pointer.
SecondAlarmView::SecondAlarmView(QWidget *parent)
    : QWidget(parent),
      m_typeLabel(caption(tr("Alert"), QRect(10, 8, 105, 26), this)),
      m_alarmType(new PopUpBorderedButton(this)),
      m_soundLabel(caption(tr("Sound"), QRect(10, 42, 105, 26), this)),
      m_soundName(new PopUpBorderedButton(this)),
      m_playSound(new PlayButton(this)),
      m_volumeView(group("volumeView", this)),
      m_volume(new Slider(m_volumeView)),
      m_volumeValue(new QLabel(m_volumeView)),
      m_progressive(new RoundCheckBoxButton(tr("Progressive volume"), m_volumeView)),
      m_intervalView(group("soundIntervalView", this)),
      m_interval(new DoubleSlider(m_intervalView)),
      m_voiceView(group("voiceView", this)),
      m_voiceText(new CustomAlarmTextField(m_voiceView)),
      m_playVoice(new PlayButton(m_voiceView))
{
    setObjectName(QStringLiteral("view2"));
    m_alarmType->setObjectName(QStringLiteral("alarmTypeButton"));
    m_alarmType->setButtonTitles(alertTypeTitles().join(QLatin1Char('|')));
    m_alarmType->setGeometry(125, 8, 180, 26);
    m_alarmType->setPopoverWidth(180);
    m_soundName->setObjectName(QStringLiteral("soundNameButton"));
    m_soundName->setGeometry(125, 42, 180, 26);
    m_soundName->setPopoverWidth(180);
    m_playSound->setObjectName(QStringLiteral("playSoundButton"));
    m_playSound->setGeometry(312, 43, 64, 24);
    m_playSound->setTintColor(Qt::white);

    caption(tr("Volume"), QRect(10, 4, 105, 24), m_volumeView);
    m_volume->setObjectName(QStringLiteral("volumeSlider"));
    m_volume->setOrientation(Qt::Horizontal);
    // Held in percent; the players take a fraction, so 73 here is passed on as 0.73.
    m_volume->setRange(0, 100);
    m_volume->setGeometry(125, 4, 190, 24);
    m_volumeValue->setObjectName(QStringLiteral("volumeValueIndicatorLabel"));
    m_volumeValue->setGeometry(322, 4, 50, 24);
    // A starting colour only: setTextBackground replaces it with one that reads on the actual
    // ground.
    m_volumeValue->setStyleSheet(QStringLiteral("color: white;"));
    m_progressive->setObjectName(QStringLiteral("progressiveVolumeButtonState"));
    m_progressive->setGeometry(125, 32, 250, 22);

    m_interval->setObjectName(QStringLiteral("customSoundInterval"));
    m_interval->setGeometry(20, 0, 349, groupHeight);
    m_interval->setTextColor(Qt::white);

    caption(tr("Message"), QRect(10, 16, 105, 28), m_voiceView);
    m_voiceText->setObjectName(QStringLiteral("voiceTextFiled"));
    m_voiceText->setGeometry(125, 16, 180, 28);
    m_playVoice->setObjectName(QStringLiteral("playVoiceButton"));
    m_playVoice->setGeometry(312, 18, 64, 24);
    m_playVoice->setTintColor(Qt::white);

    connect(m_alarmType, &QAbstractButton::clicked, this, &SecondAlarmView::changeAlarmType);
    connect(m_soundName, &QAbstractButton::clicked, this, &SecondAlarmView::changeSoundNameAction);
    connect(m_volume, &QSlider::valueChanged, this, &SecondAlarmView::changeVolumeValueAction);
    connect(m_playSound, &QAbstractButton::clicked, this, &SecondAlarmView::playADemoOfCurrentSong);
    connect(m_playVoice, &QAbstractButton::clicked, this, &SecondAlarmView::playADemoOfCurrentVoiceMessage);
}

SecondAlarmView::~SecondAlarmView()
{
    // Speech is stopped only if this page is still its delegate, so speech someone else has taken
    // over goes on. Clearing the delegate keeps the speaker from calling a destroyed page.
    if (speaker().delegate() == this) {
        speaker().stop();
        speaker().setDelegate(nullptr);
    }
}

// The position in this list is what alarms store as soundType, and updateControlsOnInterface tests
// for 1 and 2. The texts may be translated, but their order must stay.
QStringList SecondAlarmView::alertTypeTitles()
{
    return {tr("Sound"), tr("Voice message"), tr("Sound & Voice")};
}

QStringList SecondAlarmView::defaultRingtones()
{
    return Ringtones::names();
}

// Entry 0 is the one that opens the list of the user's sounds, so a default sound is taken from
// entry 1.
QString SecondAlarmView::defaultRingtonesTitles()
{
    return Ringtones::chooserTitles().join(QLatin1Char('|'));
}

// Takes one ink that reads on the given ground and gives it to the texts, both play buttons and
// the trim slider, so they stay alike when the style changes.
void SecondAlarmView::setTextBackground(const QColor &under)
{
    const QColor ink = Ink::on(under, InterfaceColors::allLabelsColors());
    const QString colour = QStringLiteral("color: %1;").arg(ink.name());
    m_volumeValue->setStyleSheet(colour);
    m_progressive->setStyleSheet(colour);
    for (PlayButton *play : {m_playSound, m_playVoice})
        play->setTintColor(ink);
    m_interval->setTextColor(ink);
}

bool SecondAlarmView::ringtoneChosen() const
{
    // A user sound's title never reads like a ringtone (see customTitleFor).
    return defaultRingtones().contains(m_soundName->title());
}

QString SecondAlarmView::customTitleFor(const QString &soundName)
{
    // Compared with all the fixed entries, not just the ringtones, because sounds are told apart
    // by title alone.
    return CustomSound::distinctName(soundName, Ringtones::chooserTitles());
}

bool SecondAlarmView::isCheckingSound() const
{
    // The timer is made with the first trial of a user's file; before that there is none to ask.
    return m_soundCheckTimer && m_soundCheckTimer->isActive();
}

// Reads the type and the sound title afresh, so it must run after either changes. With sound and
// voice, a ringtone puts volume at 62 and message at 118 with no trim slider; a user's file moves
// them to 18 and 79 and shows the slider at 151. Any index other than 1 or 2 is laid out as sound
// alone.
void SecondAlarmView::updateControlsOnInterface()
{
    const int type = m_alarmType->indexOfSelectedItem();
    const bool ringtone = ringtoneChosen();
    const auto place = [](QWidget *view, int y, bool shown) {
        view->move(0, topForY(y));
        view->setVisible(shown);
    };
    const auto soundRow = [this](bool shown) {
        for (QWidget *w : {static_cast<QWidget *>(m_soundLabel), static_cast<QWidget *>(m_soundName),
                           static_cast<QWidget *>(m_playSound)})
            w->setVisible(shown);
    };
    if (type == 1) {
        soundRow(false);
        place(m_volumeView, 88, true);
        place(m_voiceView, 148, true);
        m_intervalView->hide();
    } else if (type == 2) {
        soundRow(true);
        place(m_volumeView, ringtone ? 62 : 18, true);
        place(m_voiceView, ringtone ? 118 : 79, true);
        place(m_intervalView, 151, !ringtone);
    } else {
        soundRow(true);
        place(m_volumeView, ringtone ? 126 : 79, true);
        m_voiceView->hide();
        place(m_intervalView, 146, !ringtone);
    }
    // Has to follow the placing, as the tab order is taken from where the groups now lie.
    tabThroughGroupsInPlace(m_playSound, {{m_volumeView, {m_volume, m_progressive}},
                                          {m_intervalView, {m_interval}},
                                          {m_voiceView, {m_voiceText, m_playVoice}}});
}

void SecondAlarmView::changeAlarmType()
{
    // The voice type hides the sound's play button, so a trial left running could not be stopped
    // from it.
    stopTestSound();
    updateControlsOnInterface();
}

void SecondAlarmView::setSoundTableController(AlarmCustomSoundTable *table)
{
    // A table given up must no longer reach this page when it closes. Null is accepted: choosing
    // the list entry then goes straight back to the former sound.
    if (m_soundTable)
        disconnect(m_soundTable, nullptr, this, nullptr);
    m_soundTable = table;
    if (table)
        connect(table, &AlarmCustomSoundTable::closedWithoutChoice, this,
                &SecondAlarmView::soundListClosedWithoutChoice);
}

void SecondAlarmView::changeSoundNameAction()
{
    stopTestSound();
    // A real sound is remembered as the title to return to. Entry 0 is a command, not a sound: it
    // opens the list, and closing that without a choice brings the remembered title back. Other
    // methods call this after setting a title, so they must not leave entry 0 selected unless the
    // list should open.
    if (m_soundName->indexOfSelectedItem() != 0)
        m_chosenSoundTitle = m_soundName->title();
    else if (m_soundTable)
        m_soundTable->showSoundsTable();
    else
        soundListClosedWithoutChoice();
    updateControlsOnInterface();
}

void SecondAlarmView::soundListClosedWithoutChoice()
{
    // If the title already names a sound there is nothing to undo. Otherwise the last chosen title
    // returns, or the fallback ringtone when none was chosen yet.
    if (m_soundName->indexOfSelectedItem() != 0)
        return;
    m_soundName->setTitle(m_chosenSoundTitle.isEmpty() ? Ringtones::fallbackName() : m_chosenSoundTitle);
    updateControlsOnInterface();
}

void SecondAlarmView::changeVolumeValueAction()
{
    m_volumeValue->setText(QString::number(m_volume->value()));
    // A running trial follows the slider at once; one started later takes its volume at the start.
    if (m_testSound && m_testSound->isPlaying())
        m_testSound->setVolume(m_volume->value() / 100.0);
}

// The player is stopped but kept: soundDidFail comes here from inside the player's own callback,
// and destroying it there would destroy the function still running.
void SecondAlarmView::stopTestSound()
{
    if (m_testSound && m_testSound->isPlaying())
        m_testSound->stop();
    if (m_soundCheckTimer)
        m_soundCheckTimer->stop();
    setGlyph(m_playSound, MediaButtonType::play);
}

void SecondAlarmView::playADemoOfCurrentSong()
{
    // The same button starts and stops, so a press during a trial ends here.
    if (m_testSound && m_testSound->isPlaying()) {
        stopTestSound();
        return;
    }
    if (speaker().isSpeaking()) {
        speaker().stop();
        setGlyph(m_playVoice, MediaButtonType::play);
    }
    const bool ringtone = ringtoneChosen();
    // Held locally until it has loaded, so a file that does not load leaves the page's former
    // player and the button's glyph as they were.
    std::unique_ptr<RingingAlarm::Player> sound = RingingAlarm::makePlayer();
    const QString path = ringtone ? Ringtones::fileFor(m_soundName->title()) : m_currentCustomSound.songPath;
    if (!sound->load(path))
        return;
    // Destroys the former player, which is no longer playing by this point. The callbacks are set
    // before play() so that an early end or failure is not missed.
    m_testSound = std::move(sound);
    m_testSound->didFinish = [this] { soundDidFinishPlaying(); };
    m_testSound->didFail = [this, path] { soundDidFail(path); };
    // Removes the reason left by an earlier failure.
    m_playSound->setToolTip(QString());
    if (!ringtone)
        m_testSound->setPosition(m_interval->firstValue());
    m_testSound->setVolume(m_volume->value() / 100.0);
    m_testSound->play();
    setGlyph(m_playSound, MediaButtonType::stop);
    // A ringtone runs to its own end. A user's file has to be stopped at the end of its trimmed
    // range, so its position is checked once a second.
    if (!ringtone) {
        if (!m_soundCheckTimer) {
            m_soundCheckTimer = new QTimer(this);
            m_soundCheckTimer->setInterval(1000);
            connect(m_soundCheckTimer, &QTimer::timeout, this, &SecondAlarmView::checkSoundState);
        }
        m_soundCheckTimer->start();
    }
}

// The end is met to within about a second: with a range of 10 to 12.5 the checks near 11 and 12
// let it play and the one near 13 stops it. A sound that ended by itself just stops the timer.
void SecondAlarmView::checkSoundState()
{
    if (m_testSound && m_testSound->isPlaying() && m_testSound->position() < m_interval->secondValue())
        return;
    if (m_testSound && m_testSound->isPlaying()) {
        m_testSound->stop();
        soundDidFinishPlaying();
    }
    if (m_soundCheckTimer)
        m_soundCheckTimer->stop();
}

void SecondAlarmView::soundDidFinishPlaying()
{
    // A check timer still running ends itself at its next tick, when it finds nothing playing.
    setGlyph(m_playSound, MediaButtonType::play);
}

void SecondAlarmView::soundDidFail(const QString &path)
{
    // The failure is asked for before stopTestSound, since stopping could change what the player
    // reports.
    const QString failure = m_testSound ? m_testSound->failure() : QString();
    const SoundFileProblem::Kind kind = SoundFileProblem::ofFailure(path, failure, UserFile::soundLimit);
    stopTestSound();
    const QString why = tr("The sound could not be played: %1.").arg(SoundFileProblem::reason(kind, UserFile::soundLimit));
    // The reason stays on the button for later hovering and is also shown at once, but only while
    // the button is visible: the failure may arrive after the user has left the page.
    m_playSound->setToolTip(why);
    if (m_playSound->isVisible())
        ToolTips::show(m_playSound->mapToGlobal(QPoint(0, m_playSound->height())), why);
}

void SecondAlarmView::speakerWithController(Speaker *, bool)
{
    // However the speech ended, the button offers play again, so both arguments go unused.
    setGlyph(m_playVoice, MediaButtonType::play);
}

void SecondAlarmView::playADemoOfCurrentVoiceMessage()
{
    if (m_testSound && m_testSound->isPlaying())
        stopTestSound();
    // Taken over before anything else, so the notice that speech has ended comes to this page. It
    // stays so with an empty message too, and the destructor gives it up.
    speaker().setDelegate(this);
    if (speaker().isSpeaking()) {
        speaker().stop();
        setGlyph(m_playVoice, MediaButtonType::play);
        return;
    }
    if (m_voiceText->text().isEmpty())
        return;
    speaker().setText(m_voiceText->text());
    speaker().playWithDefaultVoice();
    setGlyph(m_playVoice, MediaButtonType::stop);
}

void SecondAlarmView::setSoundTitles(const QString &customName)
{
    // Starts from the fixed titles every time, so the chooser holds one user sound at most. It
    // goes in behind the list entry, which must stay at 0, and moves the ringtones down by one.
    // Callers set the selected title afterwards.
    QStringList titles = defaultRingtonesTitles().split(QLatin1Char('|'));
    if (!customName.isEmpty())
        titles.insert(1, customName);
    m_soundName->setButtonTitles(titles.join(QLatin1Char('|')));
    m_soundName->resetPopoverProperties();
}

// True means only that the file loaded. ready may run before this returns, later, or not at all,
// so what it captures must still be valid after the caller has finished.
bool SecondAlarmView::loadCustomSoundRange(const QString &path, std::function<void(double)> ready)
{
    std::unique_ptr<RingingAlarm::Player> probe = RingingAlarm::makePlayer();
    if (!probe->load(path))
        return false;
    // Kept as a member because the length may arrive after this method has returned; a local
    // player would be gone by then.
    m_probe = std::move(probe);
    if (m_probe->duration() > 0) {
        ready(m_probe->duration());
        return true;
    }
    // The length comes later; one that never comes leaves the range as it was.
    m_probe->durationKnown = [this, ready](double seconds) {
        if (seconds > 0)
            ready(seconds);
        // This runs inside a callback the probe owns. Resetting the probe here would destroy the
        // player and this function while they run, so it waits for the event loop.
        QTimer::singleShot(0, this, [this] { m_probe.reset(); });
    };
    return true;
}

void SecondAlarmView::customSoundSelected(const CustomSound &sound)
{
    const QString title = customTitleFor(sound.songName);
    // Written to the record at once, while the page's other values wait for
    // saveCurrentValuesToAuxAlarm.
    intermediateAlarm.soundName = title;
    intermediateAlarm.soundPath = sound.songPath;
    m_currentCustomSound = {title, sound.songPath};
    setSoundTitles(title);
    m_soundName->setTitle(title);
    m_chosenSoundTitle = title;
    const bool loaded = loadCustomSoundRange(sound.songPath, [this](double seconds) {
        // A newly chosen file starts untrimmed: one of 95 seconds gets a range from 0 to 95.
        m_interval->setMaxValue(seconds);
        m_interval->setFirstValue(0);
        m_interval->setSecondValue(seconds);
        m_interval->update();
    });
    // Stops a running trial and lays the page out for a user's file. The range may still be
    // unknown here.
    if (loaded)
        changeSoundNameAction();
}

void SecondAlarmView::initValues()
{
    m_alarmType->setTitle(tr("Sound"));
    stopTestSound();
    updateControlsOnInterface();
    m_soundName->setButtonTitles(defaultRingtonesTitles());
    const QStringList titles = defaultRingtonesTitles().split(QLatin1Char('|'));
    // Entry 0 would make the call below open the sound list, so a new alarm takes the entry after
    // it.
    if (titles.size() > 1)
        m_soundName->setTitle(titles.at(1));
    changeSoundNameAction();
    m_volume->setValue(100);
    // The slider signals only a change of value, so if it already stood at 100 the label would not
    // be filled without this call.
    changeVolumeValueAction();
    m_progressive->setChecked(true);
    m_voiceText->setPlaceholderText(tr("Message..."));
}

void SecondAlarmView::loadAlarm(const AlarmObject &alarm)
{
    // A stored type outside 0 to 2 leaves the chooser's present title.
    if (alarm.soundType >= 0 && alarm.soundType < alertTypeTitles().size())
        m_alarmType->setTitle(alertTypeTitles().at(int(alarm.soundType)));
    for (int i = 0; i < 2; ++i) {
        stopTestSound();
        updateControlsOnInterface();
    }
    m_soundName->setButtonTitles(defaultRingtonesTitles());
    if (!Ringtones::namesUserFile(alarm.soundPath)) {
        // No file of the user's (a ringtone, or a row stored with a sound
        // never chosen): the ringtone that rings for it.
        m_soundName->setTitle(Ringtones::ringtoneFor(alarm.soundName));
    } else {
        // A row stored before user sounds were kept apart from the ringtones
        // may call its file like one; it shows (and is saved) apart.
        const QString title = customTitleFor(alarm.soundName);
        setSoundTitles(title);
        m_soundName->setTitle(title);
        m_currentCustomSound.songName = title;
        m_currentCustomSound.songPath = alarm.soundPath;
        // Copied out of the alarm because the length may come after the caller's record is gone.
        const double start = alarm.customSoundIntervalStart;
        const double end = alarm.customSoundIntervalEnd;
        const bool loaded = loadCustomSoundRange(alarm.soundPath, [this, start, end](double seconds) {
            m_interval->setMaxValue(seconds);
            m_interval->setSecondValue(end);
            m_interval->setFirstValue(start);
            m_interval->update();
        });
        if (loaded)
            changeSoundNameAction();
    }
    // Needed for a ringtone and for a file that did not load as well: it remembers the title and
    // places the groups for it.
    changeSoundNameAction();
    if (!alarm.voiceMessage.isEmpty())
        m_voiceText->setText(alarm.voiceMessage);
    // The stored volume loses any fraction, and the slider holds it within 0 to 100.
    m_volume->setValue(int(alarm.volume));
    changeVolumeValueAction();
    m_progressive->setChecked(alarm.progressiveVolumeState);
    m_voiceText->setPlaceholderText(tr("Message..."));
}

void SecondAlarmView::saveCurrentValuesToAuxAlarm()
{
    // Everything is written whatever the alert type, so the message and the range are kept even
    // when the type does not show them.
    intermediateAlarm.soundType = m_alarmType->indexOfSelectedItem();
    intermediateAlarm.soundName = m_soundName->title();
    // A shipped ringtone is found by its name; only a file of the user's
    // own needs its path, and a sound never chosen has none.
    const bool userFile = !ringtoneChosen() && Ringtones::namesUserFile(m_currentCustomSound.songPath);
    // The path of a file chosen earlier can still be held after switching to a ringtone, which is
    // why the title is tested as well. In that case "nil" is stored.
    intermediateAlarm.soundPath = userFile ? m_currentCustomSound.songPath : QStringLiteral("nil");
    intermediateAlarm.volume = float(m_volume->value());
    intermediateAlarm.customSoundIntervalStart = float(m_interval->firstValue());
    intermediateAlarm.customSoundIntervalEnd = float(m_interval->secondValue());
    intermediateAlarm.progressiveVolumeState = m_progressive->isChecked();
    intermediateAlarm.voiceMessage = m_voiceText->text();
    // The page has no control for snoozing, so each save turns it on.
    intermediateAlarm.allowSnooze = true;
}
