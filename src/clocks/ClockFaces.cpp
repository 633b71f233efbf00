#include "clocks/ClockFaces.h"

#include "clocks/analog/AnalogClockFace.h"
#include "clocks/bend/BendClockFace.h"
#include "clocks/digital/DigitalClockFace.h"
#include "clocks/face/ClockWindow.h"
#include "clocks/fantasy/FantasyMinutesClockFace.h"
#include "clocks/fantasy/FantasySecondsClockFace.h"
#include "clocks/hybrid/HybridClockFace.h"
#include "platform/UserDefaults.h"
#include "platform/UserFile.h"
#include "storage/WindowSnapshot.h"

#include <QJsonObject>
#include <QPainter>

#include <array>
#include <memory>

namespace {

// Far above any real settings file.
constexpr qint64 storedFaceReadLimit = 16 * 1024 * 1024;

using FaceMaker = ClockFace *(*)();

template <typename Face> ClockFace *make()
{
    return new Face;
}

// In the clock-type table's order; null where a type has no face yet.
constexpr std::array<FaceMaker, clockTypeCount> kFaces{
    &make<AnalogClockFace>, // Analog
    &make<DigitalClockFace>, // Digital
    &make<FantasySecondsClockFace>, // FantasySeconds
    &make<FantasyMinutesClockFace>, // FantasyMinutes
    &make<HybridClockFace>, // Hybrid
    &make<BendClockFace>,   // Bend
};

// The fantasy faces send whole orbiting dials every frame: shared memory
// saves the X server about half of it. The others send a few small strips,
// which shared memory makes dearer by a round trip each.
constexpr std::array<bool, clockTypeCount> kSharedMemoryPays{
    false, // Analog
    false, // Digital
    true,  // FantasySeconds
    true,  // FantasyMinutes
    false, // Hybrid
    false, // Bend
};

} // namespace

bool ClockFaces::sharedMemoryPays(ClockType type)
{
    return kSharedMemoryPays[std::size_t(clockTypeIndex(type))];
}

bool ClockFaces::sharedMemoryPaysForStoredFace(const QString &path)
{
    // Read before anything else runs: a pipe or a huge file in the settings'
    // place must not hold the start.
    const std::optional<QByteArray> bytes = UserFile::read(path, storedFaceReadLimit);
    if (!bytes)
        return false;
    const QJsonObject stored = UserDefaults::objectIn(*bytes);
    const std::optional<ClockType> type
        = clockTypeForWindowIdentifier(stored.value(QStringLiteral("kTPCurrentClockWindow")).toString());
    return type && sharedMemoryPays(*type);
}

bool ClockFaces::hasFace(ClockType type)
{
    return kFaces[std::size_t(clockTypeIndex(type))] != nullptr;
}

ClockFace *ClockFaces::makeFace(ClockType type)
{
    const FaceMaker maker = kFaces[std::size_t(clockTypeIndex(type))];
    return maker ? maker() : nullptr;
}

ClockWindow *ClockFaces::makeWindow(ClockType type)
{
    ClockFace *face = makeFace(type);
    return face ? new ClockWindow(type, face) : nullptr;
}

QImage ClockFaces::drawFace(ClockType type, const QSize &size, qreal ratio)
{
    std::unique_ptr<ClockFace> face(makeFace(type));
    if (!face || size.isEmpty())
        return {};
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    face->resize(size);
    face->setActive(true);
    QPainter p(&image);
    face->renderAt(p, face->time().now());
    p.end();
    face->setActive(false);
    return image;
}

std::optional<QImage> ClockFaces::preview(QWidget *window)
{
    const auto *clock = qobject_cast<ClockWindow *>(window);
    if (!clock)
        return windowImage(window);
    const QImage image = drawFace(clock->clockType(), clock->face()->size(), clock->devicePixelRatioF());
    if (image.isNull())
        return std::nullopt;
    return image;
}
