/*
 * Checks the panel controls: filled and overlay views, the crop frame, the scroll view that can be
 * switched off, the colour wells and the sliders. Looks are judged by pixels rendered into an
 * image or grabbed from a window, behaviour by events sent to the widgets. Two things outlive a
 * case: the one colour dialog the wells share, and the colours held by InterfaceColors. The cases
 * that open the dialog hide it at the end, and the contrast cases restore the colours before they
 * give their verdict.
 */
#include "TestMain.h"

#include "core/ColorHelpers.h"

#include "ui/controls/colour/OnlyRoundColor.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/navigation/ScrollViewWithInactive.h"
#include "ui/controls/sliders/ColoredSliderCell.h"
#include "ui/controls/sliders/CustomSlider.h"
#include "ui/controls/sliders/CustomSliderCell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/views/CropFrameView.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QColorDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

namespace tst_PanelViews {

class TestPanelViews : public QObject
{
    Q_OBJECT
private slots:
    // The four flags serve twice, as the switch for a corner and as the expected rounding of it;
    // only with radius 0 do the two part.
    void corners_data()
    {
        QTest::addColumn<bool>("topLeft");
        QTest::addColumn<bool>("topRight");
        QTest::addColumn<bool>("bottomLeft");
        QTest::addColumn<bool>("bottomRight");
        QTest::addColumn<qreal>("radius");
        QTest::newRow("all rounded") << true << true << true << true << 10.0;
        QTest::newRow("top only") << true << true << false << false << 10.0;
        QTest::newRow("none") << false << false << false << false << 10.0;
        QTest::newRow("one corner") << false << false << false << true << 10.0;
        QTest::newRow("radius 0 fills the rectangle") << false << false << false << false << 0.0;
    }
    void corners()
    {
        QFETCH(bool, topLeft);
        QFETCH(bool, topRight);
        QFETCH(bool, bottomLeft);
        QFETCH(bool, bottomRight);
        QFETCH(qreal, radius);
        FilledView panel;
        panel.resize(60, 40);
        panel.setCornerRadius(radius);
        // At radius 0 every corner is square, whatever its switch says.
        panel.setRadiusTopLeft(radius > 0 ? topLeft : true);
        panel.setRadiusTopRight(radius > 0 ? topRight : true);
        panel.setRadiusBottomLeft(radius > 0 ? bottomLeft : true);
        panel.setRadiusBottomRight(radius > 0 ? bottomRight : true);
        panel.setBackgroundColor(Qt::black);
        QImage img(60, 40, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the window background out, so what the
        // panel does not paint stays transparent and a cut corner can be told by its alpha.
        panel.render(&img, {}, {}, QWidget::DrawChildren);
        const auto filled = [&](int x, int y) { return qAlpha(img.pixel(x, y)) > 200; };
        QCOMPARE(!filled(0, 0), topLeft);
        QCOMPARE(!filled(59, 0), topRight);
        QCOMPARE(!filled(0, 39), bottomLeft);
        QCOMPARE(!filled(59, 39), bottomRight);
        // Without this, a panel that painted nothing would pass the row with four rounded corners.
        QVERIFY(filled(30, 20));
    }

    // Neither a repeated switch nor a call of setupLayers adds a second material widget. Switching
    // off takes it away by the time the setter returns and leaves the panel's other children in
    // place.
    void materialInstalledOnceAndFollowsSize()
    {
        FilledView panel;
        panel.resize(100, 60);
        panel.setHasVisualEffectView(true);
        panel.setHasVisualEffectView(true);
        panel.setupLayers();
        const auto materials = [&] {
            return panel.findChildren<QWidget *>(QString::fromLatin1(FilledView::materialIdentifier)).size();
        };
        QCOMPARE(materials(), 1);
        panel.show();
        panel.resize(180, 90);
        QCOMPARE(panel.materialWidget()->geometry(), QRect(0, 0, 180, 90));
        auto *other = new QWidget(&panel);
        other->setObjectName(QStringLiteral("content"));
        panel.setHasVisualEffectView(false);
        QCOMPARE(materials(), 0);
        QCOMPARE(panel.findChildren<QWidget *>(QStringLiteral("content")).size(), 1);
    }

    void overlaySwallowsPresses()
    {
        QWidget window;
        window.resize(200, 120);
        auto *button = new QPushButton(QStringLiteral("Beneath"), &window);
        button->setGeometry(20, 20, 100, 40);
        QSignalSpy clicks(button, &QPushButton::clicked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click goes to the window and not to the button, so Qt picks the widget under the
        // point as it would for a user. This first one proves that the point (50, 40) hits the
        // button, without which the unchanged count further down would mean nothing.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(clicks.count(), 1);
        auto *overlay = new OpaqueView(window.rect(), &window);
        overlay->show();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(clicks.count(), 1);
    }

    // The frame of 100 by 100 starts at (50, 50), and its origin is held between 10 and 380 on
    // both axes. A drag past either edge stops at the limit instead of being dropped.
    void cropFrameStaysInside_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("inside") << QPoint(30, 20) << QPoint(80, 70);
        QTest::newRow("past the far edges") << QPoint(500, 500) << QPoint(380, 380);
        QTest::newRow("past the near edges") << QPoint(-500, -500) << QPoint(10, 10);
    }
    void cropFrameStaysInside()
    {
        QFETCH(QPoint, by);
        QWidget parent;
        parent.resize(500, 500);
        auto *crop = new CropFrameView(&parent);
        crop->setGeometry(50, 50, 100, 100);
        crop->setSuperFrame(QRectF(10, 10, 480, 480));
        const QPoint start = crop->mapToGlobal(QPoint(50, 50));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(crop, &press);
        // Both the local and the global position carry the offset, so the drag means the same
        // whichever of the two the view reads.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 50) + by, QPointF(start + by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(crop, &move);
        QTEST(crop->pos(), "origin");
    }

    // The arrows move the frame by a pixel, by ten with Shift, held within
    // the same limits as a drag.
    void cropFrameMovesByArrows_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("right") << QPoint(50, 50) << int(Qt::Key_Right) << false << QPoint(51, 50);
        QTest::newRow("up by ten") << QPoint(50, 50) << int(Qt::Key_Up) << true << QPoint(50, 40);
        QTest::newRow("left by ten") << QPoint(50, 50) << int(Qt::Key_Left) << true << QPoint(40, 50);
        QTest::newRow("down") << QPoint(50, 50) << int(Qt::Key_Down) << false << QPoint(50, 51);
        // Ten to the left would give 5 and is cut to 10; in the row below, 375 + 10 = 385 is cut
        // to 380.
        QTest::newRow("held at the near edge") << QPoint(15, 50) << int(Qt::Key_Left) << true << QPoint(10, 50);
        QTest::newRow("held at the far edge") << QPoint(50, 375) << int(Qt::Key_Down) << true << QPoint(50, 380);
    }
    void cropFrameMovesByArrows()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QWidget parent;
        parent.resize(500, 500);
        auto *crop = new CropFrameView(&parent);
        crop->setGeometry(QRect(from, QSize(100, 100)));
        crop->setSuperFrame(QRectF(10, 10, 480, 480));
        QCOMPARE(crop->focusPolicy(), Qt::TabFocus);
        QTest::keyClick(crop, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QTEST(crop->pos(), "origin");
        // Other keys go on to the editor.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent hands an ignored key on to the parent, which takes none either, so the event
        // comes back unaccepted.
        QApplication::sendEvent(crop, &other);
        QVERIFY(!other.isAccepted());
    }

