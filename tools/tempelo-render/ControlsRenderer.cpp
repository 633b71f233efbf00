/*
 * Lays out the value controls, labels and panel views on one board at fixed positions, each with
 * sample values and a small caption, and saves a picture of it. A template helper makes a caption
 * and a control together and returns the control, so that its values can be set afterwards. The
 * board owns everything placed on it, so the pointers are used only for this set-up. The
 * background is recorded for Ink before the first caption, because the helper asks Ink for the
 * caption colour as soon as a label exists.
 */
#include "RendererRegistry.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/controls/views/CropFrameView.h"
#include "ui/controls/views/DotView.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/controls/views/BottomTableFadeLine.h"
#include "ui/controls/steppers/CircleStepper.h"
#include "ui/controls/sliders/CustomSlider.h"
#include "ui/controls/sliders/DoubleSlider.h"
#include "ui/controls/views/FadeLine.h"
#include "ui/controls/views/FilledView.h"
#include "ui/controls/colour/OnlyRoundColor.h"
#include "ui/controls/navigation/PageControlView.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/navigation/SegmentedView.h"
#include "ui/controls/navigation/SelectionView.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/controls/sliders/TabbedSlider.h"
#include "ui/controls/text/TextField.h"
#include "ui/controls/text/TextFieldSampleBorder.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/controls/text/UnifiedSketchTextFieldTitle.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldInformative.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"
#include "ui/controls/views/ViewColored.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTextStream>
#include <QThread>

namespace {

// A caption above each sample so the picture can be read without the code.
template <typename W> W *place(QWidget *board, const QString &caption, const QRect &frame)
{
    // The label gets the board as its parent from the start, since the next statement passes it to
    // Ink to find a colour for it.
    auto *label = new QLabel(caption, board);
    label->setStyleSheet(QStringLiteral("color: %1; font-size: 10px;")
                             .arg(Ink::of(label, InterfaceColors::allLabelsColors(), Ink::Kind::Text,
                                          Ink::State::SwitchedOff)
                                      .name()));
    // The caption sits 15 pixels above the frame, so a control at y = 30 has its caption at 15 to
    // 29, and rows need that much room between them. The minimum width of 150 lets a control only
    // 24 wide still have a readable caption.
    label->setGeometry(frame.x(), frame.y() - 15, std::max(frame.width(), 150), 14);
    auto *w = new W(board);
    w->setGeometry(frame);
    return w;
}

int renderControls(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render controls --out controls.png\n";
        return 2;
    }
    // Done before any control is made, so the values set below show at once and not part of the
    // way through an animation.
    AnimatedValue::setAnimationsEnabled(false);

    QWidget board;
    board.resize(760, 560);
    // The controls lie on a page of the preferences, in the style's inks.
    const QColor ground = InterfaceColors::preferencesCenterBackground();
    Ink::setGround(&board, ground);
    // The rule names the object set on the next line, so the background applies to the board alone
    // and is not passed on to the controls lying on it.
    board.setStyleSheet(QStringLiteral("QWidget#board { background: %1; }").arg(ground.name()));
    board.setObjectName(QStringLiteral("board"));
    board.setAttribute(Qt::WA_StyledBackground);

    auto *panel = place<FilledView>(&board, QStringLiteral("FilledView (top corners, shadow)"), {20, 30, 220, 90});
    panel->setRadiusBottomLeft(false);
    panel->setRadiusBottomRight(false);
    panel->setCornerRadius(12);
    panel->setHasShadow(true);
    auto *material = place<FilledView>(&board, QStringLiteral("FilledView (material)"), {260, 30, 160, 90});
    material->setHasVisualEffectView(true);
    auto *overlay = place<OpaqueView>(&board, QStringLiteral("OpaqueView"), {440, 30, 120, 90});
    Q_UNUSED(overlay);
    auto *border =
        place<TextFieldSampleBorder>(&board, QStringLiteral("TextField in sample border"), {580, 30, 160, 28});
    auto *field = new TextField(border);
    // The frame is relative to the border, not the board: 8 pixels are left at each side and 2
    // above and below, so 160 by 28 leaves 144 by 24.
    field->setGeometry(8, 2, 144, 24);
    field->setPlaceholderText(QStringLiteral("Theme name"));

