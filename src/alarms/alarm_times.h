#pragma once
// The four daily alarms as the program keeps them: times of day held and
// compared as formatted time texts ("06:00:25AM"), the check the timing
// panel runs on what the user typed, the sound choices that outlive the
// call-to-prayer screen, and the watcher that runs on the service screen's
// Timer6 once a second whatever screen is in front.

#include <QTime>

#include <optional>
#include <string>
#include <string_view>

namespace alarms {

// Sound numbers: the narration file of the number (narrationFileName) plays.
inline constexpr int kReciterBase = 600;      // + the reciter 1..6
inline constexpr int kDefaultAdhan = 605;     // what saving makes of "none chosen"
inline constexpr int kMunajatSounds[] = {709, 801, 654};  // follow-up buttons 1, 2, 3
inline constexpr int kSuhoorSound1 = 81;
inline constexpr int kSuhoorSound2 = 80;
inline constexpr int kWatchIntervalMs = 1000;

// The choices made on the alarm screen, kept for the whole run.
struct AlarmChoices {
    int adhanSound = 0;      // 600 + reciter; 0 until one is clicked
    int munajatSound = 0;    // 709, 801 or 654
    int suhoorChoice = 0;    // 1 or 2
};
AlarmChoices& choices();
// Back to the start of a run (between tests).
void resetChoices();

// A time of day as the program formats it: hh:mm:ss with AM or PM, in the
// C locale, so the stored times and the watcher's "now" always agree.
std::string timeText(const QTime& time);
// The current time of the platform clock as that text.
std::string nowText();

// Whether an edit's text is an alarm time the panel accepts: ten characters
// hh:mm:ssAM or hh:mm:ssPM, the first hour digit may be blank, hours at most
// 12, minutes and seconds below 60.
bool acceptsAlarmText(std::string_view text);
// The time the accepted text stands for (00 and 12 AM are midnight); nullopt
// for a text acceptsAlarmText refuses.
std::optional<QTime> parseAlarmText(std::string_view text);

// The narration file of a sound number: "data3\dat605.dat".
std::string soundFile(int number);

// The watcher. The service screen hands over its Timer6 through the shared
// state; these start it (saving the times) and stop it (cancelling them).
void startWatcher();
void stopWatcher();
bool watcherRunning();
// One tick: compares now with the four times in order and, at the first
// equal one that is armed, fires it (raises the popup) and disarms it.
void watchTick();

}  // namespace alarms
