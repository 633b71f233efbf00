#include "preferences/panels/SettingRowsPage.h"

#include "platform/FontResolver.h"
#include "settings/ClockTypeSettings.h"
#include "ui/buttons/CustomPopoverWithButtons.h" // the pop-up header only declares its list
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/colour/RoundColorWell.h"
#include "ui/controls/layout/PanelRows.h"
#include "ui/controls/text/UnifiedTextField.h"

#include <QGridLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

SettingRowsPage::SettingRowsPage(Descriptor descriptor, QWidget *parent)
    : QWidget(parent), m_d(std::move(descriptor))
{
    QGridLayout *grid = PanelRows::captionGrid();
    for (const Row &row : m_d.rows) {
        QWidget *control = makeControl(row);
        const int line = int(m_controls.size());
        if (row.control == Control::Switch)
            grid->addLayout(PanelRows::buttonRow(static_cast<QAbstractButton *>(control), row.caption, this), line,
                            0, 1, 2);
        else
            PanelRows::addRow(grid, line, PanelRows::caption(row.caption, this), control);
        m_controls.push_back(control);
    }
    grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = PanelRows::pageColumn(this, m_d.title);
    layout->addLayout(grid);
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
        button->setDisplayNames(&FontResolver::displayName);
        button->setFixedWidth(200);
        connect(button, &QAbstractButton::clicked, this, [this, button, setting] {
            live().setText(setting, button->title());
        });
        return button;
    }
    auto *box = new RoundCheckBoxButton(this);
    connect(box, &QAbstractButton::clicked, this, [this, box, setting] { live().setFlag(setting, box->isChecked()); });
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

void SettingRowsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window brought back from the taskbar is no new appearance.
    if (!event->spontaneous())
        viewWillAppear();
}

void SettingRowsPage::viewWillAppear()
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
        }
    }
}
