/*
 * Sound output state is read and changed through one replaceable Output, which output() creates as
 * the PulseAudio one on first use. Each PulseOutput method opens its own blocking PulseSession,
 * looks up the default sink, and addresses any write to that sink by name. On top of this,
 * makeAudible and Holding::settle share one sequence: read the state, raise, unmute, read back.
 * The later give-back compares the current state with that read-back. makeAudible and restore
 * leave the saved states with the caller and ignore failed writes, while a Holding keeps them
 * itself and reports failure so the step can be repeated.
 */
#include "platform/SystemVolumeManager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Each call opens a short blocking session with the sound server: the calls
// are rare (a firing alarm), and a session of our own never depends on an
// event loop running.
class PulseSession
{
public:
    PulseSession()
    {
        m_loop = pa_mainloop_new();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Tempelo PRO");
        // NOAUTOSPAWN keeps a mere volume query from starting a sound server where none runs.
        if (!m_context || pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        // Connecting goes on inside the loop, so the wait ends on READY, on a failed or terminated
        // state, or at the time limit. Only READY sets m_ready.
        waitUntil([this] {
            const pa_context_state_t s = pa_context_get_state(m_context);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        });
        m_ready = pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }
    ~PulseSession()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_mainloop_free(m_loop);
    }
    PulseSession(const PulseSession &) = delete;
    PulseSession &operator=(const PulseSession &) = delete;

    bool ready() const { return m_ready; }
    pa_context *context() const { return m_context; }

    // Runs the loop until the operation is done (or the server is gone, or
    // does not answer); whether it was done.
    bool finish(pa_operation *op)
    {
        // libpulse returns a null operation when a request could not even be issued, for example
        // on a lost connection.
        if (!op)
            return false;
        waitUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
        // Read before the unref, which may free the operation. One still running at the time limit
        // counts as not done.
        const bool done = pa_operation_get_state(op) == PA_OPERATION_DONE;
        pa_operation_unref(op);
        return done;
    }

    // A write, run to its end; whether the server took it.
    template<typename Write>
    bool write(Write start)
    {
        int success = 0;
        const auto answered = [](pa_context *, int ok, void *data) { *static_cast<int *>(data) = ok; };
        // Two conditions must hold: the operation completed, and the server's answer in success
        // was positive. A refused write also completes, but with ok at 0.
        return finish(start(pa_context_success_cb_t(answered), &success)) && success;
    }

    struct Sink
    {
        std::string name;
        pa_cvolume volume{};
        bool muted = false;
    };

    // The default sink; nothing when the server has none.
    std::optional<Sink> defaultSink()
    {
        // Without a ready context this returns at once, so an absent server costs no further
        // waits.
        if (!m_ready)
            return std::nullopt;
        std::string name;
        // Two round trips: the server info gives the default sink's name, then that name gives its
        // volume and mute. The callbacks run inside finish(), while name and sink are still alive
        // on this stack.
        finish(pa_context_get_server_info(
            m_context,
            [](pa_context *, const pa_server_info *info, void *data) {
                if (info && info->default_sink_name)
                    *static_cast<std::string *>(data) = info->default_sink_name;
            },
            &name));
        std::optional<Sink> sink;
        finish(pa_context_get_sink_info_by_name(
            m_context, name.empty() ? nullptr : name.c_str(),
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                // The callback runs once for the sink and once more with eol set and no info, so
                // only the first real entry is kept.
                auto *out = static_cast<std::optional<Sink> *>(data);
                if (eol || !info || out->has_value())
                    return;
                *out = Sink{info->name, info->volume, info->mute != 0};
            },
            &sink));
        return sink;
    }

private:
    template<typename Done>
    void waitUntil(Done done)
    {
        // The limit of 2 seconds holds for each wait, not for the session. A write waits up to
        // four times (connect, server info, sink info, the write), so a slow server can hold the
        // caller for about 8 seconds.
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 2000) {
            // Iterates without blocking, since a blocking pass on a silent server would never get
            // back to the clock.
            if (pa_mainloop_iterate(m_loop, 0, nullptr) < 0)
                return;
            if (!done())
                QThread::usleep(1000);
        }
    }

    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_ready = false;
};

