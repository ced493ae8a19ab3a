// Whole windows drawn on the geometry of real screens: what each label shows
// afterwards, pixel for pixel, and which bands were restored.
#include "window_fixture.h"

#include "textview/window_table.h"

#include "platform/error.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct WindowCase {
    const char* name;
    const char* screen;
    int lineCount;
    int topLine;
    int drawn;  // lines the window shows
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class RenderTextWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(RenderTextWindow, ShowsItsLinesOverTheRestoredBackground) {
    const WindowCase& c = GetParam();
    probe::Window window(textview::textWindowParams(c.screen));
    const auto lines = probe::testText(c.lineCount);
    window.render(lines, c.topLine);
    EXPECT_EQ(probe::firstDifference(window.surface, window.expected(lines, c.topLine)), "");
    EXPECT_EQ(window.bands, window.expectedBands(c.drawn));
}

const WindowCase kWindows[] = {
    {"FullWindowOnForm26", "form26", 20, 0, 9},
    // Three lines left: slots 3 to 9 are restored 30 pixels high each, and
    // slot 9 (230 to 260) is cut at form17's label bottom, 236.
    {"LastThreeLinesOnForm17", "form17", 12, 9, 3},
    // form25's lines end 1 pixel from the label's edge.
    {"FiveLinesOnForm25", "form25", 5, 0, 5},
    // form30 restores 30 pixels under drawn lines too.
    {"Form30DrawsInThirtyPixelBands", "form30", 20, 4, 9},
    {"Form32ClearsUpToSlotEight", "form32", 20, 15, 5},
    {"Form24ClearsPastItsShortLabel", "form24", 3, 0, 3},
    {"Form33ShowsSixYellowLines", "form33", 20, 2, 6},
    {"EmptyStoreClearsEverySlot", "form28", 0, 0, 0},
    {"TopLinePastTheEndClearsEverySlot", "form48", 4, 7, 0},
};

INSTANTIATE_TEST_SUITE_P(Screens, RenderTextWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Drawing again over a window that showed other lines leaves no trace of
// them: every band under a line is restored before it is drawn.
TEST(RenderTextWindowRedraw, ScrollingLeavesNoTraceOfThePreviousLines) {
    probe::Window window(textview::textWindowParams("form17"));
    const auto lines = probe::testText(20);
    window.render(lines, 0);
    window.render(lines, 1);
    EXPECT_EQ(probe::firstDifference(window.surface, window.expected(lines, 1)), "");
}

TEST(RenderTextWindowTable, EveryScreenHasOneRowAndUsableGeometry) {
    std::set<std::string_view> screens;
    for (const auto& row : textview::textWindowTable()) {
        EXPECT_TRUE(screens.insert(row.screen).second) << row.screen;
        EXPECT_EQ(&textview::textWindowParams(row.screen), &row);
        EXPECT_TRUE(QRect(0, 0, 640, 480).contains(row.labelRect)) << row.screen;
    }
    EXPECT_THROW(textview::textWindowParams("form99"), platform::Error);
}

}  // namespace
