#include "platform/mpv_player.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/mpv_library.h"
#include "platform/mpv_video.h"

#include <QMetaObject>
#include <QtGlobal>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Loading a disc file over a slow drive may take a while; a file that is not
// ready by then is reported as unplayable instead of hanging the program.
constexpr int kOpenTimeoutMs = 10000;
// A seek on a local file completes within milliseconds; past this the
// position reads the target until mpv catches up.
constexpr int kSeekTimeoutMs = 3000;
// While waiting for mpv, how often a pending video frame is drawn (mpv's
// renderer waits for us, not the other way round).
constexpr double kPumpSliceSeconds = 0.005;

bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string_view(v) != "0";
}

std::int64_t secondsToMs(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return std::llround(seconds * 1000.0);
}

}  // namespace

MpvOptions MpvOptions::fromEnvironment() {
    MpvOptions o;
    o.nullAudio = envFlag("TAVENOR_NULL_AUDIO");
    o.nullVideo = envFlag("TAVENOR_NULL_VIDEO");
    return o;
}

std::vector<std::pair<std::string, std::string>> mpvSettings(const MpvOptions& options) {
    std::vector<std::pair<std::string, std::string>> s = {
        // A player, not a media application: no user configuration, scripts,
        // key bindings, on-screen display or network helpers.
        {"config", "no"},
        {"terminal", "no"},
        {"load-scripts", "no"},
        // mpv's own built-in scripts start a Lua state each, which costs a
        // player's creation more than all the rest of it.
        {"load-stats-overlay", "no"},
        {"load-osd-console", "no"},
        {"load-auto-profiles", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"osc", "no"},
        {"osd-level", "0"},
        {"resume-playback", "no"},
        {"save-position-on-quit", "no"},
        // The disc's files say nothing about where other files are: they are
        // probed by content as media only, and may not name further files
        // (playlists, references, segments) that could lie outside the disc.
        {"demuxer", "lavf"},
        {"access-references", "no"},
        {"load-unsafe-playlists", "no"},
        {"sub-auto", "no"},
        {"audio-file-auto", "no"},
        {"cover-art-auto", "no"},
        {"audio-display", "no"},
        // A file stays loaded at its end, so position reads its length there
        // and play can start it again; nothing is loaded until we open.
        {"idle", "yes"},
        {"keep-open", "always"},
        {"pause", "yes"},
        {"hr-seek", "yes"},
        {"hwdec", "no"},
        {"audio-fallback-to-null", "yes"},
        {"vo", options.nullVideo ? "null" : "libmpv"},
        // Rendering happens on the GUI thread; it must never block there
        // waiting for a frame's display time.
        {"video-timing-offset", "0"},
    };
    if (options.nullAudio) s.emplace_back("ao", "null");
    return s;
}

struct MpvPlayer::Impl {
    enum class Phase { Closed, Stopped, Playing, Paused };

    explicit Impl(const MpvOptions& o);
    ~Impl();

    void start();
    void configure();
    void createRenderer();

    static void onWakeup(void* ctx);
    static void onRenderUpdate(void* ctx);
    void drainEvents();
    void handle(const mpv_event& event);
    void handleEndFile(const mpv_event_end_file& end);
    bool pump(const std::function<bool()>& done, int timeoutMs);
    void renderFrame();

    void refineLengthLater();
    void command(std::initializer_list<const char*> args);
    void setPause(bool pause);
    void startPlaying(std::int64_t fromMs);
    void seekTo(std::int64_t ms);
    std::int64_t loadFile(const std::string& path);
    [[noreturn]] void failOpen(const std::string& reason);
    // Drops what we know of the open file; unload() also has mpv close it.
    void forget();
    void unload();

    bool eofReached() const;
    double doubleProperty(const char* name) const;
    std::int64_t playingPosition() const;
    bool atEnd() const { return !seekPending && eofReached(); }

    void setDisplay(QWidget* panel);

