// The alarm times as the panel reads and the watcher compares them.
#include "alarms/alarm_times.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TextCase {
    const char* text;
    std::optional<QTime> time;  // nullopt: refused
};

TEST(AlarmTimes, ThePanelAcceptsTheTimeFormAndRefusesTheRest) {
    const TextCase cases[] = {
        {"06:00:25AM", QTime(6, 0, 25)},
        {" 6:00:25AM", QTime(6, 0, 25)},  // the first hour digit left blank
        {"07:15:30PM", QTime(19, 15, 30)},
        {"12:00:00AM", QTime(0, 0, 0)},   // midnight
        {"12:30:00PM", QTime(12, 30, 0)},  // noon
        {"00:15:00AM", QTime(0, 15, 0)},
        {"11:59:59PM", QTime(23, 59, 59)},
        {"06:00:25XM", std::nullopt},  // neither A nor P
        {"13:00:00PM", std::nullopt},  // hours above 12
        {"06:60:00AM", std::nullopt},  // minutes
        {"06:00:60AM", std::nullopt},  // seconds
        {"06:00:25AX", std::nullopt},  // the tenth is not M
        {"0 :00:25AM", std::nullopt},  // the second hour digit blank
        {"06: 0:25AM", std::nullopt},  // a blank inside the minutes
        {"06:00: 5AM", std::nullopt},
        {"06:00:25A", std::nullopt},   // too short
        {"06:00:25AMX", std::nullopt},
        {"          ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(alarms::acceptsAlarmText(c.text), c.time.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(alarms::parseAlarmText(c.text), c.time) << '"' << c.text << '"';
    }
}

TEST(AlarmTimes, TimesAreHeldInOneFormThatSavingAndTheWatcherShare) {
    EXPECT_EQ(alarms::timeText(QTime(6, 0, 25)), "06:00:25AM");
    EXPECT_EQ(alarms::timeText(QTime(19, 5, 0)), "07:05:00PM");
    EXPECT_EQ(alarms::timeText(QTime(0, 0, 1)), "12:00:01AM");
    EXPECT_EQ(alarms::timeText(QTime(12, 0, 0)), "12:00:00PM");
    // Saving formats what it parsed again: a blank digit comes back as 0.
    EXPECT_EQ(alarms::timeText(*alarms::parseAlarmText(" 6:00:25AM")), "06:00:25AM");
    // Milliseconds do not count: the comparison is to the second.
    EXPECT_EQ(alarms::timeText(QTime(6, 0, 25, 999)), "06:00:25AM");
}

TEST(AlarmTimes, SoundNumbersNameNarrationFiles) {
    EXPECT_EQ(alarms::soundFile(605), "data3\\dat605.dat");
    EXPECT_EQ(alarms::soundFile(81), "data3\\dat081.dat");
}

}  // namespace
