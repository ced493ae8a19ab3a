// narration_open: what starting a screen's narration costs through MpvPlayer
// (set file name, open, play) against a bare libmpv client doing the same with
// the fewest calls (loadfile, wait for playback to start, unpause).
//
// Both sides keep one mpv handle for the whole run and load the file into it
// again on every iteration, replacing the file of the iteration before: that
// is how the program's one shared player is used. Both are created with the
// same option settings (mpvSettings, which load paused) and the null audio
// output, so mpv does the same work on both sides: load the file paused, wait
// for MPV_EVENT_PLAYBACK_RESTART (decoded up to its first sample, position 0),
// unpause. The iteration ends when the file is playing.

#include "ratio.h"

#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/mpv_player.h"

#include <mpv/client.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr const char* kNarration = "data3\\dat640.dat";

// A disc holding a 3 s narration as MP3 under its ".dat" name.
class NarrationDisc {
public:
    static NarrationDisc& instance() {
        static NarrationDisc disc;
        return disc;
    }
    bool ok() const { return ok_; }
    std::string mp3Path() const { return (dir_.path() + "/data3/dat640.dat").toStdString(); }
    void use() const { platform::setDiscRoot(dir_.path().toStdString()); }

private:
    NarrationDisc() {
        QDir(dir_.path()).mkpath("data3");
        const QString wav = dir_.path() + "/tone.wav";
        ok_ = dir_.isValid() &&
              run("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                             "sine=frequency=440:duration=3", "-ac", "1", "-ar", "22050", wav}) &&
              run("lame", {"--quiet", wav, QString::fromStdString(mp3Path())});
    }
    static bool run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir dir_;
    bool ok_ = false;
};

platform::MpvOptions benchOptions() {
    platform::MpvOptions o;
    o.nullAudio = true;
    return o;
}

void openAndPlay(benchmark::State& state) {
    auto& disc = NarrationDisc::instance();
    if (!disc.ok()) return state.SkipWithError("cannot generate the narration file");
    disc.use();
    platform::MpvPlayer player(benchOptions());
    for (auto _ : state) {
        player.setFileName(kNarration);
        player.open();
        player.play();
        if (player.mode() != platform::MediaMode::Playing) return state.SkipWithError("not playing");
    }
}

// The fewest libmpv calls that get a file playing the way MpvPlayer does.
class BareClient {
public:
    BareClient() : mpv_(mpv_create()) {
        for (const auto& [name, value] : platform::mpvSettings(benchOptions()))
            mpv_set_option_string(mpv_, name.c_str(), value.c_str());
        mpv_initialize(mpv_);
    }
    ~BareClient() { mpv_terminate_destroy(mpv_); }
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    // Loads path paused, replacing what played, waits until it is ready at
    // its start and lets it play.
    bool loadAndPlay(const std::string& path) {
        int pause = 1;
        mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &pause);
        const char* argv[] = {"loadfile", path.c_str(), "replace", nullptr};
        if (mpv_command(mpv_, argv) < 0 || !waitForPlaybackRestart()) return false;
        pause = 0;
        return mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &pause) >= 0;
    }

private:
    bool waitForPlaybackRestart() {
        bool started = false;
        for (;;) {
            mpv_event* e = mpv_wait_event(mpv_, 10);
            switch (e->event_id) {
            case MPV_EVENT_START_FILE:
                started = true;
                break;
            case MPV_EVENT_PLAYBACK_RESTART:
                if (started) return true;
                break;
            case MPV_EVENT_END_FILE:
                if (started) return false;
                break;
            case MPV_EVENT_NONE:
                return false;  // timed out
            default:
                break;
            }
        }
    }

    mpv_handle* mpv_;
};

void bareLoad(benchmark::State& state) {
    auto& disc = NarrationDisc::instance();
    if (!disc.ok()) return state.SkipWithError("cannot generate the narration file");
    BareClient client;
    const std::string path = disc.mp3Path();
    for (auto _ : state) {
        if (!client.loadAndPlay(path)) return state.SkipWithError("mpv did not play");
    }
}

const bool registered = [] {
    tavenor::bench::registerRatio("narration_open", 1.2, openAndPlay, bareLoad);
    return true;
}();

}  // namespace