    // The frame shows the focus from the keyboard alone.
    void cropFrameShowsTheFocus()
    {
        QWidget window;
        window.resize(300, 300);
        auto *crop = new CropFrameView(&window);
        crop->setGeometry(50, 50, 100, 100);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A window that becomes active may hand its first Tab stop the focus, which would put the
        // mark into the reference picture too.
        crop->clearFocus();
        const QImage unfocused = crop->grab().toImage();
        crop->setFocus(Qt::TabFocusReason);
        QVERIFY(crop->grab().toImage() != unfocused);
    }

    void inactiveScrollViewIgnoresTheWheel()
    {
        ScrollViewWithInactive area;
        auto *content = new QWidget;
        content->resize(100, 1000);
        area.setWidget(content);
        area.resize(120, 100);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // A turn of -120 is one notch downwards. It goes to the viewport, where a scroll area
        // receives its wheel events.
        const auto wheel = [&] {
            QWheelEvent e(QPointF(50, 50), area.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area.viewport(), &e);
        };
        area.setIsEnabled(false);
        wheel();
        QCOMPARE(area.verticalScrollBar()->value(), 0);
        area.setIsEnabled(true);
        // The same turn moves the area once it is switched on, so the zero above was the switch's
        // doing and not a lack of room to scroll.
        wheel();
        QVERIFY(area.verticalScrollBar()->value() > 0);
    }

