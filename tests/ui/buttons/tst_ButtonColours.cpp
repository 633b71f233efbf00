#include "TestMain.h"

#include "core/ColorHelpers.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/BorderedButton.h"
#include "ui/buttons/ElementsKit.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RadioButtonCell.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/RoundCheckBoxCell.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QEnterEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace tst_ButtonColours {

using GlyphDrawing = std::function<void(QPainter &, bool enabled)>;
using GlyphButtonMaker = std::function<GlyphButton *(QWidget *)>;

namespace {
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

class TestButtonColours : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AnimatedValue::setAnimationsEnabled(false); }

    // Pixel probes: the painted button follows a change of its interface
    // colour as soon as the colour's notification is posted.
    void borderedButtonFrameFollowsItsColour()
    {
        BorderedButton b;
        b.resize(120, 24);
        b.show();
        const QPoint onFrame(60, 0);
        QVERIFY(near(b.grab().toImage().pixelColor(onFrame), InterfaceColors::standardButtonsBorderColor(), 40));
        InterfaceColors::setStandardButtonsBorderColor(QColor(0, 200, 0));
        QVERIFY(near(b.grab().toImage().pixelColor(onFrame), QColor(0, 200, 0), 40));
    }

    void lightButtonFillFollowsSketchColour()
    {
        QWidget window;
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::black);
        window.setPalette(pal);
        window.resize(160, 60);
        LightButton b(&window);
        b.setGeometry(10, 10, 140, 40);
        b.setTitle(QString());
        window.show();
        InterfaceColors::setSketchButtonsColor(QColor(255, 0, 0));
        // Fill at 0.3 over black, away from the border and the title.
        const QColor fill = window.grab().toImage().pixelColor(20, 30);
        QVERIFY2(near(fill, QColor(77, 0, 0)), qPrintable(fill.name()));
        InterfaceColors::setSketchButtonsColor(QColor(0, 0, 255));
        const QColor after = window.grab().toImage().pixelColor(20, 30);
        QVERIFY2(near(after, QColor(0, 0, 77)), qPrintable(after.name()));
    }

    void radioRingFollowsBorderColour()
    {
        RadioButton b;
        b.resize(20, 18);
        b.show();
        InterfaceColors::setRadioButtonBorderColor(QColor(250, 0, 250));
        const QImage img = b.grab().toImage();
        const QRectF f = b.imageFrame();
        // Leftmost point of the ring, on its stroke.
        const QColor ring = img.pixelColor(int(f.x() + 1), int(f.center().y()));
        QVERIFY2(ring.red() > 150 && ring.green() < 80, qPrintable(ring.name()));
    }

    // The check's long arm leaves through the ring's opening: ring and check
    // never share a pixel, so both colours stay pure.
    void checkAndRingNeverOverlap()
    {
        QImage ringOnly(200, 200, QImage::Format_ARGB32_Premultiplied);
        QImage checkOnly = ringOnly;
        ringOnly.fill(Qt::transparent);
        checkOnly.fill(Qt::transparent);
        {
            QPainter p(&ringOnly);
            p.scale(2, 2);
            ElementsKit::drawRoundFilledCheckBox(p, Qt::transparent, Qt::red);
        }
        {
            QPainter p(&checkOnly);
            p.scale(2, 2);
            ElementsKit::drawRoundFilledCheckBox(p, Qt::blue, Qt::transparent);
        }
        int overlap = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                overlap += (qAlpha(ringOnly.pixel(x, y)) > 200 && qAlpha(checkOnly.pixel(x, y)) > 200) ? 1 : 0;
        QCOMPARE(overlap, 0);
    }

    void arrowGradientStops_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right arrow strongest at its tip") << true;
        QTest::newRow("left arrow strongest at its tip") << false;
    }
    void arrowGradientStops()
    {
        QFETCH(bool, right);
        QImage img(32 * 4, 70 * 4, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            p.scale(4, 4);
            if (right)
                ElementsKit::drawRightArrow(p, Qt::white);
            else
                ElementsKit::drawLeftArrow(p, Qt::white);
        }
        // Alpha along the arrow's upper arm, from open end to tip.
        auto alphaAtX = [&](qreal x) {
            int best = 0;
            for (int y = 0; y < img.height(); ++y)
                best = std::max(best, qAlpha(img.pixel(int(x * 4), y)));
            return best;
        };
        const qreal tipX = right ? 24.0 : 7.0;
        const qreal openX = right ? 8.0 : 23.0;
        QVERIFY(alphaAtX(tipX) > 200);
        QVERIFY(alphaAtX(openX) < alphaAtX(tipX) / 2);
        QCOMPARE(ElementsKit::halfBlend(QColor(200, 100, 50, 255)).alpha(), 128);
    }

    // The glyphs of a switched-off radio button or check box are drawn
    // nearer the ground than lit ones, yet still stand out from it at 3 : 1.
    // Drawn four times enlarged on white, so a line has pixels it covers
    // wholly; `centre` reads the middle pixel, else the one that stands out
    // most.
    void disabledGlyphsDim_data()
    {
        QTest::addColumn<GlyphDrawing>("draw");
        QTest::addColumn<bool>("centre");
        const QRectF frame(0, 0, 100, 100);
        QTest::newRow("radio ring") << GlyphDrawing([frame](QPainter &p, bool on) {
            RadioButtonCell::drawImage(p, frame, 0, on, Qt::white);
        }) << false;
        QTest::newRow("radio dot") << GlyphDrawing([frame](QPainter &p, bool on) {
            RadioButtonCell::drawImage(p, frame, 1, on, Qt::white);
        }) << true;
        QTest::newRow("check box ring") << GlyphDrawing([frame](QPainter &p, bool on) {
            RoundCheckBoxCell::drawImage(p, frame, 0, on, Qt::white);
        }) << false;
    }
    void disabledGlyphsDim()
    {
        QFETCH(GlyphDrawing, draw);
        QFETCH(bool, centre);
        InterfaceColors::setRadioButtonBorderColor(QColor(255, 0, 0));
        InterfaceColors::setRadioButtonSelectionColor(QColor(0, 128, 0));
        InterfaceColors::setCheckRadioButtonBorderColor(QColor(0, 0, 255));
        auto contrastDrawn = [&](bool enabled) {
            QImage img(400, 400, QImage::Format_ARGB32);
            img.fill(Qt::white);
            {
                QPainter p(&img);
                p.scale(4, 4);
                draw(p, enabled);
            }
            if (centre)
                return contrastRatio(img.pixelColor(200, 200), Qt::white);
            double strongest = 1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    strongest = std::max(strongest, contrastRatio(img.pixelColor(x, y), Qt::white));
            return strongest;
        };
        const double lit = contrastDrawn(true);
        const double off = contrastDrawn(false);
        QVERIFY2(off >= 2.99, qPrintable(QString::number(off)));
        QVERIFY2(off < lit - 0.5, qPrintable(QStringLiteral("%1 against %2").arg(off).arg(lit)));
    }

    void disabledCheckBoxDrawsCheckInDimmedRingColour()
    {
        InterfaceColors::setCheckRadioButtonBorderColor(QColor(255, 0, 0));
        InterfaceColors::setCheckRadioButtonMarkColor(QColor(0, 0, 255));
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            RoundCheckBoxCell::drawImage(p, QRectF(0, 0, 100, 100), 1, false, Qt::white);
        }
        // A point inside the check's corner region, and one on the ring's left.
        const QColor check = img.pixelColor(45, 62);
        const QColor ring = img.pixelColor(5, 50);
        // The whole glyph in the ring's red taken nearer the ground, as the
        // empty box is; none of the mark's blue; still standing out at 3 : 1.
        QCOMPARE(check.rgb(), ring.rgb());
        QCOMPARE(check.green(), check.blue());
        QVERIFY(check.red() > check.blue() + 60);
        const double off = contrastRatio(check, Qt::white);
        QVERIFY2(off >= 2.99 && off < contrastRatio(QColor(255, 0, 0), Qt::white), qPrintable(QString::number(off)));
    }

    // The ring of a check box reads at 3 : 1 on its ground, checked as
    // empty, however faint the colour the style gives it.
    void checkBoxRingReads_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("empty, light ground") << 0 << QColor(Qt::white);
        QTest::newRow("checked, light ground") << 1 << QColor(Qt::white);
        QTest::newRow("checked, dark ground") << 1 << QColor(0x30, 0x30, 0x30);
    }
    void checkBoxRingReads()
    {
        QFETCH(int, state);
        QFETCH(QColor, ground);
        InterfaceColors::setCheckRadioButtonBorderColor(QColor(0x80, 0x80, 0x80, 160));
        InterfaceColors::setCheckRadioButtonMarkColor(QColor(0, 0x60, 0xd0));
        QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
        img.fill(ground);
        {
            QPainter p(&img);
            RoundCheckBoxCell::drawImage(p, QRectF(0, 0, 100, 100), state, true, ground);
        }
        // On the ring's left, where it is ten units wide.
        const double ring = contrastRatio(img.pixelColor(5, 50), ground);
        QVERIFY2(ring >= 2.99, qPrintable(QString::number(ring)));
    }

    // A glyph button dims under the pointer, yet its glyph still reads as a
    // mark on its ground: the colours below read at rest and would not at
    // seven tenths of themselves.
    void hoveredGlyphStillReads_data()
    {
        QTest::addColumn<GlyphButtonMaker>("make");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("add, light ground")
            << GlyphButtonMaker([](QWidget *p) { return new AddButton(p); }) << QColor(0x2f, 0x7f, 0xc0)
            << QColor(0xf2, 0xf2, 0xf5);
        QTest::newRow("remove, white ground")
            << GlyphButtonMaker([](QWidget *p) { return new RemoveButton(p); }) << QColor(0x3a, 0x88, 0xc8)
            << QColor(Qt::white);
        QTest::newRow("list, dark ground")
            << GlyphButtonMaker([](QWidget *p) { return new ListButton(p); }) << QColor(0x3f, 0x7f, 0xa8)
            << QColor(0x1c, 0x1f, 0x39);
    }
    void hoveredGlyphStillReads()
    {
        QFETCH(GlyphButtonMaker, make);
        QFETCH(QColor, colour);
        QFETCH(QColor, ground);
        QWidget holder;
        holder.resize(30, 30);
        Ink::setGround(&holder, ground);
        GlyphButton *button = make(&holder);
        button->setGeometry(0, 0, 30, 30);
        button->setColor(colour);
        QEnterEvent enter(QPointF(15, 15), QPointF(15, 15), QPointF(15, 15));
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(button->alphaValue(), 0.7);
        // At twice the scale, so that each stroke covers whole pixels.
        QImage img(60, 60, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(2);
        img.fill(ground);
        button->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        // What the strokes' body reaches, not a few pixels where two cross.
        QList<double> contrasts;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                contrasts << contrastRatio(img.pixelColor(x, y), ground);
        std::sort(contrasts.begin(), contrasts.end(), std::greater<>());
        const double body = contrasts.at(20);
        QVERIFY2(body >= 2.99, qPrintable(QString::number(body)));
    }
};

TEMPELO_TEST_MAIN(TestButtonColours)

} // namespace tst_ButtonColours

#include "tst_ButtonColours.moc"
