/*
 * Runs the settings of a clock type from its descriptor table. Setters, the stored dictionary and
 * theme records all end in `writeDuringApply`, which clamps the value, keeps it and lets `changed`
 * post and save. Two flags steer this: `m_everLoaded` makes the first write load the dictionary,
 * and `m_isLoaded` holds back saving during a load or an apply. `fromStored` and `toStored`
 * convert for the dictionary, `fromRecord` and `toRecord` for themes. The background picture has
 * its own path, where a serial number tells the latest read from outdated ones.
 */
#include "settings/LiveSettings.h"

#include "core/ColorHelpers.h"
#include "core/Globals.h"
#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "platform/PictureReader.h"
#include "platform/UserDefaults.h"
#include "platform/UserFile.h"
#include "settings/ThemeRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float unitComponent(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// A stored 7 becomes 1 under `NonZeroIsOne`, 0 under `OneElseZero` and stays 7 under `AsIs`. The
// caller still has to test the result against the row's codes.
std::optional<int> liveCode(qint64 stored, RecordCodeMapping mapping)
{
    switch (mapping) {
    case RecordCodeMapping::NonZeroIsOne:
        return stored != 0 ? 1 : 0;
    case RecordCodeMapping::OneElseZero:
        return stored == 1 ? 1 : 0;
    case RecordCodeMapping::AsIs:
        break;
    }
    // Tested before narrowing: 4294967297 would otherwise turn into 1 and pass as an admitted
    // code.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(stored);
}

// What a theme record holds for a picture setting without a picture.
constexpr const char *noPictureName = "nil";

// The live value a record field gives, or none when the field cannot be used.
std::optional<SettingValue> fromRecord(const SettingDescriptor &s, const ThemeRecord &record)
{
    switch (s.kind) {
    case SettingKind::Number:
    case SettingKind::ShortNumber: {
        // No settings file can hold what is no number; the row's range
        // bounds the rest when it is written.
        const float number = record.number(s.id);
        if (!std::isfinite(number))
            return std::nullopt;
        // The alternative must fit the kind, because `clampToRange` reads a ShortNumber as float
        // and would throw on a double.
        return s.kind == SettingKind::Number ? SettingValue(double(number)) : SettingValue(number);
    }
    case SettingKind::Code:
        // A code the face has no look for is no theme's to give.
        if (const std::optional<int> code = liveCode(record.code(s.id), s.recordCodeMapping);
            code && s.admits(*code))
            return SettingValue(*code);
        return std::nullopt;
    case SettingKind::Flag:
        return SettingValue(record.flag(s.id));
    case SettingKind::Text:
        return SettingValue(record.text(s.id));
    case SettingKind::ImagePath: {
        const QString name = record.text(s.id);
        // A theme without a picture says so by "nil" (or nothing): no path,
        // not a file of that name in the data folder.
        if (name.isEmpty() || name == QLatin1String(noPictureName))
            return SettingValue(QString());
        // "../x.png" and "sub/x.png" are refused for their slash, and the setting keeps its
        // present path. The ".." test covers the parent folder named without a slash.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
            || name.contains(QChar(0)))
            return std::nullopt;
        return SettingValue(applicationSupportPath() + QLatin1Char('/') + name);
    }
    case SettingKind::Colour: {
        const ThemeRecord::Colour link = record.colour(s.id);
        // An empty colour link means the theme gives no colour, which is different from black: the
        // setting stays as it is.
        if (!link)
            return std::nullopt;
        return SettingValue(QColor::fromRgbF(unitComponent(link->red), unitComponent(link->green),
                                             unitComponent(link->blue), unitComponent(link->alpha)));
    }
    }
    return std::nullopt;
}