    MpvOptions options;
    const MpvApi* api = nullptr;  // set with the handle
    mpv_handle* mpv = nullptr;
    mpv_render_context* renderer = nullptr;
    // Queued calls from mpv's threads land here; destroying it drops any that
    // are still pending, so nothing runs after the player is gone.
    QObject dispatcher;
    std::atomic<bool> eventsPosted{false};
    std::atomic<bool> renderPosted{false};
    std::atomic<bool> renderWanted{false};
    QPointer<QWidget> panel;
    QPointer<MpvVideoSurface> surface;
    QImage scratch;  // frames rendered while no surface shows them

    std::string fileName;
    Phase phase = Phase::Closed;
    std::int64_t lengthMs = 0;
    std::int64_t heldMs = 0;        // the position while not playing
    std::int64_t playedFromMs = 0;  // where playing last started or resumed
    // mpv's playlist entry of the file we opened, and of the file it most
    // recently started: events of a file closed earlier are told apart.
    std::int64_t entry = -1;
    std::int64_t startedEntry = -1;
    bool loaded = false;
    bool restarted = false;
    // The duration of the file being opened, asked for once it is loaded.
    static std::uint64_t durationTag(std::int64_t entry) { return std::uint64_t(entry) | (1ull << 63); }
    static std::uint64_t refinedDurationTag(std::int64_t entry) { return std::uint64_t(entry) | (1ull << 62); }
    bool durationKnown = false;
    double durationSeconds = 0;
    bool ended = false;
    int endError = 0;
    bool seekPending = false;
    std::int64_t seekTargetMs = 0;
};

MpvPlayer::Impl::Impl(const MpvOptions& o) : options(o) {}

// The handle is made when the player is first needed, not when it is made:
// the program makes its players before its first paint, and libmpv is not
// even loaded then.
void MpvPlayer::Impl::start() {
    if (mpv) return;
    api = &mpvApi();
    mpv = api->create();
    if (!mpv) throw Error::media("The media player could not be started");
    configure();
    if (api->initialize(mpv) < 0) {
        api->terminate_destroy(mpv);
        mpv = nullptr;
        throw Error::media("The media player could not be started");
    }
    if (!options.nullVideo) createRenderer();
    api->set_wakeup_callback(mpv, &Impl::onWakeup, this);
}

void MpvPlayer::Impl::configure() {
    for (const auto& [name, value] : mpvSettings(options))
        api->set_option_string(mpv, name.c_str(), value.c_str());
}

void MpvPlayer::Impl::createRenderer() {
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (api->render_context_create(&renderer, mpv, params) < 0) {
        renderer = nullptr;  // videos then play their sound only
        return;
    }
    api->render_context_set_update_callback(renderer, &Impl::onRenderUpdate, this);
}

MpvPlayer::Impl::~Impl() {
    // Renderer first (mpv requires it), and no callback may run once this
    // returns: clearing a callback waits for one in progress.
    if (renderer) {
        api->render_context_set_update_callback(renderer, nullptr, nullptr);
        api->render_context_free(renderer);
    }
    if (mpv) {
        api->set_wakeup_callback(mpv, nullptr, nullptr);
        api->terminate_destroy(mpv);
    }
    if (surface) delete surface.data();
}

// Called on one of mpv's threads: only posts to the GUI thread.
void MpvPlayer::Impl::onWakeup(void* ctx) {
    auto* d = static_cast<Impl*>(ctx);
    if (d->eventsPosted.exchange(true)) return;
    QMetaObject::invokeMethod(
        &d->dispatcher,
        [d] {
            d->eventsPosted = false;
            guard([d] { d->drainEvents(); });
        },
        Qt::QueuedConnection);
}

// Called on mpv's video thread: only posts to the GUI thread.
void MpvPlayer::Impl::onRenderUpdate(void* ctx) {
    auto* d = static_cast<Impl*>(ctx);
    d->renderWanted = true;
    if (d->renderPosted.exchange(true)) return;
    QMetaObject::invokeMethod(
        &d->dispatcher,
        [d] {
            d->renderPosted = false;
            guard([d] { d->renderFrame(); });
        },
        Qt::QueuedConnection);
}

