/*
 * Combines a type's sketch, size slider and theme buttons, and keeps them in step with the rest of
 * the program through notifications. The constructor builds and connects the widgets but observes
 * nothing; showEvent() starts the two observations and hideEvent() ends them. The slider writes to
 * ClockTypeSettings, and both observations read back from there with signals blocked, so an update
 * does not return as a new change. The info label is placed by hand, through an event filter on
 * the save button.
 */
#include "preferences/clocksettings/ClockSettingsPage.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "settings/ClockTypeSettings.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Room between the theme buttons and the info label below them.
constexpr int settingsPageInfoLabelGap = 12;
constexpr int settingsPageSideMargin = 30;

// Both theme buttons come from here, so they share one fixed size and look the same whatever the
// length of their titles.
LightButton *settingsPageThemeButton(const QString &title, QWidget *parent)
{
    auto *button = new LightButton(parent);
    button->setTitle(title);
    button->setFitTitleInControl(false);
    button->setFontSize(13);
    button->setFixedSize(120, 30);
    return button;
}

} // namespace

// The sketch is moved into the closure, which then passes it on as a constant, so the same maker
// can be called more than once.
ClockSettingsPage::SketchMaker ClockSettingsPage::plainSketch(SketchDescriptor sketch)
{
    return [sketch = std::move(sketch)](QWidget *parent) { return new SketchNavigator(sketch, parent); };
}

// The initialisers must read m_descriptor, not the parameter, which has been moved from by then.
// m_descriptor is declared first for the same reason. An empty makeSketch throws when it is called
// here.
ClockSettingsPage::ClockSettingsPage(Descriptor descriptor, QWidget *parent)
    : QWidget(parent),
      m_descriptor(std::move(descriptor)),
      m_sketch(m_descriptor.makeSketch(this)),
      m_infoLabel(new QLabel(this)),
      m_title(new UnifiedSketchTextFieldTitle(this)),
      m_sizeCaption(new UnifiedTextField(QStringLiteral("Clock size"), this)),
      m_clockSizeSlider(new Slider(this)),
      m_saveThemeButton(settingsPageThemeButton(QStringLiteral("Save theme"), this)),
      m_loadThemeButton(settingsPageThemeButton(QStringLiteral("Load themes"), this))
{
    setObjectName(QString(clockTypeRow(m_descriptor.type).sketchIdentifier));
    m_sketch->setFixedSize(m_descriptor.sketchSize);
    m_sketch->setLabelInfo(m_infoLabel);
    m_infoLabel->setObjectName(QStringLiteral("sketchInfoLabel"));
    QFont infoFont = m_infoLabel->font();
    infoFont.setPixelSize(14);
    m_infoLabel->setFont(infoFont);
    m_infoLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setText(m_descriptor.title);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(34);
    titleFont.setWeight(QFont::Light);
    m_title->setFont(titleFont);
    m_sizeCaption->setAlignType(0);
    m_sizeCaption->setAlign(0);
    m_clockSizeSlider->setOrientation(Qt::Horizontal);
    // The range is set before valueChanged is connected. Setting it can push the slider's initial
    // 0 up to the minimum, which would otherwise be written as the clock's size.
    m_clockSizeSlider->setRange(int(minimumClockSize), int(maximumClockSize));
    // With tracking on, valueChanged comes during a drag and not only on release, so the clock
    // resizes along with the handle.
    m_clockSizeSlider->setTracking(true);
    m_clockSizeSlider->setFixedWidth(260);

    connect(m_clockSizeSlider, &QSlider::valueChanged, this, [this] { changeClockSize(); });
    connect(m_saveThemeButton, &LightButton::actionSent, this, [this] { saveThemeAction(); });
    connect(m_loadThemeButton, &LightButton::actionSent, this, [this] { loadThemeAction(); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(14);
    buttons->addWidget(m_saveThemeButton);
    buttons->addWidget(m_loadThemeButton);
    buttons->addStretch(1);

    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(m_title);
    column->addSpacing(18);
    column->addWidget(m_sizeCaption);
    column->addWidget(m_clockSizeSlider);
    column->addSpacing(24);
    column->addLayout(buttons);
    column->addStretch(1);

    // No margin above or below: the sketch is centred in whatever height the
    // customise page has, and never runs past the page's lower edge, where
    // the outer ring of its border could not be clicked.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(settingsPageSideMargin, 0, settingsPageSideMargin, 0);
    layout->setSpacing(50);
    layout->addWidget(m_sketch, 0, Qt::AlignVCenter);
    layout->addLayout(column, 1);

    // The label stays out of the layout, under the buttons, so that naming
    // a part moves nothing else on the page.
    m_saveThemeButton->installEventFilter(this);
}

// The layout moves the save button whenever the column shifts, and the label has to follow. Qt has
// already updated the geometry when these events arrive. The base class's result is returned so
// that the button still gets its events.
bool ClockSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_saveThemeButton && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeInfoLabel();
    return QWidget::eventFilter(watched, event);
}

void ClockSettingsPage::placeInfoLabel()
{
    const QRect buttons = m_saveThemeButton->geometry();
    const int left = buttons.left();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A button at y = 200
    // with height 30 has its bottom at 229, which puts the label at 242. The width runs to the
    // right margin and is held at 0 on a page too narrow for it.
    m_infoLabel->setGeometry(left, buttons.bottom() + 1 + settingsPageInfoLabelGap,
                             std::max(0, width() - settingsPageSideMargin - left), m_infoLabel->fontMetrics().height());
}

// Old observations are dropped before new ones are made, so a repeated show event cannot leave two
// of a kind. The slider is read last, since the size may have changed while the page was hidden
// and unobserved.
void ClockSettingsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    endPinchObservation();
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_observer = center.addObserver(this, TheCurrentClockSizeHasBeenChangedByPinchGesture,
                                    [this](const Notification &) { updateClockSizeSliderValue(); });
    // A switch of clock type shows this page before it loads the type's
    // settings; the redraw that follows the load brings the stored size.
    m_loadObserver = center.addObserver(this, QString(clockTypeRow(m_descriptor.type).redrawBackground),
                                        [this](const Notification &) { updateClockSizeSliderValue(); });
    NotificationCenter::defaultCenter().post(notificationChangeCustomizePanelsSet,
                                             QString(clockTypeRow(m_descriptor.type).panelSetIdentifier));
    m_sketch->setSketchEnabled(true);
    m_sketch->update();
    m_loadThemeButton->setEnabled(true);
    m_saveThemeButton->setEnabled(true);
    updateClockSizeSliderValue();
}

