#pragma once

#include "core/ClockTypes.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class LiveSettings;
class PopUpBorderedButton;
class QAbstractButton;
class RoundCheckBoxButton;
class RoundColorWell;
class UnifiedTextField;

// A clock part's settings page made from a table: each row is one live
// setting of the type and the control that writes it (a colour well, a font
// pop-up or a check box). A control's action writes its setting at once;
// the setting's row posts the part's redraw and saves while loaded. Each
// appearance reads every value again and writes nothing, but for a check box
// whose row asks to be written back. A check box may govern a colour row:
// that well and its caption are enabled only while the box is on. A pop-up
// shows the stored font as its title even when the font is none of its
// entries.
class SettingRowsPage : public QWidget
{
    Q_OBJECT
public:
    enum class Control { Colour, Font, Switch };

    struct Row
    {
        Control control = Control::Colour;
        int setting = -1;
        // Beside a colour or a font; after a check box.
        QString caption;
        // The pop-up's entries.
        QStringList fonts;
        // A check box: the setting of the colour row it enables.
        int governs = -1;
        // A check box: each appearance writes its value back as a change
        // (posting and saving), so the part is drawn as the page shows it.
        bool writtenOnAppearance = false;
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
    // The caption beside a colour well or a pop-up; none for a check box.
    UnifiedTextField *caption(int setting) const;

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    LiveSettings &live() const;
    QWidget *makeControl(const Row &row);
    QWidget *controlOf(int setting, Control kind) const;
    void viewWillAppear();
    void followSwitch(const Row &row, bool on);

    Descriptor m_d;
    std::vector<QWidget *> m_controls;          // by row
    std::vector<UnifiedTextField *> m_captions; // by row; none beside a check box
};
