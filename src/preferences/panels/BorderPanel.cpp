/*
 * Edits a border's colour, radius and width, storing each change in the live settings as it is
 * made. The sliders hold whole numbers, so the width is multiplied by widthSliderSteps when loaded
 * and divided by it when stored, while the radius passes unscaled. Loading blocks the sliders'
 * signals, so showing the page does not count as an edit of either number.
 */
#include "preferences/panels/BorderPanel.h"

#include "ui/controls/layout/PanelRows.h"
#include "settings/LiveSettings.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/text/UnifiedTextFieldTitle.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <cmath>

using PanelRows::caption;

BorderPanel::BorderPanel(const BackgroundPanelDescriptor &descriptor, QWidget *parent)
    : QWidget(parent),
      m_d(descriptor),
      m_title(new UnifiedTextFieldTitle(this)),
      m_colorLabel(caption(QStringLiteral("Color"), this)),
      m_colorButton(new RoundColorWell(this)),
      m_radiusLabel(caption(QStringLiteral("Corner radius"), this)),
      m_radiusSlider(new Slider(this)),
      m_widthLabel(caption(QStringLiteral("Width"), this)),
      m_widthSlider(new Slider(this))
{
    m_title->setText(QStringLiteral("Border"));
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(17);
    m_title->setFont(titleFont);
    m_title->setAlign(0);
    m_colorButton->setFixedSize(24, 24);
    m_radiusSlider->setOrientation(Qt::Horizontal);
    m_radiusSlider->setRange(0, int(SettingBounds::maximumBorderRadius));
    m_widthSlider->setOrientation(Qt::Horizontal);
    // The range is in slider steps, not points: a width of 1.5 points sits at step 15.
    m_widthSlider->setRange(0, maximumWidth * widthSliderSteps);
    for (Slider *slider : {m_radiusSlider, m_widthSlider})
        slider->setFixedWidth(220);

    connect(m_colorButton, &RoundColorWell::actionSent, this, [this] { changeBorderColor(); });
    connect(m_radiusSlider, &QSlider::valueChanged, this, [this] { changeRadiusValue(); });
    connect(m_widthSlider, &QSlider::valueChanged, this, [this] { changeWidthValue(); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(18);
    layout->addWidget(m_title, 0, 0, 1, 2);
    layout->addWidget(m_colorLabel, 1, 0);
    layout->addWidget(m_colorButton, 1, 1);
    layout->addWidget(m_radiusLabel, 2, 0);
    layout->addWidget(m_radiusSlider, 2, 1);
    layout->addWidget(m_widthLabel, 3, 0);
    layout->addWidget(m_widthSlider, 3, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    // A type whose border has no radius (fantasy, bend, hybrid) offers none.
    if (!hasRadius()) {
        // The row is hidden but still created, so radiusSlider() stays non-null and
        // updateCurrentValues can block its signals without a check.
        m_radiusLabel->hide();
        m_radiusSlider->hide();
    }
}

void BorderPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateCurrentValues();
}

void BorderPanel::updateCurrentValues()
{
    LiveSettings &live = m_d.settings();
    m_colorButton->setColor(live.colour(m_d.borderColor));
    // Both blockers last to the end of the method and so cover both setValue calls. Without them a
    // stored width of 1.26 would show as step 13 and be written back as 1.3.
    const QSignalBlocker quietRadius(m_radiusSlider);
    const QSignalBlocker quietWidth(m_widthSlider);
    if (hasRadius())
        m_radiusSlider->setValue(int(std::lround(live.number(m_d.borderRadius))));
    m_widthSlider->setValue(int(std::lround(live.number(m_d.borderWidth) * widthSliderSteps)));
}

void BorderPanel::changeBorderColor()
{
    m_d.settings().setColour(m_d.borderColor, m_colorButton->color());
}

void BorderPanel::changeRadiusValue()
{
    // Without a radius setting the index is negative, and this keeps it from reaching setNumber.
    if (!hasRadius())
        return;
    m_d.settings().setNumber(m_d.borderRadius, double(m_radiusSlider->value()));
}

void BorderPanel::changeWidthValue()
{
    // The cast keeps the fraction: step 13 gives 1.3 points, where integer division would give 1.
    m_d.settings().setNumber(m_d.borderWidth, double(m_widthSlider->value()) / widthSliderSteps);
}
