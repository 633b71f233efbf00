#pragma once

#include <QColor>
#include <QPainterPath>
#include <QStyledItemDelegate>

// How a row of the custom-sound list is drawn under its cell: a grey fill
// while selected and two hairline wedges, one on each long edge, in the
// separator colour. Only the separator colour is drawn; the other colours are
// kept for whoever styles the list.
class AlarmSoundTableRowView : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AlarmSoundTableRowView(QObject *parent = nullptr);

    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor &c) { m_separatorColor = c; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor &c) { m_lineColor = c; }
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &c) { m_selectionColor = c; }
    qreal separatorHeight() const { return 0.06; }

    // The fill of a selected row.
    static QColor selectionFill() { return QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1.0f); }
    // The two wedges of a row drawn in `rect`.
    QPainterPath separatorPath(const QRectF &rect) const;

    void drawSelectionInRect(QPainter *painter, const QRectF &rect) const;
    void drawSeparatorInRect(QPainter *painter, const QRectF &rect) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QColor m_separatorColor = Qt::white;
    QColor m_lineColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f);
    QColor m_color = QColor::fromRgbF(0.784f, 0.784f, 0.784f, 1.0f);
    QColor m_selectionColor = QColor::fromHsvF(0.096f, 1.0f, 1.0f, 0.5f);
};
