#pragma once
// What the word game and the disc maker that writes its puzzles must agree
// on: the bytes of a puzzle text and the characters a cell shows unchanged.
// Header-only, so the disc maker takes it without the game.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace games {

inline constexpr char kCellSeparator = char(5);
inline constexpr char kWordEnd = char(14);

// Punctuation and the program's own marks: shown as they are, never
// scrambled, needing no answer.
inline constexpr std::array<std::uint8_t, 21> kShownAsIs = {1,   2,   3,   11,  12,  92,  177, 178, 179, 181, 182,
                                                            183, 184, 189, 235, 236, 237, 238, 240, 245, 247};

constexpr bool shownAsIs(unsigned char c) {
    return std::find(kShownAsIs.begin(), kShownAsIs.end(), c) != kShownAsIs.end();
}

// The board: 640 wide, words placed from the right edge, 26 pixels a cell
// and 10 more between words; a word that would come closer than 10 pixels
// to the left edge starts a new line.
inline constexpr int kBoardWidth = 640;
inline constexpr int kCellPitch = 26;
inline constexpr int kWordGap = 10;
// A word longer than a whole line still starts on the line it comes to
// when that line is empty, so no line is left bare.
constexpr bool wordStartsNewLine(int wordsOnLine, int cellsOnLine, int cells) {
    return cellsOnLine > 0 && kBoardWidth - (kWordGap * wordsOnLine + kCellPitch * (cells + cellsOnLine)) < 10;
}

// The board line (from 0) of each word, by its cell count.
inline std::vector<int> wordLines(const std::vector<int>& wordCells) {
    std::vector<int> lines;
    int line = 0, words = 0, cells = 0;
    for (int n : wordCells) {
        if (wordStartsNewLine(words, cells, n)) {
            ++line;
            words = 0;
            cells = 0;
        }
        lines.push_back(line);
        ++words;
        cells += n;
    }
    return lines;
}

}  // namespace games
