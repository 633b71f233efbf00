#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

// The text of the break screen (a quote, an exercise, a fun fact, a joke or a
// message): white, centred and wrapped in a translucent black box with
// rounded corners over the middle half of the view's height, in the largest
// font size at which the wrapped text fits the box, clear of its edges. The text is always shown
// as plain text, since some of it comes from the network; words too long for
// a line are broken. The size is fitted again only when the text or the
// view's size changes.
class BreakTimeQuoteView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString quote READ quote WRITE setQuote)
public:
    static constexpr qreal cornerRadius = 15;
    // Room the text keeps inside the box on every side.
    static constexpr qreal textPadding = 12;
    // The fitting tries pixel sizes from 2 up to this one.
    static constexpr int largestFontSize = 400;
    // Shown when the text still fits at the largest size.
    static constexpr int fallbackFontSize = 15;

    explicit BreakTimeQuoteView(QWidget *parent = nullptr);

    QString quote() const { return m_quote; }
    void setQuote(const QString &quote);

    // The box in widget coordinates: 50 from either side, over the middle
    // half of the height. Empty when the view is too narrow for one.
    QRectF boxRect() const;
    // Where the text is set and fitted: the box less its padding; empty
    // when the box leaves no room.
    QRectF textRect() const;
    // The pixel size the text is shown at; 0 when there is no text or box.
    int fittedFontSize() const;

    // Height of the text wrapped to `width` in `font`, as it is drawn.
    static qreal wrappedTextHeight(const QString &text, const QFont &font, qreal width);
    // The largest pixel size from 2 up at which the text's height stays
    // within `limit`: 1 when even 2 is too large, the fallback size when the
    // largest size still fits.
    static int fitFontSize(const QString &text, const QFont &base, qreal width, qreal limit);

    QSize sizeHint() const override { return {600, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont textFont(int pixelSize) const;

    QString m_quote;
    // -1: to be fitted at the next paint or query, or when the box changed.
    mutable int m_fontSize = -1;
    mutable QSizeF m_fittedBox;
};
