#include "RendererRegistry.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>

// The pictures a picture background shows before the user picks one: an
// abstract, calm scene (a dusk gradient, soft light and two slow waves),
// drawn from fixed numbers so that running this again gives the same files.
// They are committed under resources/images; run this only to change them.
namespace {

struct Glow
{
    double x, y;   // centre, as fractions of the width and height
    double radius; // as a fraction of the shorter side
    QColor colour;
};

void drawWave(QPainter &p, double w, double h, double baseline, double swell, const QColor &top, const QColor &bottom)
{
    QPainterPath path;
    path.moveTo(0, h * baseline);
    path.cubicTo(w * 0.30, h * (baseline - swell), w * 0.55, h * (baseline + swell), w, h * (baseline - swell * 0.4));
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    QLinearGradient fill(0, h * (baseline - swell), 0, h);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillPath(path, fill);
}

QImage samplePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    const double w = width;
    const double h = height;
    const double shorter = std::min(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h * 0.78);
    sky.setColorAt(0.0, QColor(0x2c, 0x44, 0x5c));
    sky.setColorAt(0.5, QColor(0x6f, 0x8f, 0xa8));
    sky.setColorAt(1.0, QColor(0xe6, 0xc9, 0xae));
    p.fillRect(image.rect(), sky);

    const Glow glows[] = {
        {0.68, 0.58, 0.45, QColor(0xff, 0xe2, 0xc0, 120)},
        {0.24, 0.22, 0.28, QColor(0xc4, 0xda, 0xea, 50)},
    };
    for (const Glow &g : glows) {
        const QPointF centre(w * g.x, h * g.y);
        const double r = shorter * g.radius;
        QRadialGradient light(centre, r);
        QColor edge = g.colour;
        edge.setAlpha(0);
        light.setColorAt(0, g.colour);
        light.setColorAt(1, edge);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(centre, r, r);
    }

    drawWave(p, w, h, 0.70, 0.08, QColor(0x4a, 0x6a, 0x86, 130), QColor(0x24, 0x36, 0x48, 170));
    drawWave(p, w, h, 0.82, 0.06, QColor(0x2a, 0x40, 0x55, 150), QColor(0x1a, 0x28, 0x36, 210));
    p.end();
    return image;
}

int renderSamplePictures(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty() || o.size > 0 || !o.sets.isEmpty() || !o.at.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("only --out is taken") : o.error) << "\n"
            << "usage: tempelo-render sample-pictures --out <folder>\n";
        return 2;
    }
    if (!QDir().mkpath(o.out)) {
        err << "cannot make " << o.out << "\n";
        return 1;
    }
    // Square for the faces with a round or square dial, three to one for the digital clock.
    const struct
    {
        const char *name;
        int width, height;
    } pictures[] = {{"sample.png", 680, 680}, {"sample_digital.png", 1020, 340}};
    for (const auto &picture : pictures) {
        const QString path = QDir(o.out).filePath(QString::fromLatin1(picture.name));
        if (!samplePicture(picture.width, picture.height).save(path, "PNG", 0)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

const RendererRegistry::Registration registration("sample-pictures",
                                                  "the built-in sample background pictures, into a folder",
                                                  &renderSamplePictures);

} // namespace
