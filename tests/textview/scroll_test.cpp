// The steps and their bounds, as the screens' rows configure them. Redraws
// and refills are counted through the controller's hooks; no widgets.
#include "window_fixture.h"

#include "textview/scroll_controller.h"
#include "textview/window_table.h"

#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

struct Recorder {
    int redraws = 0;
    int refills = 0;
    int exits = 0;
    textview::ScrollController::Hooks hooks() {
        textview::ScrollController::Hooks h;
        h.redrawText = [this] { ++redraws; };
        h.refillTopics = [this] { ++refills; };
        h.pressExit = [this] { ++exits; };
        return h;
    }
};

int stepsUntilRefused(const std::function<bool()>& step) {
    int moved = 0;
    while (step() && moved < 1000) ++moved;
    return moved;
}

TEST(ScrollBounds, TwentyLinesWithNineWindowLines) {
    Recorder r;
    textview::ScrollController c(textview::scrollParams("form26"), r.hooks());
    c.textLoaded(20);
    EXPECT_EQ(c.maxTopLine(), 11);
    EXPECT_EQ(stepsUntilRefused([&] { return c.lineDown(); }), 11);
    EXPECT_EQ(c.topLine(), 11);
    EXPECT_EQ(r.redraws, 11);

    // From the last line-down position page down does nothing.
    EXPECT_FALSE(c.pageDown());
    EXPECT_EQ(r.redraws, 11);

    // From 10 it overshoots to one past it.
    EXPECT_TRUE(c.lineUp());
    EXPECT_TRUE(c.pageDown());
    EXPECT_EQ(c.topLine(), 12);
    // And from there it pages on to the same place, drawing again.
    EXPECT_TRUE(c.pageDown());
    EXPECT_EQ(c.topLine(), 12);

    EXPECT_TRUE(c.pageUp());
    EXPECT_EQ(c.topLine(), 4);
    EXPECT_TRUE(c.pageUp());
    EXPECT_EQ(c.topLine(), 0);
    EXPECT_FALSE(c.pageUp());
    EXPECT_FALSE(c.lineUp());
    EXPECT_EQ(r.redraws, 16);
}

// The window after those steps: page down from 10 shows lines 12 to 19 and
// leaves the last slot empty; K = 7 leaves two slots empty at the bottom.
struct WindowAtBound {
    const char* name;
    const char* screen;
    bool pageFromTen;  // else line down to the bound
    int topLine;
    int drawn;
};

void PrintTo(const WindowAtBound& c, std::ostream* os) { *os << c.name; }

class ScrollWindow : public ::testing::TestWithParam<WindowAtBound> {};

TEST_P(ScrollWindow, ShowsTheLinesOfItsPosition) {
    const WindowAtBound& w = GetParam();
    probe::Window window(textview::textWindowParams(w.screen));
    const auto lines = probe::testText(20);
    textview::ScrollController::Hooks hooks;
    textview::ScrollController* controller = nullptr;
    hooks.redrawText = [&] { window.render(lines, controller->topLine()); };
    textview::ScrollController c(textview::scrollParams(w.screen), hooks);
    controller = &c;
    c.textLoaded(static_cast<int>(lines.size()));
    if (w.pageFromTen) {
        for (int i = 0; i < 10; ++i) c.lineDown();
        c.pageDown();
    } else {
        stepsUntilRefused([&] { return c.lineDown(); });
    }
    EXPECT_EQ(c.topLine(), w.topLine);
    EXPECT_EQ(probe::firstDifference(window.surface, window.expected(lines, w.topLine)), "");
    EXPECT_EQ(window.bands, window.expectedBands(w.drawn));
}

const WindowAtBound kBounds[] = {
    {"PageDownFromTenOnForm26", "form26", true, 12, 8},
    {"LastLineDownOnForm19", "form19", false, 13, 7},
    {"LastLineDownOnForm20", "form20", false, 13, 7},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScrollWindow, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollBounds, EmptyStoreRefusesEveryStep) {
    Recorder r;
    textview::ScrollController c(textview::scrollParams("form48"), r.hooks());
    c.textLoaded(0);
    EXPECT_EQ(c.maxTopLine(), 0);
    EXPECT_FALSE(c.lineDown());
    EXPECT_FALSE(c.lineUp());
    EXPECT_FALSE(c.pageDown());
    EXPECT_FALSE(c.pageUp());
    EXPECT_EQ(r.redraws, 0);
}

