#pragma once
// The line store is the screen's hidden memo (platform::Memo): it holds the
// whole text and hands out its lines, formed as a word-wrapping edit control
// forms them. What the text display adds is each screen's store as its table
// row describes it: outer size, font, borders, vertical scroll bar.

#include "textview/window_table.h"

namespace platform {
class Memo;
}

namespace textview {

// Below the bottom of every screen, where the store is kept out of sight.
inline constexpr int kHiddenStoreTop = 1000;

// Gives store the size, font, border, scroll bar and word wrap of the row,
// and puts it out of sight at top.
void configureLineStore(platform::Memo& store, const TextWindowParams& params,
                        int top = kHiddenStoreTop);

}  // namespace textview
