/*
 * Builds the tick ring's settings rows and carries values between the controls and
 * AnalogClockPreferences. A click runs from a control to its action, which turns a radio tag into
 * a stored code and writes it; an appearance runs the other way, from stored code to tag to
 * checked radio. The list of dependent widgets is filled while the rows are built and is greyed or
 * enabled as a whole by the ring's switch. For valid values tag and code are the same number, but
 * the two directions treat stray values differently.
 */
#include "preferences/analog/AnalogTicksController.h"

#include "ui/controls/layout/PanelRows.h"
#include "settings/AnalogClockPreferences.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

using P = AnalogClockPreferences;
using PanelRows::caption;

// m_grid and m_dependent have to exist before the body runs, because addRadioRow fills both. The
// grid joins the page's layout once its rows are in.
AnalogTicksController::AnalogTicksController(QWidget *parent)
    : QWidget(parent),
      m_showButton(new RoundCheckBoxButton(this)),
      m_colorbutton(new RoundColorWell(this)),
      m_animationColorButton(new RoundColorWell(this)),
      m_grid(PanelRows::captionGrid())
{
    setObjectName(QStringLiteral("analogTicks"));

    auto *colorLabel = caption(tr("Color"), this);
    auto *styleLabel = caption(tr("Style"), this);
    auto *coutnLabel = caption(tr("Count"), this);
    auto *animateLabel = caption(tr("Animation"), this);
    auto *animteColorLabel = caption(tr("Animation color"), this);

    PanelRows::addRow(m_grid, 0, colorLabel, m_colorbutton);
    m_dependent << m_colorbutton << colorLabel;

    // Each group's tags are its stored codes, in the order listed.
    m_styleGroup = addRadioRow(1, styleLabel, {tr("Lines"), tr("Dots")});
    // The labels are not what is stored: picking "60" reports tag 1 and stores code 1.
    m_countGroup = addRadioRow(2, coutnLabel, {tr("12"), tr("60"), tr("360")});
    m_animateGroup = addRadioRow(3, animateLabel, {tr("Seconds"), tr("Minutes"), tr("Hours"), tr("None")});

    PanelRows::addRow(m_grid, 4, animteColorLabel, m_animationColorButton);
    m_dependent << m_animationColorButton << animteColorLabel;
    // The longest row has its caption in column 0 and four choices in columns 1 to 4. Column 5 is
    // therefore empty and takes the spare width, which keeps the choices together on the left.
    m_grid->setColumnStretch(5, 1);
    PanelRows::tabRowByRow(m_grid);

    QVBoxLayout *layout = PanelRows::pageColumn(this, tr("Ticks"));
    layout->addLayout(PanelRows::buttonRow(m_showButton, tr("Show ticks"), this));
    layout->addLayout(m_grid);
    layout->addStretch(1);

    connect(m_showButton, &QAbstractButton::clicked, this, &AnalogTicksController::showHideAction);
    connect(m_colorbutton, &RoundColorWell::actionSent, this, &AnalogTicksController::changeColorAction);
    connect(m_animationColorButton, &RoundColorWell::actionSent, this,
            &AnalogTicksController::changeTicksAnimationColor);
    // idClicked answers clicks, not setChecked, so checking a radio from code stores nothing by
    // itself; viewWillAppear calls the actions for that.
    connect(m_styleGroup, &QButtonGroup::idClicked, this, &AnalogTicksController::changeStyleAction);
    connect(m_countGroup, &QButtonGroup::idClicked, this, &AnalogTicksController::changeCountTicks);
    connect(m_animateGroup, &QButtonGroup::idClicked, this, &AnalogTicksController::changeAnimateState);
}

