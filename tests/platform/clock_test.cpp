/*
 * Drives timers, local time and the error guard with a virtual clock, so no test waits for real
 * time. The fixture installs its own clock and error presenter through global setters before a
 * test and removes them afterwards. Timers fire as advance moves the clock, and handlers note
 * clock.now() so that exact tick times can be compared. Exceptions thrown by guarded code or timer
 * handlers end up as messages in the recording presenter, which the tests count.
 */
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct RecordingPresenter : platform::ErrorPresenter {
    std::vector<QString> shown;
    std::function<void()> whileOpen;
    void present(const QString&, const QString& message) override {
        // Stored before whileOpen runs, so a nested report made while the dialog is open would
        // show up as a second entry.
        shown.push_back(message);
        if (whileOpen) whileOpen();
    }
};

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setClock(&clock);
        platform::setErrorPresenter(&presenter);
    }
    void TearDown() override {
        // Both setters were given addresses of fixture members, so they are reset before those
        // members die.
        platform::setErrorPresenter(nullptr);
        platform::setClock(nullptr);
    }
    platform::VirtualClock clock;
    RecordingPresenter presenter;
};

TEST_F(ClockTest, TimersFireAtTheirIntervalsInTimeOrder) {
    std::vector<std::pair<char, std::int64_t>> fired;
    platform::Timer a(100, [&] { fired.push_back({'a', clock.now()}); });
    platform::Timer b(250, [&] { fired.push_back({'b', clock.now()}); });
    a.start();
    b.start();
    clock.advance(99);
    EXPECT_TRUE(fired.empty());
    clock.advance(411);  // to 510
    // At 500 both timers are due (5 x 100 and 2 x 250), and a, started first, fires first.
    // Handlers must read their own due time, not the 510 that advance is heading for.
    std::vector<std::pair<char, std::int64_t>> expected{
        {'a', 100}, {'a', 200}, {'b', 250}, {'a', 300}, {'a', 400}, {'a', 500}, {'b', 500}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.now(), 510);
}

TEST_F(ClockTest, IntervalChangedInsideTheHandlerTakesEffectFromTheNextTick) {
    // The banner timers start with 1 ms so the first slice shows at once, then
    // switch to 100 ms from inside their first tick.
    std::vector<std::int64_t> ticks;
    platform::Timer t(1);
    t.setOnTick([&] {
        ticks.push_back(clock.now());
        t.setInterval(100);
    });
    t.start();
    clock.advance(350);
    // The first tick comes at 1, then 1 + 100 = 101, 201 and 301; the next, at 401, lies beyond
    // 350.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1, 101, 201, 301}));
}

TEST_F(ClockTest, StoppingRestartingAndZeroInterval) {
    int n = 0;
    platform::Timer t(100, [&] { ++n; });
    t.start();
    clock.advance(150);
    t.stop();
    clock.advance(1000);
    EXPECT_EQ(n, 1);
    t.start();  // counts from now, not from the old phase
    clock.advance(99);
    EXPECT_EQ(n, 1);
    // Restarted at 150 + 1000 = 1150, so the tick is due at 1250, not at 1200 as the old phase
    // would give.
    clock.advance(1);
    EXPECT_EQ(n, 2);
    // Interval 0 silences the timer without disabling it.
    t.setInterval(0);
    clock.advance(1000);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(t.enabled());
}

TEST_F(ClockTest, SettingTheSameIntervalAgainDoesNotRestartTheCount) {
    std::vector<std::int64_t> ticks;
    platform::Timer t(1000);
    t.setOnTick([&] { ticks.push_back(clock.now()); });
    t.start();
    clock.advance(600);
    t.setInterval(1000);
    t.start();
    clock.advance(400);
    // A restart at 600 would move the tick to 1600 and leave the list empty.
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
}

TEST_F(ClockTest, ATimerDestroyedInItsOwnTickDoesNotFireAgain) {
    int n = 0;
    auto t = std::make_unique<platform::Timer>(10);
    t->setOnTick([&] {
        ++n;
        // Destroys the timer while its handler is still running; 100 ms would otherwise hold ten
        // ticks.
        t.reset();
    });
    t->start();
    clock.advance(100);
    EXPECT_EQ(n, 1);
}

TEST_F(ClockTest, TimeOfDayFollowsTheClock) {
    clock.setLocalTime(QDateTime(QDate(2026, 3, 20), QTime(4, 59, 59)));
    clock.advance(1500);
    EXPECT_EQ(clock.localTime().time(), QTime(5, 0, 0, 500));
}

TEST_F(ClockTest, AThrowingHandlerShowsOneDialogAndSkipsTheRest) {
    bool restRan = false;
    bool nextRan = false;
    EXPECT_FALSE(platform::guard([&] {
        throw platform::Error::fileOpen("data2\\ram0060");
        restRan = true;
    }));
    EXPECT_TRUE(platform::guard([&] { nextRan = true; }));
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "Cannot open file data2\\ram0060");
    EXPECT_FALSE(restRan);
    EXPECT_TRUE(nextRan);
}

TEST_F(ClockTest, ATimerThrowingOnEveryTickWhileTheDialogIsOpenYieldsOneDialog) {
    int ticks = 0;
    platform::Timer t(100, [&] {
        ++ticks;
        throw platform::Error::conversion("0000x001");
    });
    // The dialog is modal: timers go on ticking inside it, as in a nested loop.
    presenter.whileOpen = [&] { clock.advance(1000); };
    t.start();
    clock.advance(100);
    // The tick at 100 opens the dialog, and the nested advance runs ten more, at 200 to 1100,
    // whose errors are not shown.
    EXPECT_EQ(ticks, 11);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "'0000x001' is not a valid integer value");
    // Once it is closed, the next failure is shown again.
    presenter.whileOpen = nullptr;
    clock.advance(100);
    EXPECT_EQ(presenter.shown.size(), 2u);
}

}  // namespace
