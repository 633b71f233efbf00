#include "preferences/help/HelpWindow.h"

#include "preferences/help/HelpViewController.h"
#include "ui/EscapeCloses.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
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
        window->show();
        stored = window;
        // Kept for the life of the program, reused by every later request.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    auto *window = qobject_cast<HelpWindow *>(stored.data());
    // Pages that could not be unpacked before may be now.
    if (auto *view = window->findChild<HelpViewController *>())
        view->showGuide();
    if (QScreen *screen = stored->screen() ? stored->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = stored->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        stored->move(frame.topLeft());
    }
    stored->show();
    stored->raise();
    stored->activateWindow();
    return window;
}
