#include "alarms/editor/AlarmWindowController.h"

#include "alarms/AlarmCalendar.h"
#include "alarms/pictures/AlarmIconKit.h"
#include "alarms/AlarmsController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/editor/ThirdAlarmView.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "alarms/pictures/AddImageRoundControl.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "alarms/sounds/CustomSound.h"
#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "core/ShakeView.h"
#include "core/TimeTexts.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "ui/EscapeCloses.h"
#include "ui/buttons/NavigationButton.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/sliders/TabbedSlider.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/Storyboard.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QTimeEdit>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace {

std::function<void(QWidget *, const QString &)> &commitErrorPresenter()
{
    static std::function<void(QWidget *, const QString &)> present;
    return present;
}

// A stored time out of the dials' range (a damaged or hand-edited record) is
// shown and saved as the nearest time the dials can hold.
int dialValue(std::int64_t stored, int values)
{
    return int(std::clamp<std::int64_t>(stored, 0, values - 1));
}

CircleStepper *makeDial(int values, const QRect &frame, QWidget *parent)
{
    auto *dial = new CircleStepper(parent);
    dial->setGeometry(frame);
    dial->setMaxValue(values);
    return dial;
}

} // namespace

void AlarmWindowController::setCommitErrorPresenter(std::function<void(QWidget *, const QString &)> present)
{
    commitErrorPresenter() = std::move(present);
}

AlarmWindowController *AlarmWindowController::open(QWidget *preferencesWindow)
{
    if (alarmEditorWindowController)
        return qobject_cast<AlarmWindowController *>(alarmEditorWindowController.data());
    // The storyboard's scene, so the editor every scene's walk looks at is
    // the one the user gets; a program that put none in makes it here.
    AlarmWindowController *editor = nullptr;
    if (Storyboard::hasScene(QString::fromLatin1(sceneIdentifier))) {
        QWidget *made = Storyboard::instantiate(QString::fromLatin1(sceneIdentifier), {preferencesWindow, nullptr});
        editor = qobject_cast<AlarmWindowController *>(made);
        if (!editor) {
            delete made;
            return nullptr;
        }
    } else {
        editor = new AlarmWindowController(preferencesWindow);
    }
    editor->show();
    // Over the middle of the preferences, content on content: the frames
    // the window manager adds are alike. Asked for once shown, as the window
    // manager places a new window by its own rule.
    if (preferencesWindow) {
        QRect place(QPoint(), editor->size());
        place.moveCenter(preferencesWindow->window()->geometry().center());
        // Wholly on the screen, its frame too, wherever the preferences stand.
        const QMargins frame = ScreenFittingArea::frameAround(editor);
        editor->setGeometry(ScreenFittingArea::placedWithin(place, ScreenFittingArea::availableAround(place) - frame));
    }
    return editor;
}

