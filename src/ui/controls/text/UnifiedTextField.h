#pragma once

#include "ui/controls/text/ThemedLabelBase.h"

#include <QVariant>

class ViewAlpha;

// The ordinary label of the settings pages, in the live label colour and the
// alignment the customise window broadcasts; dimmed while disabled.
class UnifiedTextField : public ThemedLabelBase
{
    Q_OBJECT
public:
    explicit UnifiedTextField(QWidget *parent = nullptr);
    explicit UnifiedTextField(const QString &text, QWidget *parent = nullptr);

    QColor txtColor() const override;
    // On a background of its own (a dark panel under a light style): the
    // label colour where it reads there, else taken just far enough towards
    // black or white to read. An invalid colour drops the background.
    void setReadableOn(const QColor &background);
    // Second alignment code: 2 centre, 3 right, 4 justified, anything else left.
    int alignType() const { return m_alignType; }
    void setAlignType(int type);
    static int alignFromAlignType(int type);

    void resetProperties() override;
    qreal alphaValue() const;

    // The alignment broadcast: an integer 1 right-aligns, any other integer
    // left-aligns, anything else is ignored.
    void updateAlignment(const QVariant &object);

protected:
    UnifiedTextField(const QString &text, QWidget *parent, bool observe);
    // A colour as the label shows it on its ground (its own background, or
    // the one its window names): kept where it reads, else its hue darker or
    // lighter; switched off, faded towards the ground as far as it reads.
    QColor shownOnGround(const QColor &color) const;
    void changeEvent(QEvent *event) override;

    ViewAlpha *m_alpha;
    int m_alignType = 3;
    QColor m_readableOn;
};