// Puts the caption in column 0 and choice n in column n + 1, with n as its id in the group, so the
// order of the choices fixes the codes. One group per row lets each row keep its own checked radio
// although they share this page as parent.
QButtonGroup *AnalogTicksController::addRadioRow(int row, UnifiedTextField *rowCaption, const QStringList &choices)
{
    auto *group = new QButtonGroup(this);
    m_grid->addWidget(rowCaption, row, 0);
    m_dependent << rowCaption;
    for (int tag = 0; tag < choices.size(); ++tag) {
        auto *radio = new RadioButton(this);
        auto *label = caption(choices[tag], this);
        group->addButton(radio, tag);
        m_grid->addLayout(PanelRows::buttonRow(radio, label), row, tag + 1);
        m_dependent << radio << label;
    }
    return group;
}

int AnalogTicksController::styleCodeForTag(int tag)
{
    return tag == 1 ? 1 : 0;
}

int AnalogTicksController::countCodeForTag(int tag)
{
    return tag == 2 || tag == 1 ? tag : 0;
}

// An empty result makes changeAnimateState leave the stored value alone, where the style and count
// maps fall back to 0.
std::optional<int> AnalogTicksController::animateCodeForTag(int tag)
{
    if (tag >= 0 && tag <= 3)
        return tag;
    return std::nullopt;
}

int AnalogTicksController::styleTagForCode(int code)
{
    return code == 1 ? 1 : 0;
}

// The fallback differs from countCodeForTag: a stored 7 shows tag 1, sixty ticks, while a tag of 7
// would store 0, twelve ticks.
int AnalogTicksController::countTagForCode(int code)
{
    return code >= 0 && code <= 2 ? code : 1;
}

int AnalogTicksController::animateTagForCode(int code)
{
    return code >= 0 && code <= 3 ? code : 3;
}

// The switch itself is not among the dependent widgets, so it stays usable to turn the ring back
// on.
void AnalogTicksController::showHideAction()
{
    P::setTicksIsEnabled(m_showButton->isChecked());
    PanelRows::setEnabled(m_dependent, m_showButton->isChecked());
}

void AnalogTicksController::changeColorAction()
{
    P::setTicksColor(m_colorbutton->color());
}

void AnalogTicksController::changeStyleAction(int tag)
{
    P::setTicksStyle(styleCodeForTag(tag));
}

void AnalogTicksController::changeCountTicks(int tag)
{
    P::setTicksCount(countCodeForTag(tag));
}

void AnalogTicksController::changeAnimateState(int tag)
{
    if (const std::optional<int> code = animateCodeForTag(tag))
        P::setTicksAnimate(*code);
}

void AnalogTicksController::changeTicksAnimationColor()
{
    P::setTicksAnimationsColor(m_animationColorButton->color());
}

void AnalogTicksController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        viewWillAppear();
}

// The switch is set first because the greying reads its state. A stray stored code does not
// outlast this call: an animation code of 9 shows tag 3, and the action then stores 3.
void AnalogTicksController::viewWillAppear()
{
    m_showButton->setChecked(P::ticksIsEnabled());
    PanelRows::setEnabled(m_dependent, m_showButton->isChecked());
    m_colorbutton->setColor(P::ticksColor());
    m_animationColorButton->setColor(P::ticksAnimationsColor());

    // The radios shown on store their codes again, as a click on them would:
    // each appearance posts the ring's redraw three times.
    const struct {
        QButtonGroup *group;
        int tag;
        void (AnalogTicksController::*action)(int);
    } radios[] = {
        {m_styleGroup, styleTagForCode(P::ticksStyle()), &AnalogTicksController::changeStyleAction},
        {m_countGroup, countTagForCode(P::ticksCount()), &AnalogTicksController::changeCountTicks},
        {m_animateGroup, animateTagForCode(P::ticksAnimate()), &AnalogTicksController::changeAnimateState},
    };
    // The table has read all three codes before the first action writes. button() gives null for
    // an unknown id, so the tag maps must stay within the ids made in addRadioRow: 0-1, 0-2 and
    // 0-3.
    for (const auto &r : radios) {
        r.group->button(r.tag)->setChecked(true);
        (this->*r.action)(r.tag);
    }
}
