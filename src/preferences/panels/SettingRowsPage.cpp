/*
 * Builds a settings page from a table of rows and ties each control to a live setting of one clock
 * type. The constructor makes the controls once and keeps m_controls, m_groups, m_captions and
 * m_rowSwitches parallel to the descriptor's rows, so one index finds all parts of a row. A user's
 * change goes from the control's signal straight to the live settings; updateCurrentValues carries
 * values the other way when the page is shown. Check boxes also enable or grey what depends on
 * them, through applySwitch.
 */
#include "preferences/panels/SettingRowsPage.h"

#include "platform/FontResolver.h"
#include "settings/ClockTypeSettings.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/sliders/Slider.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

SettingRowsPage::Row::Row(Control control, int setting, QString caption, QStringList entries)
    : control(control), setting(setting), caption(std::move(caption)), entries(std::move(entries))
{
}

// Returns the row itself, as the other setters do, so that calls can be chained in a table. The
// bounds become the slider's range, to which a stored number is clamped when shown; other controls
// don't read them.
SettingRowsPage::Row &SettingRowsPage::Row::within(int lowest, int highest)
{
    minimum = lowest;
    maximum = highest;
    return *this;
}

// Takes setting numbers, not row indexes. The list belongs on a Switch row, because applySwitch
// reads the state from the row's control as a button.
SettingRowsPage::Row &SettingRowsPage::Row::greying(std::vector<int> settings)
{
    greys = std::move(settings);
    return *this;
}

// Puts a check box before the row's caption, bound to this flag; a negative flag leaves a plain
// caption. A Switch row ignores it, as the constructor tests for that kind first.
SettingRowsPage::Row &SettingRowsPage::Row::switchedBy(int flag)
{
    shownBy = flag;
    return *this;
}

// Has updateCurrentValues store what it has just shown, on Switch and Choice rows only.
SettingRowsPage::Row &SettingRowsPage::Row::storingShown()
{
    storesShown = true;
    return *this;
}

SettingRowsPage::SettingRowsPage(Descriptor descriptor, QWidget *parent)
    : QWidget(parent), m_d(std::move(descriptor)), m_grid(PanelRows::captionGrid())
{
    for (const Row &row : m_d.rows) {
        const int line = int(m_controls.size());
        QWidget *control = makeControl(row);
        // The row's own caption first (none beside a check box), then the radios'.
        QList<QWidget *> captions{nullptr};
        RoundCheckBoxButton *rowSwitch = nullptr;
        if (row.control == Control::Switch) {
            m_grid->addLayout(PanelRows::buttonRow(static_cast<QAbstractButton *>(control), row.caption, this), line,
                              0, 1, 2);
        } else if (row.shownBy >= 0) {
            rowSwitch = new RoundCheckBoxButton(this);
            const int flag = row.shownBy;
            // Unlike toggled, clicked stays silent on setChecked, so a box set from code stores
            // nothing here. The line is captured by value because the slot runs long after the
            // loop.
            connect(rowSwitch, &QAbstractButton::clicked, this, [this, rowSwitch, flag, line] {
                live().setFlag(flag, rowSwitch->isChecked());
                applySwitch(size_t(line));
            });
            PanelRows::addRow(m_grid, line, PanelRows::buttonRow(rowSwitch, row.caption, this), control);
        } else {
            UnifiedTextField *caption = PanelRows::caption(row.caption, this);
            captions[0] = caption;
            PanelRows::addRow(m_grid, line, caption, control);
        }
        // The captions come in the order they were made, so the radio with tag 1 has its caption
        // at index 2, behind the row's own; captionOf counts on this.
        if (row.control == Control::Choice)
            for (UnifiedTextField *radioCaption : control->findChildren<UnifiedTextField *>(Qt::FindDirectChildrenOnly))
                captions.append(radioCaption);
        m_controls.push_back(control);
        m_captions.push_back(captions);
        m_rowSwitches.push_back(rowSwitch);
    }
    m_grid->setColumnStretch(2, 1);
    PanelRows::tabRowByRow(m_grid);

    QVBoxLayout *layout = PanelRows::pageColumn(this, m_d.title);
    // Untitled, the page is part of a larger one and sits flush in it.
    if (m_d.title.isEmpty()) {
        layout->setContentsMargins(0, 0, 0, 0);
        // The column's first item is taken to be the title; once hidden it takes up no height.
        layout->itemAt(0)->widget()->hide();
    }
    layout->addLayout(m_grid);
    layout->addStretch(1);
}

