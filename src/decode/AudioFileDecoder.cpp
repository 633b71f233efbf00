#include "decode/AudioFileDecoder.h"

#include "platform/AudioEngine.h"
#include "platform/DecoderMessage.h"
#include "platform/SoundKinds.h"

#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kIoBufferBytes = 64 * 1024;
// Damaged packets are skipped; this many in a row mean the file is gone bad.
constexpr int kMostBadPacketsInARow = 64;
// A seek starts decoding this far before the frame asked for: a lossy
// decoder needs a frame or two of the stream before it sounds right (MP3's
// bit reservoir), and those frames are dropped, not heard as a gap.
constexpr qint64 kSeekPreroll = AudioEngine::sampleRate / 10;

QString avReason(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

int readFromFile(void *opaque, uint8_t *buffer, int size)
{
    const int fd = *static_cast<int *>(opaque);
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size_t(size));
        if (n > 0)
            return int(n);
        if (n == 0)
            return AVERROR_EOF;
        if (errno != EINTR)
            return AVERROR(errno);
    }
}

// The containers of the kinds of sound the program takes, by their
// demuxers' names. Every other demuxer stays shut: many of them read more
// than the file handed over (a playlist's entries, a manifest's segments,
// a concatenation list, an image sequence, a stream description's
// addresses), which a sound of the user's must never make the program fetch.
const std::string kSoundContainers = SoundKinds::containers();

// Demuxers whose whole purpose is to read other files or addresses: a file
// they take is refused in words of its own, not as mere noise.
constexpr const char *kReferringContainers = "hls,dash,concat,image2,imf,sdp,rtsp,rtp,sap,webm_dash_manifest";

bool listed(const char *names, const char *list)
{
    return names && av_match_list(names, list, ',') > 0;
}

// Every other file or address a demuxer would open is refused: the file
// handed over is read through its own context, never through this.
int openNothing(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **)
{
    return AVERROR(EPERM);
}

// Whether the start of a file is a text that lists other files or web
// addresses: a playlist of any dialect, a concatenation list, a manifest,
// or plain lines of addresses. FFmpeg reads some of these with a demuxer not
// on the list above and some not at all; either way they are no sound, and
// the user is told why.
bool namesOtherFiles(QByteArray text)
{
    if (text.isEmpty() || text.contains('\0'))
        return false;
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.mid(3);
    text = text.trimmed();
    const QByteArray lower = text.toLower();
    for (const char *start : {"#extm3u", "[playlist]", "ffconcat version", "[reference]"})
        if (lower.startsWith(start))
            return true;
    if (lower.startsWith('<'))
        for (const char *root : {"<mpd", "<smil", "<asx", "<playlist", "<?wpl"})
            if (lower.contains(root))
                return true;
    // A plain list of addresses, one a line.
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith('#'))
            continue;
        const qsizetype scheme = entry.indexOf("://");
        return scheme > 0 && scheme < 16 && !entry.contains(' ');
    }
    return false;
}

QByteArray headOf(int fd)
{
    QByteArray head(4096, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, head.data(), size_t(head.size()), 0);
    head.resize(n > 0 ? qsizetype(n) : 0);
    return head;
}

int64_t seekInFile(void *opaque, int64_t offset, int whence)
{
    const int fd = *static_cast<int *>(opaque);
    if (whence == AVSEEK_SIZE) {
        struct stat st {};
        return ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : -1;
    }
    const off_t at = ::lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : int64_t(at);
}

} // namespace

struct AudioFileDecoder::State
{
    int fd = -1;
    AVIOContext *io = nullptr;
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    int64_t startTime = 0;

    // Decoded frames not read yet, interleaved in the engine's format.
    std::vector<float> pending;
    qsizetype pendingAt = 0; // in frames
    // Where pending[pendingAt] lies in the sound, in frames; after a seek it
    // is known from the first decoded frame's time.
    qint64 position = 0;
    bool positionKnown = true;
    // Frames before this one are dropped as they come (the rest of a seek).
    qint64 skipUntil = 0;

    bool inputDone = false;
    bool ended = false;
    qint64 frames = -1;
    QString error;

