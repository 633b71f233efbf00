#pragma once

// What a widget paints of its own, caught as it paints: each text it draws
// with its font, the box its ink takes and the clip it was drawn under, and
// the box of every other shape (a mark, an arrow, a frame), all in the
// widget's logical pixels. The screen says how a text reads; this says which
// string went to the screen, and where, so a cut can be told from an elision.

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace tempelo_test {

class PaintedTexts
{
public:
    struct Text
    {
        QString text;
        QFont font;
        QRectF ink;  // what its glyphs cover
        QRectF clip; // null: drawn unclipped (beyond the widget's own rect)
        qreal emPixels = 0; // its size as drawn, the painter's scale included
    };

    // Renders `w` alone (no children, no ground) and keeps what it drew.
    static PaintedTexts of(QWidget *w)
    {
        PaintedTexts painted;
        Device device(w, painted);
        w->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
        return painted;
    }

    QList<Text> texts;
    QList<QRectF> shapes;

    // The texts as one string, in the order drawn.
    QString joined() const
    {
        QString all;
        for (const Text &t : texts)
            all += t.text;
        return all;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PaintedTexts &into) : QPaintEngine(QPaintEngine::AllFeatures), m_into(into) {}

        bool begin(QPaintDevice *) override
        {
            m_transform = {};
            m_clipped = false;
            return true;
        }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }

        void updateState(const QPaintEngineState &state) override
        {
            const QPaintEngine::DirtyFlags dirty = state.state();
            if (dirty & DirtyTransform)
                m_transform = state.transform();
            if (dirty & DirtyClipRegion)
                clipTo(m_transform.mapRect(QRectF(state.clipRegion().boundingRect())), state.clipOperation());
            if (dirty & DirtyClipPath)
                clipTo(m_transform.map(state.clipPath()).boundingRect(), state.clipOperation());
            if ((dirty & DirtyClipEnabled) && !state.isClipEnabled())
                m_clipped = false;
        }

        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            const QString text = item.text();
            if (text.trimmed().isEmpty())
                return;
            const QFontMetricsF metrics(item.font());
            const QRectF ink = metrics.boundingRect(text).translated(at);
            Text t;
            t.text = text;
            t.font = item.font();
            t.ink = m_transform.mapRect(ink);
            t.clip = m_clipped ? m_clip : QRectF();
            const qreal scale = std::sqrt(std::abs(m_transform.determinant()));
            const qreal em = item.font().pixelSize() > 0 ? item.font().pixelSize() : metrics.height() / 1.2;
            t.emPixels = em * scale;
            m_into.texts << t;
        }
        void drawPath(const QPainterPath &path) override { shape(path.boundingRect()); }
        void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
        {
            shape(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                shape(rects[i]);
        }
        void drawEllipse(const QRectF &r) override { shape(r); }
        void drawLines(const QLineF *, int) override {}
        void drawPoints(const QPointF *, int) override {}
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { shape(r); }
        void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
        {
            shape(r);
        }
        void drawTiledPixmap(const QRectF &r, const QPixmap &, const QPointF &) override { shape(r); }

    private:
        void shape(const QRectF &r)
        {
            QRectF box = m_transform.mapRect(r);
            if (m_clipped)
                box &= m_clip;
            if (!box.isEmpty())
                m_into.shapes << box;
        }
        void clipTo(const QRectF &r, Qt::ClipOperation operation)
        {
            if (operation == Qt::NoClip) {
                m_clipped = false;
            } else if (operation == Qt::IntersectClip && m_clipped) {
                m_clip &= r;
            } else {
                m_clip = r;
                m_clipped = true;
            }
        }

        PaintedTexts &m_into;
        QTransform m_transform;
        QRectF m_clip;
        bool m_clipped = false;
    };

    class Device : public QPaintDevice
    {
    public:
        Device(const QWidget *w, PaintedTexts &into) : m_widget(w), m_engine(into) {}
        ~Device() override = default;
        QPaintEngine *paintEngine() const override { return &m_engine; }

    protected:
        int metric(PaintDeviceMetric m) const override
        {
            switch (m) {
            case PdmWidth:
                return m_widget->width();
            case PdmHeight:
                return m_widget->height();
            case PdmWidthMM:
                return m_widget->widthMM();
            case PdmHeightMM:
                return m_widget->heightMM();
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return m_widget->logicalDpiX();
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return m_widget->logicalDpiY();
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(QPaintDevice::devicePixelRatioFScale());
            default:
                return 0;
            }
        }

    private:
        const QWidget *m_widget;
        mutable Engine m_engine;
    };
};

} // namespace tempelo_test
