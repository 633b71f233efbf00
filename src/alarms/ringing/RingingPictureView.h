#pragma once

#include "alarms/pictures/AlarmPictureCache.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// The picture of the ringing window: a picture shipped with the program,
// with a white border and round corners, or else the drawn alarm clock
// showing the alarm's time, square and unbordered. Windows that ring at
// once share one scaled picture and one drawn clock per time. The picture is
// read off the interface thread; until it is there only its border shows.
class RingingPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit RingingPictureView(QWidget *parent = nullptr);

    // A name without a shipped picture shows the drawn clock.
    void showAlarm(const QString &imageName, int hour, int minute);

    bool isDrawnClock() const { return !m_hasPicture || (m_picture && m_picture->isNull()); }
    // A picture is being read.
    bool isWaitingForPicture() const { return m_hasPicture && !m_picture; }
    qreal cornerRadius() const { return isDrawnClock() ? 0 : 37; }
    qreal borderWidth() const { return isDrawnClock() ? 0 : 1; }

    // Where shipped pictures are found.
    static QString shippedPicturePath(const QString &imageName);

    QSize sizeHint() const override { return {106, 106}; }

    // What the view draws: the scaled picture, or the drawn clock.
    QImage shownImage() const { return isDrawnClock() ? m_drawn : m_picture ? *m_picture : QImage(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawClock();

    bool m_hasPicture = false;
    QString m_path;
    int m_hour = 0, m_minute = 0;
    AlarmPictureCache::Picture m_picture;
    QImage m_drawn;
};
