#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class RoundCheckBoxButton;
class RoundColorWell;
class UnifiedTextField;
class UnifiedTextFieldTitle;

// The settings of one hand as a page takes them: whether it shows and its colour.
struct AnalogHandSettings
{
    QString title;
    QString showCaption;
    bool (*show)();
    void (*setShow)(bool);
    QColor (*color)();
    void (*setColor)(const QColor &);
};

// What the three hand pages share: a show switch that greys the hand's other
// controls, and a colour well. Each control writes its live setting at once;
// every appearance re-reads them and stores the show setting again.
class AnalogHandPage : public QWidget
{
    Q_OBJECT
public:
    // The "show" switch (QWidget::show keeps its meaning).
    RoundCheckBoxButton *showButton() const { return m_show; }
    RoundColorWell *colorButton() const { return m_colorButton; }
    UnifiedTextField *colorLabel() const { return m_colorLabel; }
    UnifiedTextFieldTitle *titleLabel() const { return m_title; }

    virtual void viewWillAppear();
    virtual void showHideAction();
    void changeColorAction();

protected:
    AnalogHandPage(const AnalogHandSettings &settings, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    // A caption and a control side by side, added below the others.
    void addRow(QWidget *label, QWidget *control);

    AnalogHandSettings m_settings;

private:
    UnifiedTextFieldTitle *m_title;
    RoundCheckBoxButton *m_show;
    UnifiedTextField *m_colorLabel;
    RoundColorWell *m_colorButton;
    QVBoxLayout *m_rows;
};
