#pragma once

#include "preferences/analog/AnalogHandsTypeDelegate.h"

#include <QWidget>

class AnalogHandsType;
class QScrollArea;
class UnifiedTextFieldTitle;

// The hand-style page: a scrolling grid of the twenty style pictures. A
// picked picture sets the style of all three hands; each appearance frames
// the picture of the stored style without writing anything.
class AnalogHandsController : public QWidget, public AnalogHandsTypeDelegate
{
    Q_OBJECT
public:
    explicit AnalogHandsController(QWidget *parent = nullptr);

    // The style a grid cell selects, -1 for a cell outside the twenty.
    static int styleForCell(int cell);
    // The cell framed for a stored style, -1 for a style outside 0..19.
    static int cellForStyle(int style);

    AnalogHandsType *viewHands() const { return m_viewHands; }
    QScrollArea *handsScrollview() const { return m_handsScrollview; }

    void viewWillAppear();
    void handsTypeDidChangeSelection(AnalogHandsType *control) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    UnifiedTextFieldTitle *m_title;
    QScrollArea *m_handsScrollview;
    AnalogHandsType *m_viewHands;
};
