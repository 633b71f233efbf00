#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

class SegmentedViewCell;
class ViewAlpha;

// A row of equal segments made from one "|"-separated title string, in
// single-selection mode (the clicked title is selected) or multiple-selection
// mode (each click toggles a title). Every accepted click sends the action.
class SegmentedView : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedView(QWidget *parent = nullptr);

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &c);
    qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal w);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal r);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    // The ground the view stands on, for the segments' focus marks; none is
    // the preferences window's main area. Takes effect at setupLayers.
    void setFocusGround(const QColor &ground) { m_focusGround = ground; }
    bool sigleSlectionMode() const { return m_single; }
    void setSigleSlectionMode(bool on) { m_single = on; }
    QString buttonTitles() const { return m_buttonTitles; }
    void setButtonTitles(const QString &titles);
    QStringList items() const { return m_items; }

    QString selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const QString &title);
    QStringList selectedItems() const { return m_selectedItems; }
    void setSelectedItems(const QStringList &titles) { m_selectedItems = titles; }
    QString selectedItemsAsString() const;
    // -1 when the selected title is none of the titles.
    int indexOfSelectedItem() const;
    // An index outside the titles is ignored.
    void setIndexOfSelectedItem(int index);

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    qreal alphaValue() const;

    // Rebuilds the row from the current properties.
    void setupLayers();
    void updateCustomCells();
    void updateEnabledState();

    SegmentedViewCell *cell(const QString &title) const { return m_cells.value(title); }
    QList<SegmentedViewCell *> cellsInOrder() const;

signals:
    void actionSent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void didSelectItemWithTitle(const QString &title, bool isSelected);

    QColor m_borderColor = Qt::white;
    QColor m_textColor = Qt::white;
    QColor m_selectionColor = QColor::fromRgbF(0.253f, 0.473f, 0.586f);
    qreal m_borderWidth = 0;
    qreal m_cornerRadius = 6;
    QColor m_backgroundColor{192, 192, 192, 128};
    bool m_single = false;
    QString m_buttonTitles = QStringLiteral("Default|Custom");
    QStringList m_items{QStringLiteral("Default"), QStringLiteral("Custom")};
    QString m_selectedItem = QStringLiteral("Mo");
    QStringList m_selectedItems{QStringLiteral("Mo")};
    QHash<QString, SegmentedViewCell *> m_cells;
    QColor m_focusGround;
    bool m_isOn = true;
    ViewAlpha *m_alpha;
};