// Leaves the new control without its setting's value, which updateCurrentValues fills in. The
// slots call live() at each change instead of keeping a reference.
QWidget *SettingRowsPage::makeControl(const Row &row)
{
    const int setting = row.setting;
    // The row's control is not in m_controls yet, so the size is this row's index. The null group
    // pushed next keeps m_groups in step for rows without radios, so this must run exactly once
    // per row, in order.
    const size_t line = m_controls.size();
    m_groups.push_back(nullptr);
    switch (row.control) {
    case Control::Colour: {
        auto *well = new RoundColorWell(this);
        connect(well, &RoundColorWell::actionSent, this, [this, well, setting] {
            live().setColour(setting, well->color());
        });
        return well;
    }
    case Control::Font: {
        auto *button = new PopUpBorderedButton(this);
        button->setItems(row.entries);
        button->setDisplayNames(&FontResolver::displayName);
        button->setFixedWidth(200);
        // The setting keeps what title() returns, and updateCurrentValues hands it back through
        // setTitle, so both must use the same form of the name.
        connect(button, &QAbstractButton::clicked, this, [this, button, setting] {
            live().setText(setting, button->title());
        });
        return button;
    }
    case Control::Slider: {
        auto *slider = new Slider(this);
        slider->setOrientation(Qt::Horizontal);
        // Set before valueChanged is connected: a range of 5 to 10 moves a value of 0 up to 5, and
        // that step would otherwise be stored as if the user had chosen it.
        slider->setRange(row.minimum, row.maximum);
        slider->setFixedWidth(200);
        connect(slider, &QSlider::valueChanged, this, [this, setting](int value) {
            live().setNumber(setting, double(value));
        });
        return slider;
    }
    case Control::Choice: {
        // The radios with their captions in one holder, so that greying the
        // holder greys them all.
        auto *holder = new QWidget(this);
        auto *radios = new QHBoxLayout(holder);
        radios->setContentsMargins(0, 0, 0, 0);
        radios->setSpacing(24);
        auto *group = new QButtonGroup(holder);
        for (int tag = 0; tag < row.entries.size(); ++tag) {
            auto *radio = new RadioButton(holder);
            // An entry's position is its button's id and also the code that is stored, so
            // reordering a row's entries changes what codes already stored select.
            group->addButton(radio, tag);
            radios->addLayout(PanelRows::buttonRow(radio, PanelRows::caption(row.entries[tag], holder)));
        }
        connect(group, &QButtonGroup::idClicked, this, [this, setting](int tag) { live().setCode(setting, tag); });
        m_groups[line] = group;
        return holder;
    }
    case Control::Switch:
        break;
    }
    auto *box = new RoundCheckBoxButton(this);
    connect(box, &QAbstractButton::clicked, this, [this, box, setting, line] {
        live().setFlag(setting, box->isChecked());
        applySwitch(line);
    });
    return box;
}

LiveSettings &SettingRowsPage::live() const
{
    return ClockTypeSettings::live(m_d.type);
}

// Goes by the number alone, whatever the control; if two rows share a setting the first one wins.
int SettingRowsPage::rowOf(int setting) const
{
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_d.rows[i].setting == setting)
            return int(i);
    return -1;
}

// Matches the kind as well as the setting because the typed accessors cast the result unchecked:
// asking for a slider under a colour row's number gives null, not a pointer of the wrong type.
QWidget *SettingRowsPage::controlOf(int setting, Control kind) const
{
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_d.rows[i].setting == setting && m_d.rows[i].control == kind)
            return m_controls[i];
    return nullptr;
}

// Gathers what greys together when another row's switch goes off: the control, its captions and
// the row's own check box. The null that stands for a missing caption is left out.
QList<QWidget *> SettingRowsPage::partsOf(size_t row) const
{
    QList<QWidget *> parts{m_controls[row]};
    for (QWidget *caption : m_captions[row])
        if (caption)
            parts.append(caption);
    if (m_rowSwitches[row])
        parts.append(m_rowSwitches[row]);
    return parts;
}

// Reads the boxes and not the stored flags, so a box must have its new state before this is
// called.
void SettingRowsPage::applySwitch(size_t row)
{
    // With a check box of its own, a row greys its control alone; the box stays enabled, or the
    // user could not switch the row on again. The row's greys list is not read in this case.
    if (RoundCheckBoxButton *own = m_rowSwitches[row]) {
        m_controls[row]->setEnabled(own->isChecked());
        return;
    }
    const bool on = static_cast<QAbstractButton *>(m_controls[row])->isChecked();
    for (int dependant : m_d.rows[row].greys) {
        // A dependant without a row on this page gives -1 and is passed over.
        const int line = rowOf(dependant);
        if (line >= 0)
            PanelRows::setEnabled(partsOf(size_t(line)), on);
    }
}

