// The exit button's animation on the service timer: frames 1, 2, 3 every
// 250 ms, never reset, the resting look when the mouse reaches the background.
#include "effects/exit_animation.h"

#include "shared/screens.h"

#include "effects_fixture.h"

namespace {

using effectstest::EffectsFixture;
using effectstest::filled;

class ExitAnimationTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        service->exitAnimation.setFrames({filled({48, 48}, Qt::red), filled({48, 48}, Qt::green),
                                          filled({48, 48}, Qt::blue)});
    }
    effects::ExitAnimation& animation() { return service->exitAnimation; }
    // Which frame the button shows (1 to 3), 0 for none.
    int shownFrame(const platform::Picture* button) const {
        if (!button->hasPicture()) return 0;
        for (int i = 0; i < 3; ++i)
            if (button->picture() == shownFrames()[size_t(i)]) return i + 1;
        return -1;
    }
    const std::array<QImage, 3>& shownFrames() const { return service->exitAnimation.frames(); }
};

TEST_F(ExitAnimationTest, CyclesThroughTheThreeFramesEvery250Ms) {
    animation().start(exitButton);
    EXPECT_TRUE(animation().running());
    EXPECT_EQ(shared::state.animatedExitButton, exitButton);
    advance(249);
    EXPECT_EQ(shownFrame(exitButton), 0);
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        advance(250);
        frames.push_back(shownFrame(exitButton));
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(ExitAnimationTest, ReEnteringTheButtonKeepsTheFrameAndTheBeat) {
    animation().start(exitButton);
    advance(600);  // frames 1 and 2 shown at 250 and 500
    ASSERT_EQ(animation().frame(), 2);
    animation().start(exitButton);  // the mouse moves on the button again
    animation().start(button1);     // or over another exit button: still this one
    advance(150);                   // 750: the third frame, on the old beat
    EXPECT_EQ(animation().frame(), 3);
    EXPECT_EQ(shownFrame(exitButton), 3);
    EXPECT_FALSE(button1->hasPicture());
}

TEST_F(ExitAnimationTest, TheBackgroundStopsItAtTheRestingLookAndTheCountCarriesOn) {
    animation().stop();  // not running: nothing to do
    EXPECT_FALSE(exitButton->hasPicture());

    animation().start(exitButton);
    advance(500);  // frame 2
    animation().stop();
    EXPECT_FALSE(animation().running());
    EXPECT_EQ(shownFrame(exitButton), 1) << "the resting look";
    advance(1000);
    EXPECT_EQ(shownFrame(exitButton), 1);

    animation().start(exitButton);
    advance(250);
    EXPECT_EQ(shownFrame(exitButton), 3) << "goes on from frame 2";
}

TEST_F(ExitAnimationTest, LeavingTheScreenStopsTheTimerThroughTheExitHook) {
    animation().start(exitButton);
    advance(250);
    ASSERT_TRUE(shared::screenHooks().stopExitAnimation);
    shared::screenHooks().stopExitAnimation();
    EXPECT_FALSE(animation().running());
    EXPECT_EQ(shownFrame(exitButton), 1);
    // A button that is gone is simply not painted.
    animation().start(exitButton);
    delete exitButton;
    exitButton = nullptr;
    advance(1000);
    EXPECT_EQ(animation().frame(), 2) << "four more ticks: 2, 3, 1, 2";
}

}  // namespace