// The way back from `fromRecord`. A double loses precision here because the record holds floats.
ThemeRecord::Field toRecord(SettingKind kind, const SettingValue &value)
{
    switch (kind) {
    case SettingKind::Number:
        return float(std::get<double>(value));
    case SettingKind::ShortNumber:
        return std::get<float>(value);
    case SettingKind::Code:
        return qint64(std::get<int>(value));
    case SettingKind::Flag:
        return std::get<bool>(value);
    case SettingKind::Text:
        return std::get<QString>(value);
    case SettingKind::ImagePath: {
        const QString path = std::get<QString>(value);
        // The folder is dropped: "/pictures/sky.png" is recorded as "sky.png", and `fromRecord`
        // later places that name in the data folder. An empty path becomes "nil".
        return path.isEmpty() ? QString::fromLatin1(noPictureName) : QFileInfo(path).fileName();
    }
    case SettingKind::Colour:
        return ThemeRecord::Colour(ColorComponentsStore::Row::from(makeColorComponents(std::get<QColor>(value))));
    }
    return {};
}

// Brings a number into its row's range; true when it had to move.
bool clampToRange(const SettingDescriptor &s, SettingValue *value)
{
    // With a range of 1 to 10, 12 becomes 10 and reports true, while 7 stays and reports false.
    // Rows without bounds have infinite limits, which leave finite numbers alone.
    auto clamp = [](auto &v, auto lo, auto hi) {
        const auto c = std::clamp(v, lo, hi);
        const bool moved = c != v;
        v = c;
        return moved;
    };
    switch (s.kind) {
    case SettingKind::Number:
        return clamp(std::get<double>(*value), s.minimum, s.maximum);
    case SettingKind::ShortNumber:
        return clamp(std::get<float>(*value), float(s.minimum), float(s.maximum));
    default:
        return false;
    }
}

// ImagePath and Text share the QString alternative, so kinds from ImagePath on sit one place lower
// in the variant: ImagePath 5 maps to 4 and Colour 6 to 5. A new kind or alternative has to keep
// this arithmetic true.
bool matchesKind(SettingKind kind, const SettingValue &v)
{
    return v.index() == size_t(kind < SettingKind::ImagePath ? int(kind) : int(kind) - 1);
}

} // namespace

LiveSettings::LiveSettings(ClockTypeDescriptor descriptor) : m_d(std::move(descriptor))
{
    // A table whose rows drift from their ids, or whose default is of another
    // kind, would make typed getters read the wrong setting: fail at once.
    for (size_t i = 0; i < m_d.settings.size(); ++i) {
        const SettingDescriptor &s = m_d.settings[i];
        if (s.id != int(i) || !matchesKind(s.kind, s.defaultValue))
            qFatal("live settings %s: row %d (%s) is out of place or of the wrong kind",
                   qPrintable(m_d.defaultsKey), int(i), qPrintable(s.key));
        // Code rows need a `codeCount` above 0 and other rows must have none. A default outside
        // the admitted codes would give the setting a value that a load refuses.
        if ((s.kind == SettingKind::Code) != (s.codeCount > 0) || !s.admits(s.defaultValue))
            qFatal("live settings %s: row %d (%s) admits no codes, codes of another kind or not its default",
                   qPrintable(m_d.defaultsKey), int(i), qPrintable(s.key));
        const bool bounded = s.minimum > -std::numeric_limits<double>::infinity()
            || s.maximum < std::numeric_limits<double>::infinity();
        // A copy, since `clampToRange` changes what it is given and the table must keep its
        // default.
        SettingValue fallback = s.defaultValue;
        // The order of the tests matters: `std::clamp` is undefined when the lower bound exceeds
        // the upper, so the range is tested before the default is clamped.
        if (bounded
            && (!(s.minimum <= s.maximum) || clampToRange(s, &fallback)
                || (s.kind != SettingKind::Number && s.kind != SettingKind::ShortNumber)))
            qFatal("live settings %s: row %d (%s) has a range that is empty, misses its default or "
                   "bounds no number",
                   qPrintable(m_d.defaultsKey), int(i), qPrintable(s.key));
    }
    if (m_d.recordOrder.empty())
        m_d.recordOrder = settingRange(0, int(m_d.settings.size()) - 1);
    // Derived from `recordOrder`, so that must be filled in first. A `clockSizeSetting` of -1
    // matches no id and leaves nothing out.
    if (m_d.applyOrder.empty())
        for (int id : m_d.recordOrder)
            if (id != m_d.clockSizeSetting)
                m_d.applyOrder.push_back(id);
    resetToInitialState();
}

