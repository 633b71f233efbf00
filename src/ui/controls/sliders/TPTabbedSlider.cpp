/*
 * Lays out a row of selectable points and keeps one index as the selection. resetProperties builds
 * the points and keys them by their index as text, which is also each point's object name. A click
 * comes back through pointHasBenSelected, which looks the point up by that name and sends the
 * action, while selectItemAtIndex changes the selection without a signal. Geometry must be set
 * before the row is built, as the spacing is worked out once from the size.
 */
#include "ui/controls/sliders/TPTabbedSlider.h"

#include "ui/controls/sliders/TPTabbedPoint.h"

#include <QMetaMethod>

TPTabbedSlider::TPTabbedSlider(QWidget *parent) : QWidget(parent)
{
    resetProperties();
}

TPTabbedSlider::TPTabbedSlider(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    resetProperties();
}

void TPTabbedSlider::resetProperties()
{
    const int n = m_numbersOfPoints;
    if (n < 1)
        return;
    const qreal W = width();
    // Points are squares of the widget's height, and the width left over is shared between them:
    // 100 by 20 with three points gives (100 - 60) / 2 + 20 = 40, so they start at 0, 40 and 80
    // and the last ends at the right edge.
    const qreal H = height();
    // One point has no spacing to share out.
    const qreal step = n > 1 ? (W - n * H) / (n - 1) + H : 0;
    qreal x = 0;
    for (int i = 0; i < n; ++i) {
        const QString key = QString::number(i);
        auto *point = new TPTabbedPoint(this);
        point->setGeometry(QRectF(x, 0, H, H).toRect());
        point->setObjectName(key);
        if (i == m_selectedItem) {
            point->setIsSelected(true);
            point->addAddAnimation();
        }
        connect(point, &TPTabbedPoint::pointHasBenSelected, this, &TPTabbedSlider::pointHasBenSelected);
        // A replaced point would stay on screen without answering; it goes.
        delete m_buttons.value(key);
        m_buttons.insert(key, point);
        point->show();
        x += step;
    }
    // With clicks allowed this also reports the starting selection through actionSent; otherwise
    // it returns at once and the selection made in the loop stands.
    if (TPTabbedPoint *selected = m_buttons.value(QString::number(m_selectedItem)))
        pointHasBenSelected(selected);
}

void TPTabbedSlider::selectItemAtIndex(int index)
{
    const QString key = QString::number(index);
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        TPTabbedPoint *point = it.value();
        if (it.key() == key) {
            m_selectedItem = index;
            point->addAddAnimation();
            point->setIsSelected(true);
        } else if (point->isSelected()) {
            // Only a point that was selected plays its removal.
            point->addRemoveAnimation();
            point->setIsSelected(false);
        }
    }
}

void TPTabbedSlider::pointHasBenSelected(TPTabbedPoint *clicked)
{
    if (!m_allow)
        return;
    const QString id = clicked->objectName();
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        TPTabbedPoint *point = it.value();
        if (id.isEmpty() || it.key() != id) {
            if (point->isSelected()) {
                point->addRemoveAnimation();
                point->setIsSelected(false);
            }
            continue;
        }
        // The index is stored before the signal goes out, so a listener already reads the new one.
        m_selectedItem = it.key().toInt();
        if (isSignalConnected(QMetaMethod::fromSignal(&TPTabbedSlider::actionSent)))
            emit actionSent();
        point->addAddAnimation();
        point->setIsSelected(true);
    }
}
