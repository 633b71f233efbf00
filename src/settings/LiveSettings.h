#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <limits>
#include <memory>
#include <variant>
#include <vector>

class ThemeRecord;

// What a live setting holds; the kind fixes how it is kept, stored in the
// settings dictionary and carried by a theme record.
enum class SettingKind {
    Number,      // double; float in a theme record
    ShortNumber, // float everywhere
    Code,        // integer code 0..n-1, n given by the row; nothing from outside sets another
    Flag,
    Text,
    ImagePath,   // full path live; a bare file name in a theme record
    Colour,      // colour array in the dictionary; ColorComponents row in a record
};

// Alternatives in SettingKind order: double, float, int, bool, QString, QColor.
using SettingValue = std::variant<double, float, int, bool, QString, QColor>;

// How a theme record's integer code becomes the live code.
enum class RecordCodeMapping {
    AsIs,
    NonZeroIsOne, // every value but 0 gives 1
    OneElseZero,  // 1 gives 1, every other value 0
};

struct SettingDescriptor
{
    int id = 0;              // index of the setting; must equal its row
    QString key;             // dictionary key
    SettingKind kind = SettingKind::Number;
    SettingValue defaultValue;
    QStringList posts;       // redraw notifications, in posting order
    QString recordField;     // theme record column; empty when it equals the key
    QVariant recordDefault;  // what a fresh record holds; invalid for an empty colour link
    RecordCodeMapping recordCodeMapping = RecordCodeMapping::AsIs;
    // What the settings pages let a number take. A stored value outside is
    // used clamped and stays stored as it is; no bounds where none is known.
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
    // An integer code admits 0 to codeCount - 1 and nothing else.
    int codeCount = 0;

    QString field() const { return recordField.isEmpty() ? key : recordField; }
    // Whether the setting may take the value: the one test for what comes
    // from outside, the settings file, a theme or the command line. Numbers
    // are bounded by clamping instead.
    bool admits(const SettingValue &value) const
    {
        if (kind != SettingKind::Code)
            return true;
        const int *code = std::get_if<int>(&value);
        return code && *code >= 0 && *code < codeCount;
    }
    // The same row with its admitted codes.
    SettingDescriptor codes(int count) const
    {
        SettingDescriptor s = *this;
        s.codeCount = count;
        return s;
    }
    // The same row, bounded.
    SettingDescriptor within(double min, double max) const
    {
        SettingDescriptor s = *this;
        s.minimum = min;
        s.maximum = max;
        return s;
    }
};

// One row of a settings table.
inline SettingDescriptor settingRow(int id, const char *key, SettingKind kind, SettingValue defaultValue,
                                    QStringList posts, QVariant recordDefault, const char *recordField = "",
                                    RecordCodeMapping mapping = RecordCodeMapping::AsIs)
{
    SettingDescriptor s;
    s.id = id;
    s.key = QString::fromLatin1(key);
    s.kind = kind;
    s.defaultValue = std::move(defaultValue);
    s.posts = std::move(posts);
    s.recordField = QString::fromLatin1(recordField);
    s.recordDefault = std::move(recordDefault);
    s.recordCodeMapping = mapping;
    return s;
}

// Ids first..last in order, leaving out `skip`.
inline std::vector<int> settingRange(int first, int last, int skip = -1)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        if (id != skip)
            ids.push_back(id);
    return ids;
}