// Posts and saves nothing. `m_isLoaded` starts as true so that single changes save, while
// `m_everLoaded` as false makes the first of them load beforehand.
void LiveSettings::resetToInitialState()
{
    m_values.clear();
    m_values.reserve(m_d.settings.size());
    for (const SettingDescriptor &s : m_d.settings)
        m_values.push_back(s.defaultValue);
    m_storedOutOfRange.assign(m_d.settings.size(), QVariant());
    m_isLoaded = true;
    m_everLoaded = false;
    // Counted up, not set back to 0, so that a read still under way finds its number outdated and
    // drops its picture.
    ++m_imageSerial;
    m_imageReading = false;
    m_image = QImage();
    m_pendingImagePath = m_d.initialImage;
    m_imagePending = true;
}

// The id must belong to a text setting. The default is returned without asking whether an
// installed font answers to it.
QString LiveSettings::drawnFontName(int id) const
{
    const QString stored = text(id);
    return FontResolver::hasFont(stored) ? stored : std::get<QString>(setting(id).defaultValue);
}

// The result can be passed to the accessors because a row's id equals its index. Test for -1
// first, as they do not check their id.
int LiveSettings::indexOfKey(const QString &key) const
{
    for (const SettingDescriptor &s : m_d.settings)
        if (s.key == key)
            return s.id;
    return -1;
}

void LiveSettings::loadBeforeFirstWrite()
{
    if (!m_everLoaded)
        loadFromDefaults();
}

void LiveSettings::write(int id, SettingValue value)
{
    loadBeforeFirstWrite();
    writeDuringApply(id, std::move(value));
}

void LiveSettings::writeDuringApply(int id, SettingValue value)
{
    // A bounded setting never holds a value its readers cannot draw (a numeral
    // size of 50 divides the face by zero), whoever writes it.
    clampToRange(m_d.settings[size_t(id)], &value);
    // Kept before `changed` posts, so a listener that reads the setting sees the new value.
    m_values[size_t(id)] = std::move(value);
    // A deliberate write replaces what the user had stored out of range, so the next save takes
    // the live value.
    m_storedOutOfRange[size_t(id)] = QVariant();
    changed(id);
}

void LiveSettings::changed(int id)
{
    // `reloadImage` does its own posting and saving, so going on from here would do both twice.
    if (id == m_d.backgroundImageSetting) {
        reloadImage();
        return;
    }
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const QString &name : m_d.settings[size_t(id)].posts)
        center.post(name);
    if (m_isLoaded)
        save();
}

// `out` is assigned just before a true return, so a refused value leaves it untouched.
bool LiveSettings::fromStored(SettingKind kind, const QVariant &stored, SettingValue *out)
{
    switch (kind) {
    case SettingKind::Number:
        if (!UserDefaults::isNumber(stored))
            return false;
        *out = stored.toDouble();
        return true;
    case SettingKind::ShortNumber:
        if (!UserDefaults::isNumber(stored))
            return false;
        *out = stored.toFloat();
        return true;
    case SettingKind::Code: {
        if (!UserDefaults::isIntegral(stored))
            return false;
        const qint64 code = stored.toLongLong();
        if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
            return false;
        *out = int(code);
        return true;
    }
    case SettingKind::Flag:
        if (!UserDefaults::isBool(stored))
            return false;
        *out = stored.toBool();
        return true;
    case SettingKind::Text:
    case SettingKind::ImagePath:
        if (!UserDefaults::isString(stored))
            return false;
        *out = stored.toString();
        return true;
    case SettingKind::Colour: {
        if (!UserDefaults::isList(stored))
            return false;
        const QVariantList list = stored.toList();
        // One component that is no number refuses the whole colour. An empty list passes this loop
        // and is left to the validity test below.
        for (const QVariant &component : list)
            if (!UserDefaults::isNumber(component))
                return false;
        const QColor colour = colorFromComponentsArray(list);
        if (!colour.isValid())
            return false;
        *out = colour;
        return true;
    }
    }
    return false;
}

