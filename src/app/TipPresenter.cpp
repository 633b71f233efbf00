#include "app/TipPresenter.h"

#include "app/NeighbourServices.h"
#include "platform/UserDefaults.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowHelpers.h"

#include <QPropertyAnimation>
#include <QWidget>
#include <QTimer>

#include <memory>

void TipPresenter::offerTip()
{
    if (UserDefaults::standard().boolForKey(QStringLiteral("DisplayInfoTipsInApplication")) && !infoTipShown)
        QTimer::singleShot(m_offerDelayMs, this, &TipPresenter::showTip);
}

void TipPresenter::showTip()
{
    std::unique_ptr<QWidget> tip(NeighbourServices::made(NeighbourServices::instance().makeInfoTipsViewController));
    QWidget *content = preferencesWindowController();
    if (!tip || !content)
        return;
    infoTipShown = true;
    const QSize tipSize = tip->size().isEmpty() ? tip->sizeHint() : tip->size();
    QWidget *view = tip.release();
    view->setParent(content);
    // Starts beyond the right edge and slides in to 10 px from the corner.
    const int y = content->height() - tipSize.height() - 10;
    view->setGeometry(content->width() + tipSize.width() - 10, y, tipSize.width(), tipSize.height());
    view->show();
    view->raise();
    auto *slide = new QPropertyAnimation(view, "pos", view);
    slide->setDuration(500);
    slide->setEndValue(QPoint(content->width() - tipSize.width() - 10, y));
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}