void MpvPlayer::Impl::drainEvents() {
    for (;;) {
        mpv_event* e = api->wait_event(mpv, 0);
        if (e->event_id == MPV_EVENT_NONE) return;
        handle(*e);
    }
}

void MpvPlayer::Impl::handle(const mpv_event& event) {
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        startedEntry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_FILE_LOADED:
        if (startedEntry == entry) {
            loaded = true;
            // Asked now, answered while the first samples are decoded: a
            // plain read once the file is ready would wait for mpv's core
            // to be free, every time a narration starts.
            api->get_property_async(mpv, durationTag(entry), "duration", MPV_FORMAT_DOUBLE);
        }
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (entry >= 0 && event.reply_userdata == durationTag(entry)) {
            const auto* reply = static_cast<const mpv_event_property*>(event.data);
            durationSeconds = event.error >= 0 && reply->format == MPV_FORMAT_DOUBLE
                                  ? *static_cast<const double*>(reply->data)
                                  : 0;
            durationKnown = true;
        } else if (entry >= 0 && event.reply_userdata == refinedDurationTag(entry) && event.error >= 0) {
            const auto* reply = static_cast<const mpv_event_property*>(event.data);
            if (reply->format == MPV_FORMAT_DOUBLE && phase != Phase::Closed) {
                const std::int64_t refined = secondsToMs(*static_cast<const double*>(reply->data));
                if (refined > 0) lengthMs = refined;
            }
        }
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        if (startedEntry == entry) {
            restarted = true;
            seekPending = false;
        }
        break;
    case MPV_EVENT_END_FILE:
        handleEndFile(*static_cast<const mpv_event_end_file*>(event.data));
        break;
    default:
        break;
    }
}

void MpvPlayer::Impl::handleEndFile(const mpv_event_end_file& end) {
    if (end.playlist_entry_id != entry) return;
    ended = true;
    endError = end.reason == MPV_END_FILE_REASON_ERROR ? end.error : 0;
    // A file that fails while playing loses its device, as a closed one does;
    // screens then read length and position 0 and move on.
    if (phase != Phase::Closed) {
        phase = Phase::Closed;
        lengthMs = heldMs = 0;
        entry = -1;
        if (surface) surface->clear();
    }
}

bool MpvPlayer::Impl::pump(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        const auto left = deadline - SteadyClock::now();
        if (left <= SteadyClock::duration::zero()) return false;
        const double leftSeconds = std::chrono::duration<double>(left).count();
        mpv_event* e = api->wait_event(mpv, std::min(leftSeconds, kPumpSliceSeconds));
        if (e->event_id != MPV_EVENT_NONE) handle(*e);
        if (renderWanted) renderFrame();
    }
    return true;
}

void MpvPlayer::Impl::renderFrame() {
    renderWanted = false;
    if (!renderer) return;
    if (!(api->render_context_update(renderer) & MPV_RENDER_UPDATE_FRAME)) return;
    // The frame is always taken, shown or not, so mpv's video thread never
    // waits on us. The file being opened shows its first frame already.
    QImage* target = &scratch;
    if (surface && entry >= 0) {
        target = &surface->canvas();
    } else if (scratch.isNull()) {
        scratch = QImage(16, 16, QImage::Format_RGB32);
    }
    int size[2] = {target->width(), target->height()};
    size_t stride = static_cast<size_t>(target->bytesPerLine());
    // QImage::Format_RGB32 is 0xffRRGGBB in a 32-bit word; mpv names bytes.
    char format[] = "bgr0";
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) std::memcpy(format, "0rgb", sizeof format);
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, size},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &stride},
        {MPV_RENDER_PARAM_SW_POINTER, target->bits()},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (api->render_context_render(renderer, params) < 0) return;
    if (target != &scratch && surface) surface->presentFrame();
}