// An image path is stored in full here, unlike in a theme record, where just the file name
// remains.
QVariant LiveSettings::toStored(SettingKind kind, const SettingValue &value)
{
    switch (kind) {
    case SettingKind::Number:
        return std::get<double>(value);
    case SettingKind::ShortNumber:
        return std::get<float>(value);
    case SettingKind::Code:
        return std::get<int>(value);
    case SettingKind::Flag:
        return std::get<bool>(value);
    case SettingKind::Text:
    case SettingKind::ImagePath:
        return std::get<QString>(value);
    case SettingKind::Colour:
        return colorComponentsArray(std::get<QColor>(value));
    }
    return {};
}

void LiveSettings::loadFromDefaults()
{
    // Set before anything is posted, so that a listener writing during the load does not start
    // another one.
    m_everLoaded = true;
    // Each loaded value goes through the normal change; with the flag off, it posts without saving
    // a half-loaded dictionary.
    m_isLoaded = false;
    std::fill(m_storedOutOfRange.begin(), m_storedOutOfRange.end(), QVariant());
    const QVariant stored = UserDefaults::standard().object(m_d.defaultsKey);
    if (UserDefaults::isMap(stored)) {
        const QVariantMap dictionary = stored.toMap();
        auto loadOne = [&](int id) {
            const SettingDescriptor &s = m_d.settings[size_t(id)];
            const auto it = dictionary.constFind(s.key);
            SettingValue value;
            // A code out of its range is read as a value of another kind.
            if (it == dictionary.constEnd() || !fromStored(s.kind, *it, &value) || !s.admits(value))
                return;
            // Clamped here, ahead of the clamp in `writeDuringApply`, to learn whether the value
            // moved. With a range of 1 to 10, a stored 50 goes live as 10 while 50 is kept for the
            // next save.
            const bool clamped = clampToRange(s, &value);
            // Must come before the stored value is kept, because this call clears that slot.
            writeDuringApply(id, std::move(value));
            // A load saves nothing of its own; a later save keeps what the user stored.
            if (clamped)
                m_storedOutOfRange[size_t(id)] = *it;
        };
        // The order decides in which sequence notifications are posted. An id left out of a
        // `loadOrder` that is not empty is not read, though `save` still writes its live value.
        if (m_d.loadOrder.empty()) {
            for (const SettingDescriptor &s : m_d.settings)
                loadOne(s.id);
        } else {
            for (int id : m_d.loadOrder)
                loadOne(id);
        }
    } else if (m_d.nothingStoredSetting >= 0) {
        // Reached when the key is absent or holds something other than a dictionary. The setting
        // is changed and posted but not saved, as the flag is still off.
        writeDuringApply(m_d.nothingStoredSetting, m_d.nothingStoredValue);
        NotificationCenter::defaultCenter().post(m_d.nothingStoredPost);
    }
    if (!m_d.closingNotification.isEmpty())
        NotificationCenter::defaultCenter().post(m_d.closingNotification);
    // Comes after the closing post, so a write made by a listener of that post is not saved by
    // itself. It also overrides a `setIsLoaded(false)` made before the load.
    m_isLoaded = true;
}

// Without the load, a save at the start of a run would put defaults over the user's settings. It
// does not look at `m_isLoaded`.
void LiveSettings::saveToDefaults()
{
    loadBeforeFirstWrite();
    save();
}

// Builds the dictionary anew from the table, so keys without a row are not carried over. Settings
// that loaded clamped are written with their original stored value.
void LiveSettings::save()
{
    QVariantMap dictionary;
    for (const SettingDescriptor &s : m_d.settings) {
        const QVariant &kept = m_storedOutOfRange[size_t(s.id)];
        dictionary.insert(s.key, kept.isValid() ? kept : toStored(s.kind, m_values[size_t(s.id)]));
    }
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setObject(m_d.defaultsKey, dictionary);
    defaults.synchronize();
}

