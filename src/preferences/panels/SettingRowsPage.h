#pragma once

#include "core/ClockTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class LiveSettings;
class PopUpBorderedButton;
class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class RoundCheckBoxButton;
class RoundColorWell;
class Slider;

// A clock part's settings page made from a table: each row is one live
// setting of the type and the control that writes it (a colour well, a font
// pop-up, a check box, a slider or a row of radio buttons). A control's
// action writes its setting at once; the setting's row posts the part's
// redraw and saves while loaded. Each appearance reads every value again and
// writes nothing, but for radios or a check box that store their shown value
// again when asked to. A pop-up shows the stored font as its title even when
// the font is none of its entries. A check box may grey the rows that depend
// on it, and a row may take a check box of its own in place of its caption,
// which greys the row's control alone.
class SettingRowsPage : public QWidget
{
    Q_OBJECT
public:
    enum class Control { Colour, Font, Switch, Slider, Choice };

    struct Row
    {
        Control control = Control::Colour;
        int setting = -1;
        // Beside a colour, a font, a slider or the radios; after a check box.
        QString caption;
        // The pop-up's entries; the radios' captions, whose tags 0, 1, …
        // are the codes stored (a stray stored code shows the first).
        QStringList entries;
        // A slider's range, in the setting's units.
        int minimum = 0;
        int maximum = 100;
        // A check box's dependants: the rows of these settings, captions
        // and all, grey while it is off.
        std::vector<int> greys;
        // A flag whose check box stands in the caption's place, captioned
        // alike; off, it greys this row's control only.
        int shownBy = -1;
        // Radios or a check box whose shown value each appearance stores
        // again, as a click would, so the part redraws from what the page
        // shows.
        bool storesShown = false;

        Row() = default;
        Row(Control control, int setting, QString caption, QStringList entries = {});
        Row &within(int minimum, int maximum);
        Row &greying(std::vector<int> settings);
        Row &switchedBy(int flag);
        Row &storingShown();
    };

    struct Descriptor
    {
        ClockType type = ClockType::Analog;
        // Empty: a part of another page, without heading or margins.
        QString title;
        // In their order on the page.
        std::vector<Row> rows;
    };

    explicit SettingRowsPage(Descriptor descriptor, QWidget *parent = nullptr);

    const Descriptor &descriptor() const { return m_d; }

    // The control of a setting; none when no row of that kind writes it.
    RoundColorWell *colourWell(int setting) const;
    PopUpBorderedButton *fontButton(int setting) const;
    RoundCheckBoxButton *switchButton(int setting) const;
    Slider *slider(int setting) const;
    QButtonGroup *choice(int setting) const;
    // The check box standing for the caption of the row of `setting`.
    RoundCheckBoxButton *rowSwitch(int setting) const;
    // The caption beside the control of `setting` (none beside a check box),
    // or the caption of the radio of that tag.
    QWidget *captionOf(int setting, int tag = -1) const;

    // Shows every stored value, as each appearance does.
    virtual void updateCurrentValues();

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;
    // The rows' grid: captions in column 0, controls from column 1; a
    // subclass may lay more beside them from column 5.
    QGridLayout *grid() const { return m_grid; }
    LiveSettings &live() const;

private:
    QWidget *makeControl(const Row &row);
    QWidget *controlOf(int setting, Control kind) const;
    int rowOf(int setting) const;
    // The control, its caption and the radios' captions of a row.
    QList<QWidget *> partsOf(size_t row) const;
    void applySwitch(size_t row);

    Descriptor m_d;
    QGridLayout *m_grid;
    // By row.
    std::vector<QWidget *> m_controls;
    std::vector<QList<QWidget *>> m_captions;
    std::vector<RoundCheckBoxButton *> m_rowSwitches;
    std::vector<QButtonGroup *> m_groups;
};
