// tempelo-decode >SOCKET
//
// Waits on the stream socket on its standard output for sound files, each
// handed over as two descriptors: the file's (a regular file the program
// checked, so what is read is what was checked, whatever its name points at
// by now) and the sound's own socket, with the file's name, a hint of its
// kind. Started ahead of need, it has its libraries loaded by then. One
// process serves several sounds, each on a thread and a socket of its own,
// so a file that makes its decoder stall or spin holds no other sound. A
// sound's thread decodes its file and sends the frames over its socket as
// far ahead as the socket holds: the program reads at the pace it plays,
// and the thread waits for it. It answers seeks sent over the same socket,
// and ends when the program closes its end; the process exits when the
// program closes the first socket. The clock runs its decoding here so that
// the TLS libraries FFmpeg's demuxers link never settle in its all-day
// memory.
#include "decode/AudioFileDecoder.h"
#include "platform/AudioEngine.h"
#include "platform/DecoderMessage.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

constexpr int kControl = STDOUT_FILENO;
constexpr qsizetype kPieceFrames = 4096;

void append(std::vector<char> &out, DecoderMessage::Kind kind, std::uint32_t generation, std::int64_t value,
            const void *payload = nullptr, std::uint32_t bytes = 0)
{
    DecoderMessage m;
    m.kind = kind;
    m.generation = generation;
    m.value = value;
    m.bytes = bytes;
    const auto *head = reinterpret_cast<const char *>(&m);
    out.insert(out.end(), head, head + sizeof m);
    if (bytes > 0) {
        const auto *body = static_cast<const char *>(payload);
        out.insert(out.end(), body, body + bytes);
    }
}

void appendText(std::vector<char> &out, DecoderMessage::Kind kind, std::uint32_t generation, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    append(out, kind, generation, 0, utf8.constData(), std::uint32_t(utf8.size()));
}

