#include "ui/windows/ContentShape.h"

#include "platform/SelectionOwnerWatcher.h"
#include "storage/WindowSnapshot.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace {
// Edge pixels at least this opaque belong to the shape: the fringe of an
// antialiased outline is cut where it is mostly ground.
constexpr int contentShapeAlphaThreshold = 128;
} // namespace

ContentShape::ContentShape(QWidget *window)
    : QObject(window), m_window(window), m_compositor(new SelectionOwnerWatcher("_NET_WM_CM_S", this))
{
    connect(m_compositor, &SelectionOwnerWatcher::ownedChanged, this, &ContentShape::update);
    window->installEventFilter(this);
}

bool ContentShape::shapes() const
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !m_compositor->isOwned();
}

QBitmap ContentShape::contentMask(QWidget *window)
{
    const std::optional<QImage> drawn = windowImage(window);
    if (!drawn)
        return {};
    QImage image = *drawn;
    if (image.size() != window->size())
        image = image.scaled(window->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32);
    QImage mask(image.size(), QImage::Format_MonoLSB);
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    mask.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= contentShapeAlphaThreshold)
                mask.setPixel(x, y, 1);
        }
    }
    return QBitmap::fromImage(mask);
}

void ContentShape::update()
{
    m_pending = false;
    if (!m_window)
        return;
    if (!shapes()) {
        if (m_shaped)
            m_window->clearMask();
        m_shaped = false;
        return;
    }
    const QBitmap mask = contentMask(m_window);
    if (mask.isNull())
        return;
    m_window->setMask(mask);
    m_shaped = true;
}

void ContentShape::updateSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &ContentShape::update);
}

bool ContentShape::eventFilter(QObject *watched, QEvent *event)
{
    // After the window has laid out and drawn its new size, once for a burst.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateSoon();
    return QObject::eventFilter(watched, event);
}
