#pragma once

#include <QImage>
#include <QWidget>

class ThemesSample;

// A theme carousel item: the preview picture in a square of side `size`,
// a red dot under the first item (the current look) and a small green dot
// under the user's own themes.
class ThemeCarouselItemView : public QWidget
{
    Q_OBJECT
public:
    ThemeCarouselItemView(const ThemesSample &sample, int index, int size, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    int m_size;
};
