#include "RendererRegistry.h"

#include "ui/buttons/AnimatedValue.h"
#include "ui/controls/views/Circle_View.h"
#include "ui/controls/views/DotView.h"
#include "ui/controls/views/OpaqueView.h"
#include "ui/controls/views/TPBottomTableFadeLine.h"
#include "ui/controls/steppers/TPCircleStepper.h"
#include "ui/controls/sliders/TPCustomSlider.h"
#include "ui/controls/sliders/TPDoubleSlider.h"
#include "ui/controls/views/TPFadeLine.h"
#include "ui/controls/views/TPFilledView.h"
#include "ui/controls/colour/TPOnlyRoundColor.h"
#include "ui/controls/navigation/TPPageControlView.h"
#include "ui/controls/colour/TPRoundColorWell.h"
#include "ui/controls/navigation/TPSegmentedView.h"
#include "ui/controls/navigation/TPSelectionView.h"
#include "ui/controls/sliders/TPSlider.h"
#include "ui/controls/steppers/TPStepperView.h"
#include "ui/controls/sliders/TPTabbedSlider.h"
#include "ui/controls/text/TPTextField.h"
#include "ui/controls/text/TPTextFieldSampleBorder.h"
#include "ui/controls/views/TPTopTableFadeLine.h"
#include "ui/controls/text/TPUnifiedSketchTextFieldTitle.h"
#include "ui/controls/text/TPUnifiedTextField.h"
#include "ui/controls/text/TPUnifiedTextFieldInformative.h"
#include "ui/controls/text/TPUnifiedTextFieldTitle.h"
#include "ui/controls/views/TPViewColored.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTextStream>
#include <QThread>