    // A round well draws one whole circle in its own rectangle whatever its
    // shape: in a row taller than wide it was drawn from the height, larger
    // than its neighbours and cut off on the right.
    void wellIsAWholeCircle_data()
    {
        QTest::addColumn<bool>("themed");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("circle");
        for (const bool themed : {true, false}) {
            const char *kind = themed ? "themed" : "plain";
            QTest::addRow("%s, square", kind) << themed << QSize(20, 20) << QRect(0, 0, 20, 20);
            // The diameter is the shorter side. Spare height is shared, (27 - 20) / 2 cut to 3,
            // while spare width is all left on the right, as the next row expects.
            QTest::addRow("%s, taller than wide", kind) << themed << QSize(20, 27) << QRect(0, 3, 20, 20);
            QTest::addRow("%s, wider than tall", kind) << themed << QSize(40, 20) << QRect(0, 0, 20, 20);
        }
    }
    void wellIsAWholeCircle()
    {
        QFETCH(bool, themed);
        QFETCH(QSize, size);
        QFETCH(QRect, circle);
        std::unique_ptr<RoundColorWellBase> well;
        if (themed)
            well = std::make_unique<RoundColorWell>();
        else
            well = std::make_unique<OnlyRoundColor>();
        well->setColor(Qt::red);
        well->resize(size);
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        well->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // Starts as a null rectangle and grows by each pixel with any alpha at all, so it ends as
        // the bounding box of what was drawn; a faint edge outside the circle would show up as a
        // larger box.
        QRect ink;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        QCOMPARE(ink, circle);
    }

    // One dialog serves both wells, and a colour picked in it goes to the well clicked last. The
    // first keeps its green when the second, bound after it, turns yellow.
    void wellsBindTheSharedPanel()
    {
        RoundColorWell first;
        OnlyRoundColor second;
        first.resize(40, 20);
        second.resize(20, 20);
        first.setColor(Qt::red);
        second.setColor(Qt::blue);
        QSignalSpy firstActions(&first, &RoundColorWellBase::actionSent);
        QSignalSpy secondActions(&second, &RoundColorWellBase::actionSent);
        QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(RoundColorWellBase::activeWell(), &first);
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        QVERIFY(panel->testOption(QColorDialog::ShowAlphaChannel));
        QVERIFY(panel->testOption(QColorDialog::DontUseNativeDialog));
        QCOMPARE(firstActions.count(), 0); // binding does not report
        panel->setCurrentColor(QColor(0, 255, 0, 128));
        QCOMPARE(first.color(), QColor(0, 255, 0, 128));
        QVERIFY(firstActions.count() >= 1);
        // The colour's alpha of 128 is about 0.5, so this 0.7 is not taken from it.
        QCOMPARE(first.alphaValue(), 0.7);

        QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(RoundColorWellBase::sharedColorPanel(), panel);
        panel->setCurrentColor(Qt::yellow);
        QCOMPARE(second.color(), QColor(Qt::yellow));
        QCOMPARE(first.color(), QColor(0, 255, 0, 128));
        QVERIFY(secondActions.count() >= 1);

        // Disabling the bound well does not unbind it, and a click on a disabled one does not take
        // the dialog over.
        second.setEnabled(false);
        first.setEnabled(false);
        QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(RoundColorWellBase::activeWell(), &second);
        // The dialog lives on after this case; left open, it would already be visible when the
        // Space case checks for that.
        panel->hide();
    }

