/*
 * Builds the alarms page and turns its buttons into changes of the stored alarms. A row number
 * from the list serves as an index into allAlarms, so edit and remove check it against the size
 * before they read a uuid. Add and edit first leave their intent in isEditingAlarm and
 * editingAlarmUuid, then start the installed editor or the small form. The form hands its alarm
 * over in intermediateAlarm and commits it through AlarmsController. Notifications bring the way
 * back: observers set up in the constructor reload the rows or recolour the page.
 */
#include "preferences/alarms/AlarmTableViewController.h"

#include "alarms/list/AlarmCellView.h"
#include "alarms/list/AlarmRowsView.h"
#include "alarms/AlarmsController.h"
#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "storage/ObjectDatabase.h"
#include "preferences/alarms/AlarmPageCellView.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/views/BottomTableFadeLine.h"
#include "ui/controls/views/TopTableFadeLine.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// One slot shared by all pages. Being a function-local static it is built on first use, so an
// opener can be installed before any page exists. The reference lets the setter and
// fireEditorButton() work on the same object; an empty function means that no editor is installed.
std::function<void()> &alarmEditorOpener()
{
    static std::function<void()> open;
    return open;
}
} // namespace

// Replaces the opener for pages that already exist as well, since they look it up at each press.
// Passing an empty function brings the small form back.
void AlarmTableViewController::setOpenAlarmEditor(std::function<void()> open)
{
    alarmEditorOpener() = std::move(open);
}

// The form's fields take m_form as their parent, so m_form must stay declared before them in the
// header: members are initialised in the order of declaration, not in the order of this list. The
// list view gets a factory instead of cells and makes its rows with it.
AlarmTableViewController::AlarmTableViewController(QWidget *parent)
    : QWidget(parent),
      m_table(new AlarmRowsView([] { return new AlarmPageCellView; }, this)),
      m_topLine(new TopTableFadeLine(this)),
      m_bottomLine(new BottomTableFadeLine(this)),
      m_add(new AddButton(this)),
      m_remove(new RemoveButton(this)),
      m_edit(new SampleTextButton(this)),
      m_noAlarms(new QLabel(this)),
      m_error(new QLabel(this)),
      m_form(new QWidget(this)),
      m_formTime(new QTimeEdit(m_form)),
      m_formName(new QLineEdit(m_form))
{
    setObjectName(QStringLiteral("alarmsMenuItem"));
    m_add->setObjectName(QStringLiteral("addAlarmButton"));
    m_remove->setObjectName(QStringLiteral("removeAlarmButton"));
    m_edit->setObjectName(QStringLiteral("editAlarmButton"));
    m_edit->setTitle(QStringLiteral("Edit"));
    m_noAlarms->setObjectName(QStringLiteral("noAlarmsInfoView"));
    m_noAlarms->setAlignment(Qt::AlignCenter);
    m_noAlarms->setWordWrap(true);
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #ff6b5a;"));
    m_error->hide();
    m_topLine->setFixedHeight(5);
    m_bottomLine->setFixedHeight(5);

    // The small form stands in for the editor while none is installed.
    m_form->setObjectName(QStringLiteral("quickAlarmForm"));
    m_formTime->setDisplayFormat(QStringLiteral("HH:mm"));
    m_formName->setPlaceholderText(QStringLiteral("My alarm"));
    auto *set = new QPushButton(QStringLiteral("Set"), m_form);
    set->setObjectName(QStringLiteral("quickAlarmSet"));
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), m_form);
    auto *formRow = new QHBoxLayout(m_form);
    formRow->setContentsMargins(20, 0, 20, 0);
    formRow->addWidget(m_formTime);
    formRow->addWidget(m_formName, 1);
    formRow->addWidget(set);
    formRow->addWidget(cancel);
    m_form->hide();
    connect(set, &QPushButton::clicked, this, &AlarmTableViewController::setQuickAlarm);
    // Cancel only hides the form. What was typed stays in the fields until fireEditorButton() sets
    // them afresh at the next opening.
    connect(cancel, &QPushButton::clicked, m_form, &QWidget::hide);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 0);
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    buttons->addWidget(m_edit);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(6);
    layout->addWidget(m_topLine);
    // The list and the hint have the same stretch, and refreshNoAlarmsHint() shows just one of
    // them, so whichever is visible fills the middle of the page.
    layout->addWidget(m_table, 1);
    layout->addWidget(m_noAlarms, 1);
    layout->addWidget(m_bottomLine);
    layout->addWidget(m_form);
    layout->addWidget(m_error);
    layout->addLayout(buttons);

    connect(m_add, &AddButton::actionSent, this, &AlarmTableViewController::addANewAlarmButtonAction);
    connect(m_remove, &RemoveButton::actionSent, this, &AlarmTableViewController::removeCurrentSelectedAlarm);
    connect(m_edit, &SampleTextButton::actionSent, this, &AlarmTableViewController::editCurrentSelectedAlarm);
    connect(m_table, &AlarmRowsView::selectionChanged, this, &AlarmTableViewController::selectionChanged);
    // Opening a row goes the same way as the Edit button: the slot asks the list for its selected
    // row and takes nothing from the signal.
    connect(m_table, &AlarmRowsView::rowOpened, this, &AlarmTableViewController::editCurrentSelectedAlarm);

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, QString::fromLatin1(InterfaceColorNotification::alarmsTables),
                       [this](const Notification &) { updateTableColors(); });
    // The row palette is read live, so a new separator colour needs no more than a repaint of the
    // cells made so far.
    center.addObserver(this, QString::fromLatin1(InterfaceColorNotification::alarmsSeparators),
                       [this](const Notification &) {
                           for (AlarmCellView *cell : m_table->madeCells())
                               cell->update();
                       });
    center.addObserver(this, notificationUpdateAllAlarmsTable, [this](const Notification &) { reloadTable(); });

    // The observers tell only of later changes, so the first colours and rows are fetched here.
    // Edit stays disabled until a row is selected.
    updateTableColors();
    reloadTable();
    m_edit->setItIsEnabled(false);
}

void AlarmTableViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Edit follows the lit row: the list keeps its selection while another
    // page shows (a style switched on the Settings page with the editor
    // open), and a click on the row already lit selects nothing new.
    selectionChanged(m_table->selectedRow());
}

void AlarmTableViewController::reloadTable()
{
    // The list is reloaded when a change was kept or the data file changed
    // hands: a refusal said before is no longer what holds.
    m_error->hide();
    // The callback ties a cell's failed store to the page's error label; without it the refusal
    // would not be shown here.
    m_table->reload(allAlarms, [this](AlarmCellView *cell) {
        connect(cell, &AlarmCellView::storeFailed, this, &AlarmTableViewController::showError);
    });
    refreshNoAlarmsHint();
}

// Counts the rows of the list view, so it has to run after they have changed. With 0 rows the hint
// shows and the list hides; with 3 it is the other way round.
void AlarmTableViewController::refreshNoAlarmsHint()
{
    const bool empty = m_table->count() == 0;
    // While the data file another program holds could not be read, the list
    // is not empty, only not there yet.
    m_noAlarms->setText(ObjectDatabase::isWaitingToRead()
                            ? QStringLiteral("Your alarms are waiting for the data file, which another program "
                                             "is using.")
                            : QStringLiteral("No alarms yet. Add one with +."));
    m_noAlarms->setVisible(empty);
    m_table->setVisible(!empty);
}

void AlarmTableViewController::updateTableColors()
{
    m_topLine->setColor(InterfaceColors::alarmTableTopAndBottomLinesColor());
    m_bottomLine->setColor(InterfaceColors::alarmTableTopAndBottomLinesColor());
    const QColor buttons = InterfaceColors::alarmAddEditRemoveButtonsColor();
    m_add->setColor(buttons);
    m_remove->setColor(buttons);
    m_edit->setTextColor(buttons);
    // The hint is as quiet as an inactive alarm's labels, but never too faint to read.
    const QColor hint = Ink::on(InterfaceColors::preferencesCenterBackground(),
                                InterfaceColors::alarmTableInactiveAlarmLabelsColor());
    // HexArgb writes the alpha as well, so a translucent hint colour keeps its strength: white at
    // alpha 128 becomes #80ffffff.
    m_noAlarms->setStyleSheet(QStringLiteral("color: %1;").arg(hint.name(QColor::HexArgb)));
}

