#pragma once
// What a click on a topic of each kind opens (field 2 of the topic's
// descriptor; field 3 is the number handed on). Kind 0 is the topic's own
// text, shown by the reader itself; kinds 1 to 8 open another screen after
// writing the selector it reads. A kind whose screen is not part of the
// program yet has an entry without an opener, and such a topic opens
// nothing.

#include "platform/screen.h"

#include <functional>

namespace readers {

struct TopicKind {
    int kind;
    const char* screen;                       // the class it opens
    std::function<void(int target)> select;   // writes the selector; may be empty
    std::function<void(platform::Screen* caller)> open;  // empty: not part of the program yet
};

// The entry of kind, or null for kind 0 and for kinds outside 1 to 8.
const TopicKind* topicKind(int kind);

// Writes the kind's selector and opens its screen over caller; returns
// whether a screen was opened.
bool openTopicKind(int kind, int target, platform::Screen* caller);

}  // namespace readers
