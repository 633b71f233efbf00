#pragma once

#include "alarms/pictures/AlarmPictureCache.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class ViewAlpha;

// The picture at the head of an alarm row: either the drawn alarm clock, or
// a picture file shown aspect-filled in a frame with rounded corners and a
// thin border. A file that cannot be read keeps its frame and shows nothing
// in it (the row still says the alarm has a picture). The file is read when
// first painted, off the interface thread, and shared through
// AlarmPictureCache with every row that shows it at the same size; until it
// is there the frame shows empty.
class AlarmPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmPictureView(QWidget *parent = nullptr);

    void showDrawnClock(const QColor &body, const QColor &hands, int hour, int minute);
    void showFile(const QString &path, const QColor &borderColor);

    bool isDrawnClock() const { return m_drawn; }
    bool hasBorder() const { return !m_drawn; }
    QString filePath() const { return m_path; }
    QColor borderColor() const { return m_border; }
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal borderWidth = 1;

    ViewAlpha *alpha() const { return m_alpha; }
    // The scaled picture painted last; null before it was read and for the
    // drawn clock.
    const QImage *shownPicture() const { return m_file.get(); }

    QSize sizeHint() const override { return {46, 46}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_drawn = true;
    QColor m_body, m_hands, m_border;
    int m_hour = 0, m_minute = 0;
    QString m_path;
    AlarmPictureCache::Picture m_file;
    // The size m_file is, or is being read, for.
    QSize m_fileSize;
    ViewAlpha *m_alpha;
};
