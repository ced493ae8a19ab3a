// The error guard inside real events: a handler that throws is reported once,
// the rest of it is skipped, and the program goes on with the next event.
#include "platform/error.h"
#include "platform/screen.h"
#include "platform/screen_stack.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace {

class ScreenGuardTest : public ui::ScreenFixture {};

TEST_F(ScreenGuardTest, AClickHandlerThatThrowsShowsOneErrorAndTheNextClickIsHandled) {
    platform::Screen screen("TForm2");
    screen.resize(640, 480);
    auto* button = new ui::ProbeButton(&screen, "Img1", QRect(100, 100, 60, 40));
    // The first click finds 1, throws and leaves 0, so the second click runs to the end. By then
    // the button has counted two clicks, which is why finished holds a single 2.
    int failing = 1;
    std::vector<int> finished;
    button->onClick = [&] {
        if (failing-- > 0) throw platform::Error::fileOpen("data2\\ram0060");
        finished.push_back(button->clicks);
    };
    screen.showScreen();

    ui::click(button);
    // Asserted because the next lines read the first entry; with no report at all they would index
    // an empty list.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "tavenor");
    EXPECT_EQ(errors.shown[0].message, "Cannot open file data2\\ram0060");
    EXPECT_TRUE(finished.empty()) << "the rest of the failed handler ran";

    ui::click(button);
    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(finished, (std::vector<int>{2}));
}

// Throws from both handlers of one showing, with a different message in each, so the tests can
// tell which reports arrived and in what order.
class FailingActivation : public platform::Screen {
public:
    using Screen::Screen;
    int activations = 0;
    void onShow() override { throw platform::Error::fileOpen("data2\\ram00511"); }
    void onActivate() override {
        // Counted before the throw, so that a run of the handler is recorded although it never
        // finishes.
        ++activations;
        throw platform::Error::conversion("00x1");
    }
};

TEST_F(ScreenGuardTest, FailingLifeCycleHandlersAreReportedAndTheScreenStillBecomesActive) {
    FailingActivation screen("Tform26");
    screen.showScreen();
    // The failure in onShow must not keep onActivate from running: both are reported, in the order
    // of the calls. The single activation shows that the failed handler is not tried again.
    ASSERT_EQ(errors.shown.size(), 2u);
    EXPECT_EQ(errors.shown[0].message, "Cannot open file data2\\ram00511");
    EXPECT_EQ(errors.shown[1].message, "'00x1' is not a valid integer value");
    EXPECT_EQ(screen.activations, 1);
    EXPECT_EQ(platform::screenStack().activeScreen(), &screen);
    EXPECT_TRUE(screen.isVisible());
}

class FailingClose : public platform::Screen {
public:
    using Screen::Screen;
    // Leaves without giving an answer. A handler that returns false lets the window close, so a
    // throw must not be treated like false: close() reports failure and the screen stays visible
    // and active.
    bool onCloseRequest() override { throw platform::Error::media("Cannot play media file x"); }
};

TEST_F(ScreenGuardTest, ACloseHandlerThatFailsLeavesTheScreenOpen) {
    FailingClose screen("TForm3");
    screen.showScreen();
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(platform::screenStack().activeScreen(), &screen);
}

TEST_F(ScreenGuardTest, HarnessClicksGoToTheControlOnTop) {
    // The harness clicks through the window, so stacking decides: a click on
    // the lower of two overlapping controls lands on the upper one.
    platform::Screen screen("TForm1");
    screen.resize(640, 480);
    auto* lower = new ui::ProbeButton(&screen, "lower", QRect(50, 50, 100, 100));
    auto* upper = new ui::ProbeButton(&screen, "upper", QRect(100, 100, 100, 100));
    screen.showScreen();

    // Positions are relative to the control given, so 75,75 in the lower one is 125,125 on the
    // screen, where both controls lie. The upper one was created later and so is on top.
    ui::click(lower, QPoint(75, 75));  // inside both
    EXPECT_EQ(upper->clicks, 1);
    EXPECT_EQ(lower->clicks, 0);
    // Raising reverses the stacking, so the same click now reaches the lower control.
    lower->raise();
    ui::click(lower, QPoint(75, 75));
    EXPECT_EQ(lower->clicks, 1);
    ui::click(lower, QPoint(10, 10));  // only the lower one is there
    EXPECT_EQ(lower->clicks, 2);
    EXPECT_EQ(upper->clicks, 1);
}

TEST_F(ScreenGuardTest, AClickOnTheBackgroundIsTheScreensOwnAndNotAControls) {
    struct Clickable : platform::Screen {
        using Screen::Screen;
        int clicks = 0;
        void onClick() override { ++clicks; }
    } screen("TFFLIC");
    screen.resize(640, 478);
    auto* panel = new ui::ProbeButton(&screen, "p1", QRect(159, 122, 320, 240));
    screen.showScreen();
    // The panel takes this click for itself; it must not reach the screen's own onClick as well.
    ui::click(panel);
    EXPECT_EQ(screen.clicks, 0);
    // The panel begins at 159,122, so 20,20 is bare background.
    ui::click(&screen, QPoint(20, 20));
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_EQ(panel->clicks, 1);
}

}  // namespace
