#include "alarms/ringing/RingingAlarmWindow.h"

#include "alarms/ringing/AlarmGradients.h"
#include "alarms/ringing/BottomAlarmGradientView.h"
#include "alarms/ringing/RingBellAnimation.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingPictureView.h"
#include "alarms/ringing/RunningAlarms.h"
#include "alarms/ringing/TopAlarmGradientView.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/text/ElidedLabel.h"
#include "ui/controls/text/WrappedElidedLabel.h"
#include "ui/UnseenKeyGuard.h"
#include "ui/theme/Ink.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>

namespace {

QLabel *makeLabel(QLabel *label, const QRect &at, int pixelSize, QFont::Weight weight, qreal opacity)
{
    label->setGeometry(at);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QColor text(Qt::white);
    text.setAlphaF(float(opacity));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

constexpr int bottomHeight = 50;
constexpr int margin = 24;
constexpr QSize buttonSize{110, 30};
constexpr int descriptionTop = 102;
// Three lines of the sound notice between the picture and the panel's
// lower edge.
constexpr int soundNoticeHeight = 44;

} // namespace

RingingAlarm *RingingAlarmWindow::ringing() const
{
    return m_ringing;
}

// Stopped or snoozed, never put away: no minimise or maximise.
RingingAlarmWindow::RingingAlarmWindow(RingingAlarm *ringing, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_ringing(ringing)
{
    setFixedSize(windowSize);
    setWindowTitle(ringing ? shownName(ringing->alarmObject()) : QString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AlarmGradients::panelEnd(1));
    setPalette(palette);
    // What stands on the window's blue reads on it.
    Ink::setGround(this, AlarmGradients::panelEnd(1));
    setAutoFillBackground(true);

    const int topHeight = windowSize.height() - bottomHeight;
    // The panel is the parent of what stands on it: a view repainting alone
    // (the bell's rings) then gets the panel beneath, not the window's fill.
    auto *top = new TopAlarmGradientView(this);
    top->setGeometry(0, 0, windowSize.width(), topHeight);
    auto *bottom = new BottomAlarmGradientView(this);
    bottom->setGeometry(0, topHeight, windowSize.width(), bottomHeight);

    m_picture = new RingingPictureView(top);
    m_picture->setGeometry(margin, (topHeight - 106) / 2, 106, 106);
    const int textLeft = margin + 106 + 22;
    const int textWidth = windowSize.width() - textLeft - margin;
    // A name longer than the panel ends in "…"; the title bar and the
    // label's tool tip hold it whole.
    m_name = makeLabel(new ElidedLabel(top), QRect(textLeft, 22, textWidth, 26), 20, QFont::DemiBold, 1.0);
    m_time = makeLabel(new QLabel(top), QRect(textLeft, 48, textWidth, 50), 42, QFont::Light, 1.0);
    // The window is the one place the description shows: a word longer
    // than the column breaks, and a text taller than the room ends in "…",
    // whole in the tool tip.
    m_description = makeLabel(new WrappedElidedLabel(top),
                              QRect(textLeft, descriptionTop, textWidth, topHeight - descriptionTop - 12), 13,
                              QFont::Normal, 0.85);
    // Above the name, where neither the bell nor a long description reaches.
    m_outputNotice = makeLabel(new QLabel(top), QRect(margin, 3, windowSize.width() - 2 * margin, 17), 12, QFont::DemiBold, 1.0);
    m_outputNotice->setText(QStringLiteral("No sound output was found: this alarm rings silently."));
    m_outputNotice->hide();
    m_soundNotice = makeLabel(new QLabel(top), QRect(margin, topHeight - soundNoticeHeight - 2, windowSize.width() - 2 * margin,
                                         soundNoticeHeight),
                              11, QFont::DemiBold, 1.0);
    m_soundNotice->setObjectName(QStringLiteral("soundNotice"));
    m_soundNotice->setWordWrap(true);
    m_soundNotice->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_soundNotice->hide();
    m_bell = new RingBellAnimation(top);
    m_bell->setGeometry(textLeft - 20, 96, 96, 96);
    m_bell->hide();

    const int buttonY = topHeight + (bottomHeight - buttonSize.height()) / 2;
    m_snooze = new LightButtonStandard(this);
    m_snooze->setTitle(QStringLiteral("Snooze"));
    m_snooze->setGeometry(windowSize.width() - margin - 2 * buttonSize.width() - 12, buttonY, buttonSize.width(),
                          buttonSize.height());
    m_stop = new LightButtonStandard(this);
    // "Close (10)" is longer than "Stop": one size for both titles.
    for (LightButtonStandard *button : {m_snooze, m_stop}) {
        button->setFitTitleInControl(false);
        button->setFontSize(14);
        // The panel is the same deep blue in every interface style, so the
        // buttons keep white titles over a faint white fill, readable on it.
        button->setColor(Qt::white);
        button->setColorText(Qt::white);
        button->setHoverTextColor(Qt::white);
        button->setBgOpacity(0.1);
        button->setBgOpacityOnHover(0.15);
        button->setBgOpacityOnMouseDown(0.2);
        button->resetLayersProperties();
    }
    m_stop->setGeometry(windowSize.width() - margin - buttonSize.width(), buttonY, buttonSize.width(),
                        buttonSize.height());
    // Each focus ring reads on the panel's gradient where its button
    // stands, over the window's own fill, not on the preferences window's
    // colour.
    for (LightButtonStandard *button : {m_snooze, m_stop}) {
        QImage under(button->size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(AlarmGradients::panelEnd(1));
        bottom->render(&under, QPoint(), QRegion(button->geometry().translated(0, -topHeight)),
                       QWidget::DrawChildren);
        button->setFocusGround(FocusMark::groundOf(under));
    }

    // Shown without the keyboard while the user works in another program,
    // it waits for the user to turn to it, whose keys then act at once.
    m_keyGuard = UnseenKeyGuard::install(this, UnseenKeyGuard::UserTurn::actsAtOnce);

    // A lone ringing window stands in the middle of the main screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), windowSize);
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    if (!ringing)
        return;
    m_stop->setTitle(ringing->stopButtonTitle());
    connect(m_snooze, &LightButtonBase::actionSent, ringing, &RingingAlarm::snoozeAlarmAction);
    connect(m_stop, &LightButtonBase::actionSent, ringing, &RingingAlarm::stopAlarmAction);
    connect(ringing, &RingingAlarm::stopButtonTitleChanged, m_stop, &LightButtonBase::setTitle);
    connect(ringing, &RingingAlarm::windowShouldClose, this, &RingingAlarmWindow::putAway);
    connect(ringing, &RingingAlarm::windowShouldShow, this, [this] { RunningAlarms::present(this); });
    connect(ringing, &RingingAlarm::soundOutputMissingChanged, m_outputNotice, &QWidget::setVisible);
    connect(ringing, &RingingAlarm::soundNoticeChanged, this, &RingingAlarmWindow::showSoundNotice);
    connect(ringing, &QObject::destroyed, this, &QObject::deleteLater);
}

QString RingingAlarmWindow::shownName(const AlarmObject &alarm)
{
    // A nameless alarm rings under the name the editor showed for it.
    return alarm.name.trimmed().isEmpty() ? tr("My alarm") : alarm.name;
}

bool RingingAlarmWindow::takesKeys() const
{
    return m_keyGuard->takesKeys();
}

QString RingingAlarmWindow::nameText() const
{
    return m_name->text();
}

QString RingingAlarmWindow::timeText() const
{
    return m_time->text();
}

QString RingingAlarmWindow::descriptionText() const
{
    return m_description->text();
}

void RingingAlarmWindow::fill()
{
    m_bell->hide();
    if (!m_ringing)
        return;
    const AlarmObject &alarm = m_ringing->alarmObject();
    m_picture->showAlarm(alarm.imageName, int(alarm.alarmTimeHour), int(alarm.alarmTimeMinute));
    m_name->setText(shownName(alarm));
    m_time->setText(m_ringing->timeText());
    m_description->setText(alarm.descriptionMessage);
    m_outputNotice->setVisible(m_ringing->soundOutputMissing());
    if (m_ringing->showsBell()) {
        m_bell->show();
        m_bell->addRingAnimation();
    }
    showSoundNotice();
}

void RingingAlarmWindow::showSoundNotice()
{
    const QString notice = m_ringing ? m_ringing->soundNotice() : QString();
    m_soundNotice->setText(notice);
    m_soundNotice->setVisible(!notice.isEmpty());
    // The description makes room for it; the bell, which stands for a
    // description, gives way to what the window has to say.
    const int topHeight = windowSize.height() - bottomHeight;
    const int bottom = notice.isEmpty() ? topHeight - 12 : m_soundNotice->y() - 4;
    m_description->resize(m_description->width(), bottom - descriptionTop);
    if (!notice.isEmpty()) {
        m_bell->hide();
    } else if (m_ringing && m_ringing->showsBell() && m_bell->isHidden() && isVisible()) {
        m_bell->show();
        m_bell->addRingAnimation();
    }
}

void RingingAlarmWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        fill();
        // Shown over another ringing window, it gives the keyboard back to
        // where that one would have.
        QWidget *active = QApplication::activeWindow();
        if (auto *ringingWindow = qobject_cast<RingingAlarmWindow *>(active))
            active = ringingWindow->m_keyboardBefore;
        m_keyboardBefore = active != this ? active : nullptr;
    }
    QWidget::showEvent(event);
}

void RingingAlarmWindow::putAway()
{
    const bool hadKeyboard = isActiveWindow();
    hide();
    if (!hadKeyboard)
        return;
    // Another alarm still ringing takes it first.
    QWidget *next = m_keyboardBefore;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<RingingAlarmWindow *>(window) && window->isVisible())
            next = window;
    if (!next || !next->isVisible() || next->isMinimized())
        return;
    next->raise();
    // The user stopping one alarm after another goes on with the keys.
    UnseenKeyGuard::handKeyboard(this, next);
}

void RingingAlarmWindow::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar is the Close button.
    if (m_ringing && !m_ringing->isClosed())
        m_ringing->closeRingingWindow();
    event->accept();
}
