#include "TestMain.h"

#include "alarms/ringing/BottomAlarmGradientView.h"
#include "alarms/ringing/TopAlarmGradientView.h"
#include "alarms/ringing/TransparentCircleGradient.h"
#include "alarms/ringing/WarningIcon.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tst_AlarmDecorationViews {

namespace {

QImage paintInto(QSize size, const std::function<void(QPainter &)> &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p);
    return image;
}

} // namespace

class TestAlarmDecorationViews : public QObject
{
    Q_OBJECT

private slots:
    // The top panel's gradient scales by the smaller of W / 202 and H / 92.
    void topPanelGradientScales()
    {
        const auto c = TopAlarmGradientView::gradientCircles(QSizeF(404, 184));
        const QPointF mid(202, 92);
        QVERIFY((c.startCentre - (mid + QPointF(-8.8, -9.16))).manhattanLength() < 1e-9);
        QVERIFY((c.endCentre - (mid + QPointF(-8.78, -9.2))).manhattanLength() < 1e-9);
        QCOMPARE(c.startRadius, 1.6);
        QCOMPARE(c.endRadius, 243.48);
    }

    // Top panel: top corners curved, bottom ones square. Bottom panel: the
    // other way round, with radius 5.
    void panelCorners_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<bool>("inside");
        QTest::newRow("top panel, top left curved") << true << QPointF(0.3, 0.3) << false;
        QTest::newRow("top panel, bottom left square") << true << QPointF(0.3, 31.7) << true;
        QTest::newRow("bottom panel, top left square") << false << QPointF(0.3, 0.3) << true;
        QTest::newRow("bottom panel, bottom right curved") << false << QPointF(201.7, 31.7) << false;
        QTest::newRow("bottom panel, inside the curve") << false << QPointF(198, 28) << true;
    }
    void panelCorners()
    {
        QFETCH(bool, top);
        QFETCH(QPointF, corner);
        QFETCH(bool, inside);
        const QRectF r(0, 0, 202, 32);
        const QPainterPath shape = top ? TopAlarmGradientView::shape(r) : BottomAlarmGradientView::shape(r);
        QCOMPARE(shape.contains(corner), inside);
    }

    void bottomPanelRadii()
    {
        QCOMPARE(BottomAlarmGradientView::gradientRadii(QSizeF(202, 32)), qMakePair(7.79, 113.32));
        QCOMPARE(BottomAlarmGradientView::gradientRadii(QSizeF(404, 16)), qMakePair(7.79, 113.32));
    }

    // A 300 disc: 70 % white up to 140 from the centre, fading beyond, clear
    // outside the inscribed circle.
    void glowDisc_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("minAlpha");
        QTest::addColumn<int>("maxAlpha");
        QTest::newRow("centre") << QPoint(150, 150) << 176 << 181;
        QTest::newRow("130 out") << QPoint(280, 150) << 176 << 181;
        QTest::newRow("fading at 146") << QPoint(296, 150) << 130 << 175;
        QTest::newRow("outside the circle") << QPoint(295, 295) << 0 << 0;
    }
    void glowDisc()
    {
        QFETCH(QPoint, at);
        QFETCH(int, minAlpha);
        QFETCH(int, maxAlpha);
        const QImage image = paintInto(QSize(300, 300), [](QPainter &p) {
            TransparentCircleGradient::drawGlow(p, QRectF(0, 0, 300, 300));
        });
        const int alpha = qAlpha(image.pixel(at));
        QVERIFY2(alpha >= minAlpha && alpha <= maxAlpha, qPrintable(QString::number(alpha)));
    }

    // A view repainting only a part of itself (a view above it redrawing)
    // draws the same pixels there as a whole repaint: the picture spans the
    // view, not the part being repainted.
    void partialRepaintMatchesWhole_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("top panel") << QStringLiteral("top");
        QTest::newRow("bottom panel") << QStringLiteral("bottom");
        QTest::newRow("glow") << QStringLiteral("glow");
        QTest::newRow("warning icon") << QStringLiteral("warning");
    }
    void partialRepaintMatchesWhole()
    {
        QFETCH(QString, view);
        std::unique_ptr<QWidget> widget;
        if (view == QLatin1String("top"))
            widget = std::make_unique<TopAlarmGradientView>();
        else if (view == QLatin1String("bottom"))
            widget = std::make_unique<BottomAlarmGradientView>();
        else if (view == QLatin1String("glow"))
            widget = std::make_unique<TransparentCircleGradient>();
        else
            widget = std::make_unique<WarningIcon>();
        widget->resize(300, 200);
        const QRect part(120, 60, 50, 40);
        const auto render = [&widget](const QRegion &region) {
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // The region lands where it lies in the view.
            widget->render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
            return image.copy(QRect(120, 60, 50, 40));
        };
        // Gradients are computed span by span, so a span that starts
        // elsewhere may round a channel differently by a step or two.
        const QImage partial = render(QRegion(part));
        const QImage whole = render(QRegion(widget->rect()));
        int worst = 0;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const QRgb a = partial.pixel(x, y);
                const QRgb b = whole.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    // The outlined sign lets the inside of its triangle show through; the
    // filled one covers it in the icon colour. Setters redraw.
    void warningIconFilledState()
    {
        WarningIcon icon;
        icon.resize(177, 152);
        icon.setWarningSignColor(Qt::black);
        QCOMPARE(icon.iconColor(), QColor::fromRgbF(0.996f, 0.761f, 0.204f));
        const QPoint insideTriangle(60, 152 - 40);
        QCOMPARE(qAlpha(icon.grab().toImage().pixel(insideTriangle)), 0);
        icon.setFilledState(true);
        QCOMPARE(icon.grab().toImage().pixel(insideTriangle), icon.iconColor().rgba());
        icon.setIconColor(Qt::red);
        QCOMPARE(icon.grab().toImage().pixel(insideTriangle), QColor(Qt::red).rgba());
    }
};

TEMPELO_TEST_MAIN(TestAlarmDecorationViews)

} // namespace tst_AlarmDecorationViews

#include "tst_AlarmDecorationViews.moc"
