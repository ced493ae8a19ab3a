#pragma once
// Breaking one line of text to a width, as a word-wrapping edit control does:
// a line that does not fit is broken after the last space that fits (the
// space stays at the end of the line it closes); a word wider than the whole
// width is broken inside (breakWords) or left to overflow on a line of its own.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

struct LinePiece {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last character
};

// advance(i): width of character i; isSpace(i): character i is a word gap.
template <class Advance, class IsSpace>
std::vector<LinePiece> breakLine(std::size_t n, int width, Advance advance, IsSpace isSpace,
                                 bool breakWords) {
    std::vector<LinePiece> pieces;
    if (n == 0) pieces.push_back({0, 0});
    std::size_t start = 0;
    while (start < n) {
        int used = 0;
        std::size_t k = start;
        while (k < n && used + advance(k) <= width) used += advance(k++);
        if (k == n) {
            pieces.push_back({start, n});
            break;
        }
        std::size_t end;
        if (isSpace(k)) {
            end = k + 1;  // the space that did not fit closes the line
        } else {
            std::size_t j = k;
            while (j > start && !isSpace(j - 1)) --j;
            if (j > start) {
                end = j;
            } else if (breakWords) {
                end = std::max(k, start + 1);
            } else {
                end = k;
                while (end < n && !isSpace(end)) ++end;
                if (end < n) ++end;
            }
        }
        pieces.push_back({start, end});
        start = end;
    }
    return pieces;
}

}  // namespace platform