    ~State()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (fd >= 0)
            ::close(fd);
    }

    qsizetype pendingFrames() const { return qsizetype(pending.size()) / AudioEngine::channels - pendingAt; }

    bool convert(const uint8_t **data, int samples)
    {
        const int room = swr_get_out_samples(resampler, samples);
        if (room <= 0)
            return samples == 0;
        // The frames read already make room first, so a long sound never piles up.
        if (pendingAt > 0) {
            pending.erase(pending.begin(), pending.begin() + pendingAt * AudioEngine::channels);
            pendingAt = 0;
        }
        const size_t used = pending.size();
        pending.resize(used + size_t(room) * AudioEngine::channels);
        auto *out = reinterpret_cast<uint8_t *>(pending.data() + used);
        const int made = swr_convert(resampler, &out, room, data, samples);
        if (made < 0) {
            pending.resize(used);
            error = QStringLiteral("the sound could not be converted (%1)").arg(avReason(made));
            return false;
        }
        pending.resize(used + size_t(made) * AudioEngine::channels);
        return true;
    }

    void takeFrame()
    {
        if (!positionKnown) {
            const int64_t at = frame->best_effort_timestamp;
            if (at != AV_NOPTS_VALUE)
                position = av_rescale_q(at - startTime, timeBase, AVRational{1, AudioEngine::sampleRate});
            else
                position = skipUntil;
            positionKnown = true;
        }
        if (!convert(const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples))
            ended = true;
        av_frame_unref(frame);
    }

    // Decodes one more piece of the sound; false once nothing more comes.
    bool decodeMore()
    {
        int badInARow = 0;
        while (!ended) {
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0) {
                takeFrame();
                return true;
            }
            if (got == AVERROR_EOF) {
                // What the resampler still holds is the end of the sound.
                convert(nullptr, 0);
                ended = true;
                return pendingFrames() > 0;
            }
            if (got != AVERROR(EAGAIN)) {
                // A damaged stretch is skipped, as players do.
                if (++badInARow > kMostBadPacketsInARow) {
                    error = QStringLiteral("the sound is damaged (%1)").arg(avReason(got));
                    ended = true;
                    return false;
                }
                continue;
            }
            if (inputDone) {
                ended = true;
                return false;
            }
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                if (read != AVERROR_EOF && read != AVERROR_EXIT)
                    error = QStringLiteral("the file could not be read to its end (%1)").arg(avReason(read));
                inputDone = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream) {
                const int sent = avcodec_send_packet(codec, packet);
                if (sent < 0 && sent != AVERROR(EAGAIN) && ++badInARow > kMostBadPacketsInARow) {
                    error = QStringLiteral("the sound is damaged (%1)").arg(avReason(sent));
                    ended = true;
                }
            }
            av_packet_unref(packet);
        }
        return false;
    }

    bool reset()
    {
        avcodec_flush_buffers(codec);
        return swr_init(resampler) >= 0;
    }
};

AudioFileDecoder::AudioFileDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}

AudioFileDecoder::~AudioFileDecoder() = default;