void ClockSettingsPage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    endPinchObservation();
}

// Ends the load observation as well as the pinch one. An id of 0 means there is none; resetting it
// makes a second call harmless and lets isObservingPinch() report the state.
void ClockSettingsPage::endPinchObservation()
{
    for (quint64 *observer : {&m_observer, &m_loadObserver}) {
        if (*observer != 0)
            NotificationCenter::defaultCenter().removeObservation(*observer);
        *observer = 0;
    }
}

void ClockSettingsPage::changeClockSize()
{
    // The setting's change posts the type's background redraw, on which the
    // clock window resizes, and saves while loaded.
    ClockTypeSettings::setClockSize(m_descriptor.type, double(m_clockSizeSlider->value()));
}

void ClockSettingsPage::updateClockSizeSliderValue()
{
    const QSignalBlocker quiet(m_clockSizeSlider);
    m_clockSizeSlider->setValue(int(std::lround(ClockTypeSettings::clockSize(m_descriptor.type))));
}

void ClockSettingsPage::saveThemeAction()
{
    // A fresh sheet each time; it deletes itself when it closes.
    if (m_descriptor.saveTheme)
        m_descriptor.saveTheme();
    else
        SaveThemeSheet::present(m_descriptor.type);
}

// Only posts the menu item's number; changing the page is left to whoever observes that
// notification.
void ClockSettingsPage::loadThemeAction()
{
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection,
                                             rawNumber(clockTypeRow(m_descriptor.type).themesMenuItem));
}
