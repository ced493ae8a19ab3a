/*
 * Drives the reactivation poll with a virtual clock and a forced active state, so leaving and
 * returning to the program happen at chosen moments. The callback is expected once per return,
 * after a tick has seen the program inactive. The fixture installs the clock and error presenter
 * globally before each test creates its poll.
 */
#include "textview/reactivation_poll.h"

#include "platform/clock.h"
#include "platform/guard.h"
#include "platform/screen.h"
#include "platform/screen_stack.h"

#include <gtest/gtest.h>

namespace {

struct CountingPresenter : platform::ErrorPresenter {
    int shown = 0;
    void present(const QString&, const QString&) override { ++shown; }
};

class TextViewReactivation : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setClock(&clock);
        platform::setErrorPresenter(&errors);
    }
    // The global clock and presenter point at members of this fixture, so they are reset before
    // those members are destroyed.
    void TearDown() override {
        platform::setApplicationActiveOverride(std::nullopt);
        platform::setErrorPresenter(nullptr);
        platform::setClock(nullptr);
    }
    platform::VirtualClock clock;
    CountingPresenter errors;
};

TEST_F(TextViewReactivation, RunsTheActivationOnceAfterTheProgramCameBack) {
    int activations = 0;
    textview::ReactivationPoll poll([&] { ++activations; });
    platform::setApplicationActiveOverride(true);
    poll.start();
    clock.advance(300);
    EXPECT_EQ(activations, 0);

    platform::setApplicationActiveOverride(false);
    clock.advance(100);
    EXPECT_TRUE(poll.markedLeft());
    // More time away must not run the callback; it waits for the return.
    clock.advance(500);
    EXPECT_EQ(activations, 0);

    platform::setApplicationActiveOverride(true);
    clock.advance(100);
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(poll.markedLeft());
    clock.advance(1000);
    EXPECT_EQ(activations, 1);
}

TEST_F(TextViewReactivation, StoppedPollNoticesNothing) {
    int activations = 0;
    textview::ReactivationPoll poll([&] { ++activations; });
    poll.start();
    // Stopped before the program goes inactive, so no tick is left to set the mark.
    poll.stop();
    platform::setApplicationActiveOverride(false);
    clock.advance(500);
    EXPECT_FALSE(poll.markedLeft());
}

// An activation handler that fails is not run again on every tick.
TEST_F(TextViewReactivation, FailingActivationRunsOnce) {
    int activations = 0;
    textview::ReactivationPoll poll([&] {
        ++activations;
        throw std::runtime_error("no");
    });
    poll.start();
    platform::setApplicationActiveOverride(false);
    clock.advance(100);
    platform::setApplicationActiveOverride(true);
    // Long enough for many ticks after the return: a retry on any of them would push both counts
    // above 1.
    clock.advance(1000);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(errors.shown, 1);
}

}  // namespace
