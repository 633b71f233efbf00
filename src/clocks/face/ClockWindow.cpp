#include "clocks/face/ClockWindow.h"

#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockViewController.h"
#include "clocks/face/FrameLog.h"
#include "core/ClockNotifications.h"
#include "core/Globals.h"
#include "platform/NotificationCenter.h"
#include "platform/SelectionOwnerWatcher.h"
#include "platform/SystemEvents.h"
#include "platform/WindowVisibilityWatcher.h"
#include "platform/X11WindowState.h"
#include "settings/ClockTypeSettings.h"
#include "settings/LiveSettings.h"
#include "ui/buttons/KeyboardRows.h"
#include "ui/controls/windows/ContentShape.h"
#include "ui/controls/windows/WallpaperBackdrop.h"
#include "ui/windows/WindowManagerMoves.h"
#include "ui/windows/WindowPlacement.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

ClockWindow::ClockWindow(ClockType type, ClockFace *face, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), m_type(type), m_face(face)
{
    setObjectName(QString(clockTypeRow(type).windowIdentifier));
    m_compositor = new SelectionOwnerWatcher("_NET_WM_CM_S", this);
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, &ClockWindow::followCompositor);
    setAttribute(Qt::WA_TranslucentBackground, wantsTranslucency());
    // However it shows (at a start, its native window made again as a
    // compositor comes or goes, a face switched), the keys stay where the
    // user types: only the user's click or switch gives it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without a compositor the opaque window is cut to the face.
    m_shape = new ContentShape(this);
    // Over a published wallpaper, or the root's own background, it is cut to
    // the face's outline instead and paints that beneath the face: the whole face shows, with its
    // faint parts, and takes the pointer wherever a compositor's would. Under
    // a compositor the same outline takes the pointer. The outline follows
    // the size and the settings (the background notification), never a frame.
    m_shape->useBackdrop(new WallpaperBackdrop(this), [type](const QSize &pixels) {
        return faceArea(type, pixels);
    });
    NotificationCenter::defaultCenter().addObserver(this, QString(clockTypeRow(type).redrawBackground),
                                                    [this](const Notification &) { m_shape->updateSoon(); });
    m_visibility = new WindowVisibilityWatcher(this);
    connect(m_visibility, &WindowVisibilityWatcher::fullyObscuredChanged, this, &ClockWindow::followExposure);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_face->setParent(this);
    m_face->followShape(m_shape);
    layout->addWidget(m_face, 0, 0);
    FrameLog::installIfAsked(m_face);
    m_face->installEventFilter(this);
    // A move made through the window manager is kept as a drag's end is; an
    // anchored clock goes back where it stood. One the screens turn out to
    // have caused puts back the place kept before it.
    auto *managerMoves = new WindowManagerMoves(this);
    connect(managerMoves, &WindowManagerMoves::moved, this, [this](const QPoint &origin, const QPoint &before) {
        if (m_shouldMove)
            return;
        if (clockIsAnchored) {
            move(before);
            return;
        }
        if (!m_placeBeforeManagerMoves)
            m_placeBeforeManagerMoves = storedClockWindowPlace();
        emit placeChanged();
        emit dragFinished(origin);
    });
    connect(managerMoves, &WindowManagerMoves::withdrawn, this, [this] {
        if (m_placeBeforeManagerMoves)
            putBackClockWindowPlace(*m_placeBeforeManagerMoves);
        m_placeBeforeManagerMoves.reset();
    });
    connect(managerMoves, &WindowManagerMoves::confirmed, this, [this] { m_placeBeforeManagerMoves.reset(); });
    // The user's own move since stands, whatever the screens do.
    connect(this, &ClockWindow::dragMoved, this, [this] { m_placeBeforeManagerMoves.reset(); });
    m_controller = new ClockViewController(this, type);
    m_resizeSettle = new QTimer(this);
    m_resizeSettle->setSingleShot(true);
    m_resizeSettle->setInterval(resizeSettleMs);
    connect(m_resizeSettle, &QTimer::timeout, this, &ClockWindow::resizeSettled);
    connect(&SystemEvents::instance(), &SystemEvents::clockWasSet, m_face, &ClockFace::clockWasSet);
    connect(&SystemEvents::instance(), &SystemEvents::didWake, m_face, &ClockFace::clockWasSet);
    connect(&SystemEvents::instance(), &SystemEvents::timeZoneChanged, m_face, &ClockFace::clockWasSet);
    const QSize size = ClockViewController::sizeOnScreens(m_type);
    resize(size.isEmpty() ? ClockViewController::faceSize(m_type, 410) : size);
    m_controller->viewWillAppear();
}

