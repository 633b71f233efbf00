#include "preferences/panels/RecentImagesHost.h"

#include "platform/NotificationCenter.h"
#include "preferences/panels/RecentImageGrid.h"
#include "preferences/panels/RecentImageList.h"

#include <QResizeEvent>
#include <QShowEvent>

RecentImagesHost::RecentImagesHost(const RecentImagesDescriptor &descriptor, QWidget *parent)
    : RecentImagesHost([&descriptor](QWidget *host) { return new RecentImageGrid(descriptor, QRect(), host); },
                       parent)
{
}

RecentImagesHost::RecentImagesHost(const std::function<RecentImageGrid *(QWidget *host)> &makeGrid, QWidget *parent)
    : QWidget(parent), m_grid(makeGrid(this))
{
    m_grid->installEventFilter(this);
    NotificationCenter::defaultCenter().addObserver(this, m_grid->descriptor().list->addedNotification(),
                                                    [this](const Notification &) { reloadItems(); });
}

// One grid for the host's life, refilled on every appearance, rather than a
// new grid stacked over the old one each time.
void RecentImagesHost::viewWillAppear()
{
    m_grid->setGeometry(QRect(0, 0, width(), m_grid->height()));
    reloadItems();
}

void RecentImagesHost::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        viewWillAppear();
}

void RecentImagesHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_grid->resize(width(), m_grid->height());
}

QSize RecentImagesHost::sizeHint() const
{
    return {width(), m_grid->height()};
}

QSize RecentImagesHost::minimumSizeHint() const
{
    return {0, m_grid->height()};
}

// The grid sets its own height from its rows; the host takes it on, so the
// panel's layout makes room for every row.
bool RecentImagesHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::Resize) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        if (resize->size().height() != resize->oldSize().height())
            updateGeometry();
    }
    return QWidget::eventFilter(watched, event);
}

void RecentImagesHost::reloadItems()
{
    m_grid->setItems(m_grid->descriptor().list->load());
    m_grid->setNeedsDisplay();
}
