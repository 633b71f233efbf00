#include "preferences/panels/SettingRowsPage.h"

#include "settings/ClockTypeSettings.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

namespace {

const char *const settingRowsGroupProperty = "settingRowsGroup";

} // namespace

SettingRowsPage::SettingRowsPage(Descriptor descriptor, QWidget *parent)
    : QWidget(parent), m_d(std::move(descriptor)), m_grid(PanelRows::captionGrid())
{
    for (const Row &row : m_d.rows) {
        QWidget *control = makeControl(row);
        const int line = int(m_controls.size());
        QWidget *rowCaption = nullptr;
        if (row.control == Control::Switch) {
            m_grid->addLayout(PanelRows::buttonRow(static_cast<QAbstractButton *>(control), row.caption, this), line,
                              0, 1, 2);
        } else {
            rowCaption = PanelRows::caption(row.caption, this);
            PanelRows::addRow(m_grid, line, rowCaption, control);
        }
        m_controls.push_back(control);
        m_captions.push_back(rowCaption);
    }
    m_grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = PanelRows::pageColumn(this, m_d.title);
    layout->addLayout(m_grid);
    layout->addStretch(1);
}

QWidget *SettingRowsPage::makeControl(const Row &row)
{
    const int setting = row.setting;
    if (row.control == Control::Colour) {
        auto *well = new RoundColorWell(this);
        connect(well, &RoundColorWell::actionSent, this, [this, well, setting] {
            live().setColour(setting, well->color());
        });
        return well;
    }
    if (row.control == Control::Font) {
        auto *button = new PopUpBorderedButton(this);
        button->setItems(row.fonts);
        button->setFixedWidth(200);
        connect(button, &QAbstractButton::clicked, this, [this, button, setting] {
            live().setText(setting, button->title());
        });
        return button;
    }
    if (row.control == Control::Choice) {
        auto *radios = new QWidget(this);
        auto *line = new QHBoxLayout(radios);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(18);
        auto *group = new QButtonGroup(radios);
        for (int code = 0; code < row.fonts.size(); ++code) {
            auto *radio = new RadioButton(radios);
            group->addButton(radio, code);
            line->addLayout(PanelRows::buttonRow(radio, row.fonts.at(code), radios));
        }
        line->addStretch(1);
        radios->setProperty(settingRowsGroupProperty, QVariant::fromValue<QObject *>(group));
        connect(group, &QButtonGroup::idClicked, this, [this, setting](int code) { live().setCode(setting, code); });
        return radios;
    }
    auto *box = new RoundCheckBoxButton(this);
    connect(box, &QAbstractButton::clicked, this, [this, box, setting] {
        live().setFlag(setting, box->isChecked());
        applyEnabledStates();
    });
    return box;
}

LiveSettings &SettingRowsPage::live() const
{
    return ClockTypeSettings::live(m_d.type);
}

QWidget *SettingRowsPage::controlOf(int setting, Control kind) const
{
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_d.rows[i].setting == setting && m_d.rows[i].control == kind)
            return m_controls[i];
    return nullptr;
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

QButtonGroup *SettingRowsPage::choiceGroup(int setting) const
{
    const QWidget *radios = controlOf(setting, Control::Choice);
    return radios ? static_cast<QButtonGroup *>(radios->property(settingRowsGroupProperty).value<QObject *>())
                  : nullptr;
}

QWidget *SettingRowsPage::captionOf(int setting) const
{
    for (size_t i = 0; i < m_d.rows.size(); ++i)
        if (m_d.rows[i].setting == setting && m_captions[i])
            return m_captions[i];
    return nullptr;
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
        const int setting = m_d.rows[i].setting;
        switch (m_d.rows[i].control) {
        case Control::Colour:
            static_cast<RoundColorWell *>(m_controls[i])->setColor(live().colour(setting));
            break;
        case Control::Font:
            static_cast<PopUpBorderedButton *>(m_controls[i])->setTitle(live().text(setting));
            break;
        case Control::Switch:
            PanelRows::setChecked(static_cast<QAbstractButton *>(m_controls[i]), live().flag(setting));
            break;
        case Control::Choice: {
            // A stray code shows, and stores, the first choice.
            QButtonGroup *group = choiceGroup(setting);
            const int stored = live().code(setting);
            const int code = group->button(stored) ? stored : 0;
            if (QAbstractButton *radio = group->button(code)) {
                radio->setChecked(true);
                live().setCode(setting, code);
            }
            break;
        }
        }
    }
    applyEnabledStates();
}

void SettingRowsPage::applyEnabledStates()
{
    for (size_t i = 0; i < m_d.rows.size(); ++i) {
        const int box = m_d.rows[i].enabledBy;
        if (box < 0)
            continue;
        const RoundCheckBoxButton *on = switchButton(box);
        QList<QWidget *> controls{m_controls[i]};
        if (m_captions[i])
            controls.append(m_captions[i]);
        PanelRows::setEnabled(controls, on && on->isChecked());
    }
}