    auto *dial = place<CircleStepper>(&board, QStringLiteral("CircleStepper (hour 7)"), {20, 150, 120, 120});
    dial->setNewValue(7);
    auto *minuteDial = place<CircleStepper>(&board, QStringLiteral("minute 45"), {160, 150, 120, 120});
    // The maximum goes up to 60 before the value is set, so that 45 is within the range when it
    // arrives.
    minuteDial->setMaxValue(60);
    minuteDial->setNewValue(45);
    auto *stepper = place<StepperView>(&board, QStringLiteral("StepperView"), {300, 150, 120, 30});
    stepper->setDisplayTimeValues(true);
    stepper->setIntegerValue(5);
    auto *plain = place<StepperView>(&board, QStringLiteral("disabled"), {300, 205, 120, 30});
    plain->setIntegerValue(-3);
    plain->setOn(false);
    auto *range = place<DoubleSlider>(&board, QStringLiteral("DoubleSlider (0 ... 240)"), {440, 150, 300, 50});
    // The range is widened to 240 first, then the upper value is set and the lower one last. In
    // this order 200 fits the range and 75 is already below the second value.
    range->setMaxValue(240);
    range->setSecondValue(200);
    range->setFirstValue(75);
    auto *slider = place<Slider>(&board, QStringLiteral("Slider"), {440, 230, 140, 21});
    slider->setValue(60);
    auto *custom = place<CustomSlider>(&board, QStringLiteral("CustomSlider"), {600, 230, 140, 21});
    custom->setActiveColor(QColor(255, 140, 0));
    custom->setValue(30);

    auto *segments = place<SegmentedView>(&board, QStringLiteral("SegmentedView"), {20, 310, 350, 28});
    segments->setButtonTitles(QStringLiteral("Mo|Tu|We|Th|Fr|Sa|Su"));
    // The selection is given by title, so these strings must match the parts of the string above
    // exactly. The layers are set up last, when titles and selection are both in place.
    segments->setSelectedItems({QStringLiteral("Mo"), QStringLiteral("We"), QStringLiteral("Fr")});
    segments->setupLayers();
    auto *pages = place<PageControlView>(&board, QStringLiteral("PageControlView"), {390, 310, 120, 24});
    pages->setIndexOfSelectedItem(2);
    // This class takes its frame in the constructor and so doesn't fit the helper. The empty
    // widget of size 0 by 0 placed after it is there only to get a caption in the same spot.
    auto *tabs = new TabbedSlider(QRect(530, 312, 120, 20), &board);
    place<QWidget>(&board, QStringLiteral("TabbedSlider"), {530, 312, 0, 0});
    tabs->selectItemAtIndex(1);
    auto *well = place<RoundColorWell>(&board, QStringLiteral("wells"), {670, 310, 24, 24});
    well->setColor(QColor(1, 179, 255));
    auto *plainWell = place<OnlyRoundColor>(&board, QString(), {705, 310, 24, 24});
    // The alpha of 160 makes this sample partly see-through, unlike the solid colour of the well
    // beside it.
    plainWell->setColor(QColor(255, 80, 80, 160));

    auto *label = place<UnifiedTextField>(&board, QStringLiteral("UnifiedTextField (right)"), {20, 380, 200, 20});
    label->setText(QStringLiteral("Seconds hand colour"));
    auto *title =
        place<UnifiedTextFieldTitle>(&board, QStringLiteral("UnifiedTextFieldTitle"), {240, 380, 160, 20});
    title->setText(QStringLiteral("Title"));
    auto *sketch =
        place<UnifiedSketchTextFieldTitle>(&board, QStringLiteral("sketch title (centre)"), {420, 380, 160, 20});
    sketch->setText(QStringLiteral("Sketch"));
    auto *info = place<UnifiedTextFieldInformative>(&board, QStringLiteral("informative"), {600, 380, 150, 36});
    info->setText(QStringLiteral("Time is what we want most, but use worst."));

    place<FadeLine>(&board, QStringLiteral("FadeLine"), {20, 450, 230, 10});
    auto *top = place<TopTableFadeLine>(&board, QStringLiteral("table lines"), {270, 450, 200, 6});
    Q_UNUSED(top);
    place<BottomTableFadeLine>(&board, QString(), {270, 470, 200, 6});
    auto *dot = place<DotView>(&board, QStringLiteral("dots"), {490, 452, 6, 6});
    Q_UNUSED(dot);
    // The smaller dot has an empty caption, as it shares the one beside it, and its colour is set
    // straight on the returned pointer.
    place<DotView>(&board, QString(), {502, 454, 3, 3})->setColor(Qt::green);
    place<ViewColored>(&board, QStringLiteral("ViewColored"), {530, 445, 40, 20});
    place<SelectionView>(&board, QStringLiteral("SelectionView"), {600, 445, 60, 40});
    place<CropFrameView>(&board, QStringLiteral("CropFrameView"), {680, 445, 60, 60});

    board.show();
    // The tabbed slider's dots settle after their 0.25 s pop.
    QThread::msleep(300);
    // The sleep blocks the event loop, so timers that came due during those 300 ms, and the
    // repaints waiting with them, are handled only here, just before the grab.
    QApplication::processEvents();
    const QImage picture = board.grab().toImage();
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

// Constructed as the program starts, which ties the command name and its description to the
// function above; nothing else in this namespace refers to it.
const RendererRegistry::Registration registration("controls", "every value control, label and panel view",
                                                  renderControls);

} // namespace
