// The shared variables start as the program expects them and go back there
// at once, so no screen test sees what another left behind.
#include "shared/state.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

TEST(SharedState, MarkGlyphsAreExactlyTheCodes195To222) {
    shared::resetState();
    const auto& marks = shared::state.markGlyphSet;
    EXPECT_EQ(marks.count(), 28u);
    EXPECT_FALSE(marks.test(194));
    EXPECT_TRUE(marks.test(195));
    EXPECT_TRUE(marks.test(222));
    EXPECT_FALSE(marks.test(223));
}

TEST(SharedState, ResetPutsEveryKindOfVariableBack) {
    auto& s = shared::state;
    shared::resetState();
    s.narrationOn = true;
    s.groupSelector = 422;
    s.screenTitle = "\xC1\xE3";
    s.textTitleList = {"a", "b"};
    s.phraseTable[13] = "time up";
    s.markGlyphSet.reset();
    s.titleBanner.phase = 300;
    s.alarmTime(3) = "06:00:25AM";
    s.alarmArmed(4) = true;
    s.firedAlarm = 4;
    s.screenSlots["Tform26"] = nullptr;

    shared::resetState();
    EXPECT_FALSE(s.narrationOn);
    EXPECT_EQ(s.groupSelector, 0);
    EXPECT_TRUE(s.screenTitle.empty());
    EXPECT_TRUE(s.textTitleList.empty());
    // The phrase table keeps its 120 entries, so a dialog's entry n is always
    // there, if empty.
    ASSERT_EQ(s.phraseTable.size(), 120u);
    EXPECT_TRUE(s.phraseTable[13].empty());
    EXPECT_EQ(s.markGlyphSet, shared::defaultMarkGlyphSet());
    EXPECT_EQ(s.titleBanner.phase, 0);
    EXPECT_TRUE(s.alarmTime3.empty());
    EXPECT_FALSE(s.alarmArmed4);
    EXPECT_EQ(s.firedAlarm, 0);
    EXPECT_TRUE(s.screenSlots.empty());
}

TEST(SharedState, AlarmsByNumberAreTheNamedOnesAndOnlyOneToFour) {
    auto& s = shared::state;
    shared::resetState();
    s.alarmTime(1) = "1";
    s.alarmTime(4) = "4";
    s.alarmArmed(2) = true;
    EXPECT_EQ(s.alarmTime1, "1");
    EXPECT_EQ(s.alarmTime4, "4");
    EXPECT_TRUE(s.alarmArmed2);
    EXPECT_FALSE(s.alarmArmed1);
    EXPECT_THROW(s.alarmTime(0), std::out_of_range);
    EXPECT_THROW(s.alarmArmed(5), std::out_of_range);
}

}  // namespace
