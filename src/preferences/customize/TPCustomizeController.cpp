/*
 * Stacks two containers in one column: the sketch area at a fixed height and, below it, a rounded
 * panel that takes the remaining height. Each container has its own layout around one child
 * controller, so the margins differ: none round the sketches, 12 round the panels. The panel's
 * fill is set at construction and again when the right-panel colour notification arrives.
 */
#include "preferences/customize/TPCustomizeController.h"

#include "platform/NotificationCenter.h"
#include "preferences/customize/TPPanelsTabsController.h"
#include "preferences/customize/TPSketchesViewController.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

#include <QVBoxLayout>

TPCustomizeController::TPCustomizeController(QWidget *parent)
    : QWidget(parent), m_sketchContainer(new QWidget(this)), m_panelsContainer(new FilledView(this))
{
    setObjectName(QStringLiteral("TPCustomizeController"));
    m_sketchContainer->setObjectName(QStringLiteral("sketchContainer"));
    m_panelsContainer->setObjectName(QStringLiteral("panelsContainer"));
    // At the hinted height of 640, the margins of 10, the spacing of 10 and these 300 leave 310
    // for the panels.
    m_sketchContainer->setFixedHeight(sketchAreaHeight);

    m_sketches = new TPSketchesViewController(m_sketchContainer);
    auto *sketchLayout = new QVBoxLayout(m_sketchContainer);
    sketchLayout->setContentsMargins(0, 0, 0, 0);
    sketchLayout->addWidget(m_sketches);

    m_panels = new TPPanelsTabsController(m_panelsContainer);
    m_panelsContainer->setCornerRadius(6);
    auto *panelsLayout = new QVBoxLayout(m_panelsContainer);
    panelsLayout->setContentsMargins(12, 12, 12, 12);
    panelsLayout->addWidget(m_panels);
    applyPanelsColour();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::rightPanel),
                                                    [this](const Notification &) { applyPanelsColour(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_sketchContainer);
    layout->addWidget(m_panelsContainer, 1);
}

// Defined here because converting FilledView to QWidget needs the complete class, which the header
// only forward-declares.
QWidget *TPCustomizeController::panelsContainer() const
{
    return m_panelsContainer;
}

void TPCustomizeController::applyPanelsColour()
{
    m_panelsContainer->setBackgroundColor(InterfaceColors::preferencesRightPanelsBackground());
    m_panelsContainer->update();
}
