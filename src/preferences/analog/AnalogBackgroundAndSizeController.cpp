/*
 * Names the settings and notifications behind the analog clock's background in one descriptor and
 * builds the background page from it. The fill-type view and the colour, gradient and border pages
 * use the same descriptor, so a change here reaches them too.
 */
#include "preferences/analog/AnalogBackgroundAndSizeController.h"

#include "core/ClockNotifications.h"
#include "preferences/analog/AnalogBackgroundFillType.h"
#include "settings/AnalogClockPreferences.h"

BackgroundPanelDescriptor AnalogBackgroundAndSizeController::panelDescriptor()
{
    using A = AnalogClockPreferences;
    BackgroundPanelDescriptor d;
    // A function, so the live settings are fetched when a page asks for them.
    d.settings = [] () -> LiveSettings & { return A::live(); };
    d.enabled = A::BackgroundIsEnabled;
    d.opacity = A::BackgroundOpacity;
    d.type = A::BackgroundType;
    d.color = A::BackgroundColor;
    d.gradientStyle = A::GradientStyle;
    d.gradientColor1 = A::GradientColor1;
    d.gradientColor2 = A::GradientColor2;
    d.borderColor = A::BorderColor;
    d.borderRadius = A::BorderRadius;
    d.borderWidth = A::Border;
    d.fillTypeNotification = QString(notificationAnalogBackgroundPanelChangeFillType);
    d.fillTypeObjects = {QStringLiteral("color"), QStringLiteral("gradient"), QStringLiteral("image")};
    d.enabledNotification = QString(notificationAnalogBackgroundHasBeenEnabledOrDisabled222541);
    return d;
}

AnalogBackgroundAndSizeController::AnalogBackgroundAndSizeController(QWidget *parent)
    : BackgroundPanel(panelDescriptor(), parent), m_fillType(new AnalogBackgroundFillType(this))
{
    setObjectName(QStringLiteral("AnalogBackgroundAndSizeController"));
    // The view is handed over in the body because m_fillType is made only after the base
    // constructor has finished.
    setFillTypeView(m_fillType);
}
