/*
 * Lays out the back arrow, the sketch stack and the next arrow in one row with a spinner centred
 * beneath, and keeps the spinner in the interface's arrow colour. The constructor builds and
 * colours everything once. After that a colour notification recolours the spinner, and a show
 * event runs viewWillAppear, which hides it and publishes it through CustomizeObjects.
 */
#include "preferences/customize/SketchesViewController.h"

#include "platform/NotificationCenter.h"
#include "preferences/customize/SketchBackController.h"
#include "preferences/customize/SketchNextController.h"
#include "preferences/customize/SketchesTabsController.h"
#include "ui/CustomizeObjects.h"
#include "ui/ProgressIndicator.h"
#include "ui/theme/InterfaceColors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

SketchesViewController::SketchesViewController(QWidget *parent)
    : QWidget(parent),
      m_back(new SketchBackController(this)),
      m_tabs(new SketchesTabsController(this)),
      m_next(new SketchNextController(this)),
      m_activityIndicator(new ProgressIndicator(this))
{
    setObjectName(QStringLiteral("TPSketchesViewController"));
    m_activityIndicator->setObjectName(QStringLiteral("activityIndicator"));
    m_activityIndicator->setFixedSize(16, 16);
    // The observer registered next runs only when a notification is posted, so the first colour
    // has to be set directly.
    applySpinnerColour();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::sketches),
                                                    [this](const Notification &) { applySpinnerColour(); });
    // The row keeps its height whether the spinner shows or not.
    QSizePolicy policy = m_activityIndicator->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_activityIndicator->setSizePolicy(policy);
    m_activityIndicator->hide();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_back);
    row->addWidget(m_tabs, 1);
    row->addWidget(m_next);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 4);
    column->setSpacing(4);
    column->addLayout(row, 1);
    column->addWidget(m_activityIndicator, 0, Qt::AlignHCenter);
}

void SketchesViewController::applySpinnerColour()
{
    // Starting from the spinner's current palette leaves its other colour roles as they are.
    QPalette palette = m_activityIndicator->palette();
    palette.setColor(QPalette::WindowText, InterfaceColors::sketchArrowsColor());
    m_activityIndicator->setPalette(palette);
}

void SketchesViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewWillAppear();
}

void SketchesViewController::viewWillAppear()
{
    m_activityIndicator->hide();
    // Assigned on each show rather than once in the constructor, so this area's spinner replaces
    // whatever was stored there before.
    CustomizeObjects::shared().backOrNextSketchLoader = m_activityIndicator;
}
