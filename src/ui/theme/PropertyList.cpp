#include "ui/theme/PropertyList.h"

#include "platform/FileWriter.h"
#include "platform/UserFile.h"

#include <QVariantList>
#include <QVariantMap>

#include <plist/plist.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int maxDepth = propertyListMaxDepth;

enum class Scan { Fine, OverLimit, Malformed };

// Finds how deeply XML elements nest without parsing them: comments, CDATA,
// processing instructions and declarations are skipped, and a closing tag
// must match the open one, so nothing can hide a level from the count. The
// <plist> element and a leaf inside the deepest container add two levels to
// the values' depth.
Scan scanXml(const QByteArray &data)
{
    const QByteArrayView text(data);
    const qsizetype n = text.size();
    std::vector<QByteArrayView> open;
    // Index just past the first end at or after from; -1 when there is none.
    const auto past = [&](qsizetype from, QByteArrayView end) {
        const qsizetype at = text.indexOf(end, from);
        return at < 0 ? at : at + end.size();
    };
    qsizetype i = 0;
    while ((i = text.indexOf('<', i)) >= 0) {
        const QByteArrayView rest = text.sliced(i);
        if (rest.startsWith("<!--")) {
            i = past(i + 4, "-->");
        } else if (rest.startsWith("<![CDATA[")) {
            i = past(i + 9, "]]>");
        } else if (rest.startsWith("<?")) {
            i = past(i + 2, "?>");
        } else if (rest.startsWith("<!")) {
            // An internal DTD subset could hold markup of its own; no property
            // list has one.
            const qsizetype end = text.indexOf('>', i);
            const qsizetype subset = text.indexOf('[', i);
            if (end < 0 || (subset >= 0 && subset < end))
                return Scan::Malformed;
            i = end + 1;
        } else {
            const bool closing = rest.startsWith("</");
            const qsizetype nameStart = i + (closing ? 2 : 1);
            qsizetype j = nameStart;
            while (j < n && !std::isspace(uchar(text[j])) && text[j] != '>' && text[j] != '/')
                ++j;
            const QByteArrayView name = text.sliced(nameStart, j - nameStart);
            char quote = 0;
            for (; j < n && (quote || text[j] != '>'); ++j) {
                if (quote && text[j] == quote)
                    quote = 0;
                else if (!quote && (text[j] == '"' || text[j] == '\''))
                    quote = text[j];
            }
            if (j >= n)
                return Scan::Fine; // cut off inside a tag: the parser reports it
            if (closing) {
                if (open.empty() || open.back() != name)
                    return Scan::Malformed;
                open.pop_back();
            } else if (text[j - 1] != '/') {
                open.push_back(name);
                if (open.size() > size_t(maxDepth) + 2)
                    return Scan::OverLimit;
            }
            i = j + 1;
        }
        // A comment, CDATA section or instruction that never ends.
        if (i < 0)
            return Scan::Malformed;
    }
    return Scan::Fine;
}

quint64 bigEndian(const uchar *bytes, int size)
{
    quint64 value = 0;
    for (int k = 0; k < size; ++k)
        value = (value << 8) | bytes[k];
    return value;
}

