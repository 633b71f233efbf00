#pragma once

#include <QWidget>

class QLabel;
class TimeConverterIcon;

// The cell of a time-converter row: each city's name, zone and current time
// at either end, the time difference and the distance between them in the
// middle. The labels take the converter's values colour, inked on the
// ground their row lies on, from the start and whenever the world clock's
// colours, the style or the row's selection change.
class CityTableCellView : public QWidget
{
    Q_OBJECT
public:
    explicit CityTableCellView(QWidget *parent = nullptr);
    ~CityTableCellView() override;

    QLabel *city() const { return m_city; }
    QLabel *country() const { return m_country; }
    QLabel *time() const { return m_time; }
    TimeConverterIcon *icon() const { return m_icon; }
    QLabel *difference() const { return m_difference; }
    QLabel *distance() const { return m_distance; }
    QLabel *secondCity() const { return m_secondCity; }
    QLabel *secondCountry() const { return m_secondCountry; }
    QLabel *secondTime() const { return m_secondTime; }
    TimeConverterIcon *secondIcon() const { return m_secondIcon; }

    void updateColors();

private:
    QLabel *m_city;
    QLabel *m_country;
    QLabel *m_time;
    TimeConverterIcon *m_icon;
    QLabel *m_difference;
    QLabel *m_distance;
    QLabel *m_secondCity;
    QLabel *m_secondCountry;
    QLabel *m_secondTime;
    TimeConverterIcon *m_secondIcon;
};
