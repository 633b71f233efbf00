/*
 * Lets the user choose which of day, month and year the analog clock shows, their colours, and the
 * font and size they share. A change goes straight from a control's signal to a static setter of
 * AnalogClockPreferences, and no copy is kept here. The way back is viewWillAppear(), which loads
 * the stored values whenever the page is newly shown, so the constructor sets none of them. The
 * size slider counts in tenths of a point, and reading and writing must both convert with
 * sizeStepsPerPoint.
 */
#include "preferences/analog/AnalogDateController.h"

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
using PanelRows::buttonRow;
using PanelRows::caption;

const QString AnalogDateController::availableFonts = ClockFontLists::titles(ClockFontLists::List::AnalogDate);

AnalogDateController::AnalogDateController(QWidget *parent)
    : QWidget(parent),
      m_showDayButton(new RoundCheckBoxButton(this)),
      m_showMonthButton(new RoundCheckBoxButton(this)),
      m_showYearButton(new RoundCheckBoxButton(this)),
      m_dayColorButton(new RoundColorWell(this)),
      m_monthColorButton(new RoundColorWell(this)),
      m_yearColorButton(new RoundColorWell(this)),
      m_fontPopupButton(new PopUpBorderedButton(this)),
      m_fontLabel(caption(tr("Font"), this)),
      m_fontSizeSlider(new Slider(this))
{
    setObjectName(QStringLiteral("analogDate"));

    m_fontPopupButton->setButtonTitles(availableFonts);
    m_fontPopupButton->setDisplayNames(&FontResolver::displayName);
    // The titles are one string parted by '|'; the first stands in until viewWillAppear() sets the
    // stored font.
    m_fontPopupButton->setTitle(availableFonts.section(QLatin1Char('|'), 0, 0));
    m_fontPopupButton->setFixedWidth(200);

    m_fontSizeSlider->setOrientation(Qt::Horizontal);
    // A slider holds whole numbers only, so its range is scaled by ten: position 125 means 12.5
    // points. The single step is one full point and the page step five, while dragging can also
    // stop at the tenths between.
    m_fontSizeSlider->setRange(int(minimumSize * sizeStepsPerPoint), int(maximumSize * sizeStepsPerPoint));
    m_fontSizeSlider->setSingleStep(sizeStepsPerPoint);
    m_fontSizeSlider->setPageStep(5 * sizeStepsPerPoint);
    m_fontSizeSlider->setFixedWidth(200);

    // The font caption keeps its place while hidden, so nothing below it moves.
    QSizePolicy keepPlace = m_fontLabel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_fontLabel->setSizePolicy(keepPlace);

    QGridLayout *grid = PanelRows::captionGrid();
    PanelRows::addRow(grid, 0, buttonRow(m_showDayButton, tr("Day"), this), m_dayColorButton);
    PanelRows::addRow(grid, 1, buttonRow(m_showMonthButton, tr("Month"), this), m_monthColorButton);
    PanelRows::addRow(grid, 2, buttonRow(m_showYearButton, tr("Year"), this), m_yearColorButton);
    PanelRows::addRow(grid, 3, m_fontLabel, m_fontPopupButton);
    PanelRows::addRow(grid, 4, caption(tr("Size"), this), m_fontSizeSlider);
    grid->setColumnStretch(2, 1);
    PanelRows::tabRowByRow(grid);

    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Date"));
    layout->addLayout(grid);
    layout->addStretch(1);

    // clicked is not emitted by setChecked(), so loading the boxes does not run these slots;
    // viewWillAppear() calls them itself.
    connect(m_showDayButton, &QAbstractButton::clicked, this, &AnalogDateController::showHideDayAction);
    connect(m_showMonthButton, &QAbstractButton::clicked, this, &AnalogDateController::showHideMonthAction);
    connect(m_showYearButton, &QAbstractButton::clicked, this, &AnalogDateController::showHideYearAction);
    connect(m_dayColorButton, &RoundColorWell::actionSent, this, &AnalogDateController::changeDayColor);
    connect(m_monthColorButton, &RoundColorWell::actionSent, this, &AnalogDateController::changeMonthColor);
    connect(m_yearColorButton, &RoundColorWell::actionSent, this, &AnalogDateController::changeYearColor);
    connect(m_fontPopupButton, &QAbstractButton::clicked, this, &AnalogDateController::changeDateFont);
    connect(m_fontSizeSlider, &QSlider::valueChanged, this, &AnalogDateController::changeDateFontSize);
}