ClockWindow::~ClockWindow()
{
    m_controller->viewWillDisappear();
}

bool ClockWindow::hitsFace(const QPointF &c, const QSizeF &size)
{
    const double dx = c.x() - size.width() * 0.5, dy = c.y() - size.height() * 0.5, r = size.width() * 0.5;
    return r * r > dx * dx + dy * dy;
}

QPainterPath ClockWindow::faceOutline(ClockType type, const QSizeF &size, double borderRadius)
{
    const double w = std::max(size.width(), 0.0), h = std::max(size.height(), 0.0);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The platform's rounded rectangle never rounds past half the shorter side.
    if (type == ClockType::Digital) {
        const double r = std::clamp(h * 0.5 / 100 * borderRadius, 0.0, std::min(w, h) / 2);
        path.addRoundedRect(QRectF(0, 0, w, h), r, r);
        return path;
    }
    const double r = std::clamp(w * 0.5 / 100 * borderRadius, 0.0, w / 2);
    path.addRoundedRect(QRectF(0, (h - w) / 2, w, w), r, r);
    return path;
}

QPainterPath ClockWindow::faceOutline(ClockType type, const QSizeF &size)
{
    const LiveSettings &live = ClockTypeSettings::live(type);
    const int radius = live.indexOfKey(QStringLiteral("borderRadius"));
    return faceOutline(type, size, radius >= 0 ? live.number(radius) : 100.0);
}

QRegion ClockWindow::faceArea(ClockType type, const QSize &pixels)
{
    if (pixels.isEmpty())
        return {};
    // Drawn as the face's body is, so the edge pixels it half covers belong;
    // a band of rows at a time, through one small picture: a picture of the
    // whole of the largest faces costs more in new memory than the drawing.
    const QPainterPath outline = faceOutline(type, QSizeF(pixels));
    const int rows = std::clamp(faceAreaBandBytes / (pixels.width() * 4), 1, pixels.height());
    QImage band(pixels.width(), rows, QImage::Format_ARGB32_Premultiplied);
    QRegion area;
    for (int top = 0; top < pixels.height(); top += rows) {
        band.fill(Qt::transparent);
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(0, -top);
        p.fillPath(outline, Qt::black);
        p.end();
        const QRect within(0, 0, pixels.width(), std::min(rows, pixels.height() - top));
        area += ContentShape::contentRegion(band, within).translated(0, top);
    }
    return area;
}

double ClockWindow::pinchedSize(double size, double m, bool *changed)
{
    *changed = false;
    if (m > 0 && size <= maximumClockSize) {
        *changed = true;
        return std::min(size * (1 + m), maximumClockSize);
    }
    if (m < 0 && size >= minimumClockSize) {
        *changed = true;
        return std::max(size * (1 + m), minimumClockSize);
    }
    return size;
}

void ClockWindow::pinch(double m)
{
    bool changed = false;
    const double size = pinchedSize(m_waitingSize.value_or(ClockTypeSettings::clockSize(m_type)), m, &changed);
    if (changed) {
        // Steps come quickly (a wheel spun, a pinch): what costs a whole
        // face to make waits for the last.
        m_face->holdComposition(true);
        m_shape->hold(true);
        m_resizeSettle->start();
        // Each size the window takes costs a paint of all of it and its
        // whole picture sent to the display: at a large size more than the
        // steps' pace, and sizes asked for in the meantime are answered one
        // after the other long after the steps. The window takes a step at
        // once when it has shown the last one, and the steps come before
        // that together, at its next paint.
        if (m_stepShown || !m_face->isActive())
            takeClockSize(size);
        else
            m_waitingSize = size;
    }
    m_face->cancelHover();
    emit placeChanged();
}

void ClockWindow::takeClockSize(double size)
{
    m_waitingSize.reset();
    m_stepShown = false;
    // The setting posts the background redraw (which resizes the window)
    // and saves while the settings are loaded.
    ClockTypeSettings::setClockSize(m_type, size);
    NotificationCenter::defaultCenter().post(TheCurrentClockSizeHasBeenChangedByPinchGesture);
}

void ClockWindow::takeWaitingStep()
{
    if (!m_waitingSize)
        return;
    takeClockSize(*m_waitingSize);
    emit placeChanged();
}

