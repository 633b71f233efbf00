#pragma once

#include "ui/controls/windows/TransparentWindowMovableByBackgroundClosable.h"

#include <QEasingCurve>
#include <QPoint>
#include <QPointer>

class QAnimationGroup;

// The window of the three welcome pages. Each page replaces the one before
// as its content; the page positions its views as the pages were designed,
// by lower-left origins with y upward, which the helpers here turn into the
// widget's own coordinates.
class WelcomeWindow : public TransparentWindowMovableByBackgroundClosable
{
    Q_OBJECT
public:
    static constexpr QSize pageSize{800, 520};

    explicit WelcomeWindow(QWidget *parent = nullptr);

    // Takes the page, shows it in place of the current one and deletes that.
    void setContentViewController(QWidget *page);
    QWidget *contentViewController() const { return m_content; }

    // Where a view whose lower-left corner sits at `originUp` (y upward in
    // its parent) has its top-left corner.
    static QPoint fromDesign(const QWidget *view, QPoint originUp);
    static void placeView(QWidget *view, QPoint originUp);
    // Adds a move of the view to `originUp` to the group.
    static void addMove(QAnimationGroup *group, QWidget *view, QPoint originUp, int ms,
                        QEasingCurve curve = QEasingCurve::OutCubic);

private:
    QPointer<QWidget> m_content;
};
