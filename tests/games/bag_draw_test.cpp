// The no-repeat draw: whole cycles, refills, and the same draws from the
// same clock.
#include "games/bag_draw.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class BagDrawTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setClock(&clock); }
    void TearDown() override { platform::setClock(nullptr); }
    platform::VirtualClock clock;
};

TEST_F(BagDrawTest, EachCycleDrawsEveryNumberOnceAndRefills) {
    const std::vector<int> all = games::range(1, 50);
    games::NoRepeatBag bag(all);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(bag.remaining(), 50 - i);
            seen.insert(bag.draw());
            clock.advance(7);
        }
        EXPECT_EQ(seen, std::set<int>(all.begin(), all.end()));
        EXPECT_EQ(bag.remaining(), 50);  // refilled as the cycle ended
    }
}

TEST_F(BagDrawTest, DrawsInTheSameMillisecondStillDiffer) {
    // The clock stands still: a draw seeded by the time alone would take the
    // same place every time, and a place of 0 for ever.
    games::NoRepeatBag bag(games::countFrom0(40));
    std::vector<int> drawn;
    for (int i = 0; i < 40; ++i) drawn.push_back(bag.draw());
    std::vector<int> inOrder = games::countFrom0(40);
    EXPECT_NE(drawn, inOrder);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, inOrder);
}

TEST_F(BagDrawTest, TheSameClockGivesTheSameDraws) {
    auto run = [this](std::int64_t start) {
        platform::VirtualClock c;
        platform::setClock(&c);
        c.advance(start);
        games::NoRepeatBag bag(games::range(1, 25));
        std::vector<int> drawn;
        for (int i = 0; i < 25; ++i) {
            drawn.push_back(bag.draw());
            c.advance(1000);
        }
        platform::setClock(&clock);
        return drawn;
    };
    EXPECT_EQ(run(5000), run(5000));
    EXPECT_NE(run(5000), run(5001));
}

TEST_F(BagDrawTest, PositionsAreUniformFromOneToN) {
    std::map<int, int> counts;
    for (int salt = 0; salt < 6000; ++salt) ++counts[games::clockSeededPosition(3, std::uint64_t(salt))];
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.begin()->first, 1);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (const auto& [k, n] : counts) EXPECT_NEAR(n, 2000, 200) << k;
}

TEST_F(BagDrawTest, SmallBags) {
    games::NoRepeatBag one({7});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(one.draw(), 7);
    games::NoRepeatBag empty;
    EXPECT_EQ(empty.draw(), 0);
    // A refill takes what the bag is told to hold now.
    games::NoRepeatBag tray({1, 2, 3});
    tray.setFill({2});
    for (int i = 0; i < 3; ++i) tray.draw();
    EXPECT_EQ(tray.entries(), std::vector<int>{2});
    EXPECT_EQ(tray.draw(), 2);
    EXPECT_EQ(tray.entries(), std::vector<int>{2});
}

}  // namespace
