#include "alarms/alarm_times.h"

#include "alarms/alarm_popup.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "platform/clock.h"
#include "platform/timer.h"

#include <QLocale>

#include <cstdio>

namespace alarms {

namespace {

AlarmChoices& theChoices() {
    static AlarmChoices c;
    return c;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Two characters of the text as a number; a blank tens place counts as 0.
int twoDigits(std::string_view text, std::size_t first) {
    const char tens = text[first];
    return (tens == ' ' ? 0 : tens - '0') * 10 + (text[first + 1] - '0');
}

}  // namespace

AlarmChoices& choices() { return theChoices(); }

void resetChoices() { theChoices() = AlarmChoices{}; }

std::string timeText(const QTime& time) {
    return QLocale::c().toString(time, QStringLiteral("hh:mm:ssAP")).toStdString();
}

std::string nowText() { return timeText(platform::clock().localTime().time()); }

bool acceptsAlarmText(std::string_view t) {
    if (t.size() != 10) return false;
    if (t[9] != 'M' || (t[8] != 'A' && t[8] != 'P')) return false;
    // Only the first hour digit may be left blank; a blank anywhere else
    // would be no number at all.
    if (t[0] != ' ' && !isDigit(t[0])) return false;
    for (std::size_t i : {1u, 3u, 4u, 6u, 7u})
        if (!isDigit(t[i])) return false;
    if (t[2] != ':' || t[5] != ':') return false;
    return twoDigits(t, 0) <= 12 && twoDigits(t, 3) < 60 && twoDigits(t, 6) < 60;
}

std::optional<QTime> parseAlarmText(std::string_view t) {
    if (!acceptsAlarmText(t)) return std::nullopt;
    // 12 AM is midnight and 12 PM noon; 00 reads as 12.
    const int hour = twoDigits(t, 0) % 12 + (t[8] == 'P' ? 12 : 0);
    return QTime(hour, twoDigits(t, 3), twoDigits(t, 6));
}

std::string soundFile(int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "data3\\dat%03d.dat", number);
    return buffer;
}

void startWatcher() {
    platform::Timer* timer = shared::state.alarmWatcher;
    if (!timer) return;
    timer->setOnTick([] { watchTick(); });
    timer->setInterval(kWatchIntervalMs);
    timer->start();
}

void stopWatcher() {
    if (platform::Timer* timer = shared::state.alarmWatcher) timer->stop();
}

bool watcherRunning() {
    const platform::Timer* timer = shared::state.alarmWatcher;
    return timer && timer->enabled();
}

void watchTick() {
    auto& s = shared::state;
    const std::string now = nowText();
    for (int n = 1; n <= 4; ++n) {
        if (s.alarmTime(n) != now) continue;
        // The first equal time ends the check, armed or not.
        if (!s.alarmArmed(n)) return;
        s.firedAlarm = n;
        Tform68::raise();
        s.alarmArmed(n) = false;
        return;
    }
}

}  // namespace alarms
