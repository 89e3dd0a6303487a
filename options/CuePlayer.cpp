#include "options/CuePlayer.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

// Between two looks for a server: short at first, so that a restarted one is
// found at once, then longer while none comes.
constexpr pa_usec_t FirstRetryUs = 250 * PA_USEC_PER_MSEC;
constexpr pa_usec_t LongestRetryUs = 4 * PA_USEC_PER_SEC;
// A cue the server takes up later than this is not played: it would be heard
// long after the push it belongs to.
constexpr pa_usec_t StaleUs = 1 * PA_USEC_PER_SEC;

} // namespace

// Everything but the request slot and its wake-up belongs to the sound thread.
class CuePlayer::Worker {
public:
    Worker();
    ~Worker();
    void post(const WaveImage& cue);

private:
    void wake();
    void run();
    void connect();
    void lose();
    void retryLater();
    void start(const WaveImage& cue);
    void feed(size_t bytes);
    void cutOff();

    static void onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self);
    static void onRetry(pa_mainloop_api*, pa_time_event* event, const struct timeval*, void* self);
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    // Shared with the callers: the newest cue not yet taken, and the end.
    std::mutex mutex_;
    std::optional<WaveImage> request_;
    bool quit_ = false;
    // The callers wake the sound thread through a descriptor of the clock's
    // own, so that not even a wake-up calls into the sound library.
    const int wakeFd_;

    pa_mainloop* loop_ = nullptr;
    pa_mainloop_api* api_ = nullptr;
    pa_context* context_ = nullptr;
    bool connectedOnce_ = false;
    bool lossReported_ = false;
    pa_usec_t retryUs_ = FirstRetryUs;
    pa_stream* stream_ = nullptr; // the cue now sounding
    pa_operation* drain_ = nullptr;
    WaveImage sounding_;
    pa_usec_t requestedUs_ = 0; // when sounding_ was asked for
    qsizetype fed_ = 0;         // bytes of sounding_ handed to the server

    std::thread thread_; // last: it starts once everything above is set
};

CuePlayer::Worker::Worker() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wakeFd_ < 0)
        qWarning("Sound: no cues can be played: %s", strerror(errno));
    else
        thread_ = std::thread([this] { run(); });
}

CuePlayer::Worker::~Worker() {
    if (wakeFd_ < 0)
        return;
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake();
    thread_.join();
    close(wakeFd_);
}

void CuePlayer::Worker::post(const WaveImage& cue) {
    if (wakeFd_ < 0)
        return;
    {
        const std::lock_guard lock(mutex_);
        request_ = cue;
    }
    wake();
}

void CuePlayer::Worker::wake() {
    const std::uint64_t one = 1;
    // Never blocks: the counter only grows, and the thread reads it at once.
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
}

void CuePlayer::Worker::run() {
    loop_ = pa_mainloop_new();
    api_ = pa_mainloop_get_api(loop_);
    api_->io_new(api_, wakeFd_, PA_IO_EVENT_INPUT, onWake, this);
    connect();
    pa_mainloop_run(loop_, nullptr);

    cutOff();
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    // Frees the wake-up and a pending retry with it.
    pa_mainloop_free(loop_);
}

void CuePlayer::Worker::onWake(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t,
                               void* self) {
    auto* worker = static_cast<Worker*>(self);
    std::uint64_t count;
    [[maybe_unused]] const ssize_t got = read(fd, &count, sizeof count);
    std::optional<WaveImage> cue;
    bool quit;
    {
        const std::lock_guard lock(worker->mutex_);
        cue.swap(worker->request_);
        quit = worker->quit_;
    }
    if (quit)
        worker->api_->quit(worker->api_, 0);
    else if (cue)
        worker->start(*cue);
}

void CuePlayer::Worker::connect() {
    context_ = pa_context_new(api_, "Tempovar");
    if (!context_) {
        retryLater();
        return;
    }
    pa_context_set_state_callback(context_, onContextState, this);
    // A server that the user's set-up spawns on demand is spawned once, as
    // for any program; later looks only wait for one to come.
    const pa_context_flags_t flags = connectedOnce_ ? PA_CONTEXT_NOAUTOSPAWN : PA_CONTEXT_NOFLAGS;
    connectedOnce_ = true;
    // A refusal there and then has already been answered by the state callback.
    if (pa_context_connect(context_, nullptr, flags, nullptr) < 0 && context_)
        lose();
}

