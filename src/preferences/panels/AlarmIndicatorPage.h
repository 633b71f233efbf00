#pragma once

#include "preferences/panels/AlarmIndicatorDescriptor.h"

#include <QWidget>

class LiveSettings;
class RoundCheckBoxButton;
class RoundColorWell;
class UnifiedTextField;

// A clock type's alarm-indicator page: shown or not, and its colour. Each
// control writes its live setting at once; showing the page only reads.
// With the indicator off its explanation hides and the colour greys.
class AlarmIndicatorPage : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmIndicatorPage(const AlarmIndicatorDescriptor &descriptor, QWidget *parent = nullptr);

    const AlarmIndicatorDescriptor &descriptor() const { return m_d; }

    void showHideAlarmAction();
    void changeAlarmColorAction();
    // Shows the stored values, as each appearance does.
    void updateCurrentValues();

    RoundCheckBoxButton *showButton() const { return m_showButton; }
    RoundColorWell *color() const { return m_color; }
    UnifiedTextField *infoLabel() const { return m_infoLabel; }
    UnifiedTextField *colorLabel() const { return m_colorLabel; }

    QSize sizeHint() const override { return {860, 330}; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    LiveSettings &live() const;
    void applyShownState();

    AlarmIndicatorDescriptor m_d;
    RoundCheckBoxButton *m_showButton;
    RoundColorWell *m_color;
    UnifiedTextField *m_infoLabel;
    UnifiedTextField *m_colorLabel;
};
