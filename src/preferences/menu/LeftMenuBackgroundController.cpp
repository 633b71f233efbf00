/*
 * Fills the ground of the left column with a child view kept as large as this widget. Being shown
 * and the left-panel colour notification both lead to paintPanel(), which reads the colour afresh
 * and asks for a redraw.
 */
#include "preferences/menu/LeftMenuBackgroundController.h"

#include "platform/NotificationCenter.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

LeftMenuBackgroundController::LeftMenuBackgroundController(QWidget *parent)
    : QWidget(parent), m_backgroundView(new FilledView(this))
{
    // The column meets the main area on its right: only the outer corners
    // are round.
    m_backgroundView->setRadiusTopRight(false);
    m_backgroundView->setRadiusBottomRight(false);
    // Keeps the fill beneath the other children of this widget.
    m_backgroundView->lower();
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::leftPanel),
                                                    [this](const Notification &n) { updateBackgroundColor(n); });
}

void LeftMenuBackgroundController::viewDidAppear()
{
    paintPanel();
}

void LeftMenuBackgroundController::updateBackgroundColor(const Notification &)
{
    paintPanel();
}

void LeftMenuBackgroundController::paintPanel()
{
    m_backgroundView->setBackgroundColor(InterfaceColors::preferencesLeftBackground());
    m_backgroundView->update();
}

void LeftMenuBackgroundController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewDidAppear();
}

void LeftMenuBackgroundController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the fill, so it has to follow each resize here.
    m_backgroundView->setGeometry(rect());
}
