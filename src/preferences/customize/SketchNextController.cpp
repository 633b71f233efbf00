/*
 * Centres an arrow button, turned to point right, and posts a notification when it is clicked.
 * SketchesTabsController observes it and steps to the next landed type, going round to the first
 * page after the last.
 */
#include "preferences/customize/SketchNextController.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/ArrowButton.h"

#include <QVBoxLayout>

SketchNextController::SketchNextController(QWidget *parent)
    : QWidget(parent), m_nextArrowButton(new ArrowButton(this))
{
    setObjectName(QStringLiteral("TPSketchNextController"));
    m_nextArrowButton->setObjectName(QStringLiteral("nextArrowButton"));
    m_nextArrowButton->setToolTip(QStringLiteral("Next clock"));
    // The button's own arrow points left; the next one points the other way.
    m_nextArrowButton->setOppositeArrow(true);
    // The flag is set on the button and on its cell, so the two agree on the direction.
    m_nextArrowButton->cell().setOppositeArrow(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_nextArrowButton, 0, Qt::AlignCenter);
    connect(m_nextArrowButton, &ArrowButton::clicked, this, &SketchNextController::nextArrowAction);
}

void SketchNextController::nextArrowAction()
{
    NotificationCenter::defaultCenter().post(nextArrowCustomizeAction);
}
