/*
 * Shows the alarm editor, brings it to a requested state and saves a picture of it. The settings
 * are checked in full before a widget is made, so a bad one ends the run with code 2 and no
 * window. The state is then reached through the editor's own controls: a title is set and the
 * matching action called by hand. Tabs and the sound table slide, so the event loop is run for the
 * length of each slide before the picture is taken.
 */
#include "RendererRegistry.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/editor/SecondAlarmView.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "core/LaunchDefaults.h"
#include "ui/buttons/PopUpBorderedButton.h"
#include "ui/controls/steppers/CircleStepper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>
#include <QThread>

namespace {

constexpr int pageCount = 3;

// Lets at least this many milliseconds pass while still handling events, so timers and animations
// go on; the short sleep keeps the loop from spinning.
void settleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
}

// --set page=0..2, --set repeat=TITLE, --set type=TITLE (alert type),
// --set sound=TITLE (the sound chooser's; "Custom" slides in the user's sounds).
int renderAlarmEditor(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render alarm-editor --out picture.png [--set page=0|1|2] [--set repeat=TITLE]"
               " [--set type=TITLE] [--set sound=TITLE]\n";
        return 2;
    }
    int page = 0;
    QString repeat = QStringLiteral("Weekly");
    QString type;
    QString sound;
    for (const QString &set : o.sets) {
        const QString key = set.section(QLatin1Char('='), 0, 0);
        // Takes all after the first '=', so a title may hold one itself: "sound=A=B" gives the
        // value "A=B".
        const QString value = set.section(QLatin1Char('='), 1);
        if (key == QLatin1String("page")) {
            // Past the last page the editor's Set would store the alarm.
            bool ok = false;
            // toInt gives 0 for text that is no number, so ok is what tells "abc" from a real page
            // 0.
            page = value.toInt(&ok);
            if (!ok || page < 0 || page >= pageCount) {
                err << "the alarm editor has no page " << value << "; its pages: 0 1 2\n";
                return 2;
            }
        } else if (key == QLatin1String("repeat")) {
            repeat = value;
        } else if (key == QLatin1String("type")) {
            type = value;
        } else if (key == QLatin1String("sound")) {
            sound = value;
        } else {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    registerDefaultSettings();
    isEditingAlarm = false;
    auto *editor = new AlarmWindowController(nullptr);
    editor->show();
    editor->alarmTimeHourStepper()->setNewValue(7);
    editor->alarmTimeMinuteStepper()->setNewValue(30);
    editor->view1()->alarmNameTextField()->setText(QStringLiteral("Morning run"));
    editor->view1()->repeatTime()->setTitle(repeat);
    editor->view1()->repeatTimeAction();
    if (!type.isEmpty()) {
        editor->view2()->alarmTypeButton()->setTitle(type);
        editor->view2()->changeAlarmType();
    }
    // One tab at a time, each slide finished before the next starts: page=2 makes two steps.
    for (int i = 0; i < page; ++i) {
        editor->selectNextTab();
        settleFor(AlarmWindowController::slideMilliseconds + 100);
    }
    if (!sound.isEmpty()) {
        editor->view2()->soundNameButton()->setTitle(sound);
        editor->view2()->changeSoundNameAction();
        settleFor(AlarmCustomSoundTable::slideMilliseconds + 100);
    }
    settleFor(300);
    // The picture holds its own pixels, so the editor can be deleted before saving.
    const QImage picture = editor->grab().toImage();
    delete editor;
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration editor("alarm-editor",
                                            "the alarm editor (--set page=0..2, repeat=TITLE, type=TITLE, sound=TITLE)",
                                            renderAlarmEditor);

} // namespace
