#include "preferences/analog/AnalogController.h"

#include "core/ClockIdentifiers.h"
#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogSketchKitController.h"
#include "preferences/analog/SaveAnalogThemeController.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/LightButton.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

LightButton *themeButton(const QString &title, QWidget *parent)
{
    auto *button = new LightButton(parent);
    button->setTitle(title);
    button->setFitTitleInControl(false);
    button->setFontSize(13);
    button->setFixedSize(120, 30);
    return button;
}

} // namespace

AnalogController::AnalogController(QWidget *parent)
    : QWidget(parent),
      m_sketch(new AnalogSketchKitController(this)),
      m_title(new UnifiedSketchTextFieldTitle(this)),
      m_sizeCaption(new UnifiedTextField(QStringLiteral("Clock size"), this)),
      m_clockSizeSlider(new Slider(this)),
      m_saveThemeButton(themeButton(QStringLiteral("Save theme"), this)),
      m_loadThemeButton(themeButton(QStringLiteral("Load themes"), this))
{
    setObjectName(QStringLiteral("analogSketch"));
    m_sketch->setFixedSize(260, 260);
    m_title->setText(QStringLiteral("Analog"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(34);
    titleFont.setWeight(QFont::Light);
    m_title->setFont(titleFont);
    m_sizeCaption->setAlignType(0);
    m_sizeCaption->setAlign(0);
    m_clockSizeSlider->setOrientation(Qt::Horizontal);
    m_clockSizeSlider->setRange(int(minimumClockSize), int(maximumClockSize));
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

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 15, 30, 15);
    layout->setSpacing(50);
    layout->addWidget(m_sketch, 0, Qt::AlignVCenter);
    layout->addLayout(column, 1);
}

void AnalogController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    endPinchObservation();
    m_observer = NotificationCenter::defaultCenter().addObserver(
        this, TheCurrentClockSizeHasBeenChangedByPinchGesture,
        [this](const Notification &) { updateClockSizeSliderValue(); });
    NotificationCenter::defaultCenter().post(notificationChangeCustomizePanelsSet, QStringLiteral("analogPanels"));
    m_sketch->setSketchEnabled(true);
    m_sketch->update();
    m_loadThemeButton->setEnabled(true);
    m_saveThemeButton->setEnabled(true);
    updateClockSizeSliderValue();
}

void AnalogController::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    endPinchObservation();
}

void AnalogController::endPinchObservation()
{
    if (m_observer != 0)
        NotificationCenter::defaultCenter().removeObservation(m_observer);
    m_observer = 0;
}

void AnalogController::changeClockSize()
{
    // The setting's change posts "notificationRedrawBackground03782", on
    // which the clock window resizes, and saves while loaded.
    AnalogClockPreferences::setClockSize(double(m_clockSizeSlider->value()));
}

void AnalogController::updateClockSizeSliderValue()
{
    const QSignalBlocker quiet(m_clockSizeSlider);
    m_clockSizeSlider->setValue(int(std::lround(AnalogClockPreferences::clockSize())));
}

void AnalogController::saveThemeAction()
{
    // A fresh sheet each time; it deletes itself when it closes.
    SaveAnalogThemeController::present();
}

void AnalogController::loadThemeAction()
{
    NotificationCenter::defaultCenter().post(notificationMenuItemsChangeSelection,
                                             rawNumber(PreferencesMenuItem::analogThemesSubmenuItem));
}