class PulseOutput final : public SystemVolumeManager::Output
{
public:
    std::optional<SystemVolumeManager::OutputState> state() override
    {
        PulseSession session;
        const auto sink = session.defaultSink();
        if (!sink)
            return std::nullopt;
        SystemVolumeManager::OutputState state{sink->muted, float(pa_cvolume_max(&sink->volume)) / PA_VOLUME_NORM};
        for (unsigned i = 0; i < sink->volume.channels; ++i)
            state.channels.push_back(float(sink->volume.values[i]) / PA_VOLUME_NORM);
        return state;
    }
    bool setMuted(bool muted) override
    {
        PulseSession session;
        const auto sink = session.defaultSink();
        if (!sink)
            return false;
        return session.write([&](pa_context_success_cb_t done, void *data) {
            return pa_context_set_sink_mute_by_name(session.context(), sink->name.c_str(), muted, done, data);
        });
    }
    bool setVolume(float volume) override
    {
        PulseSession session;
        const auto sink = session.defaultSink();
        if (!sink)
            return false;
        pa_cvolume target = sink->volume;
        // Scaling needs a valid volume, so an invalid one is replaced by a single silent channel,
        // which the scaling then lifts to the wanted level.
        if (!pa_cvolume_valid(&target))
            pa_cvolume_set(&target, 1, PA_VOLUME_MUTED);
        // A silent output has no balance left to keep: all channels rise alike.
        pa_cvolume_scale(&target, toPulse(volume));
        return setSinkVolume(session, *sink, target);
    }
    bool setChannels(const std::vector<float> &channels) override
    {
        PulseSession session;
        const auto sink = session.defaultSink();
        if (!sink)
            return false;
        if (channels.empty())
            return true;
        pa_cvolume target = sink->volume;
        // The qualified call runs the base version, which falls back to setVolume with the loudest
        // value.
        if (channels.size() != target.channels)
            return Output::setChannels(channels);
        for (size_t i = 0; i < channels.size(); ++i)
            target.values[i] = toPulse(channels[i]);
        return setSinkVolume(session, *sink, target);
    }

private:
    static bool setSinkVolume(PulseSession &session, const PulseSession::Sink &sink, const pa_cvolume &target)
    {
        return session.write([&](pa_context_success_cb_t done, void *data) {
            return pa_context_set_sink_volume_by_name(session.context(), sink.name.c_str(), &target, done, data);
        });
    }
    static pa_volume_t toPulse(float volume)
    {
        // For example 0.8 becomes 52428.8 and rounds to 52429 of 65536. Values outside 0 to 1 are
        // clamped first.
        return pa_volume_t(std::lround(std::clamp(volume, 0.0f, 1.0f) * PA_VOLUME_NORM));
    }
};

std::unique_ptr<SystemVolumeManager::Output> &installed()
{
    static std::unique_ptr<SystemVolumeManager::Output> output;
    return output;
}

SystemVolumeManager::Output &output()
{
    // Also reached after setOutput(nullptr): the emptied holder is filled again at the next use.
    if (!installed())
        installed() = std::make_unique<PulseOutput>();
    return *installed();
}

} // namespace

bool SystemVolumeManager::Output::setChannels(const std::vector<float> &channels)
{
    // An empty list writes nothing and counts as success. Otherwise {0.2, 0.6} becomes
    // setVolume(0.6).
    return channels.empty() || setVolume(*std::max_element(channels.begin(), channels.end()));
}

bool SystemVolumeManager::hasOutput()
{
    return output().state().has_value();
}

bool SystemVolumeManager::isMuted()
{
    const auto s = output().state();
    // Without an output the answer is false, the same as for an unmuted one.
    return s && s->muted;
}

std::optional<float> SystemVolumeManager::volume()
{
    const auto s = output().state();
    if (!s)
        return std::nullopt;
    return s->volume;
}

void SystemVolumeManager::changeSystemVolume()
{
    changeSystemVolumeWithNewValue(0.8f);
}

void SystemVolumeManager::changeSystemVolumeWithNewValue(float value)
{
    output().setVolume(value);
}

void SystemVolumeManager::setMuted(bool muted)
{
    output().setMuted(muted);
}

