#pragma once

#include <QColor>
#include <QWidget>

// Separator line of the preferences panels that fades out towards its ends,
// in the live panel fade-line colour, stretched over the whole view.
class FadeLine : public QWidget
{
    Q_OBJECT
public:
    explicit FadeLine(QWidget *parent = nullptr);
    QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