// Several lists of ids, one after another.
inline std::vector<int> joinedIds(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> ids;
    for (const std::vector<int> &part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

enum class ImageReading {
    ByReference, // read when first asked for
    WholeFile,   // read at once; an unreadable file gives no image
};

struct ClockTypeDescriptor
{
    QString defaultsKey;
    std::vector<SettingDescriptor> settings; // dictionary (save) order
    std::vector<int> loadOrder;              // empty: dictionary order
    std::vector<int> recordOrder;            // declared record columns; empty: dictionary order
    std::vector<int> applyOrder;             // empty: record order without the clock size
    int clockSizeSetting = -1;

    // Load: posted at the end whether or not a dictionary was stored.
    QString closingNotification;
    // Load with nothing stored: one setting written through its change, then a post.
    int nothingStoredSetting = -1;
    SettingValue nothingStoredValue;
    QString nothingStoredPost;

    // The background image and its reload.
    int backgroundImageSetting = -1;
    ImageReading imageReading = ImageReading::ByReference;
    QString initialImage;             // resource path of the picture shown before any path
    QString backgroundNotification;
    int backgroundPostCount = 1;

    QString recordTable;              // theme record class and table name
};

// The live settings of one clock type, run from its descriptor: values with
// defaults, the change of a setting (posts, then a save while loaded), the
// settings dictionary, and the background image. A loaded number lies within
// its row's range; what the user stored outside it is saved back unchanged
// until that setting itself is written. A code holds only what its row
// admits: a stored or applied code outside leaves the setting as it was. The
// background picture is read only from a regular file of bounded size, and
// reading never waits.
class LiveSettings
{
public:
    explicit LiveSettings(ClockTypeDescriptor descriptor);

    const ClockTypeDescriptor &descriptor() const { return m_d; }
    const SettingDescriptor &setting(int id) const { return m_d.settings[size_t(id)]; }
    int indexOfKey(const QString &key) const;

    double number(int id) const { return std::get<double>(m_values[size_t(id)]); }
    float shortNumber(int id) const { return std::get<float>(m_values[size_t(id)]); }
    int code(int id) const { return std::get<int>(m_values[size_t(id)]); }
    bool flag(int id) const { return std::get<bool>(m_values[size_t(id)]); }
    QString text(int id) const { return std::get<QString>(m_values[size_t(id)]); }
    QColor colour(int id) const { return std::get<QColor>(m_values[size_t(id)]); }
    const SettingValue &value(int id) const { return m_values[size_t(id)]; }
    // A font setting's name as the face draws it: the stored name when an
    // installed font answers it, else the setting's default. The stored name
    // stays as it is, for the settings page to show.
    QString drawnFontName(int id) const;

    // The change of a live setting: stores, posts the row's notifications (or
    // reloads the background image) and saves while loaded. An equal value
    // still posts and saves.
    void write(int id, SettingValue value);
    void setNumber(int id, double v) { write(id, v); }
    void setShortNumber(int id, float v) { write(id, v); }
    void setCode(int id, int v) { write(id, v); }
    void setFlag(int id, bool v) { write(id, v); }
    void setText(int id, const QString &v) { write(id, v); }
    void setColour(int id, const QColor &v) { write(id, v); }

    bool isLoaded() const { return m_isLoaded; }
    void setIsLoaded(bool loaded) { m_isLoaded = loaded; }

    void loadFromDefaults();
    void saveToDefaults();
    void reloadBackgroundImage();
    // The background picture, upright. A small file is read at once; a
    // larger one on a reader thread (PictureReader), so no face waits for a
    // photograph: none shows meanwhile, and the background notification is
    // posted once it is there.
    QImage backgroundImage() const;
    // The background picture is being read.
    bool isReadingBackgroundImage() const;

    // A new, unstored theme record of the live settings, the clock size included.
    ThemeRecord makeThemeModel() const;
    // Writes every record field but the clock size through the change of a
    // setting, then saves once. A colour without a row, a file name that is
    // not a bare name or a code out of range leaves its setting as it is.
    void applyThemeModel(const ThemeRecord &record);

    // Stored dictionary value → live value, or nothing when the value is of
    // another kind (a bool for a number, 1.5 for a code, a colour array that
    // gives no valid colour).
    static bool fromStored(SettingKind kind, const QVariant &stored, SettingValue *out);
    static QVariant toStored(SettingKind kind, const SettingValue &value);

    // Back to the state of a fresh start; tests begin every case from it.
    void resetToInitialState();

    // Writes from apply: a change without the first-write load.
    void writeDuringApply(int id, SettingValue value);
    // Before the first write of a run the stored dictionary is loaded, so a
    // change never saves defaults over what the user stored.
    void loadBeforeFirstWrite();

private:
    void changed(int id);
    void reloadImage();
    void readImage(const QString &path) const;
    void save();

    ClockTypeDescriptor m_d;
    std::vector<SettingValue> m_values;
    // Per setting: the stored value that loaded clamped, saved in place of
    // the live one; invalid once the setting is written.
    std::vector<QVariant> m_storedOutOfRange;
    bool m_isLoaded = true;
    bool m_everLoaded = false;
    mutable QImage m_image;
    mutable QString m_pendingImagePath; // by reference: read on first use
    mutable bool m_imagePending = true;
    mutable bool m_imageReading = false;
    // Counts reads: one whose number is no longer the last is stale.
    mutable quint64 m_imageSerial = 0;
    // Gone with these settings: a read that ends later finds no one to give
    // its picture to.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};
