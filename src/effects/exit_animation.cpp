/*
 * Cycles a button's picture through three frames on a timer. The button is kept in shared state
 * and looked up again for each frame, so a tick after the button is gone only advances the
 * counter.
 */
#include "effects/exit_animation.h"

#include "shared/state.h"
#include "platform/controls/picture.h"

namespace effects {

namespace {
platform::Picture* animatedButton() {
    return qobject_cast<platform::Picture*>(shared::state.animatedExitButton.data());
}
}  // namespace

ExitAnimation::ExitAnimation() : timer_(kExitAnimationMs) {
    timer_.setOnTick([this] { tick(); });
}

void ExitAnimation::start(platform::Picture* button) {
    if (timer_.enabled()) return;
    shared::state.animatedExitButton = button;
    timer_.start();
}

void ExitAnimation::stop() {
    if (!timer_.enabled()) return;
    timer_.stop();
    show(0);
}

void ExitAnimation::halt() { timer_.stop(); }

void ExitAnimation::tick() {
    // Gives 1 from 0, and 3 % 3 + 1 = 1 from 3.
    frame_ = frame_ % 3 + 1;
    show(frame_ - 1);
}

void ExitAnimation::show(int index) {
    platform::Picture* button = animatedButton();
    if (!button) return;
    button->setPicture(frames_[size_t(index)]);
    button->repaint();
}

}  // namespace effects