std::optional<SystemVolumeManager::OutputState> SystemVolumeManager::makeAudible(float minimum,
                                                                                   OutputState *audible)
{
    const auto before = output().state();
    // Nothing is returned both when no output answers and when it is already audible; either way
    // there is nothing to restore.
    if (!before)
        return std::nullopt;
    const bool raise = before->volume < minimum;
    if (!before->muted && !raise)
        return std::nullopt;
    // Raised while still muted, so unmuting never sounds at the old level.
    if (raise)
        output().setVolume(minimum);
    if (before->muted)
        output().setMuted(false);
    if (audible)
        *audible = output().state().value_or(OutputState{});
    return before;
}

namespace {

bool setVolumeOf(SystemVolumeManager::Output &out, const SystemVolumeManager::OutputState &state)
{
    if (state.channels.empty())
        return out.setVolume(state.volume);
    return out.setChannels(state.channels);
}

// Two volumes the server would call the same: it keeps them in steps of
// 1/65536, and scaling a balance rounds each channel on its own.
bool sameLevel(float a, float b)
{
    return std::abs(a - b) < 0.002f;
}

bool sameVolume(const SystemVolumeManager::OutputState &a, const SystemVolumeManager::OutputState &b)
{
    if (!sameLevel(a.volume, b.volume))
        return false;
    if (a.channels.empty() || b.channels.empty())
        return true;
    return a.channels.size() == b.channels.size()
           && std::equal(a.channels.begin(), a.channels.end(), b.channels.begin(), sameLevel);
}

// What raising `before` to `minimum` makes of it, where the raise was sent
// and never confirmed: it may have come through all the same.
SystemVolumeManager::OutputState raisedFrom(const SystemVolumeManager::OutputState &before, float minimum)
{
    SystemVolumeManager::OutputState raised = before;
    raised.muted = false;
    if (before.volume >= minimum)
        return raised;
    raised.volume = minimum;
    // Keeps the balance as setVolume does: {0.4, 0.2} raised to 0.8 gives {0.8, 0.4}. From volume
    // 0 there is no ratio, and dividing by it must be avoided, so each channel gets the minimum.
    for (float &channel : raised.channels)
        channel = before.volume > 0 ? channel * minimum / before.volume : minimum;
    return raised;
}

} // namespace

bool SystemVolumeManager::Holding::settle(bool sounding)
{
    Output &out = output();
    if (!sounding && !m_before)
        return true;
    const auto now = out.state();
    if (!now)
        return false;
    if (sounding) {
        const bool quiet = now->volume < m_minimum;
        // Recorded before the first write and not overwritten by later attempts, so a
        // half-finished raise is never mistaken for the user's own setting. An output already
        // audible records nothing and owes nothing.
        if (!m_before) {
            if (!now->muted && !quiet)
                return true;
            m_before = now;
        }
        // Raised while still muted, so unmuting never sounds at the old level.
        if (quiet && !out.setVolume(m_minimum))
            return false;
        if (now->muted && !out.setMuted(false))
            return false;
        m_audible = out.state();
        return m_audible.has_value();
    }
    const OutputState audible = m_audible.value_or(raisedFrom(*m_before, m_minimum));
    // With 0.3 before and 0.8 after the raise: a current 0.8 is set back to 0.3, a current 0.6 is
    // the user's and stays, and a current 0.3 needs no write. The last case also lets a retry pass
    // over a volume already given back when only the mute failed.
    if (sameVolume(*now, audible) && !sameVolume(*now, *m_before) && !setVolumeOf(out, *m_before))
        return false;
    if (now->muted == audible.muted && now->muted != m_before->muted && !out.setMuted(m_before->muted))
        return false;
    // Forgotten only once both parts are settled; the earlier returns keep the states for the next
    // attempt.
    m_before.reset();
    m_audible.reset();
    return true;
}

void SystemVolumeManager::restore(const OutputState &state)
{
    setVolumeOf(output(), state);
    output().setMuted(state.muted);
}

void SystemVolumeManager::restore(const OutputState &state, const OutputState &audible)
{
    const auto now = output().state();
    if (!now)
        return;
    // Volume and mute are judged separately against the one reading, so a user who changed only
    // the volume still gets the mute back.
    if (sameVolume(*now, audible))
        setVolumeOf(output(), state);
    if (now->muted == audible.muted)
        output().setMuted(state.muted);
}

void SystemVolumeManager::setOutput(std::unique_ptr<Output> o)
{
    installed() = std::move(o);
}
