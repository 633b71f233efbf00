#pragma once

#include <QLabel>

// The fixed captions of the time converter ("First city", "Difference"...).
// They always draw in the converter's current captions colour, read anew at
// every paint, and align as alignType says: 3 right, 2 centre, anything else
// left.
class UnifiedDifferenceLabelsInfo : public QLabel
{
    Q_OBJECT
public:
    explicit UnifiedDifferenceLabelsInfo(QWidget *parent = nullptr);
    explicit UnifiedDifferenceLabelsInfo(const QString &text, QWidget *parent = nullptr);

    int alignType() const { return m_alignType; }
    void setAlignType(int type);
    Qt::Alignment align() const { return m_align; }
    void setAlign(Qt::Alignment align);
    void resetProperties();
    void updateColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColorAndAlignment();

    int m_alignType = 3;
    Qt::Alignment m_align = Qt::AlignRight;
};
