/*
 * Keeps the background panel in the interface's centre colour. Showing the widget and the colour's
 * change notification both lead to applyBackgroundColor, which reads the colour afresh.
 */
#include "preferences/ViewController.h"

#include "platform/NotificationCenter.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"

ViewController::ViewController(QWidget *parent) : QWidget(parent)
{
    // Never removed by hand: the center forgets it with the controller.
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::centerBackground),
                                                    [this](const Notification &n) { updateBackgroundColor(n); });
}

void ViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    viewDidAppear();
}

void ViewController::viewDidAppear()
{
    applyBackgroundColor();
}

void ViewController::updateBackgroundColor(const Notification &)
{
    applyBackgroundColor();
}

void ViewController::applyBackgroundColor()
{
    // Null until setBackgroundView is called, and again, being a QPointer, once the panel is
    // destroyed.
    if (!m_backgroundView)
        return;
    m_backgroundView->setBackgroundColor(InterfaceColors::preferencesCenterBackground());
    m_backgroundView->update();
}