void ClockWindow::stepShown()
{
    takeWaitingStep();
    m_resizeSettle->start();
}

void ClockWindow::resizeSettled()
{
    // A window that painted nothing since (hidden, covered) takes it now.
    takeWaitingStep();
    m_face->holdComposition(false);
    m_shape->hold(false);
}

void ClockWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit mainMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseLoc = event->globalPosition();
    m_windowLoc = pos();
    if (hitsFace(event->position(), size()) && !clockIsAnchored)
        m_shouldMove = true;
}

void ClockWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_shouldMove)
        return;
    const QPointF delta = event->globalPosition() - m_mouseLoc;
    const QPoint origin = m_windowLoc + delta.toPoint();
    if (origin == pos())
        return;
    move(origin);
    emit dragMoved();
}

void ClockWindow::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_shouldMove)
        return;
    m_shouldMove = false;
    emit placeChanged();
    emit dragFinished(pos());
}

void ClockWindow::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // One wheel notch acts like a small pinch.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        pinch(notches * 0.05);
    event->accept();
}

void ClockWindow::keyPressEvent(QKeyEvent *event)
{
    // The keys of a context menu on any desktop; without them a tray that
    // takes no keys would leave the menu, and the preferences, out of reach.
    if (KeyboardRows::opensMenu(event)) {
        event->accept();
        emit mainMenuRequested(mapToGlobal(rect().center()), true);
        return;
    }
    // The arrows move the clock as a drag does, and an anchored clock no more.
    if (const std::optional<QPoint> by = keyboardMove(event); by && !clockIsAnchored) {
        event->accept();
        const QPoint origin = movedOnScreens(QRect(pos(), size()), *by, screenFrames());
        if (origin != pos()) {
            move(origin);
            emit dragMoved();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClockWindow::keyReleaseEvent(QKeyEvent *event)
{
    // Letting go of the arrow is the end of the drag; a held key's repeats
    // are its steps.
    if (keyboardMove(event) && !clockIsAnchored) {
        event->accept();
        if (!event->isAutoRepeat()) {
            emit placeChanged();
            emit dragFinished(pos());
        }
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool ClockWindow::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *g = static_cast<QNativeGestureEvent *>(event);
        if (g->gestureType() == Qt::ZoomNativeGesture) {
            pinch(g->value());
            return true;
        }
    }
    return QWidget::event(event);
}

void ClockWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_followsExposure) {
        m_followsExposure = true;
        windowHandle()->installEventFilter(this);
    }
    m_visibility->watch(X11WindowState::currentNativeWindow(this), testAttribute(Qt::WA_TranslucentBackground));
}

bool ClockWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window's exposure is up to date when its event arrives.
    if (event->type() == QEvent::Expose && watched == windowHandle())
        followExposure();
    // The step waiting is taken once this paint, and its sending, are done.
    // The pause that settles the steps counts from then: a paint of a
    // large face outlasts it, and the steps that came meanwhile are not
    // taken yet; a face composed then, between two steps, is wasted.
    if (event->type() == QEvent::Paint && watched == m_face && !m_stepShown) {
        m_stepShown = true;
        if (m_waitingSize || m_resizeSettle->isActive()) {
            m_resizeSettle->stop();
            QMetaObject::invokeMethod(this, &ClockWindow::stepShown, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ClockWindow::followExposure()
{
    // A hidden face was stopped by its hide; only a shown one follows the screen.
    if (!m_face->isVisible())
        return;
    const QWindow *w = windowHandle();
    m_face->setActive(w && w->isExposed() && !m_visibility->isFullyObscured());
}

bool ClockWindow::wantsTranslucency() const
{
    // Elsewhere than on X11 the display server composites every window.
    return QGuiApplication::platformName() != QLatin1String("xcb") || m_compositor->isOwned();
}

void ClockWindow::followCompositor()
{
    const bool translucent = wantsTranslucency();
    if (translucent == testAttribute(Qt::WA_TranslucentBackground))
        return;
    const bool shown = isVisible();
    const QPoint origin = pos();
    if (shown)
        hide();
    if (testAttribute(Qt::WA_WState_Created)) {
        destroy();
        m_followsExposure = false;
        m_visibility->watch(0);
    }
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    move(origin);
    // The window's desktop state goes onto the new native window as it shows.
    if (shown)
        show();
}
