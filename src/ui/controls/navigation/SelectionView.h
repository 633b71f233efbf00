#pragma once

#include <QColor>
#include <QWidget>

// A selection outline, 3 wide and centred on the view's edge, softly shadowed.
class SelectionView : public QWidget
{
    Q_OBJECT
public:
    explicit SelectionView(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &c) { m_selectionColor = c; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_selectionColor = Qt::white;
};