// Sends all of `out`, waiting as long as it takes; false once the program is gone.
bool sendAll(int channel, const std::vector<char> &out)
{
    size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = ::send(channel, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// Receives exactly `bytes` bytes from the program, and the descriptors that
// ride along (up to two), if any.
bool receiveAll(void *into, size_t bytes, std::vector<int> *handed)
{
    auto *at = static_cast<char *>(into);
    while (bytes > 0) {
        iovec part{at, bytes};
        alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = handed ? control : nullptr;
        message.msg_controllen = handed ? sizeof control : 0;
        const ssize_t n = ::recvmsg(kControl, &message, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (handed)
            for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
                    for (size_t i = 0; i < (c->cmsg_len - CMSG_LEN(0)) / sizeof(int); ++i) {
                        int fd = -1;
                        std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
                        handed->push_back(fd);
                    }
        at += n;
        bytes -= size_t(n);
    }
    return true;
}

// Decodes a tenth of a second of silence, made here, while no sound waits:
// the libraries' code and tables that every sound needs are then in memory
// and bound, and the first real sound does not pay for them.
void warmUp()
{
    const int fd = ::memfd_create("warm-up", MFD_CLOEXEC);
    if (fd < 0)
        return;
    constexpr std::uint32_t rate = 8000, bytes = rate / 10;
    QByteArray wav("RIFF");
    const auto le = [&wav](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    le(36 + bytes, 4);
    wav.append("WAVEfmt ");
    // PCM, mono, at `rate`, a byte a sample.
    for (const auto &[value, size] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {rate, 4}, {rate, 4}, {1u, 2}, {8u, 2}})
        le(value, size);
    wav.append("data");
    le(bytes, 4);
    wav.append(QByteArray(bytes, char(128)));
    if (::write(fd, wav.constData(), size_t(wav.size())) != wav.size() || ::lseek(fd, 0, SEEK_SET) != 0) {
        ::close(fd);
        return;
    }
    QString reason;
    const std::unique_ptr<AudioFileDecoder> decoder =
        AudioFileDecoder::open(fd, QStringLiteral("warm-up.wav"), &reason);
    if (decoder) {
        std::vector<float> piece(size_t(1024) * AudioEngine::channels);
        while (!decoder->atEnd() && decoder->read(piece.data(), 1024) > 0) {
        }
    }
}

// A sound the program hands over: the socket it is served on, its file's
// descriptor and name.
struct Handed
{
    int channel = -1;
    int file = -1;
    QString name;
};

// The next sound the program hands over; nothing once the program went
// away or sent what it should not.
std::optional<Handed> awaitSound()
{
    for (;;) {
        DecoderMessage command;
        std::vector<int> handed;
        const auto closeHanded = [&handed] {
            for (const int fd : handed)
                ::close(fd);
        };
        if (!receiveAll(&command, sizeof command, &handed) || command.bytes > 4096) {
            closeHanded();
            return std::nullopt;
        }
        QByteArray name(qsizetype(command.bytes), Qt::Uninitialized);
        if (!receiveAll(name.data(), size_t(name.size()), nullptr)) {
            closeHanded();
            return std::nullopt;
        }
        if (command.kind == DecoderMessage::file && handed.size() == 2)
            return Handed{handed[0], handed[1], QString::fromUtf8(name)};
        closeHanded();
    }
}

// Serves one sound on its own socket until the program closes it.
void serve(Handed sound)
{
    const int channel = sound.channel;
    std::vector<char> out;
    // The thread at work on it, before the file is read: the program looks
    // at it to tell a decoder at work from a frozen one.
    append(out, DecoderMessage::serving, 0, qint64(::gettid()));
    if (!sendAll(channel, out)) {
        ::close(channel);
        ::close(sound.file);
        return;
    }
    out.clear();
    QString reason;
    const std::unique_ptr<AudioFileDecoder> decoder = AudioFileDecoder::open(sound.file, sound.name, &reason);
    if (!decoder) {
        appendText(out, DecoderMessage::refused, 0, reason);
        sendAll(channel, out);
        ::close(channel);
        return;
    }
    append(out, DecoderMessage::opened, 0, decoder->length());

    std::uint32_t generation = 0;
    bool endSent = false;
    size_t sent = 0;
    std::vector<float> piece(size_t(kPieceFrames) * AudioEngine::channels);
    std::vector<char> commands;
    for (;;) {
        if (sent == out.size()) {
            out.clear();
            sent = 0;
            if (!endSent) {
                const qsizetype got = decoder->read(piece.data(), kPieceFrames);
                if (got > 0)
                    append(out, DecoderMessage::samples, generation, 0, piece.data(),
                           std::uint32_t(size_t(got) * AudioEngine::channels * sizeof(float)));
                if (decoder->atEnd() || got == 0) {
                    appendText(out, DecoderMessage::ended, generation, decoder->error());
                    endSent = true;
                }
            }
        }
        pollfd watched{channel, short(POLLIN | (sent < out.size() ? POLLOUT : 0)), 0};
        if (::poll(&watched, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[sizeof(DecoderMessage) * 16];
            const ssize_t n = ::recv(channel, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0)
                break; // the program closed its end: done
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            if (n > 0)
                commands.insert(commands.end(), buffer, buffer + n);
            while (commands.size() >= sizeof(DecoderMessage)) {
                DecoderMessage command;
                std::memcpy(&command, commands.data(), sizeof command);
                commands.erase(commands.begin(), commands.begin() + sizeof command);
                if (command.kind != DecoderMessage::seek)
                    continue;
                ++generation;
                // A message begun must end whole; the program drops it by its generation.
                if (sent == 0)
                    out.clear();
                const bool made = decoder->seek(command.value);
                append(out, DecoderMessage::sought, generation, made ? 1 : 0);
                endSent = false;
            }
        }
        if ((watched.revents & POLLOUT) && sent < out.size()) {
            const ssize_t n = ::send(channel, out.data() + sent, out.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            if (n > 0)
                sent += size_t(n);
        }
    }
    ::close(channel);
}

} // namespace

int main(int argc, char **argv)
{
    // Ends with the program, even stopped: a stopped process never hears
    // its socket close. The program names itself, so a decoder whose
    // program went before this line ends too.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (argc > 1 && QByteArray(argv[1]).toLongLong() != qint64(::getppid()))
        return 0;
    ::signal(SIGPIPE, SIG_IGN);
    // The sounds' threads share the heap: an arena a thread would take
    // stays with the process long after its sound went.
    ::mallopt(M_ARENA_MAX, 2);
    warmUp();
    {
        std::vector<char> ready;
        append(ready, DecoderMessage::ready, 0, 0);
        if (!sendAll(kControl, ready))
            return 0;
    }
    while (const std::optional<Handed> sound = awaitSound()) {
        try {
            std::thread(serve, *sound).detach();
        } catch (const std::system_error &) {
            // No thread to be had: the program hears the sound's end.
            ::close(sound->channel);
            ::close(sound->file);
        }
    }
    // The program closed its end: its sounds went with it. Nothing is torn
    // down under the threads that may still run.
    ::_exit(0);
}
