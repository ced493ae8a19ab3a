// A word-game puzzle text: split into cells and words, scrambled with a full
// pool and laid out. Only the platform error may come out; a puzzle read has
// 1 to 150 cells, a place for each, and its symbols stand for its letters one
// to one.
#include "games/word_game.h"
#include "platform/error.h"

#include <cstdint>
#include <map>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    games::WordPuzzle puzzle;
    try {
        puzzle = games::parseWordPuzzle(bytes, 1);
    } catch (const platform::Error&) {
        return 0;
    }
    if (puzzle.plainText.empty() || puzzle.plainText.size() > std::size_t(games::kMaxCells)) __builtin_trap();
    int cells = 0;
    for (int n : puzzle.wordCells) cells += n;
    if (cells != int(puzzle.plainText.size())) __builtin_trap();
    if (games::cellPositions(puzzle.wordCells).size() != puzzle.plainText.size()) __builtin_trap();
    std::vector<int> pool;
    for (int c = 1; c <= games::kSymbolCount; ++c) pool.push_back(200 + c);
    std::string cipher;
    try {
        cipher = games::scrambleText(puzzle.plainText, pool, 1);
    } catch (const platform::Error&) {
        if (games::hiddenLetters(puzzle.plainText).size() <= std::size_t(games::kMaxHiddenLetters)) __builtin_trap();
        return 0;
    }
    std::map<char, char> symbolOf;
    for (std::size_t i = 0; i < cipher.size(); ++i) {
        if (games::shownAsIs(static_cast<unsigned char>(puzzle.plainText[i]))) continue;
        auto [it, fresh] = symbolOf.emplace(puzzle.plainText[i], cipher[i]);
        if (!fresh && it->second != cipher[i]) __builtin_trap();
    }
    return 0;
}
