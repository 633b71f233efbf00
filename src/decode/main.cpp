// tempelo-decode >SOCKET
//
// Waits on the stream socket on its standard output for a sound file:
// its descriptor, handed over the socket (a regular file the program
// checked, so what is read is what was checked, whatever its name points at
// by now), and its name, a hint of its kind. Started ahead of need, it has
// its libraries loaded by then. It decodes the file and sends its frames
// over the socket as far ahead as the socket holds: the program reads at the
// pace it plays, and this process waits for it. It answers seeks sent over
// the same socket, and exits when the program closes its end. The clock runs
// its decoding here so that the TLS libraries FFmpeg's demuxers link never
// settle in its all-day memory.
#include "decode/AudioFileDecoder.h"
#include "platform/AudioEngine.h"
#include "platform/DecoderMessage.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

constexpr int kChannel = STDOUT_FILENO;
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
bool sendAll(const std::vector<char> &out)
{
    size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = ::send(kChannel, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// Receives exactly `bytes` bytes, and the descriptor that rides along, if any.
bool receiveAll(void *into, size_t bytes, int *handed)
{
    auto *at = static_cast<char *>(into);
    while (bytes > 0) {
        iovec part{at, bytes};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = handed ? control : nullptr;
        message.msg_controllen = handed ? sizeof control : 0;
        const ssize_t n = ::recvmsg(kChannel, &message, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (handed)
            for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
                    std::memcpy(handed, CMSG_DATA(c), sizeof(int));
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

// The file the program hands over: its descriptor, as standard input from
// then on (in place of /dev/null while it waits), and its name; nothing when
// the program went away first.
std::optional<QString> awaitFile()
{
    DecoderMessage command;
    int handed = -1;
    if (!receiveAll(&command, sizeof command, &handed) || command.kind != DecoderMessage::file || handed < 0
        || command.bytes > 4096)
        return std::nullopt;
    QByteArray name(qsizetype(command.bytes), Qt::Uninitialized);
    if (!receiveAll(name.data(), size_t(name.size()), nullptr))
        return std::nullopt;
    if (::dup2(handed, STDIN_FILENO) < 0)
        return std::nullopt;
    ::close(handed);
    return QString::fromUtf8(name);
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
    warmUp();
    {
        std::vector<char> ready;
        append(ready, DecoderMessage::ready, 0, 0);
        if (!sendAll(ready))
            return 0;
    }
    const std::optional<QString> name = awaitFile();
    if (!name)
        return 0;
    QString reason;
    const std::unique_ptr<AudioFileDecoder> decoder = AudioFileDecoder::open(STDIN_FILENO, *name, &reason);
    std::vector<char> out;
    if (!decoder) {
        appendText(out, DecoderMessage::refused, 0, reason);
        return sendAll(out) ? 0 : 1;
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
        pollfd channel{kChannel, short(POLLIN | (sent < out.size() ? POLLOUT : 0)), 0};
        if (::poll(&channel, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (channel.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[sizeof(DecoderMessage) * 16];
            const ssize_t n = ::recv(kChannel, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0)
                return 0; // the program closed its end: done
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return 1;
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
        if ((channel.revents & POLLOUT) && sent < out.size()) {
            const ssize_t n = ::send(kChannel, out.data() + sent, out.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return 1;
            if (n > 0)
                sent += size_t(n);
        }
    }
}
