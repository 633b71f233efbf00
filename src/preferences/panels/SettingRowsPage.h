#pragma once

#include "core/ClockTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class LiveSettings;
class PopUpBorderedButton;
class QButtonGroup;
class QGridLayout;
class QAbstractButton;
class RoundCheckBoxButton;
class RoundColorWell;

// A clock part's settings page made from a table: each row is one live
// setting of the type and the control that writes it (a colour well, a font
// pop-up, a check box or a row of radios). A control's action writes its
// setting at once; the setting's row posts the part's redraw and saves while
// loaded. Each appearance reads every value again and writes nothing, but
// for the radios, whose shown code is stored again as a click would store
// it. A pop-up shows the stored font as its title even when the font is none
// of its entries. A row may depend on a check box of the page: it greys
// while the box is off, after every read and every click of the box.
class SettingRowsPage : public QWidget
{
    Q_OBJECT
public:
    enum class Control { Colour, Font, Switch, Choice };

    struct Row
    {
        Control control = Control::Colour;
        int setting = -1;
        // Beside a colour, a font or the radios; after a check box.
        QString caption;
        // The pop-up's entries; the radios' captions, radio n storing code n.
        QStringList fonts;
        // The check-box setting this row greys with; -1: none.
        int enabledBy = -1;
    };

    struct Descriptor
    {
        ClockType type = ClockType::Analog;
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
    // The radios of a choice row, by code; none without that row.
    QButtonGroup *choiceGroup(int setting) const;
    // The caption beside the row's control; none for a check box.
    QWidget *captionOf(int setting) const;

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
    void applyEnabledStates();

    Descriptor m_d;
    QGridLayout *m_grid;
    std::vector<QWidget *> m_controls; // by row
    std::vector<QWidget *> m_captions; // by row; none for a check box
};
