#pragma once

#include "ui/buttons/FocusMark.h"

#include <QWidget>

#include <functional>

// A see-through sheet over a view whose children would hide a focus mark the
// view painted itself (a list of row widgets, a grid of thumbnails): it
// draws the view's mark, at the place the view names, above them all while
// the view has the keyboard focus. It covers the view, takes no pointer
// event and no focus; the view calls update() when the place moves.
class FocusMarkOverlay : public QWidget
{
    Q_OBJECT
public:
    // Where the mark goes, in the view's coordinates; an empty rectangle
    // for none.
    using Place = std::function<QRectF()>;

    FocusMarkOverlay(QWidget *view, Place place, qreal radius, const FocusMark::Beneath &beneath = {});

    void setBeneath(const FocusMark::Beneath &beneath);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_view;
    Place m_place;
    qreal m_radius;
    FocusMark::Beneath m_beneath;
};
