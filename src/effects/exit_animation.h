#pragma once
// The exit button's three-frame animation: while the mouse rests on a
// screen's exit button, the button shows frame 1, 2, 3, 1 … every 250 ms. The
// frame counter is never reset, so an animation goes on from the frame the
// last one reached.

#include "platform/timer.h"

#include <QImage>

#include <array>

namespace platform {
class Picture;
}

namespace effects {

inline constexpr int kExitAnimationMs = 250;

class ExitAnimation {
public:
    ExitAnimation();
    ExitAnimation(const ExitAnimation&) = delete;
    ExitAnimation& operator=(const ExitAnimation&) = delete;

    // The three pictures (the first is also the button's resting look).
    void setFrames(std::array<QImage, 3> frames) { frames_ = std::move(frames); }
    const std::array<QImage, 3>& frames() const { return frames_; }

    // The mouse reached an exit button: when the animation is not already
    // running, that button becomes the animated one and the timer starts.
    void start(platform::Picture* button);
    // The mouse reached the background: the timer stops and the button is
    // given its resting look.
    void stop();
    // The screen is left: the timer stops, the button is left alone.
    void halt();

    bool running() const { return timer_.enabled(); }
    int frame() const { return frame_; }  // 0 before the first tick, then 1 to 3
    void tick();
    platform::Timer& timer() { return timer_; }

private:
    void show(int index);

    std::array<QImage, 3> frames_;
    int frame_ = 0;
    platform::Timer timer_;
};

}  // namespace effects
