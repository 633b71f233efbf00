#include "breaktime/BreakTimeWindow.h"

#include "breaktime/BreakTimeActiveWindowMainScreen.h"
#include "breaktime/BreakTimeOptions.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

BreakTimeWindow::BreakTimeWindow(BreakTimeActiveWindowMainScreen *content)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Break time"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

BreakTimeWindow *BreakTimeWindow::openBreak(Enforcement enforcement)
{
    const bool enforced = enforcement == Enforcement::asSet && BreakTimeOptions::enforceBreakTime;
    auto *window = new BreakTimeWindow(new BreakTimeActiveWindowMainScreen(enforced));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
    }
    window->m_content->viewWillAppear();
    window->showFullScreen();
    window->raise();
    window->activateWindow();
    if (enforced)
        window->grabKeyboard();
    return window;
}

void BreakTimeWindow::closeEvent(QCloseEvent *event)
{
    if (!m_content->isEnded() && !m_content->endFromOutside()) {
        event->ignore();
        return;
    }
    releaseKeyboard();
    NotificationCenter::defaultCenter().post(QString(breakTimeWindowWillCloseNotification));
    event->accept();
}
