/*
 * Splits visual-order glyph text into lines by peeling words off the left, measured with the width
 * function the caller supplies. Both wrappers call the same splitter and treat an empty part as a
 * sign that the line cannot be divided.
 */
#include "topictree/wrap.h"

namespace topictree {

std::pair<std::string, std::string> splitOffLeft(std::string_view text, int limit, const WidthOf& width) {
    std::string rest(text), moved;
    do {
        const std::size_t space = rest.find(' ');
        if (space == std::string::npos) break;
        moved += rest.substr(0, space + 1);
        // Runs at least once, and an exact fit still loses a word. Counting characters with limit
        // 5, "ab cd ef" leaves "cd ef" (5), so "cd " goes too and "ef" remains.
        rest.erase(0, space + 1);
    } while (width(rest) >= limit);
    return {std::move(rest), std::move(moved)};
}

std::string wrapPathCaption(std::string_view caption, int labelWidth, const WidthOf& width) {
    if (width(caption) <= labelWidth) return std::string(caption);
    auto [rest, moved] = splitOffLeft(caption, labelWidth, width);
    if (moved.empty() || rest.empty()) return std::string(caption);
    return rest + "\r\n" + moved;
}

std::vector<std::string> wrapTitle(std::string_view title, int boxWidth, const WidthOf& width) {
    std::vector<std::string> lines;
    std::string remaining(title);
    if (width(remaining) <= boxWidth) return {remaining};
    for (;;) {
        auto [rest, moved] = splitOffLeft(remaining, boxWidth, width);
        // Nothing could be handed on (no space), or everything was: the
        // line stays whole.
        if (moved.empty() || rest.empty()) {
            lines.push_back(remaining);
            return lines;
        }
        lines.push_back(std::move(rest));
        if (width(moved) <= boxWidth) {
            lines.push_back(std::move(moved));
            return lines;
        }
        // The kept part was not empty, so this text is shorter each time round and the loop must
        // end.
        remaining = std::move(moved);
    }
}

}  // namespace topictree