// Measures a binary property list as the parser would build it, walking the
// references from the top object with a stack of its own: how deeply values
// nest, and how many there are once every shared object is copied into each
// place that refers to it (the parser makes those copies). Each object is
// measured once; a reference cycle, or an offset or count outside the data,
// is malformed.
Scan scanBinary(const QByteArray &data)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const quint64 size = quint64(data.size());
    constexpr quint64 headerSize = 8, trailerSize = 32;
    if (size < headerSize + trailerSize)
        return Scan::Malformed;
    const uchar *trailer = bytes + size - trailerSize;
    const int offsetSize = trailer[6];
    const int refSize = trailer[7];
    const quint64 count = bigEndian(trailer + 8, 8);
    const quint64 top = bigEndian(trailer + 16, 8);
    const quint64 tableAt = bigEndian(trailer + 24, 8);
    const quint64 objectsEnd = tableAt; // objects lie between the header and the offset table
    // Every object takes at least its marker byte.
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || count == 0 || top >= count
        || tableAt < headerSize || tableAt > size - trailerSize || count > tableAt - headerSize
        || count > (size - trailerSize - tableAt) / quint64(offsetSize))
        return Scan::Malformed;

    struct Children
    {
        quint64 refsAt = 0;
        quint64 number = 0; // none for anything but arrays, sets and dictionaries
    };
    // False when the object's header does not fit the data.
    const auto childrenOf = [&](quint64 object, Children *out) {
        const quint64 offset = bigEndian(bytes + tableAt + object * quint64(offsetSize), offsetSize);
        if (offset < headerSize || offset >= objectsEnd)
            return false;
        const uchar marker = bytes[offset];
        const int type = marker >> 4;
        *out = {};
        if (type != 0xA && type != 0xC && type != 0xD)
            return true;
        quint64 length = marker & 0xF;
        quint64 at = offset + 1;
        if (length == 0xF) {
            if (at >= objectsEnd || (bytes[at] >> 4) != 0x1)
                return false;
            const int lengthSize = 1 << (bytes[at] & 0xF);
            if (lengthSize > 8 || quint64(lengthSize) > objectsEnd - at - 1)
                return false;
            length = bigEndian(bytes + at + 1, lengthSize);
            at += 1 + quint64(lengthSize);
        }
        const quint64 perEntry = type == 0xD ? 2 : 1; // a key and a value
        if (length > (objectsEnd - at) / quint64(refSize) / perEntry)
            return false;
        *out = {at, length * perEntry};
        return true;
    };

    // Per object: how deeply values nest below it, and how many values it
    // stands for with itself (at most one past the limit).
    constexpr qint8 unknown = -2, visiting = -1;
    constexpr quint64 valueLimit = quint64(propertyListMaxValues);
    std::vector<qint8> height(count, unknown);
    std::vector<quint32> values(count, 0);
    struct Frame
    {
        quint64 object;
        Children children;
        quint64 next;
        int height;
        quint64 values;
    };
    std::vector<Frame> path;
    Children rootChildren;
    if (!childrenOf(top, &rootChildren))
        return Scan::Malformed;
    height[top] = visiting;
    path.push_back({top, rootChildren, 0, 0, 1});
    while (!path.empty()) {
        Frame &frame = path.back();
        if (frame.next == frame.children.number) {
            const Frame done = frame;
            height[done.object] = qint8(done.height);
            values[done.object] = quint32(done.values);
            path.pop_back();
            if (!path.empty()) {
                path.back().height = std::max(path.back().height, done.height + 1);
                path.back().values += done.values;
                if (path.back().values > valueLimit)
                    return Scan::OverLimit;
            }
            continue;
        }
        const quint64 child = bigEndian(bytes + frame.children.refsAt + frame.next * quint64(refSize), refSize);
        ++frame.next;
        if (child >= count || height[child] == visiting)
            return Scan::Malformed;
        const quint64 depth = path.size(); // of the child; the top object is at 0
        if (height[child] == unknown) {
            Children children;
            if (!childrenOf(child, &children))
                return Scan::Malformed;
            if (depth > quint64(maxDepth))
                return Scan::OverLimit;
            if (children.number > 0) {
                height[child] = visiting;
                path.push_back({child, children, 0, 0, 1});
                continue;
            }
            height[child] = 0;
            values[child] = 1;
        }
        if (depth + quint64(height[child]) > quint64(maxDepth))
            return Scan::OverLimit;
        frame.height = std::max(frame.height, height[child] + 1);
        frame.values += values[child];
        if (frame.values > valueLimit)
            return Scan::OverLimit;
    }
    return Scan::Fine;
}

struct NodeDeleter
{
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using Node = std::unique_ptr<void, NodeDeleter>;

std::optional<QVariant> toVariant(plist_t node, int depth)
{
    if (!node || depth > maxDepth)
        return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        if (!it)
            return map;
        for (;;) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            const QString name = QString::fromUtf8(key);
            std::free(key);
            std::optional<QVariant> converted = toVariant(value, depth + 1);
            if (!converted) {
                std::free(it);
                return std::nullopt;
            }
            map.insert(name, *converted);
        }
        std::free(it);
        return map;
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t n = plist_array_get_size(node);
        list.reserve(int(n));
        for (uint32_t i = 0; i < n; ++i) {
            std::optional<QVariant> converted = toVariant(plist_array_get_item(node, i), depth + 1);
            if (!converted)
                return std::nullopt;
            list.append(*converted);
        }
        return list;
    }
    case PLIST_STRING:
    case PLIST_KEY: {
        char *s = nullptr;
        if (plist_get_node_type(node) == PLIST_KEY)
            plist_get_key_val(node, &s);
        else
            plist_get_string_val(node, &s);
        const QString value = s ? QString::fromUtf8(s) : QString();
        std::free(s);
        return value;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        return d;
    }
    case PLIST_UINT: {
        // This library keeps every integer as 64 unsigned bits; negative
        // numbers come back through the two's-complement cast.
        uint64_t u = 0;
        plist_get_uint_val(node, &u);
        return qint64(u);
    }
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        return bool(b);
    }
    case PLIST_DATA: {
        char *bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &bytes, &length);
        const QByteArray value(bytes, qsizetype(length));
        std::free(bytes);
        return value;
    }
    default:
        return QVariant();
    }
}

