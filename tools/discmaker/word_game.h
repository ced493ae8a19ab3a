#pragma once
// The word game's puzzles, from disc/games/wordgame.tsv (a title, the text
// to be found and, optionally, the answer the result dialog shows; the text
// itself when that is empty), and its two tables: the symbol pool, from the
// symbols of disc/games/wordgame-symbols.txt, and the key table, from the
// standard Arabic keyboard.
//
// A puzzle text is stored one byte a cell: each letter in its isolated
// form, cells of a word separated by byte 5, every word ended by byte 14.
// Vowel signs are dropped and the alefs with hamza or madda become plain
// alef, since the keyboard types one alef only (Shift gives the same key).
// Punctuation stands only where the game shows it unchanged.

#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <filesystem>
#include <string>
#include <vector>

namespace shaping {
class Codepage;
}

namespace discmaker {

inline constexpr int kWordPuzzleCapacity = 200;  // the game's puzzle bag
inline constexpr int kWordCellCapacity = 150;
inline constexpr int kWordLetterCapacity = 32;  // distinct letters one puzzle can hide
inline constexpr int kWordSymbolCount = 33;
// The board's rows that stay clear of the buttons at the foot of the screen.
inline constexpr int kWordBoardLines = 5;
// The title label and the result dialog's answer label, in pixels of the
// 32-pixel body font; the answer label shows five lines.
inline constexpr int kWordTitleBudget = 530;
inline constexpr int kWordAnswerBudget = 360;
inline constexpr int kWordAnswerLines = 5;

// The cells of one puzzle text (UTF-8), bytes 5 and 14 included; throws
// naming `where` for a character no cell can hold.
std::string wordPuzzleCells(const std::string& text, const shaping::Codepage& codepage, const std::string& where);

// How many board lines the game's layout gives a puzzle of these cells.
int wordBoardLines(const std::string& cells);

// The 127 fields of data2\ram0050: field c the isolated letter key c types.
std::vector<int> wordKeyTable(const shaping::Codepage& codepage);

// Writes ram0043 to ram0050; a malformed, oversized or over-long row throws
// naming the file and line.
void writeWordGame(const std::filesystem::path& gamesDir, const shaping::Codepage& codepage, const Shaper& shape,
                   const GlyphMetrics& answerMetrics, const DiscFolder& disc);

}  // namespace discmaker
