#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// Keeps a settings page in step with a settings load while it is on screen:
// from each showing of the page to its hiding, the named notification runs
// the page's refresh. A hidden page catches up on its next showing, which
// refreshes it anyway. Lives as a child of the page.
class RefreshWhileShown : public QObject
{
    Q_OBJECT
public:
    RefreshWhileShown(QWidget *page, const QString &notification, std::function<void()> refresh);

    bool isObserving() const { return m_observation != 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stopObserving();

    QString m_notification;
    std::function<void()> m_refresh;
    quint64 m_observation = 0;
};
