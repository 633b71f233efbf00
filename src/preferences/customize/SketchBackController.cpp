/*
 * Centres an arrow button in a widget of its own and turns a click into a notification.
 * SketchesTabsController observes it and steps to the previous landed type, so neither side needs
 * a pointer to the other.
 */
#include "preferences/customize/SketchBackController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/ArrowButton.h"

#include <QVBoxLayout>

SketchBackController::SketchBackController(QWidget *parent)
    : QWidget(parent), m_backArrowButton(new ArrowButton(this))
{
    setObjectName(QStringLiteral("TPSketchBackController"));
    m_backArrowButton->setObjectName(QStringLiteral("backArrowButton"));
    m_backArrowButton->setToolTip(QStringLiteral("Previous clock"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_backArrowButton, 0, Qt::AlignCenter);
    connect(m_backArrowButton, &ArrowButton::clicked, this, &SketchBackController::backArrowAction);
}

void SketchBackController::backArrowAction()
{
    // Calling this directly has the same effect as a click.
    NotificationCenter::defaultCenter().post(backArrowCustomizeAction);
}
