#pragma once

#include <QColor>
#include <QWidget>

// A view that draws one menu icon in an icon colour, chosen by type:
// 6 closed padlock, 7 open padlock, others the preferences gear.
class CustomAppMenuIcon : public QWidget
{
    Q_OBJECT
public:
    explicit CustomAppMenuIcon(QWidget *parent = nullptr);

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    int type() const { return m_type; }
    void setType(int type);

    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_iconColor = QColor::fromRgbF(0.459f, 0.459f, 0.459f, 1.0f);
    int m_type = 0;
};