namespace {

// A caption above each sample so the picture can be read without the code.
template <typename W> W *place(QWidget *board, const QString &caption, const QRect &frame)
{
    auto *label = new QLabel(caption, board);
    label->setStyleSheet(QStringLiteral("color: #9aa0a6; font-size: 10px;"));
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
    AnimatedValue::setAnimationsEnabled(false);

    QWidget board;
    board.resize(760, 560);
    board.setStyleSheet(QStringLiteral("QWidget#board { background: #2b2d31; }"));
    board.setObjectName(QStringLiteral("board"));
    board.setAttribute(Qt::WA_StyledBackground);

    auto *panel = place<TPFilledView>(&board, QStringLiteral("TPFilledView (top corners, shadow)"), {20, 30, 220, 90});
    panel->setRadiusBottomLeft(false);
    panel->setRadiusBottomRight(false);
    panel->setCornerRadius(12);
    panel->setHasShadow(true);
    auto *material = place<TPFilledView>(&board, QStringLiteral("TPFilledView (material)"), {260, 30, 160, 90});
    material->setHasVisualEffectView(true);
    auto *overlay = place<OpaqueView>(&board, QStringLiteral("OpaqueView"), {440, 30, 120, 90});
    Q_UNUSED(overlay);
    auto *border =
        place<TPTextFieldSampleBorder>(&board, QStringLiteral("TPTextField in sample border"), {580, 30, 160, 28});
    auto *field = new TPTextField(border);
    field->setGeometry(8, 2, 144, 24);
    field->setPlaceholderText(QStringLiteral("Theme name"));

    auto *dial = place<TPCircleStepper>(&board, QStringLiteral("TPCircleStepper (hour 7)"), {20, 150, 120, 120});
    dial->setNewValue(7);
    auto *minuteDial = place<TPCircleStepper>(&board, QStringLiteral("minute 45"), {160, 150, 120, 120});
    minuteDial->setMaxValue(60);
    minuteDial->setNewValue(45);
    auto *stepper = place<TPStepperView>(&board, QStringLiteral("TPStepperView"), {300, 150, 120, 30});
    stepper->setDisplayTimeValues(true);
    stepper->setIntegerValue(5);
    auto *plain = place<TPStepperView>(&board, QStringLiteral("disabled"), {300, 205, 120, 30});
    plain->setIntegerValue(-3);
    plain->setOn(false);
    auto *range = place<TPDoubleSlider>(&board, QStringLiteral("TPDoubleSlider (0 ... 240)"), {440, 150, 300, 50});
    range->setMaxValue(240);
    range->setSecondValue(200);
    range->setFirstValue(75);
    auto *slider = place<TPSlider>(&board, QStringLiteral("TPSlider"), {440, 230, 140, 21});
    slider->setValue(60);
    auto *custom = place<TPCustomSlider>(&board, QStringLiteral("TPCustomSlider"), {600, 230, 140, 21});
    custom->setActiveColor(QColor(255, 140, 0));
    custom->setValue(30);

    auto *segments = place<TPSegmentedView>(&board, QStringLiteral("TPSegmentedView"), {20, 310, 350, 28});
    segments->setButtonTitles(QStringLiteral("Mo|Tu|We|Th|Fr|Sa|Su"));
    segments->setSelectedItems({QStringLiteral("Mo"), QStringLiteral("We"), QStringLiteral("Fr")});
    segments->setupLayers();
    auto *pages = place<TPPageControlView>(&board, QStringLiteral("TPPageControlView"), {390, 310, 120, 24});
    pages->setIndexOfSelectedItem(2);
    auto *tabs = new TPTabbedSlider(QRect(530, 312, 120, 20), &board);
    place<QWidget>(&board, QStringLiteral("TPTabbedSlider"), {530, 312, 0, 0});
    tabs->selectItemAtIndex(1);
    auto *well = place<TPRoundColorWell>(&board, QStringLiteral("wells"), {670, 310, 24, 24});
    well->setColor(QColor(1, 179, 255));
    auto *plainWell = place<TPOnlyRoundColor>(&board, QString(), {705, 310, 24, 24});
    plainWell->setColor(QColor(255, 80, 80, 160));

    auto *label = place<TPUnifiedTextField>(&board, QStringLiteral("TPUnifiedTextField (right)"), {20, 380, 200, 20});
    label->setText(QStringLiteral("Seconds hand colour"));
    auto *title =
        place<TPUnifiedTextFieldTitle>(&board, QStringLiteral("TPUnifiedTextFieldTitle"), {240, 380, 160, 20});
    title->setText(QStringLiteral("Title"));
    auto *sketch =
        place<TPUnifiedSketchTextFieldTitle>(&board, QStringLiteral("sketch title (centre)"), {420, 380, 160, 20});
    sketch->setText(QStringLiteral("Sketch"));
    auto *info = place<TPUnifiedTextFieldInformative>(&board, QStringLiteral("informative"), {600, 380, 150, 36});
    info->setText(QStringLiteral("Time is what we want most, but use worst."));

    place<TPFadeLine>(&board, QStringLiteral("TPFadeLine"), {20, 450, 230, 10});
    auto *top = place<TPTopTableFadeLine>(&board, QStringLiteral("table lines"), {270, 450, 200, 6});
    Q_UNUSED(top);
    place<TPBottomTableFadeLine>(&board, QString(), {270, 470, 200, 6});
    auto *dot = place<DotView>(&board, QStringLiteral("dots"), {490, 452, 6, 6});
    Q_UNUSED(dot);
    place<DotView>(&board, QString(), {502, 454, 3, 3})->setColor(Qt::green);
    place<TPViewColored>(&board, QStringLiteral("TPViewColored"), {530, 445, 40, 20});
    place<TPSelectionView>(&board, QStringLiteral("TPSelectionView"), {600, 445, 60, 40});
    place<Circle_View>(&board, QStringLiteral("Circle_View"), {680, 445, 60, 60});

    board.show();
    // The tabbed slider's dots settle after their 0.25 s pop.
    QThread::msleep(300);
    QApplication::processEvents();
    const QImage picture = board.grab().toImage();
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("controls", "every value control, label and panel view",
                                                  renderControls);

} // namespace
