// narration_open: what starting a screen's narration costs through MpvPlayer
// (set file name, open, play) against a bare libmpv client doing the same with
// the fewest calls (loadfile, wait for playback to start, unpause).
//
// Both sides keep one mpv handle for a block of openings and load the file
// into it again on every opening, replacing the file of the opening before:
// that is how the program's one shared player is used. Both are created with the
// same option settings (mpvSettings, which load paused) and the null audio
// output, so mpv does the same work on both sides: load the file paused, wait
// for MPV_EVENT_PLAYBACK_RESTART (decoded up to its first sample, position 0),
// unpause. An opening ends when the file is playing.
//
// The two sides take turns opening by opening, and the ratio is that of
// their median openings. mpv's threads make an opening's time swing with
// whatever else the machine runs; measured in separate stretches of a few
// seconds each, the same code read anywhere between 0.9 and 1.3 times the
// bare client from one run to the next.

#include "ratio.h"

#include "platform/files.h"
#include "platform/media_player.h"
#include "platform/mpv_player.h"

#include <mpv/client.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

    void pause() {
        int flag = 1;
        mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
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

// Openings come in blocks, each with a player and a client of its own:
// where the scheduler happens to put one handle's threads, for a whole
// run, had swung the same code between 0.9 and 1.4 times the other.
constexpr int kBlocks = 20;
constexpr int kWarmUp = 5;
constexpr int kPairs = 20;

// One block's openings, added to the two lists; false when one did not play.
bool openingBlock(int block, const std::string& path, std::vector<double>& subjectNs,
                  std::vector<double>& baselineNs) {
    // The two handles are made in turns, so neither is always the older.
    std::unique_ptr<platform::MpvPlayer> player;
    std::unique_ptr<BareClient> client;
    if (block % 2) {
        player = std::make_unique<platform::MpvPlayer>(benchOptions());
        client = std::make_unique<BareClient>();
    } else {
        client = std::make_unique<BareClient>();
        player = std::make_unique<platform::MpvPlayer>(benchOptions());
    }
    // set file name, open, play: what a screen does to start its narration.
    auto subject = [&] {
        player->setFileName(kNarration);
        player->open();
        player->play();
        return player->mode() == platform::MediaMode::Playing;
    };
    auto baseline = [&] { return client->loadAndPlay(path); };
    // Once timed, a side is paused again: the program has one player, so
    // nothing else plays while a narration opens, and neither side's
    // opening should compete with the other one's playing.
    auto quiet = [&] {
        player->stop();
        client->pause();
    };
    auto timed = [&quiet](auto& side, std::vector<double>& times) {
        QElapsedTimer t;
        t.start();
        const bool ok = side();
        times.push_back(double(t.nsecsElapsed()));
        quiet();
        return ok;
    };
    for (int i = 0; i < kWarmUp; ++i) {
        if (!subject() || !baseline()) return false;
        quiet();
    }
    for (int i = 0; i < kPairs; ++i) {
        // Each side goes first in every other pair: neither always follows
        // the other's teardown.
        const bool ok = i % 2 ? timed(subject, subjectNs) && timed(baseline, baselineNs)
                              : timed(baseline, baselineNs) && timed(subject, subjectNs);
        if (!ok) return false;
    }
    return true;
}

void narrationOpen(benchmark::State& state) {
    auto& disc = NarrationDisc::instance();
    if (!disc.ok()) return state.SkipWithError("cannot generate the narration file");
    disc.use();
    const std::string path = disc.mp3Path();
    for (auto _ : state) {
        try {
            std::vector<double> subjectNs, baselineNs;
            for (int block = 0; block < kBlocks; ++block)
                if (!openingBlock(block, path, subjectNs, baselineNs)) return state.SkipWithError("not playing");
            const double s = tavenor::bench::median(subjectNs), b = tavenor::bench::median(baselineNs);
            state.counters["subject_us"] = s / 1e3;
            state.counters["baseline_us"] = b / 1e3;
            state.counters["ratio"] = s / b;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

const bool registered = [] {
    tavenor::bench::registerMeasured("narration_open", 1.2, narrationOpen);
    return true;
}();

}  // namespace
