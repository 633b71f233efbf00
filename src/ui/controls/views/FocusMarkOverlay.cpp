/*
 * Keeps a sheet the size of its view on top of the view's other children, driven by the events it
 * filters from that view. Each paint asks the place callback again, so a moved mark needs a
 * repaint and no stored position here.
 */
#include "ui/controls/views/FocusMarkOverlay.h"

#include <QEvent>
#include <QPainter>

FocusMarkOverlay::FocusMarkOverlay(QWidget *view, Place place, qreal radius, const FocusMark::Beneath &beneath)
    : QWidget(view), m_view(view), m_place(std::move(place)), m_radius(radius), m_beneath(beneath)
{
    setObjectName(QStringLiteral("focusMarkOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Filling the view from its origin makes both coordinate systems the same, so the callback's
    // rectangle is drawn without mapping.
    setGeometry(view->rect());
    view->installEventFilter(this);
    raise();
    show();
}

void FocusMarkOverlay::setBeneath(const FocusMark::Beneath &beneath)
{
    m_beneath = beneath;
    update();
}

void FocusMarkOverlay::paintEvent(QPaintEvent *)
{
    if (!m_view->hasFocus())
        return;
    const QRectF area = m_place();
    if (area.isEmpty())
        return;
    QPainter p(this);
    FocusMark::drawIfFocused(p, m_view, m_radius, area, m_beneath);
}

bool FocusMarkOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The events are only watched: whatever the case does, the base's result is returned and the
    // view still handles them.
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_view->rect());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::ChildAdded:
            // Children made later would stack above the sheet.
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
