#include "preferences/analog/AnalogRecentImagesController.h"

#include "platform/NotificationCenter.h"
#include "preferences/analog/AnalogLastImagesCollection.h"
#include "preferences/panels/RecentImageHistoryAnalog.h"

#include <QResizeEvent>
#include <QShowEvent>

AnalogRecentImagesController::AnalogRecentImagesController(QWidget *parent)
    : QWidget(parent), m_recentsImageView(new AnalogLastImagesCollection(QRect(), this))
{
    setObjectName(QStringLiteral("AnalogRecentImagesController"));
    NotificationCenter::defaultCenter().addObserver(this, RecentImageHistoryAnalog::notificationRecentImgeWasAdded,
                                                    [this](const Notification &) { reloadItems(); });
}

// One grid for the page's life, refilled on every appearance, rather than a
// new grid stacked over the old one each time.
void AnalogRecentImagesController::viewWillAppear()
{
    m_recentsImageView->setGeometry(QRect(0, 0, width(), m_recentsImageView->height()));
    reloadItems();
}

void AnalogRecentImagesController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        viewWillAppear();
}

void AnalogRecentImagesController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_recentsImageView->resize(width(), m_recentsImageView->height());
}

void AnalogRecentImagesController::reloadItems()
{
    m_recentsImageView->setItems(RecentImageHistoryAnalog::loadRecentImages());
    m_recentsImageView->setNeedsDisplay();
}