void CuePlayer::Worker::onContextState(pa_context* context, void* self) {
    auto* worker = static_cast<Worker*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        worker->retryUs_ = FirstRetryUs;
        worker->lossReported_ = false;
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        worker->lose();
        break;
    default:
        break;
    }
}

void CuePlayer::Worker::lose() {
    const int error = pa_context_errno(context_);
    cutOff();
    if (!lossReported_) {
        qWarning("Sound: no sound server (%s); the cues are silent until one answers",
                 pa_strerror(error));
        lossReported_ = true;
    }
    pa_context_set_state_callback(context_, nullptr, nullptr);
    if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
    retryLater();
}

void CuePlayer::Worker::retryLater() {
    struct timeval when;
    pa_timeval_add(pa_gettimeofday(&when), retryUs_);
    api_->time_new(api_, &when, onRetry, this);
    retryUs_ = std::min(2 * retryUs_, LongestRetryUs);
}

void CuePlayer::Worker::onRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval*,
                                void* self) {
    api->time_free(event);
    static_cast<Worker*>(self)->connect();
}

void CuePlayer::Worker::start(const WaveImage& cue) {
    // Without a server the cue is dropped: heard later, it would be wrong.
    if (!context_ || pa_context_get_state(context_) != PA_CONTEXT_READY)
        return;
    cutOff();
    if (cue.channels > int(PA_CHANNELS_MAX) || cue.samples.isEmpty())
        return;
    const pa_sample_spec format{cue.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                std::uint32_t(cue.sampleRate), std::uint8_t(cue.channels)};
    if (!pa_sample_spec_valid(&format))
        return;
    stream_ = pa_stream_new(context_, "cue", &format, nullptr);
    if (!stream_)
        return;
    sounding_ = cue;
    requestedUs_ = pa_rtclock_now();
    fed_ = 0;
    pa_stream_set_state_callback(stream_, onStreamState, this);
    pa_stream_set_write_callback(stream_, onWritable, this);
    // A buffer the size of the cue: the server asks for all of it at once
    // and starts playing as soon as it has it.
    const auto whole = std::uint32_t(cue.samples.size());
    const auto serverChooses = std::uint32_t(-1);
    const pa_buffer_attr buffer{serverChooses, whole, whole, serverChooses, serverChooses};
    const int connected =
        pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr);
    if (connected < 0)
        cutOff();
}

void CuePlayer::Worker::onWritable(pa_stream* stream, size_t bytes, void* self) {
    auto* worker = static_cast<Worker*>(self);
    if (stream == worker->stream_)
        worker->feed(bytes);
}

void CuePlayer::Worker::feed(size_t bytes) {
    // A server that hung after the cue was asked for may take it up much later.
    if (fed_ == 0 && pa_rtclock_now() - requestedUs_ > StaleUs) {
        cutOff();
        return;
    }
    const qsizetype count = std::min(qsizetype(bytes), sounding_.samples.size() - fed_);
    if (count > 0) {
        // Copied by the library, so a new cue may replace sounding_ at once.
        pa_stream_write(stream_, sounding_.samples.constData() + fed_, size_t(count), nullptr, 0,
                        PA_SEEK_RELATIVE);
        fed_ += count;
    }
    if (fed_ < sounding_.samples.size() || drain_)
        return;
    // All handed over: let it play to its end, then let the stream go.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    drain_ = pa_stream_drain(stream_, onDrained, this);
}

void CuePlayer::Worker::onDrained(pa_stream*, int, void* self) {
    // A cut-off cue's drain was cancelled, so this is the cue now sounding.
    auto* worker = static_cast<Worker*>(self);
    pa_operation_unref(worker->drain_);
    worker->drain_ = nullptr;
    worker->cutOff();
}

void CuePlayer::Worker::onStreamState(pa_stream* stream, void* self) {
    auto* worker = static_cast<Worker*>(self);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (stream == worker->stream_ && (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED))
        worker->cutOff();
}

void CuePlayer::Worker::cutOff() {
    if (drain_) {
        pa_operation_cancel(drain_);
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    if (!stream_)
        return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream_)))
        pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

CuePlayer::CuePlayer() : worker_(std::make_unique<Worker>()) {}

CuePlayer::~CuePlayer() = default;

void CuePlayer::play(const WaveImage& cue) {
    worker_->post(cue);
}
