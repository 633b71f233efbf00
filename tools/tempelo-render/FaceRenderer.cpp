/*
 * Draws one clock face at a chosen time and size, with optional setting overrides, and registers
 * such a renderer for each row of the clock type table. A run checks its arguments, puts a fixed
 * clock in place of the current one, loads the stored settings, applies the overrides in order and
 * draws. The replaced clock is a global that points at a local object, so each way out after that
 * step has to put it back first. Drawing is watched for Qt's warnings, and a face with a lost
 * layer is reported instead of written. A further command lists the types for scripts.
 */
#include "RendererRegistry.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockViewController.h"
#include "core/ClockTypes.h"
#include "platform/Clock.h"
#include "settings/ClockTypeSettings.h"

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {

// "key=value": the value is read as JSON (numbers, true/false, colour arrays),
// and as plain text when it is not JSON.
bool applySetting(LiveSettings &live, const QString &typeName, const QString &assignment, QString *error)
{
    const int eq = assignment.indexOf(QLatin1Char('='));
    // Catches both a missing sign (-1) and an empty key (0). Only the first sign splits, so
    // "a=b=c" gives the key "a" and the text "b=c".
    if (eq <= 0) {
        *error = QStringLiteral("--set wants key=value: %1").arg(assignment);
        return false;
    }
    const QString key = assignment.left(eq);
    const QString text = assignment.mid(eq + 1);
    const int id = live.indexOfKey(key);
    if (id < 0) {
        *error = QStringLiteral("no %1 setting named %2").arg(typeName, key);
        return false;
    }
    QJsonParseError pe{};
    // The brackets turn a bare value into a JSON document, which fromJson wants to be an array or
    // object. Thus 5 is read from [5] as a number, while [blue] fails to parse and the text "blue"
    // is kept.
    const QJsonDocument doc = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8(), &pe);
    const QVariant stored = pe.error == QJsonParseError::NoError ? doc.array().first().toVariant() : QVariant(text);
    SettingValue value;
    const SettingDescriptor &setting = live.setting(id);
    if (!LiveSettings::fromStored(setting.kind, stored, &value)) {
        *error = QStringLiteral("%1 cannot take %2").arg(key, text);
        return false;
    }
    // The kind fitted, but a value may still lie outside the codes the setting knows. With a
    // codeCount of 3 the message names the range 0 to 2.
    if (!setting.admits(value)) {
        *error = QStringLiteral("%1 cannot take %2: it is a code from 0 to %3").arg(key, text).arg(setting.codeCount - 1);
        return false;
    }
    // Written only after every check has passed, so a refused assignment leaves the setting as it
    // was.
    live.write(id, value);
    return true;
}

// A face layer that cannot be allocated is a null pixmap or image, which Qt
// reports only as a warning when a painter cannot begin on it; the picture
// would come out with that layer missing. While one of these lives, such
// warnings are counted (and still printed).
struct DrawingFailures
{
    // Let only one of these live at a time: a second would store note() itself as the previous
    // handler, and the next message would call it without end.
    DrawingFailures()
    {
        count = 0;
        previous = qInstallMessageHandler(&note);
    }
    ~DrawingFailures() { qInstallMessageHandler(previous); }
    // A copy's destructor would put the old handler back while the first object still counts.
    DrawingFailures(const DrawingFailures &) = delete;
    DrawingFailures &operator=(const DrawingFailures &) = delete;

    static void note(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg)
            && (message.startsWith(QLatin1String("QPainter::begin")) || message.contains(QLatin1String("out of memory"))))
            ++count;
        if (previous)
            previous(type, context, message);
    }

    // Static because Qt takes a plain function as its handler, which cannot carry an object along.
    static inline QtMessageHandler previous = nullptr;
    static inline int count = 0;
};

int renderFace(ClockType type, const QStringList &args)
{
    QTextStream err(stderr);
    const QString name = clockTypeRow(type).name;
    if (!ClockFaces::hasFace(type)) {
        err << "the " << name << " clock type has no face yet; faces: ";
        QStringList faces;
        for (const ClockTypeRow &row : clockTypeTable())
            if (ClockFaces::hasFace(row.type))
                faces << QString(row.name);
        err << faces.join(QStringLiteral(", ")) << "\n";
        return 2;
    }
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render " << name
            << " [--at 2025-03-05T10:08:15] [--size 410] [--set key=value]... --out face.png\n";
        return 2;
    }
    // Without --at the present moment is used; text that is not an ISO date gives an invalid
    // QDateTime, refused below.
    QDateTime when = o.at.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(o.at, Qt::ISODateWithMs);
    if (!when.isValid()) {
        err << "cannot read the time " << o.at << "\n";
        return 2;
    }
    FakeClock clock(when);
    // Only the address of a local object is handed over, so each return from here on must be
    // preceded by setCurrent(nullptr).
    Clock::setCurrent(&clock);
    LiveSettings &live = ClockTypeSettings::live(type);
    live.loadFromDefaults();
    // Overrides are for this picture only: never saved.
    live.setIsLoaded(false);
    // Applied in the order given, so the last of two assignments to one key wins; the first bad
    // one ends the run.
    for (const QString &s : o.sets) {
        QString error;
        if (!applySetting(live, name, s, &error)) {
            err << error << "\n";
            Clock::setCurrent(nullptr);
            return 2;
        }
    }
    const QSize size = ClockViewController::faceSize(type, o.size > 0 ? o.size : 410);
    QImage image;
    int failures = 0;
    {
        const DrawingFailures watch;
        image = ClockFaces::drawFace(type, size);
        // Read inside the block, which closes before the image is saved, so warnings from saving
        // are not taken for lost layers.
        failures = watch.count;
    }
    Clock::setCurrent(nullptr);
    if (image.isNull()) {
        err << "no memory for a picture of " << size.width() << " by " << size.height() << " pixels\n";
        return 1;
    }
    if (failures > 0) {
        err << "some layers of the face could not be allocated, so it could not be drawn whole; nothing written\n";
        return 1;
    }
    if (!image.save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

// The clock types as scripts need them: name, window identifier, settings
// key, and whether the type has a face.
int listTypes(const QStringList &)
{
    QTextStream out(stdout);
    for (const ClockTypeRow &row : clockTypeTable())
        out << row.name << ' ' << row.windowIdentifier << ' ' << row.defaultsKey << ' '
            << (ClockFaces::hasFace(row.type) ? "face" : "none") << "\n";
    return 0;
}

// One renderer per clock type, named as the table names it.
const struct FaceRegistrations
{
    FaceRegistrations()
    {
        for (const ClockTypeRow &row : clockTypeTable()) {
            // Built from pointer and length, so the name needs no terminating zero.
            const QByteArray summary =
                ClockFaces::hasFace(row.type)
                    ? QByteArray("the ") + QByteArray(row.name.data(), row.name.size()) + " clock face at a given time"
                    : QByteArray("(no face yet)");
            // The type is captured by value, since the function is kept long after the loop. Types
            // without a face are entered too; renderFace answers for them with the list of those
            // that have one.
            RendererRegistry::renderers()[QString(row.name)] = {
                QString::fromLatin1(summary), [type = row.type](const QStringList &args) { return renderFace(type, args); }};
        }
    }
} faceRegistrations;

const RendererRegistry::Registration typesRegistration("types", "the clock types: name, window, settings key, face",
                                                       &listTypes);

} // namespace