// Row 0 is a real selection; a negative row, such as the -1 passed after the last alarm is
// removed, means none.
void AlarmTableViewController::selectionChanged(int row)
{
    m_edit->setItIsEnabled(row >= 0);
}

// Logs the message and leaves it on the page until a reload, a successful removal or a successful
// quick alarm hides it.
void AlarmTableViewController::showError(const QString &message)
{
    qWarning().noquote() << message;
    m_error->setText(message);
    m_error->show();
}

// Callers set isEditingAlarm, and for an edit editingAlarmUuid, before coming here, because the
// opener is called without arguments. With no opener only adding has an effect, as the form can
// set new alarms but not load an existing one.
void AlarmTableViewController::fireEditorButton()
{
    if (alarmEditorOpener()) {
        alarmEditorOpener()();
        return;
    }
    if (!isEditingAlarm) {
        const QTime now = AlarmCalendar::current().now().time();
        // Building the time from hour and minute alone drops the seconds, so the form proposes the
        // next full minute: 14:07:42 gives 14:08. QTime wraps at midnight, so 23:59 gives 00:00.
        m_formTime->setTime(QTime(now.hour(), now.minute()).addSecs(60));
        m_formName->clear();
        m_form->show();
        m_formName->setFocus();
    }
}

// Does nothing while an editor controller exists, so the shared editing state is not changed under
// an open editor.
void AlarmTableViewController::addANewAlarmButtonAction()
{
    if (alarmEditorWindowController)
        return;
    isEditingAlarm = false;
    fireEditorButton();
}

void AlarmTableViewController::editCurrentSelectedAlarm()
{
    if (alarmEditorWindowController)
        return;
    const int r = m_table->selectedRow();
    if (r < 0 || r >= allAlarms.size())
        return;
    isEditingAlarm = true;
    // The uuid is handed on, not the row number, because a reload can change which alarm a row
    // stands for.
    editingAlarmUuid = allAlarms.at(r).uuid;
    fireEditorButton();
}

void AlarmTableViewController::removeCurrentSelectedAlarm()
{
    const int r = m_table->selectedRow();
    if (r < 0 || r >= allAlarms.size())
        return;
    QString error;
    if (!AlarmsController::removeAlarm(allAlarms.at(r).uuid, &error)) {
        showError(QStringLiteral("The alarm could not be removed: %1").arg(error));
        return;
    }
    m_error->hide();
    m_table->removeRow(r);
    // The size is read after the removal, so n - 1 is the last row that remains. With none left,
    // -1 clears the selection.
    const int n = int(allAlarms.size());
    // The alarm that followed the removed one, else the last.
    if (r > 0 && r < n)
        m_table->selectRow(r);
    else if (n > 0)
        m_table->selectRow(n - 1);
    else
        m_table->selectRow(-1);
    // Removing the last alarm has to swap the empty list for the hint.
    refreshNoAlarmsHint();
}

// Stores the form's values as a new one-time alarm. The commit takes no alarm as an argument, so
// intermediateAlarm and isEditingAlarm must both be set before it. When it fails the form stays
// open with its entries, ready for another try.
void AlarmTableViewController::setQuickAlarm()
{
    AlarmObject alarm;
    alarm.alarmTimeHour = m_formTime->time().hour();
    alarm.alarmTimeMinute = m_formTime->time().minute();
    // A name of blanks alone counts as empty and gets the name the placeholder shows; "  Tea " is
    // stored as "Tea".
    alarm.name = m_formName->text().trimmed().isEmpty() ? QStringLiteral("My alarm") : m_formName->text().trimmed();
    alarm.repeatInterval = AlarmRepeat::storedText(RepeatMode::OneTime);
    intermediateAlarm = alarm;
    isEditingAlarm = false;
    QString error;
    if (!AlarmsController::commitEditedAlarm(&error)) {
        showError(QStringLiteral("The alarm could not be saved: %1").arg(error));
        return;
    }
    m_error->hide();
    m_form->hide();
}
