/*
 * Builds the numerals page and carries values both ways between its controls and the analog clock
 * settings. A user's change reaches a handler that writes one setting; a fresh appearance goes
 * through showEvent to viewWillAppear, which loads the controls from the settings. Loading must
 * not store anything, so the slider is silenced while its rounded value is set. The show button
 * decides whether the other controls are enabled, both after a click and after loading.
 */
#include "preferences/analog/AnalogNumbersController.h"

#include "platform/FontResolver.h"
#include "core/ClockFontLists.h"
#include "ui/controls/layout/PanelRows.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>
#include <QSignalBlocker>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using P = AnalogClockPreferences;
using PanelRows::caption;

const QString AnalogNumbersController::availableFonts =
    ClockFontLists::titles(ClockFontLists::List::AnalogNumerals);

namespace {

// Serves both as pop-up title and as the value compared when storing, so it is not passed through
// tr().
const QString arab = QStringLiteral("Arab");
const QString roman = QStringLiteral("Roman");

// The slider's range and the fallback size both come from this descriptor, so new limits need no
// edit on this page.
const SettingDescriptor &sizeRow()
{
    return P::live().setting(P::NumbersSize);
}

} // namespace

AnalogNumbersController::AnalogNumbersController(QWidget *parent)
    : QWidget(parent),
      m_showButton(new RoundCheckBoxButton(this)),
      m_colorButton(new RoundColorWell(this)),
      m_typeButton(new PopUpBorderedButton(this)),
      m_fontButton(new PopUpBorderedButton(this)),
      m_sizeSlider(new Slider(this)),
      m_colorLabel(caption(tr("Color"), this)),
      m_typeLabel(caption(tr("Figures"), this)),
      m_fontLabel(caption(tr("Font"), this)),
      m_sizeLabel(caption(tr("Size"), this))
{
    setObjectName(QStringLiteral("analogNumbers"));

    m_fontButton->setButtonTitles(availableFonts);
    m_fontButton->setDisplayNames(&FontResolver::displayName);
    m_typeButton->setButtonTitles(arab + QLatin1Char('|') + roman);
    m_fontButton->setFixedWidth(200);
    m_typeButton->setFixedWidth(200);
    m_sizeSlider->setFixedWidth(200);

    // The slider spans the setting's own range, so the page never writes a
    // size the setting would not keep.
    m_sizeSlider->setOrientation(Qt::Horizontal);
    // Limits round inward to whole steps: a minimum of 8.25 points would be 82.5 steps, taken as
    // 83, which is 8.3 points and still inside the range.
    m_sizeSlider->setRange(int(std::ceil(sizeRow().minimum * sizeStepsPerPoint)),
                           int(std::floor(sizeRow().maximum * sizeStepsPerPoint)));
    m_sizeSlider->setSingleStep(sizeStepsPerPoint);
    m_sizeSlider->setPageStep(5 * sizeStepsPerPoint);

    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, m_colorLabel, m_colorButton);
    PanelRows::addRow(grid, 1, m_typeLabel, m_typeButton);
    PanelRows::addRow(grid, 2, m_fontLabel, m_fontButton);
    PanelRows::addRow(grid, 3, m_sizeLabel, m_sizeSlider);
    grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Numbers"));
    layout->addLayout(PanelRows::buttonRow(m_showButton, tr("Show numbers"), this));
    layout->addLayout(grid);
    layout->addStretch(1);

    // Connected after the range is set, because setRange can move the slider's value and would
    // then store a size during construction.
    connect(m_showButton, &QAbstractButton::clicked, this, &AnalogNumbersController::showHideAction);
    connect(m_colorButton, &RoundColorWell::actionSent, this, &AnalogNumbersController::changeColorAction);
    connect(m_typeButton, &QAbstractButton::clicked, this, &AnalogNumbersController::changeNumbersTypeAction);
    connect(m_fontButton, &QAbstractButton::clicked, this, &AnalogNumbersController::changeNumbersFont);
    connect(m_sizeSlider, &QSlider::valueChanged, this, &AnalogNumbersController::changeFontSize);
}

// The show button is left out: greyed along with the rest, it could not turn the numerals back on.
QList<QWidget *> AnalogNumbersController::dependentControls() const
{
    return {m_colorLabel, m_colorButton, m_typeLabel, m_fontLabel, m_sizeSlider, m_sizeLabel, m_typeButton, m_fontButton};
}

void AnalogNumbersController::showHideAction()
{
    // A checkable button has already toggled when clicked is emitted, so isChecked gives the new
    // state.
    P::setNumbersShow(m_showButton->isChecked());
    PanelRows::setEnabled(dependentControls(), m_showButton->isChecked());
}

void AnalogNumbersController::changeColorAction()
{
    P::setNumbersColor(m_colorButton->color());
}

void AnalogNumbersController::changeNumbersTypeAction()
{
    // The counterpart of the load in viewWillAppear: "Arab" stores 0, whatever else is selected
    // stores 1.
    P::setNumbersType(m_typeButton->title() == arab ? 0 : 1);
}

void AnalogNumbersController::changeNumbersFont()
{
    P::setNumbersFont(m_fontButton->title());
}

void AnalogNumbersController::changeFontSize()
{
    // Converting to double before the division keeps the tenths: 125 steps give 12.5, where
    // integer division would give 12.
    P::setNumbersSize(double(m_sizeSlider->value()) / sizeStepsPerPoint);
}

void AnalogNumbersController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        viewWillAppear();
}

void AnalogNumbersController::viewWillAppear()
{
    m_showButton->setChecked(P::numbersShow());
    // setChecked does not emit clicked, so showHideAction does not run here and the enabled state
    // has to be set separately.
    PanelRows::setEnabled(dependentControls(), m_showButton->isChecked());
    m_colorButton->setColor(P::numbersColor());
    // Any code but 0 draws Roman figures on the face.
    m_typeButton->setTitle(P::numbersType() == 0 ? arab : roman);
    m_fontButton->setTitle(P::numbersFont());
    // Reading the size moves the slider without writing it back.
    double size = P::numbersSize();
    // NaN would pass through clamp unchanged and has no meaningful lround result, so the default
    // size is displayed instead; infinities take the same path.
    if (!std::isfinite(size))
        size = std::get<double>(sizeRow().defaultValue);
    // Clamping happens in double, so a huge stored size cannot overflow the int conversion below.
    const double steps = std::clamp(size * sizeStepsPerPoint, double(m_sizeSlider->minimum()),
                                    double(m_sizeSlider->maximum()));
    // A stored 12.34 becomes 123.4 and the slider shows 123; without the blocker valueChanged
    // would replace the stored size with 12.3.
    const QSignalBlocker quiet(m_sizeSlider);
    m_sizeSlider->setValue(int(std::lround(steps)));
}