// The shared path of the three check boxes: stores the box's state through the given setter, lets
// the colour be changed only while the part shows, and then brings the font controls into line
// with all three boxes.
void AnalogDateController::showHidePart(RoundCheckBoxButton *button, RoundColorWell *well, void (*store)(bool))
{
    store(button->isChecked());
    well->setEnabled(button->isChecked());
    refreshFontControls();
}

void AnalogDateController::showHideDayAction()
{
    showHidePart(m_showDayButton, m_dayColorButton, &P::setDateShowDay);
}

void AnalogDateController::showHideMonthAction()
{
    showHidePart(m_showMonthButton, m_monthColorButton, &P::setDateShowMonth);
}

void AnalogDateController::showHideYearAction()
{
    showHidePart(m_showYearButton, m_yearColorButton, &P::setDateShowYear);
}

void AnalogDateController::changeDayColor()
{
    P::setDateDayColor(m_dayColorButton->color());
}

void AnalogDateController::changeMonthColor()
{
    P::setDateMonthColor(m_monthColorButton->color());
}

void AnalogDateController::changeYearColor()
{
    P::setDateYearColor(m_yearColorButton->color());
}

void AnalogDateController::changeDateFont()
{
    P::setDateFont(m_fontPopupButton->title());
}

void AnalogDateController::changeDateFontSize()
{
    // Dividing as double keeps the tenths: 125 becomes 12.5, where whole-number division would
    // give 12.
    P::setDateSize(double(m_fontSizeSlider->value()) / sizeStepsPerPoint);
}

// The font is of use only while some part of the date shows. The size slider is left alone.
void AnalogDateController::refreshFontControls()
{
    const bool anyShown = m_showYearButton->isChecked() || m_showDayButton->isChecked()
        || m_showMonthButton->isChecked();
    m_fontPopupButton->setEnabled(anyShown);
    m_fontLabel->setHidden(!anyShown);
}

void AnalogDateController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        viewWillAppear();
}

void AnalogDateController::viewWillAppear()
{
    // The stored values are all read into this table before the loop runs the actions, which write
    // to the settings again.
    const struct {
        RoundCheckBoxButton *button;
        bool shown;
        void (AnalogDateController::*action)();
        RoundColorWell *well;
        QColor color;
    } parts[] = {
        {m_showDayButton, P::dateShowDay(), &AnalogDateController::showHideDayAction, m_dayColorButton,
         P::dateDayColor()},
        {m_showMonthButton, P::dateShowMonth(), &AnalogDateController::showHideMonthAction, m_monthColorButton,
         P::dateMonthColor()},
        {m_showYearButton, P::dateShowYear(), &AnalogDateController::showHideYearAction, m_yearColorButton,
         P::dateYearColor()},
    };
    for (const auto &part : parts) {
        // The box must be set first, because the action stores isChecked(); the other way round,
        // the box's old state would overwrite the setting.
        part.button->setChecked(part.shown);
        (this->*part.action)();
        part.well->setColor(part.color);
    }
    m_fontPopupButton->setTitle(P::dateFont());
    refreshFontControls();
    double size = P::dateSize();
    // NaN would pass through std::clamp unchanged and has no meaningful whole number, so a size
    // that is not finite gives way to the setting's default, which must hold a double.
    if (!std::isfinite(size))
        size = std::get<double>(P::live().setting(P::DateSize).defaultValue);
    // Clamped while still a double, so a huge stored size cannot overflow the conversion to int
    // below.
    const double steps = std::clamp(size * sizeStepsPerPoint, double(m_fontSizeSlider->minimum()),
                                    double(m_fontSizeSlider->maximum()));
    // setValue() would otherwise emit valueChanged and changeDateFontSize() would store the
    // rounded position: a stored 12.34 gives 123.4 steps, rounds to 123, and would become 12.3
    // merely by showing the page.
    const QSignalBlocker quiet(m_fontSizeSlider);
    m_fontSizeSlider->setValue(int(std::lround(steps)));
}
