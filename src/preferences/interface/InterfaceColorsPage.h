#pragma once

#include "preferences/interface/InterfaceColorActions.h"

#include <QWidget>

class PopUpBorderedButton;
class RoundColorWell;

// One page of the interface-element editor: a colour well for each action
// of its group, captioned. A colour picked in a well is applied at once
// through the well's action. Each time the page comes into view its wells
// show the colours in force, so a theme applied meanwhile is not hidden.
class InterfaceColorsPage : public QWidget
{
    Q_OBJECT
public:
    explicit InterfaceColorsPage(const InterfaceColorActions::Page &page, QWidget *parent = nullptr);

    // The well bound to the action of that name; none when the page has no such action.
    RoundColorWell *well(const QString &actionName) const;
    QList<RoundColorWell *> wells() const { return m_wells; }
    // The title alignment choice; none except on the panel controls' page.
    PopUpBorderedButton *labelAlignmentPopup() const { return m_labelAlignmentPopup; }

    // Every well shows the current colour of its action.
    void showCurrentColors();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addSamples(QWidget *parent, class QVBoxLayout *column);

    InterfaceColorActions::Page m_page;
    QList<RoundColorWell *> m_wells;
    PopUpBorderedButton *m_labelAlignmentPopup = nullptr;
};