    // Each kind of well is a Tab stop that shows the focus mark round itself
    // and brings up its panel on Space; a switched-off well does not.
    void spaceOpensTheWellsPanel_data()
    {
        QTest::addColumn<bool>("ringed");
        QTest::newRow("ringed well") << true;
        QTest::newRow("plain disc") << false;
    }
    void spaceOpensTheWellsPanel()
    {
        QFETCH(bool, ringed);
        QWidget window;
        window.resize(80, 60);
        RoundColorWellBase *well = ringed ? static_cast<RoundColorWellBase *>(new RoundColorWell(&window))
                                          : new OnlyRoundColor(&window);
        well->setGeometry(20, 20, 20, 20);
        well->setColor(Qt::red);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(well->focusPolicy(), Qt::TabFocus);
        // Activating the window gave the first Tab stop the focus.
        well->clearFocus();
        const QImage unfocused = well->grab().toImage();
        well->setFocus(Qt::TabFocusReason);
        QVERIFY(well->grab().toImage() != unfocused);

        // Tried while disabled first: once Space had bound this well, activeWell would name it
        // anyway and could not tell a refused key from an earlier one.
        well->setEnabled(false);
        QTest::keyClick(well, Qt::Key_Space);
        QVERIFY(RoundColorWellBase::activeWell() != well);
        well->setEnabled(true);
        QTest::keyClick(well, Qt::Key_Space);
        QCOMPARE(RoundColorWellBase::activeWell(), well);
        QColorDialog *panel = RoundColorWellBase::sharedColorPanel();
        QVERIFY(panel->isVisible());
        // Binding loads the well's own colour into the dialog before any pick, so the user starts
        // from what is set.
        QCOMPARE(panel->currentColor(), QColor(Qt::red));
        panel->setCurrentColor(Qt::green);
        QCOMPARE(well->color(), QColor(Qt::green));
        // The well dies with this row's window while the dialog stays, so it is unbound before the
        // next row.
        well->deactivate();
        panel->hide();
    }

    // The bar runs over the width less 8 px: 0.25 * (200 - 8) = 48 and 1 * (150 - 8) = 142.
    void sliderBar_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("length");
        QTest::newRow("a quarter of 200") << 25 << 200 << 48.0;
        QTest::newRow("at the minimum") << 0 << 200 << 0.0;
        QTest::newRow("at the maximum") << 100 << 150 << 142.0;
    }
    void sliderBar()
    {
        QFETCH(int, value);
        QFETCH(int, width);
        Slider slider;
        slider.setRange(0, 100);
        slider.setValue(value);
        slider.resize(width, 21);
        QTEST(CustomSliderCell::activeBarLength(slider.width(), slider.fraction()), "length");
        // An empty range would make the fraction 0 / 0; it is expected to be 0.
        slider.setRange(5, 5);
        QCOMPARE(slider.fraction(), 0.0);
    }

