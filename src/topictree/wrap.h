#pragma once
// Wrapping glyph text that is stored in visual order: the reading starts at
// the right, so a line that is too wide keeps its right part and hands its
// left part, whole words at a time, to the line below.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace topictree {

using WidthOf = std::function<int(std::string_view glyphs)>;

// Takes words (up to and including a space) off the left of text until what
// is left is narrower than limit or holds no space. Returns {left over,
// taken}.
std::pair<std::string, std::string> splitOffLeft(std::string_view text, int limit, const WidthOf& width);

// The path caption: one line when it fits, else its right part, CR LF and
// the deeper left part. A caption without a space stays on one line.
std::string wrapPathCaption(std::string_view caption, int labelWidth, const WidthOf& width);

// A question title as the lines of its box, first line first: each line the
// rightmost part of what remains. A word wider than the box ends the
// wrapping of the line that holds it.
std::vector<std::string> wrapTitle(std::string_view title, int boxWidth, const WidthOf& width);

}  // namespace topictree
