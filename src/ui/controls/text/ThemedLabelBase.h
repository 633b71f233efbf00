#pragma once

#include <QColor>
#include <QLabel>

class ViewAlpha;

// What the themed labels share: a text colour and an alignment code
// (0 left, 1 right, 2 centre, 3 justified) re-applied on every paint and on
// the notifications each label observes.
class ThemedLabelBase : public QLabel
{
    Q_OBJECT
public:
    virtual QColor txtColor() const = 0;
    int align() const { return m_align; }
    void setAlign(int code);

    // Re-applies colour, alignment and the enabled look.
    virtual void resetProperties();

    // A one-line text longer than the label ends in "…", the whole text in
    // its tool tip; off by default.
    void setElided(bool elided);
    QString shownText() const;

    // The colour and alignment in effect.
    QColor shownTextColor() const;
    Qt::Alignment shownAlignment() const { return alignment() & Qt::AlignHorizontal_Mask; }

protected:
    ThemedLabelBase(int align, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void applyColorAndAlignment();

    int m_align;
    bool m_elided = false;
};
