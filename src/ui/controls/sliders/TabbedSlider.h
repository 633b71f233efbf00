#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class TabbedPoint;

// A step indicator: numbersOfPoints points spread over the width, one of them
// selected. The program selects with selectItemAtIndex; clicks select only
// when allowUsetToChangeSelection is on, and then send the action.
class TabbedSlider : public QWidget
{
    Q_OBJECT
public:
    explicit TabbedSlider(QWidget *parent = nullptr);
    explicit TabbedSlider(const QRect &frame, QWidget *parent = nullptr);

    int numbersOfPoints() const { return m_numbersOfPoints; }
    void setNumbersOfPoints(int n) { m_numbersOfPoints = n; }
    bool allowUsetToChangeSelection() const { return m_allow; }
    void setAllowUsetToChangeSelection(bool on) { m_allow = on; }
    QMap<QString, TabbedPoint *> buttons() const { return m_buttons; }
    int indexOfSelectedItem() const { return m_selectedItem; }

    // Builds the row from the frame; a point under a key already used replaces the earlier one.
    void resetProperties();
    // An index with no point deselects all points and keeps the selected index.
    void selectItemAtIndex(int index);

signals:
    void actionSent();

private:
    void pointHasBenSelected(TabbedPoint *point);

    int m_numbersOfPoints = 3;
    bool m_allow = false;
    QMap<QString, TabbedPoint *> m_buttons;
    int m_selectedItem = 0;
};
