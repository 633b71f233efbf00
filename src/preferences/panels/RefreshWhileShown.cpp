/*
 * Holds a notification observation from the page's Show event to its Hide event. m_observation is
 * both the handle and the flag, with 0 for none.
 */
#include "preferences/panels/RefreshWhileShown.h"

#include "platform/NotificationCenter.h"

#include <QEvent>
#include <QWidget>

#include <utility>

RefreshWhileShown::RefreshWhileShown(QWidget *page, const QString &notification, std::function<void()> refresh)
    : QObject(page), m_notification(notification), m_refresh(std::move(refresh))
{
    page->installEventFilter(this);
}

bool RefreshWhileShown::eventFilter(QObject *watched, QEvent *event)
{
    // A second Show without a Hide between adds nothing: another observation would run the refresh
    // twice and overwrite the handle needed to remove the first.
    if (event->type() == QEvent::Show && !isObserving()) {
        m_observation = NotificationCenter::defaultCenter().addObserver(
            this, m_notification, [this](const Notification &) { m_refresh(); });
    } else if (event->type() == QEvent::Hide) {
        stopObserving();
    }
    return QObject::eventFilter(watched, event);
}

void RefreshWhileShown::stopObserving()
{
    if (m_observation != 0)
        NotificationCenter::defaultCenter().removeObservation(m_observation);
    m_observation = 0;
}
