#include "textview/reactivation_poll.h"

// screen_stack.h needs the whole Screen for its inline accessors.
#include "platform/screen.h"
#include "platform/screen_stack.h"

namespace textview {

ReactivationPoll::ReactivationPoll(std::function<void()> reactivate,
                                   std::function<bool()> isActive)
    : reactivate_(std::move(reactivate)),
      isActive_(isActive ? std::move(isActive) : std::function<bool()>(platform::applicationActive)),
      timer_(kIntervalMs, [this] { tick(); }) {}

void ReactivationPoll::tick() {
    if (!isActive_()) {
        left_ = true;
        return;
    }
    if (!left_) return;
    // Cleared before the handler runs: a handler that fails must not be run
    // again on every tick.
    left_ = false;
    if (reactivate_) reactivate_();
}

}  // namespace textview
