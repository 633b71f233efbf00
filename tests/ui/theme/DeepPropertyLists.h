#pragma once

// Property lists that nest as deeply as asked, in both formats, built at test
// time: the deep ones run to megabytes, too large to keep as fixtures.

#include <QByteArray>
#include <QList>

namespace deep_plist {

inline void appendBigEndian(QByteArray &out, quint64 value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

// An XML property list whose string "deep" sits inside levels arrays.
inline QByteArray nestedXml(int levels)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n")
           + QByteArray("<array>").repeated(levels) + "<string>deep</string>" + QByteArray("</array>").repeated(levels)
           + "\n</plist>\n";
}

// A binary property list of objects, the first at the top, with four-byte
// references and offsets.
inline QByteArray binaryPlist(const QList<QByteArray> &objects)
{
    QByteArray out("bplist00");
    QList<quint64> offsets;
    for (const QByteArray &object : objects) {
        offsets << quint64(out.size());
        out += object;
    }
    const quint64 table = quint64(out.size());
    for (quint64 offset : offsets)
        appendBigEndian(out, offset, 4);
    out += QByteArray(6, '\0');
    out += char(4); // offset size
    out += char(4); // reference size
    appendBigEndian(out, quint64(objects.size()), 8);
    appendBigEndian(out, 0, 8);
    appendBigEndian(out, table, 8);
    return out;
}

inline QByteArray binaryArray(const QList<quint32> &references)
{
    QByteArray out;
    if (references.size() < 15) {
        out += char(0xA0 | references.size());
    } else {
        out += char(0xAF);
        out += char(0x12); // a four-byte count follows
        appendBigEndian(out, quint64(references.size()), 4);
    }
    for (quint32 reference : references)
        appendBigEndian(out, reference, 4);
    return out;
}

// The binary twin of nestedXml. With shared, every array holds the next one
// twice: a few hundred bytes that a walk without memory visits 2^levels times.
inline QByteArray nestedBinary(int levels, bool shared = false)
{
    QList<QByteArray> objects;
    objects.reserve(levels + 1);
    for (int i = 0; i < levels; ++i)
        objects << (shared ? binaryArray({quint32(i + 1), quint32(i + 1)}) : binaryArray({quint32(i + 1)}));
    objects << QByteArray("\x54" "deep");
    return binaryPlist(objects);
}

} // namespace deep_plist
