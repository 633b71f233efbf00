/*
 * Keeps a single editor window and decides where it opens. present() makes the window from the
 * storyboard when none is open, places it once, then shows and raises it; current() only reads the
 * shared pointer. The window wraps the editor in a coloured panel and repaints that panel when the
 * left panel colour is announced. Closing a window made by present() deletes it, which empties the
 * pointer, so the next present() starts afresh.
 */
#include "preferences/interface/CustomInterfaceWindow.h"

#include "platform/NotificationCenter.h"
#include "preferences/interface/CustomInterfaceEditor.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/WindowHelpers.h"
#include "ui/theme/Ink.h"

#include <QCoreApplication>

#include <algorithm>

#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Shared by present() and current(). The QPointer turns null by itself when the window is deleted,
// so no closing code has to reset it.
QPointer<CustomInterfaceWindow> &openWindow()
{
    static QPointer<CustomInterfaceWindow> window;
    return window;
}

// Beside the preferences window where the screen leaves room, so the colours
// picked show on it; otherwise in the middle of the screen.
void placeBesidePreferences(QWidget *window)
{
    // Done first, so that each early return below leaves the window centred.
    centreOnScreen(window);
    QWidget *preferences = preferencesWindowController().data();
    QScreen *screen = window->screen();
    if (!preferences || !preferences->isVisible() || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect beside = preferences->frameGeometry();
    const int width = window->frameGeometry().width();
    // QRect::right() is the last pixel inside, hence the + 1. With preferences at x 100 and 900
    // wide, x becomes 1000. On a screen 1920 wide, 1000 + 820 fits; on one 1440 wide it does not,
    // and the left side gives 100 - 820 = -720, which is off the screen, so the window stays
    // centred.
    int x = beside.right() + 1;
    if (x + width > area.right() + 1)
        x = beside.left() - width;
    if (x < area.left())
        return;
    // Lines up with the top of the preferences window, but keeps the lower edge on the screen:
    // with an area 1080 high from 0 and a window 500 high, a top of 700 becomes 580. The max()
    // keeps the upper bound from falling below the lower one when the window is taller than the
    // area, as std::clamp requires.
    window->move(x, std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - window->height())));
}

} // namespace

CustomInterfaceWindow::CustomInterfaceWindow(QWidget *parent)
    : TransparentWindowMovableByBackgroundClosable(QRect(QPoint(0, 0), windowSize), WindowStyleMask::titled, parent),
      m_panel(new FilledView(this)),
      m_editor(new CustomInterfaceEditor(m_panel))
{
    setObjectName(QString::fromLatin1(sceneIdentifier));
    setWindowTitle(QStringLiteral("Customize interface"));
    setFixedSize(windowSize);
    m_panel->setCornerRadius(10);
    m_panel->setGeometry(rect());
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 14, 0, 0);
    layout->addWidget(m_editor);
    auto *close = new WindowCloseButton(m_panel);
    close->move(10, 10);
    // The button is placed by hand, outside the layout, and overlaps the editor's area, so it must
    // lie on top to be seen and clicked.
    close->raise();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Goes through QWidget::close, so the delete-on-close attribute set in present() takes effect
    // here too.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::leftPanel),
                                                    [this](const Notification &) { updateBackground(); });
    updateBackground();
}

void CustomInterfaceWindow::updateBackground()
{
    m_panel->setBackgroundColor(InterfaceColors::preferencesLeftBackground());
    // What the pages draw on: their buttons and fields take their inks from it.
    Ink::setGround(this, InterfaceColors::preferencesLeftBackground());
    m_panel->update();
    update();
}

CustomInterfaceWindow *CustomInterfaceWindow::current()
{
    return openWindow().data();
}

CustomInterfaceWindow *CustomInterfaceWindow::present()
{
    QPointer<CustomInterfaceWindow> &window = openWindow();
    if (!window) {
        QWidget *made = Storyboard::instantiate(QString::fromLatin1(sceneIdentifier));
        window = qobject_cast<CustomInterfaceWindow *>(made);
        if (!window) {
            // A scene of another type is of no use here and has no other owner; deleting null does
            // nothing.
            delete made;
            return nullptr;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Still open when the program ends: nothing else would delete it.
        connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
        // Only a new window is placed. One that is already open stays where the user has moved it.
        placeBesidePreferences(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
