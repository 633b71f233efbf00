#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A place beside each city of a converter row reserved for a picture of the
// city's zone. It keeps a zone, a position and a colour but draws nothing
// yet, and nothing reads what it keeps.
class TimeConverterIcon : public QWidget
{
    Q_OBJECT
public:
    explicit TimeConverterIcon(QWidget *parent = nullptr);

    QString timeZone = QStringLiteral("Europe/Paris");
    double latitude = 0;
    double longitude = 0;
    QColor color = Qt::white;

protected:
    void paintEvent(QPaintEvent *event) override;
};
