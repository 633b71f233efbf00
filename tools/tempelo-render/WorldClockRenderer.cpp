/*
 * Draws one face widget offscreen into a transparent square image. The face takes its moment from
 * the current Clock and its look from two globals, so the renderer sets all three before building
 * the face and puts them back once it is destroyed. Arguments are fully checked before any of that
 * shared state is touched, which lets the early returns leave without restoring anything.
 */
#include "RendererRegistry.h"

#include "core/Globals.h"
#include "platform/Clock.h"
#include "worldclock/ClockFace.h"
#include "worldclock/ClockInfo.h"

#include <QDateTime>
#include <QImage>
#include <QTextStream>
#include <QWidget>

// One world-clock face as the grid or a desktop clock shows it, at a given
// moment (UTC when the time carries a zone, else the machine's time), for a
// city given by zone and coordinates, in any of the three dial styles.
namespace {

int renderWorldClockFace(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is missing") : o.error) << "\n"
            << "usage: tempelo-render worldclock-face [--at 2025-03-05T10:08:15Z] [--size 200]"
               " [--set zone=Europe/Oslo] [--set name=Oslo] [--set lat=59.91] [--set lon=10.75]"
               " [--set style=0|1|2] [--set indicator=icon|ampm] --out face.png\n";
        return 2;
    }
    const QDateTime when = o.at.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(o.at, Qt::ISODate);
    if (!when.isValid()) {
        err << "cannot read the time " << o.at << "\n";
        return 2;
    }
    // Oslo stands in for whatever --set leaves out, so a run with only --out still gives a
    // complete face.
    ClockInfo info;
    info.timeZone = QStringLiteral("Europe/Oslo");
    info.clockName = QStringLiteral("Oslo");
    info.clockCity = info.clockName;
    info.latitude = 59.91;
    info.longitude = 10.75;
    // Without --set style the face keeps the style the global already holds.
    int style = worldClockStyle;
    bool asIcon = true;
    for (const QString &set : o.sets) {
        const QString key = set.section(QLatin1Char('='), 0, 0);
        const QString value = set.section(QLatin1Char('='), 1);
        // Starts true because text values such as zone cannot fail here; the number conversions
        // overwrite it, so lat=abc is refused. An indicator other than icon or ampm matches no
        // branch and ends in the last else, like an unknown key.
        bool ok = true;
        if (key == QLatin1String("zone"))
            info.timeZone = value;
        else if (key == QLatin1String("name"))
            info.clockName = value;
        else if (key == QLatin1String("lat"))
            info.latitude = value.toDouble(&ok);
        else if (key == QLatin1String("lon"))
            info.longitude = value.toDouble(&ok);
        else if (key == QLatin1String("style"))
            style = value.toInt(&ok);
        else if (key == QLatin1String("indicator")
                 && (value == QLatin1String("icon") || value == QLatin1String("ampm")))
            asIcon = value == QLatin1String("icon");
        else
            ok = false;
        if (!ok) {
            err << "cannot set " << set << "\n";
            return 2;
        }
    }

    FakeClock clock(when);
    // Clock now points at a local object, so it must be set back to null before this function
    // returns.
    Clock::setCurrent(&clock);
    const int savedStyle = worldClockStyle;
    const bool savedIcon = worldClockDayNightAsIcon;
    worldClockStyle = style;
    worldClockDayNightAsIcon = asIcon;
    const int side = o.size > 0 ? o.size : 200;
    // Declared outside the block so that the picture outlives the face, which is gone before the
    // globals and the clock are restored.
    QImage image;
    {
        worldclock::ClockFace face(info);
        face.resize(side, side);
        face.updateDayNightState();
        // Without the window background: a desktop clock is see-through
        // around its dial.
        image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels; without this fill they would show wherever the
        // face paints nothing.
        image.fill(Qt::transparent);
        face.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    worldClockStyle = savedStyle;
    worldClockDayNightAsIcon = savedIcon;
    Clock::setCurrent(nullptr);
    // No format is passed, so Qt picks it from the file suffix; one with an alpha channel, such as
    // PNG, is needed to keep the surround transparent.
    if (!image.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("worldclock-face",
                                                  "a world-clock face for a city at a given time",
                                                  renderWorldClockFace);

} // namespace
