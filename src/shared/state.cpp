/*
 * Holds the single State instance that the screens share, and the functions that reach into it
 * with a range check. Numbers count from 1, and a bad one throws instead of giving a default. The
 * accessors return references into that instance, so writing through an alarm reference changes
 * the shared value itself.
 */
#include "shared/state.h"

#include "platform/error.h"
#include "platform/timer.h"

#include <stdexcept>

namespace shared {

State state;

void BannerChannel::stop() const {
    if (timer) timer->stop();
}

std::bitset<256> defaultMarkGlyphSet() {
    std::bitset<256> set;
    for (int code = 195; code <= 222; ++code) set.set(code);
    return set;
}

std::string& State::alarmTime(int n) {
    switch (n) {
    case 1: return alarmTime1;
    case 2: return alarmTime2;
    case 3: return alarmTime3;
    case 4: return alarmTime4;
    }
    throw std::out_of_range("alarm number " + std::to_string(n));
}

bool& State::alarmArmed(int n) {
    switch (n) {
    case 1: return alarmArmed1;
    case 2: return alarmArmed2;
    case 3: return alarmArmed3;
    case 4: return alarmArmed4;
    }
    throw std::out_of_range("alarm number " + std::to_string(n));
}

// Assigning a fresh State reruns its member initialisers, so phraseTable is again 120 empty
// strings. The raw timer and player pointers become null without being deleted.
void resetState() { state = State{}; }

const std::string& textTitle(int n) {
    const auto& list = state.textTitleList;
    // The test for n < 1 comes before the cast, which would turn a negative n into a huge index.
    if (n < 1 || static_cast<std::size_t>(n) > list.size())
        throw platform::Error(platform::ErrorKind::General, std::string(kTextTitleListFile) + " has no line " +
                                                                std::to_string(n) + " (it holds " +
                                                                std::to_string(list.size()) + ")");
    return list[static_cast<std::size_t>(n - 1)];
}

}  // namespace shared
