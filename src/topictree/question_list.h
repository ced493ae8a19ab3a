#pragma once
// The owner-drawn question list that Tform34 shows under its tree and Tform35
// shows alone: each title drawn right-aligned 25 pixels in from the right
// edge, 27 pixels an item; a double click or Enter opens the question book on
// the selected entry, Escape leaves the screen.

#include "platform/controls/list_box.h"
#include "platform/screen.h"

#include <functional>

namespace topictree {

inline constexpr int kQuestionItemHeight = 27;
inline constexpr int kQuestionTextInset = 25;

void wireQuestionList(platform::ListBox* list, std::function<void()> open, std::function<void()> exit);

// Opens the question book over opener on the list's selected entry, with
// itemSelector saying which list it was (1 Tform34, 2 Tform35). Nothing
// happens without a selected entry.
void openQuestionBook(platform::Screen* opener, platform::ListBox* list, int itemSelector);

}  // namespace topictree
