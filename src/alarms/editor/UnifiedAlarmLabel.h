#pragma once

#include "ui/controls/text/ThemedLabelBase.h"

// The label of the alarm editor's pages. Its text is always in the
// interface's title-label colour, read live: a change of that colour repaints
// the label without anyone calling it, for the label's whole life.
//
// The alignment comes as an alignment type (3 right, 2 centre, anything else
// left), which sets align(), the alignment applied (0 left, 1 right,
// 2 centre). Both start at right.
class UnifiedAlarmLabel : public ThemedLabelBase
{
    Q_OBJECT
public:
    explicit UnifiedAlarmLabel(QWidget *parent = nullptr);

    int alignType() const { return m_alignType; }
    void setAlignType(int type);
    // The align() code an alignment type gives.
    static int alignForType(int type);

    QColor txtColor() const override;

    // The title-label colour notification's handler; any object is fine.
    void updateColor();

private:
    int m_alignType = 3;
};
