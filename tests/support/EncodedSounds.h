/*
 * Samples a time function into doubles and turns them into sound files by two routes. The WAVE and
 * AIFF writers build the whole file in memory, computing each size field from the sample count,
 * and write it in one go. The encoder route cuts the samples into frames, drains the codec's
 * packets after each frame and passes them to the muxer, between a header and a trailer. Both
 * report failure as false.
 */
#pragma once

// Sound files of every kind the sound list takes, made by the test itself:
// WAVE and AIFF written byte by byte, the compressed kinds encoded through
// FFmpeg's own libraries (a kind whose encoder this machine lacks gives
// false, and the test skips that case). Every file holds the same mono
// signal, a function of time the tests can look for after decoding.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace tempelo_test {

using Signal = std::function<double(double seconds)>;

// Silence with a tone of `hertz` at half the full scale from `from` to `to`
// seconds: its edges show where a decoder lands.
inline Signal toneBurst(double from, double to, double hertz = 1000)
{
    // The phase counts from `from`, so the tone starts at zero; `to` itself is already silent.
    // With `from` 1 and 1000 Hz, t = 1.00025 is a quarter period in and gives 0.5.
    return [=](double t) { return t >= from && t < to ? 0.5 * std::sin(2 * M_PI * hertz * (t - from)) : 0.0; };
}

inline std::vector<double> sampled(const Signal &signal, int rate, double seconds)
{
    // Rounded, not truncated, so a product a hair below a whole number loses no sample.
    std::vector<double> samples(size_t(std::llround(rate * seconds)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = signal(double(i) / rate);
    return samples;
}

namespace encoded_detail {
inline void appendBe(QByteArray &b, std::uint64_t v, int bytes)
{
    // Highest byte first: 0x1234 in 2 bytes gives 12 34. Bits beyond `bytes` are dropped, so the
    // width must fit the value.
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xff));
}
inline void appendLe(QByteArray &b, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}
inline std::int16_t pcm16(double v)
{
    // Clamped before scaling, since a value past full scale would not fit 16 bits; 0.5 becomes
    // 16384.
    return std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
}
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace encoded_detail

// 16-bit PCM WAVE, the signal in each of `channels`.
inline bool writeWav(const QString &path, const Signal &signal, int rate, double seconds, int channels = 2)
{
    using namespace encoded_detail;
    const std::vector<double> samples = sampled(signal, rate, seconds);
    const std::uint32_t data = std::uint32_t(samples.size() * channels * 2);
    QByteArray b("RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make the 36.
    appendLe(b, 36 + data, 4);
    b.append("WAVEfmt ");
    appendLe(b, 16, 4);
    appendLe(b, 1, 2);
    appendLe(b, channels, 2);
    appendLe(b, rate, 4);
    // Bytes per second, then bytes per sample frame: 176400 and 4 for 44100 Hz stereo.
    appendLe(b, rate * channels * 2, 4);
    appendLe(b, channels * 2, 2);
    appendLe(b, 16, 2);
    b.append("data");
    appendLe(b, data, 4);
    for (double s : samples)
        for (int c = 0; c < channels; ++c)
            appendLe(b, std::uint16_t(pcm16(s)), 2);
    return writeBytes(path, b);
}

// 16-bit big-endian AIFF, mono.
inline bool writeAiff(const QString &path, const Signal &signal, int rate, double seconds)
{
    using namespace encoded_detail;
    const std::vector<double> samples = sampled(signal, rate, seconds);
    QByteArray comm;
    appendBe(comm, 1, 2);
    appendBe(comm, samples.size(), 4);
    appendBe(comm, 16, 2);
    // The rate as an 80-bit extended float: exponent, then the mantissa
    // with its leading one explicit.
    int exponent = 0;
    // Finds the highest set bit of the rate: 44100 lies between 32768 and 65536, so the exponent
    // is 15.
    while ((std::uint64_t(1) << (exponent + 1)) <= std::uint64_t(rate))
        ++exponent;
    appendBe(comm, 16383 + exponent, 2);
    // Shifts that highest bit up to bit 63: 44100 (0xAC44) moves by 48 places, and the biased
    // exponent before it is 16398.
    appendBe(comm, std::uint64_t(rate) << (63 - exponent), 8);
    QByteArray ssnd;
    appendBe(ssnd, 0, 4);
    appendBe(ssnd, 0, 4);
    for (double s : samples)
        appendBe(ssnd, std::uint16_t(pcm16(s)), 2);
    QByteArray b("FORM");
    // Counts "AIFF", then an 8-byte header and the body for each chunk. Both bodies have even
    // lengths, so no padding byte is needed.
    appendBe(b, 4 + 8 + comm.size() + 8 + ssnd.size(), 4);
    b.append("AIFFCOMM");
    appendBe(b, comm.size(), 4);
    b.append(comm);
    b.append("SSND");
    appendBe(b, ssnd.size(), 4);
    b.append(ssnd);
    return writeBytes(path, b);
}

// The signal, mono, through FFmpeg's encoder `encoder` into the container
// `muxer`; false when this machine has no such encoder or muxer.
inline bool encodeSound(const QString &path, const char *encoder, const char *muxer, const Signal &signal, int rate,
                        double seconds)
{
    const AVCodec *codec = avcodec_find_encoder_by_name(encoder);
    const AVOutputFormat *container = av_guess_format(muxer, nullptr, nullptr);
    if (!codec || !container)
        return false;
    const QByteArray file = QFile::encodeName(path);
    AVFormatContext *out = nullptr;
    if (avformat_alloc_output_context2(&out, container, nullptr, file.constData()) < 0)
        return false;
    AVCodecContext *c = avcodec_alloc_context3(codec);
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    bool ok = false;
    // Run at once as a lambda so that every early return reaches the clean-up below with `ok`
    // still false.
    [&] {
        AVStream *stream = avformat_new_stream(out, nullptr);
        if (!stream || !c || !frame || !packet)
            return;
        c->sample_rate = rate;
        av_channel_layout_default(&c->ch_layout, 1);
        // Takes the first format the encoder lists; the switch below converts the samples to it.
        c->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        c->bit_rate = 128000;
        c->time_base = AVRational{1, rate};
        c->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        // Such containers keep the codec's set-up data in their header, so the flag must be set
        // before the codec is opened.
        if (out->oformat->flags & AVFMT_GLOBALHEADER)
            c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(c, codec, nullptr) < 0 || avcodec_parameters_from_context(stream->codecpar, c) < 0)
            return;
        stream->time_base = c->time_base;
        if (avio_open(&out->pb, file.constData(), AVIO_FLAG_WRITE) < 0)
            return;
        if (avformat_write_header(out, nullptr) < 0)
            return;
        // Moves every finished packet to the muxer. Wanting more input and being fully flushed
        // both count as success.
        const auto drain = [&]() -> bool {
            for (;;) {
                const int got = avcodec_receive_packet(c, packet);
                if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                    return true;
                if (got < 0)
                    return false;
                // Writing the header may have changed the stream's time base, so the codec's
                // timestamps are converted.
                av_packet_rescale_ts(packet, c->time_base, stream->time_base);
                packet->stream_index = stream->index;
                if (av_interleaved_write_frame(out, packet) < 0)
                    return false;
            }
        };
        const std::vector<double> samples = sampled(signal, rate, seconds);
        // An encoder without a fixed frame size reports 0 and gets 1024 samples at a time.
        const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
        for (size_t at = 0; at < samples.size(); at += size_t(frameSize)) {
            // The encoder may still hold the last buffer, so each round drops it and takes a new
            // one; this also resets the fields set below.
            av_frame_unref(frame);
            frame->nb_samples = frameSize;
            frame->format = c->sample_fmt;
            frame->sample_rate = rate;
            av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
            if (av_frame_get_buffer(frame, 0) < 0)
                return;
            for (int i = 0; i < frameSize; ++i) {
                // Silence fills the last frame: 44100 samples in frames of 1152 take 39 frames,
                // the last with 828 zeros.
                const double v = at + size_t(i) < samples.size() ? samples[at + size_t(i)] : 0.0;
                // With one channel, planar and packed layouts are the same in memory, so one case
                // serves both.
                switch (av_get_packed_sample_fmt(c->sample_fmt)) {
                case AV_SAMPLE_FMT_S16:
                    reinterpret_cast<std::int16_t *>(frame->data[0])[i] = encoded_detail::pcm16(v);
                    break;
                case AV_SAMPLE_FMT_S32:
                    reinterpret_cast<std::int32_t *>(frame->data[0])[i] = std::int32_t(encoded_detail::pcm16(v)) << 16;
                    break;
                case AV_SAMPLE_FMT_FLT:
                    reinterpret_cast<float *>(frame->data[0])[i] = float(v);
                    break;
                default:
                    return;
                }
            }
            // Counted in samples, which matches the time base of 1/rate.
            frame->pts = qint64(at);
            if (avcodec_send_frame(c, frame) < 0 || !drain())
                return;
        }
        // A null frame ends the input, and the drain then collects the packets the encoder held
        // back, before the trailer is written.
        if (avcodec_send_frame(c, nullptr) < 0 || !drain())
            return;
        ok = av_write_trailer(out) >= 0;
    }();
    // Freeing the format context does not close the file, so that comes first.
    if (out->pb)
        avio_closep(&out->pb);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&c);
    avformat_free_context(out);
    return ok;
}

} // namespace tempelo_test
