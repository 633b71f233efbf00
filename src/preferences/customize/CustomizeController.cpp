/*
 * Lays out the page as a sketch area of fixed height above a panel area that takes the rest, and
 * keeps the panel area's fill and ink ground in step with the theme. The two halves hold no
 * pointer to each other: the panels follow the sketches through notifications.
 */
#include "preferences/customize/CustomizeController.h"

#include "platform/NotificationCenter.h"
#include "preferences/customize/PanelsTabsController.h"
#include "preferences/customize/SketchesViewController.h"
#include "core/ColorHelpers.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QVBoxLayout>

CustomizeController::CustomizeController(QWidget *parent)
    : QWidget(parent), m_sketchContainer(new QWidget(this)), m_panelsContainer(new FilledView(this))
{
    setObjectName(QStringLiteral("TPCustomizeController"));
    m_sketchContainer->setObjectName(QStringLiteral("sketchContainer"));
    m_panelsContainer->setObjectName(QStringLiteral("panelsContainer"));
    m_sketchContainer->setFixedHeight(sketchAreaHeight);

    m_sketches = new SketchesViewController(m_sketchContainer);
    auto *sketchLayout = new QVBoxLayout(m_sketchContainer);
    sketchLayout->setContentsMargins(0, 0, 0, 0);
    sketchLayout->addWidget(m_sketches);

    m_panels = new PanelsTabsController(m_panelsContainer);
    m_panelsContainer->setCornerRadius(6);
    auto *panelsLayout = new QVBoxLayout(m_panelsContainer);
    panelsLayout->setContentsMargins(12, 12, 12, 12);
    panelsLayout->addWidget(m_panels);
    Ink::follow(this, [this] { applyPanelsColour(); });
    // Both colours are watched because applyPanelsColour lays one over the other, so a change in
    // either alters the ground.
    for (const char *colour : {InterfaceColorNotification::rightPanel, InterfaceColorNotification::centerBackground})
        NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(colour),
                                                        [this](const Notification &) { applyPanelsColour(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_sketchContainer);
    // Only the panels stretch: at the hinted height of 640, margins and spacing take 30 and the
    // sketches 300, which leaves 310.
    layout->addWidget(m_panelsContainer, 1);
}

QWidget *CustomizeController::panelsContainer() const
{
    // Defined here because turning a FilledView pointer into a QWidget pointer needs the full
    // class, which the header only declares.
    return m_panelsContainer;
}

void CustomizeController::applyPanelsColour()
{
    const QColor fill = InterfaceColors::preferencesRightPanelsBackground();
    m_panelsContainer->setBackgroundColor(fill);
    // The see-through panel lies on the window's main area: what is inked on
    // a settings page reads on the two together, not on the main area alone.
    QColor under = InterfaceColors::preferencesCenterBackground();
    // The base is made opaque first, so the ground is worked out over a solid colour even when the
    // centre background has some transparency.
    under.setAlpha(255);
    Ink::setGround(m_panelsContainer, composedOver(fill, under));
}