Node fromVariant(const QVariant &value, int depth)
{
    if (depth > maxDepth)
        return nullptr;
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        Node dict(plist_new_dict());
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            Node item = fromVariant(it.value(), depth + 1);
            if (!item)
                return nullptr;
            plist_dict_set_item(dict.get(), it.key().toUtf8().constData(), item.release());
        }
        return dict;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Node array(plist_new_array());
        const QVariantList list = value.toList();
        for (const QVariant &v : list) {
            Node item = fromVariant(v, depth + 1);
            if (!item)
                return nullptr;
            plist_array_append_item(array.get(), item.release());
        }
        return array;
    }
    case QMetaType::QString:
        return Node(plist_new_string(value.toString().toUtf8().constData()));
    case QMetaType::Bool:
        return Node(plist_new_bool(value.toBool() ? 1 : 0));
    case QMetaType::Double:
    case QMetaType::Float:
        return Node(plist_new_real(value.toDouble()));
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return Node(plist_new_uint(uint64_t(value.toLongLong())));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return Node(plist_new_uint(value.toULongLong()));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return Node(plist_new_data(bytes.constData(), uint64_t(bytes.size())));
    }
    default:
        return nullptr;
    }
}

} // namespace

std::optional<QVariant> propertyListFromData(const QByteArray &data, PropertyListFailure *failure)
{
    const auto fail = [failure](PropertyListFailure why) -> std::optional<QVariant> {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    if (data.isEmpty())
        return fail(PropertyListFailure::Unreadable);
    if (data.size() > propertyListMaxBytes)
        return fail(PropertyListFailure::Refused);
    // The same test the library makes to choose its parser.
    const Scan scan = data.startsWith("bplist00") ? scanBinary(data) : scanXml(data);
    if (scan == Scan::OverLimit)
        return fail(PropertyListFailure::Refused);
    if (scan == Scan::Malformed)
        return fail(PropertyListFailure::Unreadable);
    plist_t root = nullptr;
    plist_from_memory(data.constData(), uint32_t(data.size()), &root);
    if (!root)
        return fail(PropertyListFailure::Unreadable);
    Node owner(root);
    std::optional<QVariant> value = toVariant(root, 0);
    if (!value)
        return fail(PropertyListFailure::Unreadable);
    return value;
}

std::optional<QVariant> readPropertyListFile(const QString &path, PropertyListFailure *failure)
{
    // Read without waiting: a pipe or a device is unreadable like a folder,
    // only an oversized file is refused.
    UserFile::Refusal why = UserFile::Refusal::None;
    const std::optional<QByteArray> bytes = UserFile::read(path, propertyListMaxBytes, &why);
    if (!bytes) {
        if (failure)
            *failure = why == UserFile::Refusal::TooLarge ? PropertyListFailure::Refused
                                                          : PropertyListFailure::Unreadable;
        return std::nullopt;
    }
    return propertyListFromData(*bytes, failure);
}

QByteArray propertyListXml(const QVariant &value)
{
    Node root = fromVariant(value, 0);
    if (!root)
        return {};
    char *xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    const QByteArray out(xml, qsizetype(length));
    plist_to_xml_free(xml);
    return out;
}

bool writePropertyListFile(const QString &path, const QVariant &value, QString *error)
{
    const QByteArray xml = propertyListXml(value);
    if (xml.isEmpty()) {
        if (error)
            *error = QStringLiteral("the value has no property-list form");
        return false;
    }
    const FileWriter::Outcome outcome = FileWriter::write(path, xml);
    if (!outcome && error)
        *error = outcome.reason;
    return bool(outcome);
}
