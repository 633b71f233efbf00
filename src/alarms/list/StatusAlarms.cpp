/*
 * Stacks the alarm rows, an empty-list label, an error line and a button in one column. reloadData
 * rebuilds the rows and decides whether the table or the label shows; it runs at construction, at
 * each show event and on a style switch while visible. A row's failed store reaches showError
 * through a connection made as the rows are reloaded.
 */
#include "alarms/list/StatusAlarms.h"

#include "alarms/list/AlarmRowsView.h"
#include "alarms/AlarmsController.h"
#include "alarms/list/StatusAlarmTableCellView.h"
#include "storage/ObjectDatabase.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QLabel>
#include <QVBoxLayout>

// The widgets are children of this one, so Qt deletes them with it.
StatusAlarms::StatusAlarms(std::function<void()> openAlarms, QWidget *parent)
    : QWidget(parent),
      m_openAlarms(std::move(openAlarms)),
      m_table(new AlarmRowsView([] { return new StatusAlarmTableCellView; }, this)),
      m_noAlarms(new QLabel(QStringLiteral("No alarms"), this)),
      m_error(new QLabel(this)),
      m_open(new SampleTextButton(this))
{
    setObjectName(QStringLiteral("TPStatusAlarms"));
    m_noAlarms->setObjectName(QStringLiteral("noAlarmsLabel"));
    m_noAlarms->setAlignment(Qt::AlignCenter);
    m_noAlarms->setWordWrap(true);
    QFont font = m_noAlarms->font();
    font.setPixelSize(15);
    m_noAlarms->setFont(font);
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setWordWrap(true);
    m_error->hide();
    m_open->setObjectName(QStringLiteral("openAlarms"));
    m_open->setTitle(QStringLiteral("Open Alarms…"));
    connect(m_open, &SampleTextButton::actionSent, this, &StatusAlarms::openAlarms);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(4);
    // Table and label have equal stretch and reloadData shows just one of them, so the visible one
    // takes the spare height.
    layout->addWidget(m_table, 1);
    layout->addWidget(m_noAlarms, 1);
    layout->addWidget(m_error);
    layout->addWidget(m_open, 0, Qt::AlignHCenter);
    // The popover's ground and the inks on it, in the style in force and
    // again at each switch of style while it is open.
    Ink::follow(this, [this] {
        const QColor ground = InterfaceColors::worldClockPopoverBackgroundColor();
        Ink::setGround(this, ground);
        m_open->setFocusGround(ground);
        m_table->setFocusGround(ground);
        // name() gives the #rrggbb form a style sheet reads. The sheet sets the colour alone, so
        // the 15 pixel font stays.
        m_noAlarms->setStyleSheet(QStringLiteral("color: %1;").arg(
            Ink::on(ground, InterfaceColors::alarmTableInactiveAlarmLabelsColor()).name()));
        m_error->setStyleSheet(QStringLiteral("color: %1;").arg(Ink::on(ground, QColor(0xc0, 0x39, 0x2b)).name()));
        // The rows keep the inks they were made with.
        if (isVisible())
            reloadData();
    });
    // The widget is not visible during construction, so the callback above skips its reload and
    // the first rows come from here.
    reloadData();
}

void StatusAlarms::reloadData()
{
    m_noAlarms->hide();
    // An error message therefore lasts only until the next reload.
    m_error->hide();
    const QList<AlarmObject> alarms = allAlarms;
    // New rows need their own connection; Qt drops it when the row is destroyed.
    m_table->reload(alarms, [this](AlarmCellView *cell) {
        connect(cell, &AlarmCellView::storeFailed, this, &StatusAlarms::showError);
    });
    m_table->setVisible(!alarms.isEmpty());
    // While the data file another program holds could not be read, the list
    // is not empty, only not there yet.
    m_noAlarms->setText(ObjectDatabase::isWaitingToRead()
                            ? QStringLiteral("Your alarms are waiting for the data file, which another program is "
                                             "using.")
                            : QStringLiteral("No alarms"));
    m_noAlarms->setVisible(alarms.isEmpty());
}

void StatusAlarms::showError(const QString &message)
{
    qWarning().noquote() << message;
    m_error->setText(message);
    m_error->show();
}

void StatusAlarms::openAlarms()
{
    // Calling an empty std::function would throw, and the constructor's default argument is an
    // empty one.
    if (m_openAlarms)
        m_openAlarms();
}

void StatusAlarms::showEvent(QShowEvent *event)
{
    reloadData();
    QWidget::showEvent(event);
}
