#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QWidget>

// The number in the middle of the numeric stepper, plain or with at least two
// digits for times, in a font fitted to the view.
class StepperViewValueView : public QWidget
{
    Q_OBJECT
public:
    explicit StepperViewValueView(QWidget *parent = nullptr);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &c);
    bool displayTimeValue() const { return m_displayTimeValue; }
    void setDisplayTimeValue(bool on) { m_displayTimeValue = on; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c);
    void setIntVvalue(int value);

    QString text() const { return m_text; }
    QFont textFont() const { return m_font; }
    void setInitials();

    static QFont fontSizedForAreaSize(const QSizeF &area, const QString &string, const QFont &font);
    static float scaleToAspectFit(const QSizeF &source, const QSizeF &target, float padding);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor m_textColor = Qt::black;
    bool m_displayTimeValue = false;
    QColor m_backgroundColor = Qt::lightGray;
    QString m_text = QStringLiteral("10");
    QFont m_font;
};
