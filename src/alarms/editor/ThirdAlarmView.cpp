#include "alarms/editor/ThirdAlarmView.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/UnifiedAlarmLabel.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/RoundCheckBoxButton.h"
#include "ui/controls/steppers/StepperView.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QCheckBox>
#include <QLabel>

ThirdAlarmView::ThirdAlarmView(QWidget *parent)
    : QWidget(parent),
      m_overviewName(new UnifiedAlarmLabel(this)),
      m_overviewRepeat(new UnifiedAlarmLabel(this)),
      m_overviewAlertType(new UnifiedAlarmLabel(this)),
      m_image(new QLabel(this)),
      m_stopAfter(new StepperView(this)),
      m_closeAfterStop(new RoundCheckBoxButton(tr("Close the window when the alarm stops"), this))
{
    setObjectName(QStringLiteral("view3"));
    m_image->setObjectName(QStringLiteral("overViewImageDescription"));
    m_image->setGeometry(20, 14, 106, 106);
    m_image->setScaledContents(true);
    int y = 24;
    for (UnifiedAlarmLabel *label : {m_overviewName, m_overviewRepeat, m_overviewAlertType}) {
        label->setAlignType(1);
        label->setGeometry(146, y, 223, 24);
        // A long name or sound shows its start and "…", whole in the tip.
        label->setElided(true);
        y += 30;
    }
    QFont name = m_overviewName->font();
    name.setPointSizeF(name.pointSizeF() * 1.3);
    name.setBold(true);
    m_overviewName->setFont(name);

    auto *stopLabel = new UnifiedAlarmLabel(this);
    stopLabel->setAlignType(1);
    stopLabel->setText(tr("Stop ringing after (seconds)"));
    stopLabel->setGeometry(20, 150, 200, 26);
    // A stop time of 0 lets the ringing window use its own default.
    m_stopAfter->setObjectName(QStringLiteral("stopAfterStepper"));
    m_stopAfter->setGeometry(226, 150, 130, 26);
    m_stopAfter->setMinValue(0);
    m_stopAfter->setMaxValue(3600);
    m_stopAfter->setStepValue(30);
    m_stopAfter->setIntegerValue(360);
    // In the page's label colour, the fills faint tints of it, as the other
    // steppers of the program: it shows on a dark page as on a light one.
    Ink::follow(m_stopAfter, [stepper = m_stopAfter] {
        const QColor ink = InterfaceColors::titleLabelColor();
        stepper->setValueLabelColor(ink);
        stepper->setBackgroundColor(ButtonSupport::withAlpha(ink, 0.11));
        stepper->setBorderColor(ButtonSupport::withAlpha(ink, 0.35));
        stepper->setControlsColor(ButtonSupport::withAlpha(ink, 0.2));
    });
    m_closeAfterStop->setObjectName(QStringLiteral("closeWindowsAfterStopStateButton"));
    m_closeAfterStop->setGeometry(20, 192, 349, 24);
}

void ThirdAlarmView::saveCurrentSettings()
{
    intermediateAlarm.stopAfterSeconds = m_stopAfter->integerValue();
    intermediateAlarm.closeWindowAfterStop = m_closeAfterStop->isChecked();
}

void ThirdAlarmView::loadStopSettings(qint64 stopAfterSeconds, bool closeWindowAfterStop)
{
    m_stopAfter->setIntegerValue(int(stopAfterSeconds));
    m_closeAfterStop->setChecked(closeWindowAfterStop);
}