    void sliderColours()
    {
        Slider themed;
        // The slider exists before the colour is set, so it has to follow the shared colour and
        // not keep what it saw when built.
        InterfaceColors::setSliderActiveColor(QColor(9, 8, 7));
        QCOMPARE(themed.cell()->activeColor(), QColor(9, 8, 7));
        // Switched off it is quieter through its inks, not through a fade
        // of the whole control, under which no mark could read.
        themed.setEnabled(false);
        QCOMPARE(themed.alphaValue(), 1.0);

        CustomSlider own;
        own.setActiveColor(Qt::magenta);
        QCOMPARE(own.cell()->activeColor(), QColor(Qt::magenta));
        own.setCell(std::make_unique<CustomSliderCell>());
        own.setInactiveColor(Qt::cyan);
        QCOMPARE(own.inactiveColor(), QColor(Qt::cyan));
        // The slider answers with its own cyan, while the plain cell put in before it goes on
        // giving the shared inactive colour.
        QCOMPARE(own.cell()->inactiveColor(), InterfaceColors::sliderInactiveColor());
    }

    // The bar past the value reads as a mark on the page the slider lies
    // on, however faint the style's colour for it.
    void sliderTrackReads_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("inactive");
        QTest::newRow("light page") << QColor(0xf2, 0xf2, 0xf5) << QColor(0xc7, 0xc9, 0xcf);
        QTest::newRow("dark page") << QColor(0x12, 0x14, 0x26) << QColor(0x2a, 0x30, 0x48);
    }
    void sliderTrackReads()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, inactive);
        InterfaceColors::setSliderInactiveColor(inactive);
        QWidget page;
        Ink::setGround(&page, ground);
        auto *slider = new Slider(&page);
        slider->setRange(0, 100);
        slider->setValue(0);
        slider->setGeometry(0, 0, 200, 21);
        QImage picture(slider->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(ground);
        slider->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // The column crosses ground as well as bar, so its strongest pixel counts. 1 is the ratio
        // of two equal colours, the lowest there is.
        double strongest = 1;
        for (int y = 0; y < picture.height(); ++y)
            strongest = std::max(strongest, contrastRatio(picture.pixelColor(150, y), ground));
        // Restored before the check, since a failing QVERIFY2 returns from the slot at once and
        // would leave the shared colour set for the cases after it.
        InterfaceColors::restoreDefaults();
        QVERIFY2(strongest >= 2.99, qPrintable(QString::number(strongest)));
    }

    // Switched off, the slider is quieter, yet the bar up to the value, the
    // knob and the bar past it each still read as a mark: the user sees
    // what is set.
    void switchedOffSliderReads_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("active");
        QTest::newRow("light page") << QColor(0xfa, 0xfa, 0xfc) << QColor(0x00, 0x7a, 0xff);
        QTest::newRow("dark page") << QColor(0x14, 0x17, 0x2c) << QColor(0x0a, 0x84, 0xff);
    }
    void switchedOffSliderReads()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, active);
        InterfaceColors::setSliderActiveColor(active);
        QWidget page;
        Ink::setGround(&page, ground);
        auto *slider = new Slider(&page);
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setGeometry(0, 0, 200, 21);
        slider->setEnabled(false);
        QImage picture(slider->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(ground);
        slider->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        // The reset waits until the picture is painted with the row's colour, and it precedes the
        // checks, which may return early.
        InterfaceColors::restoreDefaults();
        const auto strongestAt = [&](int x) {
            double strongest = 1;
            for (int y = 0; y < picture.height(); ++y)
                strongest = std::max(strongest, contrastRatio(picture.pixelColor(x, y), ground));
            return strongest;
        };
        const int knob = int(slider->knobRect().center().x());
        // At 50 of 100 the knob is near x 100, which leaves 30 on the bar before it and 180 on the
        // one past it. The knob's own column is asked from the slider.
        for (const auto &[where, x] : {std::pair{"bar up to the value", 30}, std::pair{"knob", knob},
                                       std::pair{"bar past the value", 180}})
            QVERIFY2(strongestAt(x) >= 2.99, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(where)).arg(strongestAt(x))));
    }
};

TEMPELO_TEST_MAIN(TestPanelViews)

} // namespace tst_PanelViews

#include "tst_PanelViews.moc"
