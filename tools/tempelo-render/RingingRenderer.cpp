/*
 * Draws two pictures of the alarm interface without a sound being played: the whole ringing
 * window, grabbed live, and a sheet of its decorations painted straight onto an image. The window
 * picture builds a fixed sample alarm, lets --set change parts of it, swaps in a silent player,
 * and then runs the event loop for about a second before grabbing, so animations have moved on.
 * Both renderers return 2 for bad arguments, 1 when the picture cannot be written and 0 otherwise,
 * and both are entered in the renderer map by static objects before main starts.
 */
#include "RendererRegistry.h"

#include "alarms/ringing/BottomAlarmGradientView.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/TopAlarmGradientView.h"
#include "alarms/ringing/TransparentCircleGradient.h"
#include "alarms/ringing/WarningIcon.h"
#include "core/LaunchDefaults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QThread>

namespace {

// Rings nothing: the picture is what counts.
class SilentPlayer final : public RingingAlarm::Player
{
public:
    // Succeeds for any sound name, so the alarm goes on as if its sound had been found.
    bool load(const QString &) override { return true; }
    void play() override { m_playing = true; }
    void stop() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }
    void setLooping(bool) override {}
    void setPosition(double) override {}
    double position() const override { return 0; }
    // With the position fixed at 0 and the length at 30, playback never appears to reach its end;
    // only stop() ends it.
    double duration() const override { return 30; }
    void setVolume(double v) override { m_volume = v; }
    double volume() const override { return m_volume; }

private:
    bool m_playing = false;
    double m_volume = 0;
};

// Sleeps in 10 ms steps and handles events between them, so timers and repaints run in real time.
// A plain sleep of the same length would leave the window as it was first shown. The time is
// checked once per round, so a slow event handler can make the wait longer than `ms`.
void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
}

bool savePadded(const QImage &content, const QString &out, QTextStream &err)
{
    // Twenty pixels of margin on each side: content of 300 by 200 gives a picture of 340 by 240.
    QImage picture(content.size() + QSize(40, 40), QImage::Format_ARGB32);
    picture.fill(QColor(0x9a, 0xa8, 0xb5));
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the image is saved.
    QPainter(&picture).drawImage(20, 20, content);
    if (!picture.save(out)) {
        err << "cannot write " << out << "\n";
        return false;
    }
    return true;
}

// --set description=TEXT, --set picture=NAME, --set stopped=1 (the close
// countdown after a stop).
int renderRinging(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render ringing --out picture.png [--set description=TEXT] [--set picture=NAME]"
               " [--set stopped=1]\n";
        return 2;
    }
    registerDefaultSettings();
    AlarmObject alarm;
    alarm.uuid = AlarmObject::newUuid();
    alarm.name = QStringLiteral("Morning run");
    alarm.alarmTimeHour = 7;
    alarm.alarmTimeMinute = 5;
    alarm.repeatInterval = QStringLiteral("Daily");
    alarm.soundType = 0;
    alarm.volume = 60;
    // Set so that stopped=1 has a closing countdown to show.
    alarm.closeWindowAfterStop = true;
    bool stopped = false;
    for (const QString &set : o.sets) {
        const QString key = set.section(QLatin1Char('='), 0, 0);
        // Everything after the first equals sign, so description=a=b gives the text "a=b".
        const QString value = set.section(QLatin1Char('='), 1);
        if (key == QLatin1String("description"))
            alarm.descriptionMessage = value;
        else if (key == QLatin1String("picture"))
            alarm.imageName = value;
        else if (key == QLatin1String("stopped"))
            stopped = value == QLatin1String("1");
        else {
            err << "unknown setting " << set << "\n";
            return 2;
        }
    }
    // Must come before the alarm is created and run, so that no real player is made for it.
    RingingAlarm::setPlayerFactory([] { return std::make_unique<SilentPlayer>(); });
    auto *ringing = new RingingAlarm(alarm);
    ringing->runAlarm();
    auto *window = new RingingAlarmWindow(ringing);
    window->show();
    if (stopped)
        ringing->stopAlarm();
    // Long enough for the rings to leave the bell.
    settle(stopped ? 1200 : 1100);
    const bool ok = savePadded(window->grab().toImage(), o.out, err);
    // The alarm goes while the silent factory is still in place; after that the empty function
    // takes the factory out again.
    delete ringing;
    RingingAlarm::setPlayerFactory({});
    return ok ? 0 : 1;
}

// The decoration views side by side: both panels, the glow and the warning
// icons outlined and filled.
int renderDecorations(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render alarm-decorations --out picture.png\n";
        return 2;
    }
    QImage picture(760, 320, QImage::Format_ARGB32);
    picture.fill(QColor(0x50, 0x50, 0x58));
    // The bottom panel starts at y 204, where the top one ends (20 + 184), so the two join without
    // a gap. The glow fills x 440 to 740, and save and restore keep its shift from moving the
    // icons.
    QPainter p(&picture);
    TopAlarmGradientView::drawGradient(p, QRectF(20, 20, 404, 184));
    BottomAlarmGradientView::drawGradient(p, QRectF(20, 204, 404, 32));
    p.save();
    p.translate(440, 10);
    TransparentCircleGradient::drawGlow(p, QRectF(0, 0, 300, 300));
    p.restore();
    for (int filled = 0; filled < 2; ++filled) {
        WarningIcon icon;
        icon.resize(88, 76);
        icon.setFilledState(filled == 1);
        icon.setWarningSignColor(filled ? Qt::black : WarningIcon::defaultColor());
        // The outlined icon lands at x 40 and the filled one at 160; at 76 high from y 240 they
        // end at 316, just inside the 320 of the picture.
        p.drawImage(40 + filled * 120, 240, icon.grab().toImage());
    }
    // The painter has to let go of the image before it is saved.
    p.end();
    if (!picture.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration ringing("ringing",
                                             "the ringing alarm window (--set description=TEXT, picture=NAME, stopped=1)",
                                             renderRinging);
const RendererRegistry::Registration decorations("alarm-decorations",
                                                 "the alarm panels, glow disc and warning icons",
                                                 renderDecorations);

} // namespace
