#pragma once

#include <QImage>
#include <QWidget>

class ThemesSample;

// A theme carousel item: the preview picture fitted into a box of
// `width` × `height`, and above it a red dot over the first item (the
// current look) and a small green dot over the user's own themes. The item
// is `dotsBand` taller than its picture to hold the dots.
class ThemeCarouselItemView : public QWidget
{
    Q_OBJECT
public:
    ThemeCarouselItemView(const ThemesSample &sample, int index, int width, int height, QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }

    // Height of the band above the picture that holds the dots.
    static constexpr int dotsBand = 10;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QSize m_pictureSize;
};
