#pragma once

// Sound files written by the tests themselves: real WAVE sounds any decoder
// reads, and the kinds of file that only look like sounds.

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstdint>

namespace tempelo_test {

namespace detail {
inline void appendLe32(QByteArray &b, std::uint32_t v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}
inline void appendLe16(QByteArray &b, std::uint16_t v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}
} // namespace detail

// The header of a mono 8-bit WAVE file at 8 kHz whose sound data is
// `dataBytes` long, with `tag` in a chunk of its own before the data (so
// two files of the same sound still differ byte for byte).
inline QByteArray wavHeader(std::uint32_t dataBytes, const QByteArray &tag = {})
{
    using detail::appendLe16;
    using detail::appendLe32;
    QByteArray note = tag;
    if (note.size() % 2)
        note.append('\0');
    QByteArray b("RIFF");
    appendLe32(b, 4 + (8 + 16) + (note.isEmpty() ? 0 : 8 + std::uint32_t(note.size())) + 8 + dataBytes);
    b.append("WAVEfmt ");
    appendLe32(b, 16);
    appendLe16(b, 1);    // PCM
    appendLe16(b, 1);    // mono
    appendLe32(b, 8000); // samples a second
    appendLe32(b, 8000); // bytes a second
    appendLe16(b, 1);    // bytes a frame
    appendLe16(b, 8);    // bits a sample
    if (!note.isEmpty()) {
        b.append("note");
        appendLe32(b, std::uint32_t(note.size()));
        b.append(note);
    }
    b.append("data");
    appendLe32(b, dataBytes);
    return b;
}

// Half a second of a 400 Hz square wave.
inline QByteArray wavSound(const QByteArray &tag = {})
{
    constexpr int frames = 4000;
    QByteArray b = wavHeader(frames, tag);
    for (int i = 0; i < frames; ++i)
        b.append(char((i / 10) % 2 ? 200 : 56));
    return b;
}

// A WAVE file of `bytes` in all, its sound silence left as a hole in the
// file, so even a large one costs no disk and no time to write.
inline bool writeSparseWav(const QString &path, qint64 bytes)
{
    const QByteArray header = wavHeader(std::uint32_t(bytes - 44));
    QFile file(path);
    return header.size() == 44 && file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
           && file.resize(bytes);
}

} // namespace tempelo_test
