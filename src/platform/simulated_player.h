#pragma once
// A MediaPlayer that plays nothing: time passes on the platform clock, so
// screen tests advance a VirtualClock and see position, end and repeat exactly.
// A file plays when it exists under the disc root; its length comes from
// setLength (default 5 s); names marked unplayable make open() throw.

#include "platform/media_player.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class SimulatedPlayer final : public MediaPlayer {
public:
    void setFileName(const std::string& titleName) override { fileName_ = titleName; }
    std::string fileName() const override { return fileName_; }
    void open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    void play() override;
    void pauseToggle() override;
    void stop() override;
    void seek(std::int64_t ms) override;
    std::int64_t length() const override { return open_ ? length_ : 0; }
    std::int64_t position() const override;
    MediaMode mode() const override;
    void setDisplay(QWidget* panel) override { display_ = panel; }

    // Test controls.
    void setLength(const std::string& titleName, std::int64_t ms) { lengths_[titleName] = ms; }
    void setDefaultLength(std::int64_t ms) { defaultLength_ = ms; }
    void setUnplayable(const std::string& titleName) { unplayable_.insert(titleName); }
    QWidget* display() const { return display_; }
    // Every call in order ("open data3\dat640.dat", "play", "close" …).
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    std::int64_t elapsedSinceStart() const;

    std::string fileName_;
    bool open_ = false;
    bool playing_ = false;
    bool paused_ = false;
    std::int64_t length_ = 0;
    std::int64_t base_ = 0;       // position when playing last started
    std::int64_t startedAt_ = 0;  // clock time when playing last started
    std::int64_t defaultLength_ = 5000;
    std::map<std::string, std::int64_t> lengths_;
    std::set<std::string> unplayable_;
    QWidget* display_ = nullptr;
    std::vector<std::string> log_;
};

}  // namespace platform
