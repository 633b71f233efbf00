/*
 * Lays out the inside of the preferences window and lets the user move that window. The
 * constructor builds both halves, then fills the tab controller with a page from PreferencesPages
 * for each menu item, so page makers must be registered before it runs. The halves stand in no
 * layout; resizeEvent places them. A press in the top band asks the window system for a move, and
 * where that fails the mouse handlers drag the window themselves through m_dragging and
 * m_pressOffset.
 */
#include "preferences/PreferencesWindowContent.h"

#include "preferences/PreferencesPages.h"
#include "preferences/ViewController.h"
#include "preferences/menu/LeftMenuBackgroundController.h"
#include "preferences/menu/MenuTabController.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuLogoController.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {
constexpr qreal cornerRadius = 10;
}

PreferencesWindowContent::PreferencesWindowContent(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PreferencesWindowContent"));

    m_leftPanel = new LeftMenuBackgroundController(this);
    FilledView *left = m_leftPanel->backgroundView();
    left->setCornerRadius(cornerRadius);
    // The right corners here and the left ones of the centre panel meet at the seam between the
    // halves, so they stay square.
    left->setRadiusTopRight(false);
    left->setRadiusBottomRight(false);
    left->setWindowBackdrop(true);
    auto *column = new QVBoxLayout(m_leftPanel);
    column->setContentsMargins(0, dragBandHeight, 0, 16);
    column->setSpacing(18);
    m_logo = new PrincipalMenuLogoController(m_leftPanel);
    column->addWidget(m_logo, 0, Qt::AlignHCenter);
    m_menu = new PrincipalMenuController(m_leftPanel);
    column->addWidget(m_menu, 0, Qt::AlignHCenter);
    column->addStretch(1);

    m_mainArea = new ViewController(this);
    auto *centre = new FilledView(m_mainArea);
    centre->setCornerRadius(cornerRadius);
    centre->setRadiusTopLeft(false);
    centre->setRadiusBottomLeft(false);
    centre->setWindowBackdrop(true);
    m_mainArea->setBackgroundView(centre);
    auto *mainLayout = new QVBoxLayout(centre);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new MenuTabController(centre);
    mainLayout->addWidget(m_tabs);
    // Counts from 0 to enumCount - 1, so the enum's values must be consecutive. Each page is filed
    // under identifier(item), the key selectTab needs below.
    for (int n = 0; n < enumCount<PreferencesMenuItem>; ++n) {
        const auto item = static_cast<PreferencesMenuItem>(n);
        m_tabs->addTab(identifier(item), PreferencesPages::makePage(item));
    }
    m_tabs->selectTab(identifier(PreferencesMenuItem::customizeMenuItem));

    auto *close = new WindowCloseButton(this);
    close->move(12, 12);
    close->raise();
    // It lies on the menu's column, not on the page the window names.
    Ink::follow(close, [close] { Ink::setGround(close, InterfaceColors::preferencesLeftBackground()); });
    resize(preferredSize);
}

void PreferencesWindowContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_leftPanel->setGeometry(0, 0, leftColumnWidth, height());
    // At the preferred width of 1040 the column takes 110 pixels and the main area the other 930.
    m_mainArea->setGeometry(leftColumnWidth, 0, width() - leftColumnWidth, height());
    if (FilledView *centre = m_mainArea->backgroundView())
        centre->setGeometry(m_mainArea->rect());
}

// The band along the top stands in for the title bar the window does not have.
void PreferencesWindowContent::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || event->position().y() >= dragBandHeight) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    if (QWindow *handle = window()->windowHandle(); handle && handle->startSystemMove())
        return;
    // Reached when there is no native window or the platform declines the move. Where the system
    // takes over, m_dragging stays false and mouseMoveEvent moves nothing.
    m_dragging = true;
    // With the window at (400, 100) and a press at (500, 120) the offset is (100, 20); a pointer
    // at (510, 125) then puts the window at (410, 105).
    m_pressOffset = event->globalPosition().toPoint() - window()->pos();
}

void PreferencesWindowContent::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    window()->move(event->globalPosition().toPoint() - m_pressOffset);
}

void PreferencesWindowContent::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
