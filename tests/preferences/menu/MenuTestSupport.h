#pragma once

// Helpers shared by the principal-menu tests.

#include "platform/NotificationCenter.h"

#include <QObject>
#include <QPointF>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace menu_test {

// Every notification posted on the default center while it lives, in order.
class PostRecorder : public QObject
{
public:
    struct Post
    {
        QString name;
        QVariant object;
    };

    PostRecorder()
    {
        NotificationCenter::defaultCenter().addObserver(this, QString(), [this](const Notification &n) {
            posts.push_back({n.name, n.object});
        });
    }

    QStringList names() const
    {
        QStringList all;
        for (const Post &p : posts)
            all << p.name;
        return all;
    }

    std::vector<Post> posts;
};

// A pointer move to a point of the widget, with no button held.
inline void moveTo(QWidget *w, QPointF at)
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void enterAt(QWidget *w, QPointF at)
{
    QEnterEvent e(at, w->mapToGlobal(at), w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

// Pixels of the image within `tolerance` of the colour on each channel.
inline int pixelsNear(const QImage &image, const QColor &color, int tolerance = 12)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - color.red()) <= tolerance
                && std::abs(c.green() - color.green()) <= tolerance && std::abs(c.blue() - color.blue()) <= tolerance)
                ++n;
        }
    }
    return n;
}

} // namespace menu_test
