/*
 * Builds the ring of swatches and the label beneath it, and ties the front item to the background
 * setting. The constructor connects the ring to currentItemChanged(), which updates the option,
 * its stored entry and the label together; showEvent() turns the ring to the option's value.
 */
#include "breaktime/BreakTimeGradientsController.h"

#include "breaktime/BreakTimeBackgroundView.h"
#include "breaktime/BreakTimeGradient.h"
#include "breaktime/BreakTimeOptions.h"
#include "platform/UserDefaults.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/views/Carousel.h"

#include <QLabel>
#include <QVBoxLayout>

BreakTimeGradientsController::BreakTimeGradientsController(QWidget *parent)
    : QWidget(parent)
{
    m_carousel = new Carousel(this);
    m_carousel->setWrapEnabled(true);
    m_carousel->setScrollEnabled(true);
    m_carousel->setCenterItemWhenSelected(true);
    m_carousel->setItemWidth(swatchSize);
    m_carousel->setVisibleItems(13);
    // An item's position in the ring is its gradient index, so the front index can be stored and
    // named without translation.
    m_carousel->setDataSource([] { return BreakTimeGradient::count; },
                              [](int index, QWidget *parent) -> QWidget * { return makeSwatch(index, parent); });

    // The label shows the first gradient until the ring first moves; themed,
    // so the name reads in the interface's label colour.
    auto *name = new UnifiedTextField(this);
    name->setAlign(2);
    name->setText(BreakTimeGradient::gradientName(0));
    m_currentSelectionTextField = name;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_carousel, 1);
    layout->addWidget(m_currentSelectionTextField);

    // Connected once the label exists, since the handler writes to it. A change signalled during
    // the set-up above would not overwrite the stored choice.
    connect(m_carousel, &Carousel::currentItemIndexChanged, this,
            [this](int index) { currentItemChanged(index); });
}

BreakTimeBackgroundView *BreakTimeGradientsController::makeSwatch(int index, QWidget *parent)
{
    auto *swatch = new BreakTimeBackgroundView(parent);
    swatch->resize(swatchSize, swatchSize);
    swatch->setGradientIndex(index);
    swatch->setUseRandomGradient(false);
    // This call also asks for a repaint, which the two setters before it do not.
    swatch->setCornerRadius(swatchCornerRadius);
    return swatch;
}

void BreakTimeGradientsController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A turn that changes the front item stores it and names it, like a
    // turn by the user.
    const int shown = BreakTimeOptions::asShown(BreakTimeOptions::Choice::background, BreakTimeOptions::currentBackground);
    // The index was fitted to 0..26, so an option of 40 would turn the ring to 26.
    m_carousel->scrollToItemAtIndex(shown, false);
}

void BreakTimeGradientsController::currentItemChanged(int index)
{
    BreakTimeOptions::currentBackground = index;
    UserDefaults::standard().setInteger(QStringLiteral("BTAppearenceCurrentBackground"), index);
    m_currentSelectionTextField->setText(BreakTimeGradient::gradientName(index));
}