// The path is taken from the live value and a save may follow, so the stored settings have to be
// in place first.
void LiveSettings::reloadBackgroundImage()
{
    loadBeforeFirstWrite();
    reloadImage();
}

void LiveSettings::reloadImage()
{
    // Needs a descriptor that names a background image setting; the default of -1 is no valid
    // index.
    const QString path = text(m_d.backgroundImageSetting);
    if (m_d.imageReading == ImageReading::WholeFile) {
        readImage(path);
        // The pending path may still be the initial picture. Left pending, the next
        // `backgroundImage` call would read that over the one just read.
        m_imagePending = false;
    } else {
        // Makes a read of the former path outdated; the new path is read when `backgroundImage` is
        // next asked for.
        ++m_imageSerial;
        m_image = QImage();
        m_pendingImagePath = path;
        m_imagePending = true;
    }
    // Posted after the image state has changed, so a listener that fetches the picture gets the
    // new one or starts its read.
    for (int i = 0; i < m_d.backgroundPostCount; ++i)
        NotificationCenter::defaultCenter().post(m_d.backgroundNotification);
    if (m_isLoaded)
        save();
}

QImage LiveSettings::backgroundImage() const
{
    if (m_imagePending) {
        // Allows one read per requested path: later calls return `m_image` even if that read gave
        // no picture.
        m_imagePending = false;
        readImage(m_pendingImagePath);
    }
    return m_image;
}

bool LiveSettings::isReadingBackgroundImage() const
{
    return m_imageReading;
}

void LiveSettings::readImage(const QString &path) const
{
    // A read still under way is for a picture no longer asked for.
    const quint64 serial = ++m_imageSerial;
    m_imageReading = false;
    // A small file is ready on return and posts nothing from here; `reloadImage` does the posting
    // when the path changed.
    if (const std::optional<PictureReader::Picture> now = PictureReader::readIfSmall(path)) {
        m_image = now->image;
        return;
    }
    // A photograph is read on a reader thread; the face shows no picture
    // until it is there, then redraws its background.
    m_image = QImage();
    m_imageReading = true;
    const std::weak_ptr<const bool> alive = m_alive;
    PictureReader::readLater(path, QSize(), QCoreApplication::instance(),
                             [this, alive, serial](const PictureReader::Picture &picture) {
                                 // `alive` must be tested first: `m_imageSerial` is a member and
                                 // may not be touched once the settings are gone.
                                 if (alive.expired() || serial != m_imageSerial)
                                     return;
                                 // Both members are set before the post, so a redraw it triggers
                                 // finds the picture and no read under way.
                                 m_imageReading = false;
                                 m_image = picture.image;
                                 NotificationCenter::defaultCenter().post(m_d.backgroundNotification);
                             });
}

// Takes the live values, so a setting that loaded clamped enters the theme clamped: 10 and not the
// stored 50 from a range of 1 to 10.
ThemeRecord LiveSettings::makeThemeModel() const
{
    ThemeRecord record(m_d);
    for (const SettingDescriptor &s : m_d.settings)
        record.setField(s.id, toRecord(s.kind, m_values[size_t(s.id)]));
    return record;
}

void LiveSettings::applyThemeModel(const ThemeRecord &record)
{
    // The save below writes all settings, including those the theme leaves alone, so the stored
    // values have to be loaded before.
    loadBeforeFirstWrite();
    m_isLoaded = false;
    for (int id : m_d.applyOrder)
        if (std::optional<SettingValue> value = fromRecord(m_d.settings[size_t(id)], record))
            writeDuringApply(id, std::move(*value));
    // Calls `save` directly because the flag is still off. The writes above posted one by one, but
    // the dictionary is written once, when all values are in.
    save();
    m_isLoaded = true;
}
