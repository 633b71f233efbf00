#include "TestMain.h"

#include "clocks/analog/AnalogClockTicks.h"
#include "settings/AnalogClockPreferences.h"

#include <QPainter>

#include <cmath>

#include <vector>

namespace tst_AnalogClockTicks {

using P = AnalogClockPreferences;

namespace {

constexpr int kSide = 800;

QImage drawRing()
{
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    AnalogClockTicks ticks(nullptr, nullptr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ticks.draw(p, QSizeF(kSide, kSide));
    return image;
}

// Separate marks, as the centres of groups of touching, mostly covered pixels.
QList<QPointF> marksOf(const QImage &image)
{
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w * h), 0);
    auto inked = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 128; };
    QList<QPointF> marks;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[size_t(y * w + x)] || !inked(x, y))
                continue;
            QPointF sum;
            int pixels = 0;
            stack.push_back({x, y});
            seen[size_t(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint q = stack.back();
                stack.pop_back();
                sum += QPointF(q) + QPointF(0.5, 0.5);
                ++pixels;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = q.x() + dx, ny = q.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny * w + nx)] || !inked(nx, ny))
                            continue;
                        seen[size_t(ny * w + nx)] = 1;
                        stack.push_back({nx, ny});
                    }
            }
            marks << sum / pixels;
        }
    return marks;
}

// Degrees counter-clockwise on screen from twelve o'clock, round the face's centre.
double angleOf(QPointF p)
{
    const double a = std::atan2(kSide / 2.0 - p.y(), p.x() - kSide / 2.0) * 180 / M_PI - 90;
    return a < 0 ? a + 360 : a;
}

} // namespace

// The ring of marks counted on the drawn face: the mark period decides how
// many marks go round, so a changed dash or gap changes the count.
class TestAnalogClockTicks : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        P::live().resetToInitialState();
        P::setIsLoaded(false); // settings written here are never saved
    }

    void marksRoundTheRing_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("marks");
        QTest::newRow("twelve dots") << 1 << 0 << 12;
        QTest::newRow("sixty dots") << 1 << 1 << 60;
        QTest::newRow("the finest dots: 216, not 360") << 1 << 2 << 216;
        QTest::newRow("twelve lines") << 0 << 0 << 12;
        QTest::newRow("sixty lines") << 0 << 1 << 60;
        QTest::newRow("360 lines") << 0 << 2 << 360;
    }
    void marksRoundTheRing()
    {
        QFETCH(int, style);
        QFETCH(int, count);
        P::setTicksStyle(style);
        P::setTicksCount(count);
        P::setTicksColor(Qt::white);
        QFETCH(int, marks);
        const QImage image = drawRing();
        const QList<QPointF> found = marksOf(image);
        QCOMPARE(int(found.size()), marks);
        if (style != 1)
            return;
        // A dot has no length, so its centre is where its period puts it:
        // from twelve o'clock counter-clockwise, with no phase, evenly round.
        // (The pen measures the ring a hair longer than the path does, so
        // the last dots lag by up to a quarter of a degree.)
        const double step = 360.0 / marks;
        for (const QPointF &dot : found) {
            const double a = angleOf(dot);
            const double off = std::abs(a - step * std::round(a / step));
            QVERIFY2(off < 0.35, qPrintable(QStringLiteral("dot at %1 degrees").arg(a)));
        }
    }
};

TEMPELO_TEST_MAIN(TestAnalogClockTicks)

} // namespace tst_AnalogClockTicks

#include "tst_AnalogClockTicks.moc"