// form32 keeps a negative bound, which blocks every step down.
TEST(ScrollBounds, NegativeTextBoundBlocksLineDown) {
    Recorder r;
    textview::ScrollController c(textview::scrollParams("form32"), r.hooks());
    c.textLoaded(5);
    EXPECT_EQ(c.maxTopLine(), -2);
    EXPECT_FALSE(c.lineDown());
    EXPECT_EQ(c.topLine(), 0);

    textview::ScrollController raised(textview::scrollParams("form30"), r.hooks());
    raised.textLoaded(5);
    EXPECT_EQ(raised.maxTopLine(), 0);
    raised.textLoaded(20, textview::scrollParams("form30").textKAlternative);
    EXPECT_EQ(raised.maxTopLine(), 12);
}

struct TopicCase {
    const char* screen;
    int topics;
    int maxTopicTop;
    int lastTop;  // where topic down stops
};

void PrintTo(const TopicCase& c, std::ostream* os) { *os << c.screen; }

class ScrollTopics : public ::testing::TestWithParam<TopicCase> {};

TEST_P(ScrollTopics, TopicDownStopsOnePastTheBound) {
    const TopicCase& t = GetParam();
    Recorder r;
    textview::ScrollController c(textview::scrollParams(t.screen), r.hooks());
    c.topicsBuilt(t.topics);
    EXPECT_EQ(c.maxTopicTop(), t.maxTopicTop);
    EXPECT_EQ(stepsUntilRefused([&] { return c.topicDown(); }), t.lastTop);
    EXPECT_EQ(c.topicTop(), t.lastTop);
    EXPECT_EQ(r.refills, t.lastTop);
    EXPECT_EQ(stepsUntilRefused([&] { return c.topicUp(); }), t.lastTop);
    EXPECT_EQ(r.redraws, 0);
}

const TopicCase kTopics[] = {
    {"form26", 10, 6, 7},  // shows topics 7 to 9
    {"form47", 10, 7, 8},  // shows two topics and a hidden label
    {"form21", 3, 0, 1},
    {"form29", 5, -4, 0},  // form29 keeps its negative bound
};

INSTANTIATE_TEST_SUITE_P(Screens, ScrollTopics, ::testing::ValuesIn(kTopics),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST(ScrollTopicsShared, TopicTopLivesInTheScreensVariable) {
    Recorder r;
    int topicListTop = 5;
    textview::ScrollController c(textview::scrollParams("form29"), r.hooks());
    c.bindTopicTop(topicListTop);
    c.topicsBuilt(20);
    EXPECT_EQ(topicListTop, 0);
    c.topicDown();
    EXPECT_EQ(topicListTop, 1);
}

// Screens that check screenBusy refuse line and topic steps while it is
// set; their page buttons and the screens that do not check go on.
TEST(ScrollBusy, BusyScreenRefusesLineAndTopicStepsOnly) {
    Recorder r;
    textview::ScrollController busy(textview::scrollParams("form26"), r.hooks());
    busy.textLoaded(30);
    busy.topicsBuilt(10);
    busy.screenBusy() = true;
    EXPECT_FALSE(busy.lineDown());
    EXPECT_FALSE(busy.topicDown());
    EXPECT_TRUE(busy.pageDown());
    EXPECT_TRUE(busy.screenBusy());

    textview::ScrollController free(textview::scrollParams("form17"), r.hooks());
    free.textLoaded(30);
    free.screenBusy() = true;
    EXPECT_TRUE(free.lineDown());
}

// A redraw that fails must not leave the screen busy for good.
TEST(ScrollBusy, FailedRedrawClearsTheFlag) {
    textview::ScrollController::Hooks hooks;
    hooks.redrawText = [] { throw platform::Error(platform::ErrorKind::File, "Cannot open file x"); };
    textview::ScrollController c(textview::scrollParams("form26"), hooks);
    c.textLoaded(30);
    EXPECT_THROW(c.lineDown(), platform::Error);
    EXPECT_FALSE(c.screenBusy());
}

}  // namespace
