#pragma once
// The scrolling controls of every screen that has them: which buttons move
// the text and the topic list, the pictures shown while they are held, the
// bounds' constants, the hints, and the keyboard walk. One row per screen.

#include <span>
#include <string_view>

namespace textview {

// What a button or key runs.
enum class Step { None, LineUp, LineDown, PageUp, PageDown, TopicUp, TopicDown, Exit, Click };

// An arrow that repeats while held: its button, the picture shown while it
// is held, and the code it leaves in the screen's repeat variable.
struct ArrowSpec {
    std::string_view button = {};   // empty: the screen has no such arrow
    std::string_view pressed = {};
    int code = 0;
    bool present() const { return !button.empty(); }
};

struct HintSpec {
    std::string_view control;
    std::string_view text;     // UTF-8
};

// One stop of the keyboard walk: at index, Enter over control runs action,
// and the arrow keys move the pointer to its centre.
struct KeyStop {
    int index;
    std::string_view control;
    Step action;
};

struct ScrollParams {
    std::string_view screen = {};
    ArrowSpec lineUp = {}, lineDown = {};
    std::string_view pageUp = {}, pageDown = {};     // empty: no page buttons
    ArrowSpec topicUp = {}, topicDown = {};
    int textK = 0;            // maxTopLine = lineCount - K
    int textKAlternative = 0; // a second K the screen uses for one of its texts (0: none)
    int topicK = 0;           // maxTopicTop = topic count - K'
    bool raiseTextBound = true;   // a negative maxTopLine becomes 0
    bool raiseTopicBound = true;  // a negative maxTopicTop becomes 0
    bool checksBusy = false;      // line and topic steps respect screenBusy
    bool topicUpReleasesAnyButton = false;
    bool escapeExits = false;
    std::span<const KeyStop> keyWalk = {};  // empty: no keyboard walk
    std::string_view exitButton = {};
    std::span<const HintSpec> hints = {};
};

// The repeat codes.
inline constexpr int kCodeTopicUp = 1, kCodeTopicDown = 2, kCodeLineUp = 3, kCodeLineDown = 4;
// The keyboard walk counts 1 .. 19 and wraps round.
inline constexpr int kKeyWalkFirst = 1, kKeyWalkLast = 19;
// A page step moves this many lines.
inline constexpr int kPageLines = 8;
// The auto-repeat timer's interval.
inline constexpr int kRepeatIntervalMs = 100;
// The full-screen background picture the pressed pictures rest behind.
inline constexpr std::string_view kBackgroundPicture = "m1";

std::span<const ScrollParams> scrollTable();
// The row of screen; throws platform::Error for a screen without one.
const ScrollParams& scrollParams(std::string_view screen);

}  // namespace textview