// A file without a duration in its header (the intro's MPEG) has only an
// estimate when it is loaded: one second had read as 0.88 on a busy machine.
// Once its first samples are decoded mpv knows it whole, so it is asked once
// more; not at once, where the question would keep mpv's core busy just as
// the caller starts playing, but when the event loop next runs.
void MpvPlayer::Impl::refineLengthLater() {
    const std::int64_t opened = entry;
    QMetaObject::invokeMethod(
        &dispatcher,
        [this, opened] {
            if (mpv && entry == opened && phase != Phase::Closed)
                api->get_property_async(mpv, refinedDurationTag(opened), "duration", MPV_FORMAT_DOUBLE);
        },
        Qt::QueuedConnection);
}

void MpvPlayer::Impl::command(std::initializer_list<const char*> args) {
    std::vector<const char*> argv(args);
    argv.push_back(nullptr);
    api->command(mpv, argv.data());
}

void MpvPlayer::Impl::setPause(bool pause) {
    int flag = pause ? 1 : 0;
    api->set_property(mpv, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvPlayer::Impl::startPlaying(std::int64_t fromMs) {
    playedFromMs = fromMs;
    setPause(false);
    phase = Phase::Playing;
}

void MpvPlayer::Impl::seekTo(std::int64_t ms) {
    seekPending = true;
    seekTargetMs = ms;
    const std::string seconds = std::to_string(static_cast<double>(ms) / 1000.0);
    command({"seek", seconds.c_str(), "absolute+exact"});
    pump([this] { return !seekPending || phase == Phase::Closed; }, kSeekTimeoutMs);
}

bool MpvPlayer::Impl::eofReached() const {
    int flag = 0;
    if (api->get_property(mpv, "eof-reached", MPV_FORMAT_FLAG, &flag) < 0) return false;
    return flag != 0;
}

double MpvPlayer::Impl::doubleProperty(const char* name) const {
    double value = 0;
    if (api->get_property(mpv, name, MPV_FORMAT_DOUBLE, &value) < 0) return 0;
    return value;
}

std::int64_t MpvPlayer::Impl::playingPosition() const {
    if (seekPending) return seekTargetMs;
    if (eofReached()) return lengthMs;
    // mpv reports the sample being heard, which lags what was just decoded by
    // the output's buffer; right after playing starts that would read as a
    // jump back from where it started.
    const std::int64_t ms = std::max(playedFromMs, secondsToMs(doubleProperty("time-pos")));
    return std::min(ms, lengthMs);
}

// Returns mpv's playlist entry id of the new file, or -1.
std::int64_t MpvPlayer::Impl::loadFile(const std::string& path) {
    const char* argv[] = {"loadfile", path.c_str(), "replace", nullptr};
    mpv_node result;
    if (api->command_ret(mpv, argv, &result) < 0) return -1;
    std::int64_t id = -1;
    if (result.format == MPV_FORMAT_NODE_MAP) {
        for (int i = 0; i < result.u.list->num; ++i) {
            const mpv_node& v = result.u.list->values[i];
            if (std::strcmp(result.u.list->keys[i], "playlist_entry_id") == 0 &&
                v.format == MPV_FORMAT_INT64)
                id = v.u.int64;
        }
    }
    api->free_node_contents(&result);
    return id;
}

void MpvPlayer::Impl::failOpen(const std::string& reason) {
    unload();
    throw Error::media("Cannot play media file " + fileName + ": " + reason);
}

void MpvPlayer::Impl::forget() {
    phase = Phase::Closed;
    entry = -1;
    lengthMs = heldMs = 0;
    seekPending = false;
    if (surface) surface->clear();
}

void MpvPlayer::Impl::unload() {
    forget();
    command({"stop"});
}

// Without a display a video still plays (its length and end are what the
// intro waits for); its frames are then rendered into the scratch image.
void MpvPlayer::Impl::setDisplay(QWidget* newPanel) {
    // Whether a surface is made depends on the renderer the handle has.
    if (newPanel) start();
    if (newPanel == panel && (surface || !newPanel || !renderer)) return;
    if (surface) delete surface.data();
    panel = newPanel;
    if (panel && renderer) surface = new MpvVideoSurface(panel);
}

// ---------------------------------------------------------------------------

MpvPlayer::MpvPlayer(MpvOptions options) : d_(std::make_unique<Impl>(options)) {}

MpvPlayer::~MpvPlayer() = default;

void MpvPlayer::setFileName(const std::string& titleName) { d_->fileName = titleName; }

std::string MpvPlayer::fileName() const { return d_->fileName; }

void MpvPlayer::open() {
    Impl& d = *d_;
    d.start();
    // Loading the next file makes mpv close the one before; it need not be
    // told twice.
    d.forget();
    const auto path = resolveDiscPath(d.fileName);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) d.failOpen("file not found");

    d.loaded = d.restarted = d.ended = d.durationKnown = false;
    d.endError = 0;
    d.setPause(true);
    d.entry = d.loadFile(path->string());
    if (d.entry < 0) d.failOpen("the file could not be loaded");
    // Loaded paused: the first restart means it is decoded up to its first
    // sample and play() starts at once.
    const bool ready =
        d.pump([&d] { return (d.loaded && d.restarted && d.durationKnown) || d.ended; }, kOpenTimeoutMs);
    if (d.ended) d.failOpen(d.endError ? d.api->error_string(d.endError) : "unrecognized file format");
    if (!ready) d.failOpen("the file took too long to load");
    d.lengthMs = secondsToMs(d.durationSeconds);
    d.heldMs = 0;
    d.phase = Impl::Phase::Stopped;
    d.refineLengthLater();
}

void MpvPlayer::close() {
    if (d_->phase != Impl::Phase::Closed) d_->unload();
}

bool MpvPlayer::isOpen() const { return d_->phase != Impl::Phase::Closed; }

void MpvPlayer::play() {
    Impl& d = *d_;
    if (d.phase == Impl::Phase::Closed) return;
    if (d.phase == Impl::Phase::Playing && !d.atEnd()) return;
    const std::int64_t from = position();
    if (from >= d.lengthMs) {
        d.seekTo(0);
        if (d.phase == Impl::Phase::Closed) return;
    }
    d.startPlaying(from >= d.lengthMs ? 0 : from);
}

void MpvPlayer::pauseToggle() {
    Impl& d = *d_;
    if (mode() == MediaMode::Playing) {
        d.setPause(true);
        d.heldMs = d.playingPosition();
        d.phase = Impl::Phase::Paused;
    } else if (d.phase == Impl::Phase::Paused) {
        d.startPlaying(d.heldMs);
    }
}

void MpvPlayer::stop() {
    Impl& d = *d_;
    if (d.phase == Impl::Phase::Closed) return;
    d.heldMs = position();
    d.setPause(true);
    d.phase = Impl::Phase::Stopped;
}

void MpvPlayer::seek(std::int64_t ms) {
    Impl& d = *d_;
    if (d.phase == Impl::Phase::Closed) return;
    const std::int64_t target = std::clamp<std::int64_t>(ms, 0, d.lengthMs);
    d.setPause(true);
    d.phase = Impl::Phase::Stopped;
    d.heldMs = target;
    d.seekTo(target);
}

std::int64_t MpvPlayer::length() const { return isOpen() ? d_->lengthMs : 0; }

std::int64_t MpvPlayer::position() const {
    const Impl& d = *d_;
    switch (d.phase) {
    case Impl::Phase::Closed:
        return 0;
    case Impl::Phase::Playing:
        return d.playingPosition();
    default:
        return d.heldMs;
    }
}

MediaMode MpvPlayer::mode() const {
    const Impl& d = *d_;
    switch (d.phase) {
    case Impl::Phase::Closed:
        return MediaMode::NotReady;
    case Impl::Phase::Paused:
        return MediaMode::Paused;
    case Impl::Phase::Playing:
        return d.atEnd() ? MediaMode::Stopped : MediaMode::Playing;
    case Impl::Phase::Stopped:
        return d.seekPending ? MediaMode::Seeking : MediaMode::Stopped;
    }
    return MediaMode::NotReady;
}

void MpvPlayer::setDisplay(QWidget* panel) { d_->setDisplay(panel); }

MpvVideoSurface* MpvPlayer::videoSurface() const { return d_->surface.data(); }

}  // namespace platform
