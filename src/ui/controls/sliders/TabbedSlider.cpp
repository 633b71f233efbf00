/*
 * Shows a row of points of which one is selected, and turns presses on them into a new selection
 * when that is allowed. resetProperties creates the points from the current size and files them in
 * a map under their index as text. Two paths change the selection: selectItemAtIndex, which
 * ignores the permission and stays silent, and pointHasBenSelected, which obeys it and emits
 * actionSent. Both walk the whole map, so the old point is cleared in the same pass that marks the
 * new one.
 */
#include "ui/controls/sliders/TabbedSlider.h"

#include "ui/controls/sliders/TabbedPoint.h"

#include <QMetaMethod>

TabbedSlider::TabbedSlider(QWidget *parent) : QWidget(parent)
{
    resetProperties();
}

TabbedSlider::TabbedSlider(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // The size has to be in place first, because the row is computed from it and does not follow
    // later resizes.
    setGeometry(frame);
    resetProperties();
}

void TabbedSlider::resetProperties()
{
    const int n = m_numbersOfPoints;
    if (n < 1)
        return;
    const qreal W = width();
    // The height is also each point's side. For 200 by 30 and three points the step is (200 - 90)
    // / 2 + 30 = 85, which puts them at 0, 85 and 170.
    const qreal H = height();
    // One point has no spacing to share out.
    const qreal step = n > 1 ? (W - n * H) / (n - 1) + H : 0;
    qreal x = 0;
    for (int i = 0; i < n; ++i) {
        const QString key = QString::number(i);
        auto *point = new TabbedPoint(this);
        point->setGeometry(QRectF(x, 0, H, H).toRect());
        point->setObjectName(key);
        if (i == m_selectedItem) {
            point->setIsSelected(true);
            point->addAddAnimation();
        }
        connect(point, &TabbedPoint::pointHasBenSelected, this, &TabbedSlider::pointHasBenSelected);
        // A replaced point would stay on screen without answering; it goes.
        delete m_buttons.value(key);
        m_buttons.insert(key, point);
        point->show();
        x += step;
    }
    // Clicks are off by default, so during construction this returns early and the flag and
    // animation set in the loop remain.
    if (TabbedPoint *selected = m_buttons.value(QString::number(m_selectedItem)))
        pointHasBenSelected(selected);
}

void TabbedSlider::selectItemAtIndex(int index)
{
    const QString key = QString::number(index);
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        TabbedPoint *point = it.value();
        if (it.key() == key) {
            m_selectedItem = index;
            // Choosing the point that is already selected plays its pop again.
            point->addAddAnimation();
            point->setIsSelected(true);
        } else if (point->isSelected()) {
            point->addRemoveAnimation();
            point->setIsSelected(false);
        }
    }
}

void TabbedSlider::pointHasBenSelected(TabbedPoint *clicked)
{
    if (!m_allow)
        return;
    const QString id = clicked->objectName();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        TabbedPoint *point = it.value();
        // A point without an object name matches no key, so it clears the selection and sends
        // nothing.
        if (id.isEmpty() || it.key() != id) {
            if (point->isSelected()) {
                point->addRemoveAnimation();
                point->setIsSelected(false);
            }
            continue;
        }
        m_selectedItem = it.key().toInt();
        if (isSignalConnected(QMetaMethod::fromSignal(&TabbedSlider::actionSent)))
            emit actionSent();
        point->addAddAnimation();
        point->setIsSelected(true);
    }
}
