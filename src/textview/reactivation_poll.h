#pragma once
// The reading screens draw straight over their background, so when the
// program comes back from another application their windows must be drawn
// again. Nothing tells them, so each polls: every 100 ms the tick marks the
// screen as left while the program is not the active application, and once
// it is active again runs the screen's activation handler.

#include "platform/timer.h"

#include <functional>

namespace textview {

class ReactivationPoll {
public:
    static constexpr int kIntervalMs = 100;

    // reactivate is the screen's activation handler. isActive says whether
    // the program is the active application; by default the platform's view.
    explicit ReactivationPoll(std::function<void()> reactivate,
                              std::function<bool()> isActive = {});

    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool running() const { return timer_.enabled(); }

    bool markedLeft() const { return left_; }
    // The activation handler clears the mark, however it was reached.
    void clearMark() { left_ = false; }

    // The poll's tick; the timer calls it.
    void tick();

private:
    std::function<void()> reactivate_;
    std::function<bool()> isActive_;
    bool left_ = false;
    platform::Timer timer_;
};

}  // namespace textview
