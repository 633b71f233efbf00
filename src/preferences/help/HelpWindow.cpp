#include "preferences/help/HelpWindow.h"

#include "preferences/help/HelpViewController.h"
#include "ui/EscapeCloses.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/Storyboard.h"

#include <QCoreApplication>
#include <QPalette>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *content, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TPHelpWindow"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgbF(0, 0.451f, 0.753f));
    setPalette(palette);
    setAutoFillBackground(true);
    setMinimumSize(350, 420);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    EscapeCloses::install(this, [this] { close(); });
}

HelpWindow *HelpWindow::make()
{
    auto *window = new HelpWindow(new HelpViewController);
    window->setWindowTitle(QStringLiteral("Tempelo PRO - User guide"));
    window->setGeometry(50, 50, 1080, 800);
    return window;
}

HelpWindow *HelpWindow::showHelpWindow()
{
    QPointer<QWidget> &stored = helpWindowController();
    if (!stored) {
        // The storyboard's scene, so the window every scene's walk looks at
        // is the one the user gets; a program that put none in makes it here.
        const QString scene = QString::fromLatin1(sceneIdentifier);
        QWidget *window = Storyboard::hasScene(scene) ? Storyboard::instantiate(scene) : make();
        if (!qobject_cast<HelpWindow *>(window)) {
            delete window;
            return nullptr;
        }
        // Placed before it first shows: a window larger than the screen
        // would otherwise show at that size first.
        static_cast<HelpWindow *>(window)->placeOnScreen();
        window->show();
        stored = window;
        // Kept for the life of the program, reused by every later request.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    auto *window = qobject_cast<HelpWindow *>(stored.data());
    // Pages that could not be unpacked before may be now.
    if (auto *view = window->findChild<HelpViewController *>())
        view->showGuide();
    window->placeOnScreen();
    stored->show();
    stored->raise();
    stored->activateWindow();
    return window;
}

void HelpWindow::placeOnScreen()
{
    if (!m_wanted.isValid())
        m_wanted = size();
    m_placedFrame = ScreenFittingArea::frameAround(this);
    ScreenFittingArea::centreFitted(this, m_wanted);
    m_placedSize = size();
}

void HelpWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager says how much room its frame takes only once it
    // has framed the window: placed as it first showed, the window counted
    // none, and its title bar could lie above the screen. Placed again with
    // the frame it has.
    if (isVisible() && ScreenFittingArea::frameAround(this) != m_placedFrame)
        placeOnScreen();
}

void HelpWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A size the user gave the window is the one it opens at next time; a
    // size a small screen imposed is not.
    if (m_placedSize.isValid() && size() != m_placedSize)
        m_wanted = size();
}