RoundColorWell *SettingRowsPage::colourWell(int setting) const
{
    return static_cast<RoundColorWell *>(controlOf(setting, Control::Colour));
}

PopUpBorderedButton *SettingRowsPage::fontButton(int setting) const
{
    return static_cast<PopUpBorderedButton *>(controlOf(setting, Control::Font));
}

RoundCheckBoxButton *SettingRowsPage::switchButton(int setting) const
{
    return static_cast<RoundCheckBoxButton *>(controlOf(setting, Control::Switch));
}

Slider *SettingRowsPage::slider(int setting) const
{
    return static_cast<Slider *>(controlOf(setting, Control::Slider));
}

// Null when no row has the setting, and also when the row found is not a Choice, since its group
// was left null.
QButtonGroup *SettingRowsPage::choice(int setting) const
{
    const int line = rowOf(setting);
    return line >= 0 ? m_groups[size_t(line)] : nullptr;
}

// Searches by the flag the check box stores, not by the setting of the row it stands on.
RoundCheckBoxButton *SettingRowsPage::rowSwitch(int flag) const
{
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_d.rows[i].shownBy == flag)
            return m_rowSwitches[i];
    return nullptr;
}

QWidget *SettingRowsPage::captionOf(int setting, int tag) const
{
    const int line = rowOf(setting);
    if (line < 0)
        return nullptr;
    const QList<QWidget *> &captions = m_captions[size_t(line)];
    // A negative tag asks for the row's own caption, which is null beside a check box. With three
    // radios the list has four entries: tag 2 gives index 3, and tag 3 gives null.
    const qsizetype at = tag < 0 ? 0 : qsizetype(tag) + 1;
    return at < captions.size() ? captions[at] : nullptr;
}

void SettingRowsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        updateCurrentValues();
}

void SettingRowsPage::updateCurrentValues()
{
    for (size_t i = 0; i < m_d.rows.size(); ++i) {
        const Row &row = m_d.rows[i];
        const int setting = row.setting;
        switch (row.control) {
        case Control::Colour:
            static_cast<RoundColorWell *>(m_controls[i])->setColor(live().colour(setting));
            break;
        case Control::Font:
            static_cast<PopUpBorderedButton *>(m_controls[i])->setTitle(live().text(setting));
            break;
        case Control::Switch:
            PanelRows::setChecked(static_cast<QAbstractButton *>(m_controls[i]), live().flag(setting));
            // Sets the flag to the value just read, so showing the page is enough to store it
            // without a click.
            if (row.storesShown)
                live().setFlag(setting, live().flag(setting));
            break;
        case Control::Slider: {
            auto *slider = static_cast<Slider *>(m_controls[i]);
            const double value = live().number(setting);
            // setValue emits valueChanged for changes from code too; unblocked, merely showing the
            // page would store the rounded or clamped number over the real one.
            const QSignalBlocker quiet(slider);
            // Clamps before rounding, so the result fits the slider: in a range of 0 to 100, 250.7
            // shows as 100 and 41.5 as 42. NaN and infinities have no meaningful rounding and show
            // as the minimum.
            slider->setValue(std::isfinite(value) ? int(std::lround(std::clamp(
                                                        value, double(slider->minimum()), double(slider->maximum()))))
                                                  : slider->minimum());
            break;
        }
        case Control::Choice: {
            const qint64 code = live().code(setting);
            // A code outside the entries falls back to the first radio: with three entries, both 7
            // and -1 check tag 0, and a storesShown row then stores that 0. The test is made on
            // the 64-bit code, so a huge one can't wrap into a valid tag when narrowed.
            QAbstractButton *shown = m_groups[i]->button(code >= 0 && code < row.entries.size() ? int(code) : 0);
            // A row with no entries has no button to check.
            if (shown) {
                PanelRows::setChecked(shown, true);
                if (row.storesShown)
                    live().setCode(setting, m_groups[i]->id(shown));
            }
            break;
        }
        }
        if (m_rowSwitches[i])
            PanelRows::setChecked(m_rowSwitches[i], live().flag(row.shownBy));
    }
    // Setting a box from code emits no clicked, so the greying has to be brought up to date here.
    // Rows with neither a check box of their own nor dependants are skipped, as applySwitch would
    // treat their control as a button.
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_rowSwitches[i] || !m_d.rows[i].greys.empty())
            applySwitch(i);
}
