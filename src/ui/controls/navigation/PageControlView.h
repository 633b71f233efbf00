/*
 * Holds the state behind a row of page knobs: the look of the circles and of the box around them,
 * the page count, the selected page and the knobs themselves. Most simple getters return the
 * stored field as it is. Because a new page reaches the knobs only at a layout, the stored page
 * can run ahead of what the knobs show until then.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QWidget>

// Naming the two classes is enough here, since the header holds only pointers to them; code that
// calls into a knob must include the knob's own header.
class PageControlKnobView;
class ViewAlpha;

// A row of page knobs in a box of its own; clicking a knob selects its page
// and sends the action. Zero pages show no knobs, and indexes that name no
// knob read as -1.
class PageControlView : public QWidget
{
    Q_OBJECT
public:
    explicit PageControlView(QWidget *parent = nullptr);

    qreal distanceBetweenKnobs() const { return m_distanceBetweenKnobs; }
    void setDistanceBetweenKnobs(qreal d);
    qreal insetKnobHeight() const { return m_insetKnobHeight; }
    void setInsetKnobHeight(qreal percent);
    void setCircleBackgroundColor(const QColor &c);
    void setCircleBorderWidth(qreal w);
    void setCircleBorderColor(const QColor &c);
    void setCircleSelectedColor(const QColor &c);
    void setCircleSelectedBorderColor(const QColor &c);
    void setCircleHoverBorderColor(const QColor &c);
    void setCircleInsetPercent(qreal percent);
    void setViewBorderColor(const QColor &c);
    void setViewBorderWidth(qreal w);
    void setViewBackgroundColor(const QColor &c);
    QColor viewBackgroundColor() const { return m_viewBackgroundColor; }
    void setViewCornerRadius(qreal r);
    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int n);
    int selectedPage() const { return m_selectedPage; }
    // Stores the page reduced by the page count; the knobs follow at the next layout.
    void setSelectedPage(int page);
    bool distributeHorizontaly() const { return m_distribute; }
    void setDistributeHorizontaly(bool on);

    // Not const, unlike the other getters, so it cannot be called through a const view.
    int indexOfSelectedItem();
    void setIndexOfSelectedItem(int index);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    qreal alphaValue() const { return m_alphaValue; }

    QSizeF knobSize() const;
    // Refers to the view's own list, not a copy: the reference must not outlive the view, and a
    // loop over it should not call anything that changes the knobs.
    const QList<PageControlKnobView *> &pages() const { return m_pages; }
    void layOut();

signals:
    // Carries no page number; a receiver asks the view for it.
    void actionSent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

    virtual void aKnobHasBeenSelected(PageControlKnobView *knob);
    int reduced(int page) const;
    void markSelected(int id);
    void updateKnobs();

private:
    qreal m_distanceBetweenKnobs = 6;
    qreal m_insetKnobHeight = 25;
    // Parts are fractions of 1: 0.92 in all three is a light grey, about 235 of 255.
    QColor m_circleBackgroundColor = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
    qreal m_circleBorderWidth = 0.75;
    QColor m_circleBorderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    QColor m_circleSelectedColor = QColor::fromRgbF(0.306f, 0.824f, 0.341f);
    QColor m_circleSelectedBorderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    QColor m_circleHoverBorderColor = QColor::fromRgbF(0.75f, 0.75f, 0.75f);
    qreal m_circleInsetPercent = 10;
    QColor m_viewBorderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    qreal m_viewBorderWidth = 0.75;
    QColor m_viewBackgroundColor = Qt::white;
    qreal m_viewCornerRadius = 5;
    int m_numberOfPages = 5;
    int m_selectedPage = 0;
    bool m_distribute = true;
    QList<PageControlKnobView *> m_pages;
    bool m_isOn = true;
    qreal m_alphaValue = 1.0;
    // The one pointer without an initial value here, so the constructor has to set it before any
    // use.
    ViewAlpha *m_alpha;
};
