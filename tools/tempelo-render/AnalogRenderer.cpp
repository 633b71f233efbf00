/*
 * Renders the analog clock face to a picture file from the command line. The arguments give a
 * time, a size and setting overrides; the time goes into a FakeClock made current for the process,
 * and the overrides go into the live settings on top of the loaded ones. Only then is the face
 * built and painted into an image. The result is an exit code: 2 for bad arguments, 1 when the
 * picture cannot be written, 0 on success.
 */
#include "RendererRegistry.h"

#include "clocks/analog/AnalogClockFace.h"
#include "platform/Clock.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/LiveSettings.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTextStream>

namespace {

// "key=value": the value is read as JSON (numbers, true/false, colour arrays),
// and as plain text when it is not JSON.
bool applySetting(const QString &assignment, QString *error)
{
    const int eq = assignment.indexOf(QLatin1Char('='));
    // Rejects both a missing "=" (-1) and an empty key (0). The split is at the first "=", so the
    // value may hold more of them.
    if (eq <= 0) {
        *error = QStringLiteral("--set wants key=value: %1").arg(assignment);
        return false;
    }
    LiveSettings &live = AnalogClockPreferences::live();
    const QString key = assignment.left(eq);
    const QString text = assignment.mid(eq + 1);
    const int id = live.indexOfKey(key);
    if (id < 0) {
        *error = QStringLiteral("no analog setting named %1").arg(key);
        return false;
    }
    QJsonParseError pe{};
    // The brackets make a bare value a whole JSON document: "true" becomes [true] and its first
    // element is taken, while "red" becomes [red], fails to parse and stays text.
    const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8(), &pe);
    const QVariant stored = pe.error == QJsonParseError::NoError ? doc.array().first().toVariant() : QVariant(text);
    SettingValue value;
    // The value must convert to the setting's own kind before anything is written, so a refused
    // one leaves the live settings as they were.
    if (!LiveSettings::fromStored(live.setting(id).kind, stored, &value)) {
        *error = QStringLiteral("%1 cannot take %2").arg(key, text);
        return false;
    }
    live.write(id, value);
    return true;
}

int renderAnalog(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render analog [--at 2025-03-05T10:08:15] [--size 410] [--set key=value]... --out face.png\n";
        return 2;
    }
    QDateTime when = o.at.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(o.at, Qt::ISODateWithMs);
    if (!when.isValid()) {
        err << "cannot read the time " << o.at << "\n";
        return 2;
    }
    FakeClock clock(when);
    Clock::setCurrent(&clock);
    AnalogClockPreferences::loadFromDefaults();
    // Overrides are for this picture only: never saved.
    AnalogClockPreferences::setIsLoaded(false);
    // Applied in the order given, so a repeated key ends with its last value.
    for (const QString &s : o.sets) {
        QString error;
        if (!applySetting(s, &error)) {
            err << error << "\n";
            return 2;
        }
    }
    const int size = o.size > 0 ? o.size : 410;
    AnalogClockFace face;
    face.resize(size, size);
    face.setActive(true);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; clearing it keeps whatever the face leaves
    // unpainted transparent in the file.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        face.renderAt(p, face.time().now());
    }
    face.setActive(false);
    Clock::setCurrent(nullptr);
    if (!image.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration registration("analog", "the analog clock face at a given time", &renderAnalog);

} // namespace
