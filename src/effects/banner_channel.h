#pragma once
// A banner channel on its timer: a screen points it at its own label and
// strip when it becomes active, and it moves the strip one slice along every
// 100 ms (the first tick comes 1 ms after the start, so the label fills at
// once). The channel's data (target, strip, phase) is the shared state's, so
// whoever holds the shared channel sees where it stands.

#include "shared/state.h"
#include "effects/banner.h"
#include "platform/timer.h"

namespace platform {
class Label;
class Picture;
}  // namespace platform

namespace effects {

inline constexpr int kBannerFirstTickMs = 1;
inline constexpr int kBannerTickMs = 100;

class BannerDriver {
public:
    BannerDriver(shared::BannerChannel& channel, BannerPlan plan);
    ~BannerDriver();
    BannerDriver(const BannerDriver&) = delete;
    BannerDriver& operator=(const BannerDriver&) = delete;

    // Activation: target and strip become the screen's own, the timer starts
    // at 1 ms and the phase goes back to the plan's start.
    void start(platform::Label* target, const platform::Picture* strip);
    void start(platform::Label* target, const QImage& strip);
    // Deactivation, opening another screen, exit: the label keeps its last
    // picture.
    void stop();
    bool running() const { return timer_.enabled(); }

    // One tick: interval to 100 ms, the slices copied onto the label's
    // surface, one repaint of what changed.
    void tick();

    int phase() const { return channel_.phase; }
    const BannerPlan& plan() const { return plan_; }
    platform::Timer& timer() { return timer_; }
    shared::BannerChannel& channel() { return channel_; }

private:
    shared::BannerChannel& channel_;
    BannerPlan plan_;
    platform::Timer timer_;
    // An opaque strip in another format, converted once for the ticks.
    QImage opaqueStrip_;
    qint64 opaqueStripOf_ = 0;
};

}  // namespace effects
