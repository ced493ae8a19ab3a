#pragma once
// The real MediaPlayer: libmpv through its client API. Files are probed by
// content, so the disc's ".dat" narrations and videos play whatever they hold.
// Every mpv event is handled on the GUI thread; mpv's own threads only post a
// queued call. Video is rendered by mpv's software renderer into an image that
// an MpvVideoSurface paints inside the display panel.

#include "platform/media_player.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class MpvVideoSurface;

struct MpvOptions {
    // The null audio output instead of the default device (tests, benches).
    // Without this a machine with no sound device still plays, on the null
    // output, after the real outputs failed.
    bool nullAudio = false;
    // No video output: a video's pictures are decoded and dropped, so it still
    // runs to its end, but nothing is shown.
    bool nullVideo = false;

    // TAVENOR_NULL_AUDIO=1 and TAVENOR_NULL_VIDEO=1 set the fields, so a whole
    // program run can be made silent and headless.
    static MpvOptions fromEnvironment();
};

// The option settings (name, value) every mpv handle of the program is
// created with; benchmarks build their bare baseline handle from the same.
std::vector<std::pair<std::string, std::string>> mpvSettings(const MpvOptions& options);

class MpvPlayer final : public MediaPlayer {
public:
    explicit MpvPlayer(MpvOptions options = MpvOptions::fromEnvironment());
    ~MpvPlayer() override;
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    void setFileName(const std::string& titleName) override;
    std::string fileName() const override;
    // Synchronous: returns once the file is loaded and ready to play (length
    // known), or throws Error (Media) naming the file as the title writes it.
    void open() override;
    void close() override;
    bool isOpen() const override;

    void play() override;
    void pauseToggle() override;
    void stop() override;
    // Exact; returns once mpv has moved there (bounded), so position() reads
    // the new value at once. Leaves the mode Stopped.
    void seek(std::int64_t ms) override;

    std::int64_t length() const override;
    std::int64_t position() const override;
    // NotReady, Stopped, Playing, Paused; Seeking while a seek mpv has not yet
    // finished is pending. Open (a device whose door is open) never applies.
    MediaMode mode() const override;

    void setDisplay(QWidget* panel) override;
    // The surface inside the display panel; nullptr without a display or
    // without video output.
    MpvVideoSurface* videoSurface() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform
