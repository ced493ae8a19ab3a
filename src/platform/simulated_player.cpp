/*
 * Playback is arithmetic on the clock: while playing, the position is base_ plus the time since
 * startedAt_, otherwise base_ alone. The calls that start or halt playback keep those two values
 * current. Reaching the end raises no event and leaves playing_ set; mode() reports Stopped once
 * position() is capped at length_.
 */
#include "platform/simulated_player.h"

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/files.h"

#include <algorithm>

namespace platform {

void SimulatedPlayer::open() {
    close();
    log_.push_back("open " + fileName_);
    // The log entry comes first, so a failed open is recorded too; the player then stays closed
    // because close() has already run.
    if (!discFileExists(fileName_) || unplayable_.count(fileName_))
        throw Error::media("Cannot play media file " + fileName_);
    auto it = lengths_.find(fileName_);
    length_ = it != lengths_.end() ? it->second : defaultLength_;
    open_ = true;
    base_ = 0;
}

void SimulatedPlayer::close() {
    if (!open_) return;
    log_.push_back("close");
    open_ = playing_ = paused_ = false;
    base_ = 0;
}

std::int64_t SimulatedPlayer::elapsedSinceStart() const { return clock().now() - startedAt_; }

std::int64_t SimulatedPlayer::position() const {
    if (!open_) return 0;
    if (!playing_) return base_;
    return std::min(length_, base_ + elapsedSinceStart());
}

MediaMode SimulatedPlayer::mode() const {
    if (!open_) return MediaMode::NotReady;
    if (paused_) return MediaMode::Paused;
    if (playing_ && position() < length_) return MediaMode::Playing;
    return MediaMode::Stopped;
}

void SimulatedPlayer::play() {
    if (!open_) return;
    log_.push_back("play");
    std::int64_t from = position();
    // A finished file starts over: with length 5000 and 6000 ms gone, position() gives 5000 and
    // from becomes 0.
    if (from >= length_) from = 0;
    base_ = from;
    startedAt_ = clock().now();
    playing_ = true;
    paused_ = false;
}

void SimulatedPlayer::pauseToggle() {
    if (!open_) return;
    if (mode() == MediaMode::Playing) {
        log_.push_back("pause");
        // Read before playing_ is cleared, here and in stop(): position() would otherwise return
        // the old base_.
        base_ = position();
        playing_ = false;
        paused_ = true;
    } else if (paused_) {
        log_.push_back("resume");
        startedAt_ = clock().now();
        playing_ = true;
        paused_ = false;
    }
}

void SimulatedPlayer::stop() {
    if (!open_) return;
    log_.push_back("stop");
    base_ = position();
    playing_ = paused_ = false;
}

void SimulatedPlayer::seek(std::int64_t ms) {
    if (!open_) return;
    log_.push_back("seek " + std::to_string(ms));
    base_ = std::clamp<std::int64_t>(ms, 0, length_);
    playing_ = paused_ = false;
}

}  // namespace platform