std::unique_ptr<AudioFileDecoder> AudioFileDecoder::open(int fd, const QString &name, QString *error)
{
    const auto fail = [error](const QString &reason) -> std::unique_ptr<AudioFileDecoder> {
        if (error)
            *error = reason;
        return nullptr;
    };
    // The reasons reach the caller; FFmpeg's own chatter would only fill the log.
    static const bool quiet = [] {
        av_log_set_level(AV_LOG_FATAL);
        return true;
    }();
    Q_UNUSED(quiet);
    auto s = std::make_unique<State>();
    s->fd = fd;
    auto *buffer = static_cast<unsigned char *>(av_malloc(kIoBufferBytes));
    s->io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 0, &s->fd, readFromFile, nullptr, seekInFile) : nullptr;
    s->format = avformat_alloc_context();
    s->packet = av_packet_alloc();
    s->frame = av_frame_alloc();
    if (!s->io) {
        av_free(buffer);
        return fail(QStringLiteral("out of memory"));
    }
    if (!s->format || !s->packet || !s->frame)
        return fail(QStringLiteral("out of memory"));
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The name only helps to guess the kind; the bytes decide, and only the
    // containers of sound are let in.
    const QByteArray hint = QFile::encodeName(QFileInfo(name).fileName());
    // A list of other files is told apart before any demuxer guesses at it:
    // under a sound's name one may take it for a damaged sound.
    if (namesOtherFiles(headOf(s->fd)))
        return fail(QString::fromLatin1(DecoderMessage::namesOtherFiles));
    const AVInputFormat *kind = nullptr;
    const int probed = av_probe_input_buffer2(s->io, &kind, hint.constData(), nullptr, 0, 0);
    if (probed < 0 || !kind || !listed(kind->name, kSoundContainers.c_str())) {
        if (kind && listed(kind->name, kReferringContainers))
            return fail(QString::fromLatin1(DecoderMessage::namesOtherFiles));
        if (probed < 0 || !kind)
            return fail(QStringLiteral("it is not a sound file (%1)").arg(avReason(probed < 0 ? probed : AVERROR_INVALIDDATA)));
        return fail(QStringLiteral("it is no sound this program plays (%1)").arg(QString::fromLatin1(kind->name)));
    }
    s->format->io_open = openNothing;
    s->format->format_whitelist = av_strdup(kSoundContainers.c_str());
    // No protocol at all: the file comes through its own context.
    s->format->protocol_whitelist = av_strdup("none");
    AVDictionary *options = nullptr;
    // MPEG-4's data references may point at other files; the sound is read
    // from this one alone.
    av_dict_set(&options, "enable_drefs", "0", 0);
    av_dict_set(&options, "use_absolute_path", "0", 0);
    const int opened = avformat_open_input(&s->format, hint.constData(), kind, &options);
    av_dict_free(&options);
    if (opened < 0) {
        // avformat_open_input frees the context it fails on.
        s->format = nullptr;
        return fail(QStringLiteral("it is not a sound file (%1)").arg(avReason(opened)));
    }
    if (const int found = avformat_find_stream_info(s->format, nullptr); found < 0)
        return fail(QStringLiteral("its contents could not be read (%1)").arg(avReason(found)));
    const AVCodec *decoder = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder)
        return fail(s->stream == AVERROR_DECODER_NOT_FOUND ? QStringLiteral("its kind of sound cannot be decoded here")
                                                          : QStringLiteral("it holds no sound"));
    for (unsigned i = 0; i < s->format->nb_streams; ++i)
        if (int(i) != s->stream)
            s->format->streams[i]->discard = AVDISCARD_ALL;
    const AVStream *stream = s->format->streams[s->stream];
    s->timeBase = stream->time_base;
    s->startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        s->frames = av_rescale_q(stream->duration, s->timeBase, AVRational{1, AudioEngine::sampleRate});
    else if (s->format->duration != AV_NOPTS_VALUE && s->format->duration > 0)
        s->frames = av_rescale(s->format->duration, AudioEngine::sampleRate, AV_TIME_BASE);

    s->codec = avcodec_alloc_context3(decoder);
    if (!s->codec)
        return fail(QStringLiteral("out of memory"));
    if (const int copied = avcodec_parameters_to_context(s->codec, stream->codecpar); copied < 0)
        return fail(QStringLiteral("its sound cannot be decoded (%1)").arg(avReason(copied)));
    s->codec->pkt_timebase = s->timeBase;
    if (const int opened = avcodec_open2(s->codec, decoder, nullptr); opened < 0)
        return fail(QStringLiteral("its sound cannot be decoded (%1)").arg(avReason(opened)));
    if (s->codec->sample_rate <= 0 || s->codec->ch_layout.nb_channels <= 0)
        return fail(QStringLiteral("it gives no sample rate or channels"));

    AVChannelLayout in{};
    if (s->codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&in, s->codec->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&in, &s->codec->ch_layout);
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    int made = swr_alloc_set_opts2(&s->resampler, &out, AV_SAMPLE_FMT_FLT, AudioEngine::sampleRate, &in,
                                   s->codec->sample_fmt, s->codec->sample_rate, 0, nullptr);
    // A mono sound goes to both ears at its full level, as it was recorded,
    // not 3 dB down as a centre channel would.
    if (made >= 0 && in.nb_channels == 1) {
        const double bothEars[] = {1.0, 1.0};
        made = swr_set_matrix(s->resampler, bothEars, 1);
    }
    av_channel_layout_uninit(&in);
    if (made < 0 || swr_init(s->resampler) < 0)
        return fail(QStringLiteral("its sound cannot be converted"));

    // Something must come out of it: a file of another kind that a demuxer
    // took for sound by its name gives nothing here.
    while (s->pendingFrames() == 0 && s->decodeMore()) {
    }
    if (s->pendingFrames() == 0)
        return fail(s->error.isEmpty() ? QStringLiteral("no sound could be decoded from it") : s->error);
    return std::unique_ptr<AudioFileDecoder>(new AudioFileDecoder(std::move(s)));
}

qsizetype AudioFileDecoder::read(float *out, qsizetype frames)
{
    State &s = *m_state;
    qsizetype written = 0;
    while (written < frames) {
        qsizetype available = s.pendingFrames();
        if (available == 0) {
            if (!s.decodeMore())
                break;
            continue;
        }
        const float *from = s.pending.data() + s.pendingAt * AudioEngine::channels;
        if (s.position < s.skipUntil) {
            const qsizetype dropped = std::min<qint64>(available, s.skipUntil - s.position);
            s.pendingAt += dropped;
            s.position += dropped;
            continue;
        }
        const qsizetype n = std::min(available, frames - written);
        std::memcpy(out + written * AudioEngine::channels, from, size_t(n) * AudioEngine::channels * sizeof(float));
        s.pendingAt += n;
        s.position += n;
        written += n;
    }
    return written;
}

bool AudioFileDecoder::atEnd() const
{
    return m_state->ended && m_state->pendingFrames() == 0;
}

bool AudioFileDecoder::seek(qint64 frame)
{
    State &s = *m_state;
    frame = std::max<qint64>(frame, 0);
    const int64_t at = s.startTime + av_rescale_q(std::max<qint64>(frame - kSeekPreroll, 0),
                                                  AVRational{1, AudioEngine::sampleRate}, s.timeBase);
    if (av_seek_frame(s.format, s.stream, at, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    s.pending.clear();
    s.pendingAt = 0;
    s.inputDone = false;
    s.ended = false;
    s.error.clear();
    s.positionKnown = false;
    s.position = frame;
    s.skipUntil = frame;
    if (!s.reset()) {
        s.ended = true;
        s.error = QStringLiteral("the sound could not be converted after a seek");
        return false;
    }
    return true;
}

qint64 AudioFileDecoder::length() const
{
    return m_state->frames;
}

QString AudioFileDecoder::error() const
{
    return m_state->error;
}
