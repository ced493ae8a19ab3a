#pragma once
// The variables every screen shares (the title's module un1): plain values of
// the user-interface thread, written by one screen and read by the next. They
// live in one instance, so a test can put them all back at once.

#include "platform/screen.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <bitset>
#include <map>
#include <string>
#include <vector>

namespace platform {
class MediaPlayer;
class Timer;
}  // namespace platform

namespace shared {

// One of the service screen's scrolling banners: the label a screen points it
// at when it becomes active, the strip of slices it scrolls through and where
// it is in it. The service screen owns the timer that moves it.
struct BannerChannel {
    QPointer<QWidget> target;
    QImage strip;
    int phase = 0;
    platform::Timer* timer = nullptr;  // not owned

    // Stops the channel's timer, when the service screen gave it one.
    void stop() const;
};

inline constexpr int kPhraseCount = 120;
// The files the start-up lists are loaded from.
inline constexpr const char* kTextTitleListFile = "data2\\ram00511";
inline constexpr const char* kGroupTitleListFile = "data2\\ram00512";

// Glyph codes drawn without advancing the pen: 195 to 222.
std::bitset<256> defaultMarkGlyphSet();

struct State {
    // Narration (the narration bar and the screens' activations).
    bool narrationOn = false;  // set when the main menu is created
    bool narrationOpened = false;
    bool narrationRunning = false;
    bool narrationPaused = false;
    bool gameSoundsOn = false;

    // What the next screen shows, written by the screen that opens it.
    int itemSelector = 0;
    int treeSelector = 0;
    int groupSelector = 0;
    int listSelector = 0;
    int textSelector = 0;
    int narratedTextSelector = 0;
    std::string screenTitle;  // glyph bytes
    int topicListTop = 0;
    int sectionListCategory = 0;  // the section list's last category (1 to 3)

    // Start-up tables; glyph bytes, one entry a line.
    std::vector<std::string> textTitleList;
    std::vector<std::string> groupTitleList;
    std::vector<std::string> phraseTable = std::vector<std::string>(kPhraseCount);
    std::bitset<256> markGlyphSet = defaultMarkGlyphSet();
    std::string windowsDir;

    // Effects.
    QPointer<QWidget> animatedExitButton;
    BannerChannel titleBanner;
    BannerChannel sideBanner;
    BannerChannel shortBanner;

    // Index pickers above the book page viewer.
    bool picker114Open = false;
    bool picker60Open = false;
    bool picker30Open = false;

    // Alarms: times as hh:mm:ssAM or hh:mm:ssPM.
    std::string alarmTime1;
    std::string alarmTime2;
    std::string alarmTime3;
    std::string alarmTime4;
    bool alarmArmed1 = false;
    bool alarmArmed2 = false;
    bool alarmArmed3 = false;
    bool alarmArmed4 = false;
    int firedAlarm = 0;
    bool alarmPopupOpen = false;

    // The one player of every narration, recitation and sound; set by the
    // service screen. Not owned.
    platform::MediaPlayer* sharedPlayer = nullptr;
    // The service screen's Timer6, on which the alarm watcher runs; set by
    // the service screen. Not owned.
    platform::Timer* alarmWatcher = nullptr;

    // The last screen created of each class, by class name. A released
    // screen's slot reads null once the screen is gone.
    std::map<QString, QPointer<platform::Screen>> screenSlots;

    // Alarm n (1 to 4) for the code that walks all four; throws for others.
    std::string& alarmTime(int n);
    bool& alarmArmed(int n);
};

extern State state;

// Puts every shared variable back to its initial value.
void resetState();

// Line n (from 1) of the text titles; a line the list does not hold raises
// the error that names its file and the line.
const std::string& textTitle(int n);

}  // namespace shared