// A sheet of the preferences: it closes, but is neither minimised nor
// maximised on its own.
AlarmWindowController::AlarmWindowController(QWidget *preferencesWindow)
    : QWidget(preferencesWindow,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_preferences(preferencesWindow),
      m_background(new FilledView(this)),
      m_pages(new QWidget(this)),
      m_view1(new FirstAlarmView(m_pages)),
      m_view2(new SecondAlarmView(m_pages)),
      m_view3(new ThirdAlarmView(m_pages)),
      m_hour(makeDial(24, QRect(92, 12, 92, 92), this)),
      m_minute(makeDial(60, QRect(205, 12, 92, 92), this)),
      m_colon(new QLabel(QStringLiteral(":"), this)),
      m_error(new QLabel(this)),
      m_bottomTabs(new TabbedSlider(QRect(149, 418, 90, 20), this)),
      m_previous(new NavigationButton(this)),
      m_next(new NavigationButton(this)),
      m_soundTable(new AlarmCustomSoundTable(this))
{
    setObjectName(QStringLiteral("alarmEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    FreedMemory::giveBackWhenGone(this);
    // As every other way of closing but Set, Esc discards the edit.
    EscapeCloses::install(this, [this] { close(); });
    setWindowTitle(tr("Alarm"));
    setFixedSize(tabWidth, windowHeight);
    m_background->setObjectName(QStringLiteral("alarmWindowBackgroundFilledView"));
    m_background->setGeometry(rect());
    m_background->lower();

    m_colon->setGeometry(184, 40, 21, 36);
    m_colon->setAlignment(Qt::AlignCenter);
    m_hour->setObjectName(QStringLiteral("alarmTimeHourStepper"));
    m_minute->setObjectName(QStringLiteral("alarmTimeMinuteStepper"));
    m_error->setObjectName(QStringLiteral("timeErrorLabel"));
    m_error->setGeometry(0, 106, tabWidth, 20);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->hide();

    m_pages->setGeometry(0, pagesTop, tabWidth, SecondAlarmView::pageHeight);
    for (QWidget *page : {static_cast<QWidget *>(m_view1), static_cast<QWidget *>(m_view2),
                          static_cast<QWidget *>(m_view3)})
        page->resize(tabWidth, SecondAlarmView::pageHeight);

    m_bottomTabs->setObjectName(QStringLiteral("bottomTabs"));
    m_bottomTabs->setNumbersOfPoints(3);
    m_bottomTabs->resetProperties();
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_previous->setNavigationType(1);
    m_previous->setTitle(tr("Previous"));
    m_previous->setGeometry(10, 412, 100, 30);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_next->setTitle(tr("Next"));
    m_next->setGeometry(279, 412, 100, 30);

    // The custom-sound list slides over the whole editor; it takes clicks
    // only while its panel is in.
    m_soundTable->setGeometry(rect());
    m_soundTable->hide();
    m_view2->setSoundTableController(m_soundTable);

    // Tab reads the editor as it stands: the time, the page, then Previous
    // and Next beneath it (after the pages' last control that takes focus:
    // Qt orders none that takes none).
    QWidget *lastOfPages = nullptr;
    for (QWidget *w = m_pages->nextInFocusChain(); m_pages->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            lastOfPages = w;
    if (lastOfPages)
        setTabOrder(lastOfPages, m_previous);
    setTabOrder(m_previous, m_next);

    connect(m_hour, &CircleStepper::actionSent, this, &AlarmWindowController::updateHourAlarmTimeHourAction);
    connect(m_minute, &CircleStepper::actionSent, this, &AlarmWindowController::updateMinuteAlarmTimeMinuteAction);
    connect(m_next, &NavigationButton::actionSent, this, &AlarmWindowController::selectNextTab);
    connect(m_previous, &NavigationButton::actionSent, this, &AlarmWindowController::selectPreviousTab);
    // The picker reads its picture off the interface thread: the summary
    // shows an empty frame until it is there.
    connect(m_view1->alarmImage(), &AddImageRoundControl::pictureArrived, this, [this] {
        if (currentPage() == 2)
            updateOverviewPicture();
    });

    // viewDidLoad
    NotificationCenter::defaultCenter().addObserver(
        this, QString(TPalarmCustomSoundIsSelected), [this](const Notification &n) {
            if (n.object.canConvert<CustomSound>())
                m_view2->customSoundSelected(n.object.value<CustomSound>());
        });
    m_view1->move(0, 0);
    m_view2->move(tabWidth, 0);
    m_view3->move(tabWidth, 0);
    // A page out of sight is hidden too, so that none of its controls is a
    // Tab stop nobody sees.
    m_view2->hide();
    m_view3->hide();
    m_bottomTabs->selectItemAtIndex(0);
    m_previous->hide();
    // Before the dials get their values: a dial's colour setter shows its
    // value again unpadded. Again at every switch of the style while open.
    Ink::follow(this, [this] { applyStyle(); });
    initValues();
    m_view1->setMasterController(this);
}

AlarmWindowController::~AlarmWindowController()
{
    viewWillDisappear();
}

int AlarmWindowController::currentPage() const
{
    return m_bottomTabs->indexOfSelectedItem();
}

bool AlarmWindowController::isSliding() const
{
    return m_slide && m_slide->state() == QAbstractAnimation::Running;
}

int AlarmWindowController::alarmHour() const
{
    return dialValue(m_hour->integerValue(), m_hour->maxValue());
}

int AlarmWindowController::alarmMinute() const
{
    return dialValue(m_minute->integerValue(), m_minute->maxValue());
}

QString AlarmWindowController::errorText() const
{
    return m_error->isHidden() ? QString() : m_error->text();
}

void AlarmWindowController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        // The editor opens with the keyboard in the name, ready to type,
        // though Tab comes to the picture beside it first.
        if (!focusWidget())
            m_view1->alarmNameTextField()->setFocus(Qt::OtherFocusReason);
        viewDidAppear();
    }
}

void AlarmWindowController::closeEvent(QCloseEvent *event)
{
    viewWillDisappear();
    QWidget::closeEvent(event);
    // The window manager hands the keyboard back to the preferences where
    // they stand, maybe under a window used meanwhile (a desktop clock):
    // they come to the front with it, so that what the keys act on is in
    // sight. Once this window has gone, after the manager's own choice.
    if (!event->isAccepted() || !isActiveWindow() || !m_preferences)
        return;
    QPointer<QWidget> preferences = m_preferences->window();
    QTimer::singleShot(0, preferences, [preferences] {
        if (!preferences || !preferences->isVisible() || preferences->isMinimized())
            return;
        preferences->raise();
        preferences->activateWindow();
    });
}

void AlarmWindowController::viewDidAppear()
{
    shouldCommitEditedAlarm = false;
    alarmEditorWindowController = this;
    if (isEditingAlarm) {
        // An alarm no longer stored opens as a fresh record under its uuid.
        const std::optional<AlarmObject> stored = AlarmsController::storedAlarm(editingAlarmUuid);
        intermediateAlarm = stored.value_or(AlarmObject());
        initValuesFromAuxObject();
    }
    if (m_preferences) {
        const QRect frame = m_preferences->window()->frameGeometry();
        move(frame.x() + 180, frame.y());
    }
    applyStyle();
}

void AlarmWindowController::applyStyle()
{
    m_background->setBackgroundColor(InterfaceColors::preferencesLeftBackground());
    applyReadableTexts(InterfaceColors::preferencesLeftBackground());
}

void AlarmWindowController::applyReadableTexts(const QColor &under)
{
    // The time's thin digits never reach their full colour on screen (light
    // grey on the dark ground read 4.3 : 1 where it should have read 6.9):
    // they take the strongest colour the ground allows.
    const QColor digits = Ink::strongestOn(under);
    for (CircleStepper *dial : {m_hour, m_minute})
        if (dial->textColor() != digits)
            dial->setTextColor(digits);
    m_colon->setStyleSheet(
        QStringLiteral("color: %1; font-size: 22px;").arg(Ink::on(under, Qt::white).name()));
    // A refusal keeps its warning red, as far as it reads on the page.
    m_error->setStyleSheet(QStringLiteral("color: %1;").arg(Ink::on(under, QColor(0xff, 0x6b, 0x5a)).name()));
    // The buttons and lists read their ground here, as their focus rings do.
    Ink::setGround(this, under);
    for (CustomAlarmTextField *field : findChildren<CustomAlarmTextField *>())
        field->applyCursorColor();
    for (NavigationButton *button : {m_previous, m_next})
        button->setFocusGround(under);
    m_view2->setTextBackground(under);
    m_view3->closeWindowsAfterStopStateButton()->setStyleSheet(
        QStringLiteral("color: %1;").arg(Ink::on(under, Qt::white).name()));
    update();
}

void AlarmWindowController::viewWillDisappear()
{
    if (m_disappeared)
        return;
    m_disappeared = true;
    NotificationCenter::defaultCenter().removeObserver(this, QString(TPalarmCustomSoundIsSelected));
    // Set stores the alarm before the window goes; any other close discards the edit.
    shouldCommitEditedAlarm = false;
    m_view2->stopTestSound();
    if (alarmEditorWindowController == this || !alarmEditorWindowController)
        alarmEditorWindowController = nullptr;
    intermediateAlarm = AlarmObject();
}

void AlarmWindowController::initValues()
{
    if (!isEditingAlarm) {
        const AlarmCalendar cal = AlarmCalendar::current();
        const QDateTime soon = cal.now().addSecs(5 * 60);
        m_hour->setNewValue(cal.hour(soon));
        m_minute->setNewValue(cal.minute(soon));
    }
    m_view1->initValues();
    m_view2->initValues();
}

void AlarmWindowController::initValuesFromAuxObject()
{
    const AlarmObject stored = intermediateAlarm;
    m_view1->loadAlarm(stored);
    // The dials are set once the window is up; their actions then write the
    // time into the fresh record below.
    QTimer::singleShot(20, this, [this, stored] {
        m_minute->setNewValue(dialValue(stored.alarmTimeMinute, m_minute->maxValue()));
        m_hour->setNewValue(dialValue(stored.alarmTimeHour, m_hour->maxValue()));
    });
    m_view2->loadAlarm(stored);
    m_view3->loadStopSettings(stored.stopAfterSeconds, stored.closeWindowAfterStop);
    // Edits go into a fresh record; the stored one stays as it is until the
    // commit replaces it by uuid.
    AlarmObject fresh;
    fresh.uuid = editingAlarmUuid;
    intermediateAlarm = fresh;
}

void AlarmWindowController::seClockTime()
{
    m_minute->setNewValue(dialValue(intermediateAlarm.alarmTimeMinute, m_minute->maxValue()));
    m_hour->setNewValue(dialValue(intermediateAlarm.alarmTimeHour, m_hour->maxValue()));
}

void AlarmWindowController::updateHourAlarmTimeHourAction()
{
    intermediateAlarm.alarmTimeHour = alarmHour();
    checkForLogicalErrors();
}

void AlarmWindowController::updateMinuteAlarmTimeMinuteAction()
{
    intermediateAlarm.alarmTimeMinute = alarmMinute();
    checkForLogicalErrors();
}

void AlarmWindowController::showError(const QString &message)
{
    m_error->setText(message);
    if (m_error->isHidden()) {
        m_error->show();
        shakeView(m_error, 0.4);
    }
}

void AlarmWindowController::checkForLogicalErrors()
{
    const RepeatMode mode = m_view1->repeatMode();
    if (mode == RepeatMode::Weekly && m_view1->selectedWeekDays().isEmpty()) {
        showError(tr("Please select at least one day."));
        return;
    }
    if (mode == RepeatMode::SpecificDate
        && AlarmCalendar::current().isPast(m_view1->pickedMomentAt(alarmHour(), alarmMinute()))) {
        showError(tr("You cannot set an alarm in the past."));
        return;
    }
    // An interval of no length would never ring.
    if (mode == RepeatMode::SpecificInterval && m_view1->specificIntervalPicker()->time() == QTime(0, 0)) {
        showError(tr("Please choose an interval longer than zero."));
        return;
    }
    m_error->hide();
}

void AlarmWindowController::slide(QWidget *leaving, QWidget *arriving, bool forward)
{
    if (m_slide)
        m_slide->setCurrentTime(m_slide->totalDuration());
    delete m_slide;
    const int away = forward ? -tabWidth : tabWidth;
    arriving->move(-away, 0);
    arriving->show();
    m_slide = new QParallelAnimationGroup(this);
    const auto moveTo = [this](QWidget *page, int x) {
        auto *animation = new QPropertyAnimation(page, "pos", m_slide);
        animation->setDuration(slideMilliseconds);
        animation->setStartValue(page->pos());
        animation->setEndValue(QPoint(x, 0));
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        m_slide->addAnimation(animation);
    };
    moveTo(leaving, away);
    moveTo(arriving, 0);
    connect(m_slide, &QAbstractAnimation::finished, leaving, &QWidget::hide);
    m_slide->start();
}

void AlarmWindowController::selectNextTab()
{
    m_view2->stopTestSound();
    switch (currentPage()) {
    case 0:
        checkForLogicalErrors();
        if (!m_error->isHidden()) {
            shakeView(m_error, 0.4);
            return;
        }
        m_view1->saveCurrentValuesToAuxAlarm();
        intermediateAlarm.alarmTimeHour = alarmHour();
        intermediateAlarm.alarmTimeMinute = alarmMinute();
        m_previous->show();
        m_bottomTabs->selectItemAtIndex(1);
        slide(m_view1, m_view2, true);
        break;
    case 1:
        updateOverviewInformations();
        m_bottomTabs->selectItemAtIndex(2);
        slide(m_view2, m_view3, true);
        m_next->setTitle(tr("Set"));
        m_next->update();
        break;
    case 2:
        checkForLogicalErrors();
        if (!m_error->isHidden()) {
            shakeView(m_error, 0.4);
            return;
        }
        m_view3->saveCurrentSettings();
        setANewAlarmAction();
        break;
    default:
        break;
    }
}

void AlarmWindowController::selectPreviousTab()
{
    m_view2->stopTestSound();
    switch (currentPage()) {
    case 2:
        m_bottomTabs->selectItemAtIndex(1);
        slide(m_view3, m_view2, false);
        m_next->setTitle(tr("Next"));
        m_next->update();
        break;
    case 1:
        m_previous->hide();
        m_bottomTabs->selectItemAtIndex(0);
        slide(m_view2, m_view1, false);
        break;
    default:
        break;
    }
}

void AlarmWindowController::updateOverviewInformations()
{
    const QString name = m_view1->alarmNameTextField()->text();
    m_view3->overviewName()->setText(name.isEmpty() ? tr("My alarm") : name);
    m_view3->overviewAlertType()->setText(m_view2->alarmTypeButton()->title());
    updateOverviewPicture();

    const AlarmCalendar cal = AlarmCalendar::current();
    QString repeat;
    switch (m_view1->repeatMode()) {
    case RepeatMode::OneTime: {
        const QDateTime now = cal.now();
        const QDateTime today = cal.makeDate(cal.year(now), cal.month(now), cal.day(now), alarmHour(), alarmMinute(), 0);
        repeat = cal.isPast(today) ? tr("Tomorrow") : tr("Today");
        break;
    }
    case RepeatMode::Daily:
        repeat = tr("Daily");
        break;
    case RepeatMode::Weekly:
        repeat = m_view1->selectedWeekDays().join(QStringLiteral(", "));
        break;
    case RepeatMode::Monthly:
        repeat = tr("Monthly on") + QLatin1Char(' ') + m_view1->monthDayButton()->title();
        break;
    case RepeatMode::SpecificDate: {
        const QDateTime picked = cal.local(m_view1->specificDateValue());
        repeat = tr("Specific date") + QStringLiteral(" - ") + cal.locale().toString(picked, QLocale::ShortFormat);
        break;
    }
    case RepeatMode::SpecificInterval: {
        const QTime interval = m_view1->specificIntervalPicker()->time();
        repeat = repeatIntervalText(interval.hour(), interval.minute());
        break;
    }
    }
    m_view3->overviewRepeat()->setText(repeat);
}

void AlarmWindowController::updateOverviewPicture()
{
    AddImageRoundControl *picture = m_view1->alarmImage();
    if (picture->imageName().isEmpty()) {
        QImage icon(AlarmIconKit::canvasSide, AlarmIconKit::canvasSide, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        AlarmIconKit::drawAlarmIcon(p, InterfaceColors::alarmTableIconBorderColor(),
                                     InterfaceColors::alarmTableIconHandsColor(), alarmMinute(), alarmHour());
        p.end();
        m_view3->overViewImageDescription()->setPixmap(QPixmap::fromImage(icon));
    } else {
        m_view3->overViewImageDescription()->setPixmap(QPixmap::fromImage(picture->image()));
    }
}

void AlarmWindowController::setANewAlarmAction()
{
    m_view2->saveCurrentValuesToAuxAlarm();
    const AlarmCalendar cal = AlarmCalendar::current();
    const QDateTime now = cal.now();
    intermediateAlarm.settingDate = cal.makeDate(cal.year(now), cal.month(now), cal.day(now), cal.hour(now),
                                                 cal.minute(now), 0);
    intermediateAlarm.isEnabled = true;
    // Stored while the editor is still open: a refused save (the database
    // busy, the disk full) keeps every page as typed, so the user can press
    // Set again once the database takes it.
    shouldCommitEditedAlarm = true;
    QString error;
    const bool stored = AlarmsController::commitEditedAlarm(&error);
    shouldCommitEditedAlarm = false;
    if (!stored) {
        const QString message = tr("The alarm could not be saved: %1").arg(error);
        if (commitErrorPresenter())
            commitErrorPresenter()(this, message);
        else
            AlertWindow::present(this, message);
        return;
    }
    close();
}
