/*
 * Turns a table of puzzles into the word game's title, text and answer files, and adds its symbol
 * pool and key table. Each puzzle text becomes a string of cells, which is then checked against
 * the game's limits and against the letters the keyboard can type. The key table is therefore
 * built before the puzzles are read. The letter codes come from one lookup of isolated forms,
 * shared by cells, keys and symbols, so a typed key and a hidden cell compare as the same byte.
 */
#include "discmaker/word_game.h"

#include "discmaker/sources.h"
#include "discwrite/text_writer.h"
#include "games/word_rules.h"
#include "platform/error.h"
#include "shaping/codepage.h"
#include "shaping/unicode_text.h"

#include <map>
#include <set>

namespace discmaker {

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw platform::Error(platform::ErrorKind::General, message);
}

// Covers the tanwin, short vowels, shadda and sukun, and the superscript alef. Combining madda and
// hamza start at 0x0653, outside the range, and are not dropped.
bool isVowelSign(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

char32_t plainAlef(char32_t c) {
    switch (c) {
    case 0x0622:  // with madda
    case 0x0623:  // with hamza above
    case 0x0625:  // with hamza below
    case 0x0671:  // wasla
        return 0x0627;
    default: return c;
    }
}

// The code of each letter's isolated (or only) form.
std::map<char32_t, unsigned char> isolatedLetters(const shaping::Codepage& codepage) {
    std::map<char32_t, unsigned char> codes;
    // An int, because an 8-bit counter would wrap at 255 and never reach the end.
    for (int c = 0; c < 256; ++c) {
        const shaping::GlyphEntry& e = codepage.entry(std::uint8_t(c));
        const bool single = e.form == shaping::Form::Isolated || e.form == shaping::Form::TwoFormIsolated ||
                            e.form == shaping::Form::NonJoining;
        // Entries that stand for several characters are left out, since a cell holds one letter.
        // emplace keeps the first code found, so the lowest code wins if a letter has more than
        // one.
        if (single && e.letter.size() == 1) codes.emplace(e.letter[0], std::uint8_t(c));
    }
    return codes;
}

std::string utf8Of(char32_t c) { return shaping::unicode::encodeUtf8(std::u32string(1, c)); }

}  // namespace

// Gathers the codes of one word at a time and writes them out with separators when the word ends.
// A word of three letters A, B, C becomes A 5 B 5 C 14.
std::string wordPuzzleCells(const std::string& text, const shaping::Codepage& codepage, const std::string& where) {
    const auto decoded = shaping::unicode::decodeUtf8(text);
    if (!decoded) fail(where + ": the text is not UTF-8");
    const auto letters = isolatedLetters(codepage);
    std::string cells;
    std::string word;
    auto endWord = [&] {
        // Leading, trailing or doubled spaces thus add no empty word and no stray end byte.
        if (word.empty()) return;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (i) cells += games::kCellSeparator;
            cells += word[i];
        }
        cells += games::kWordEnd;
        word.clear();
    };
    for (char32_t c : *decoded) {
        if (c == U' ') {
            endWord();
            continue;
        }
        // 0x0640 is the tatweel, which merely stretches a word and would otherwise claim a cell.
        if (isVowelSign(c) || c == 0x0640) continue;
        c = plainAlef(c);
        // Letters are looked up first, after the alefs are unified, so they get their isolated
        // code. What is left must be a character the game shows unchanged.
        if (auto l = letters.find(c); l != letters.end()) {
            word += char(l->second);
            continue;
        }
        const auto code = codepage.codeFor(std::u32string(1, c));
        if (!code || !games::shownAsIs(*code))
            fail(where + ": \"" + utf8Of(c) + "\" can stand in no cell (letters, and the punctuation shown as it is)");
        word += char(*code);
    }
    // The last word has no space after it to end it.
    endWord();
    return cells;
}

// Recovers the number of cells in each word and lets the game's own layout place the words. A word
// counts once its end byte is met, so cells must end with one, as wordPuzzleCells ensures.
int wordBoardLines(const std::string& cells) {
    std::vector<int> wordCells;
    int n = 0;
    for (char b : cells) {
        if (b == games::kCellSeparator) continue;
        if (b != games::kWordEnd) {
            ++n;
            continue;
        }
        wordCells.push_back(n);
        n = 0;
    }
    const std::vector<int> lines = games::wordLines(wordCells);
    // Line numbers count from 0, so the last word's line plus one is the number of lines.
    return lines.empty() ? 0 : lines.back() + 1;
}

// Keys without a single isolated letter keep the value 0, as do the lower-case slots, which the
// loop passes over.
std::vector<int> wordKeyTable(const shaping::Codepage& codepage) {
    const auto letters = isolatedLetters(codepage);
    std::vector<int> fields(127, 0);
    for (char32_t key = 33; key <= 126; ++key) {
        // The game looks up upper-case letters: the unshifted key's letter.
        if (key >= U'a' && key <= U'z') continue;
        // Slot 'A' is filled with what the unshifted 'a' key types. As 'A' is 65, the letter goes
        // to index 64, the 65th field.
        const char32_t typed = key >= U'A' && key <= U'Z' ? key - U'A' + U'a' : key;
        const std::u32string chars = shaping::arabicKeyboardCharacters(typed);
        // A key that types several characters at once cannot fill one cell.
        if (chars.size() != 1) continue;
        if (auto l = letters.find(chars[0]); l != letters.end()) fields[std::size_t(key - 1)] = l->second;
    }
    return fields;
}

// Checks and encodes the puzzles row by row, and writes the puzzle files after the last row has
// passed. The symbols are read afterwards, so an error there comes when the puzzle files were
// already handed to disc.
void writeWordGame(const std::filesystem::path& gamesDir, const shaping::Codepage& codepage, const Shaper& shape,
                   const GlyphMetrics& answerMetrics, const DiscFolder& disc) {
    const std::filesystem::path file = gamesDir / "wordgame.tsv";
    const Table table = readTable(file);
    if (table.rows.empty()) fail(file.string() + ": the word game needs at least one puzzle");
    if (table.rows.size() > std::size_t(kWordPuzzleCapacity))
        fail(file.string() + ": " + std::to_string(table.rows.size()) + " puzzles; the game's bag holds at most " +
             std::to_string(kWordPuzzleCapacity));
    const std::vector<int> keys = wordKeyTable(codepage);
    const std::set<int> typeable(keys.begin(), keys.end());
    discwrite::RecordFileWriter titles, texts, answers;
    std::vector<std::vector<std::int64_t>> titleIndex, textIndex, answerIndex;
    for (const TableRow& row : table.rows) {
        const std::string where = file.string() + ":" + std::to_string(row.line);
        if (row.cells.size() < 2 || row.cells.size() > 3) fail(where + ": a title, a text and an optional answer");
        if (row.cell(0).empty() || row.cell(1).empty()) fail(where + ": an empty title or text");
        const std::string title = shape(row.cell(0));
        if (answerMetrics.width(title) > kWordTitleBudget)
            fail(where + ": the title is " + std::to_string(answerMetrics.width(title)) + " pixels wide; at most " +
                 std::to_string(kWordTitleBudget) + " fit");
        const std::string cells = wordPuzzleCells(row.cell(1), codepage, where);
        std::set<unsigned char> hidden;
        int count = 0;
        for (char b : cells) {
            // Separators and end bytes are not cells: A 5 B 5 C 14 is six bytes but counts as
            // three.
            if (b == games::kCellSeparator || b == games::kWordEnd) continue;
            ++count;
            if (!games::shownAsIs(static_cast<unsigned char>(b))) {
                // The cast matters where char is signed: code 200 would be read as -56 and never
                // match the positive codes in typeable. As a set, hidden counts a repeated letter
                // once.
                hidden.insert(static_cast<unsigned char>(b));
                if (!typeable.count(static_cast<unsigned char>(b)))
                    fail(where + ": a letter of the text has no key on the keyboard");
            }
        }
        if (count > kWordCellCapacity)
            fail(where + ": " + std::to_string(count) + " cells; a puzzle holds at most " +
                 std::to_string(kWordCellCapacity));
        if (hidden.size() > std::size_t(kWordLetterCapacity))
            fail(where + ": " + std::to_string(hidden.size()) + " different letters; at most " +
                 std::to_string(kWordLetterCapacity) + " can be hidden");
        if (wordBoardLines(cells) > kWordBoardLines)
            fail(where + ": the text needs " + std::to_string(wordBoardLines(cells)) + " lines of the board; " +
                 std::to_string(kWordBoardLines) + " fit above the buttons");
        // The fallback is the text as written, with its vowel signs and alef forms, not the
        // reduced cells.
        const std::string answerSource = row.cell(2).empty() ? row.cell(1) : row.cell(2);
        const std::vector<std::string> lines = wrapParagraph(answerSource, shape, answerMetrics, kWordAnswerBudget);
        if (lines.size() > std::size_t(kWordAnswerLines))
            fail(where + ": the answer takes " + std::to_string(lines.size()) + " lines; the dialog shows " +
                 std::to_string(kWordAnswerLines));
        // Adds the text and its index row together, so that record n of all three files belongs to
        // the same puzzle.
        auto add = [](discwrite::RecordFileWriter& w, std::vector<std::vector<std::int64_t>>& index,
                      const std::string& glyphs) {
            const discwrite::RecordEntry e = w.add(glyphs);
            index.push_back({e.offset, e.length});
        };
        add(titles, titleIndex, title);
        add(texts, textIndex, cells);
        add(answers, answerIndex, glyphText(lines, shape));
    }
    disc.write("data2\\ram0043", discwrite::indexText(titleIndex));
    disc.write("data2\\ram0044", titles.bytes());
    disc.write("data2\\ram0045", discwrite::indexText(textIndex));
    disc.write("data2\\ram0046", texts.bytes());
    disc.write("data2\\ram0047", discwrite::indexText(answerIndex));
    disc.write("data2\\ram0048", answers.bytes());

    const std::filesystem::path symbolFile = gamesDir / "wordgame-symbols.txt";
    std::vector<std::int64_t> pool;
    std::set<std::int64_t> seen;
    const auto symbols = shaping::unicode::decodeUtf8(readFileBytes(symbolFile));
    if (!symbols) fail(symbolFile.string() + ": not UTF-8");
    bool comment = false;
    for (char32_t c : *symbols) {
        // A # hides the rest of its line, so it can never be a symbol itself.
        if (c == U'#') comment = true;
        if (c == U'\n') comment = false;
        if (comment || c == U' ' || c == U'\n' || c == U'\r' || c == U'\t') continue;
        const auto code = codepage.codeFor(std::u32string(1, c));
        if (!code) fail(symbolFile.string() + ": \"" + utf8Of(c) + "\" has no glyph");
        // A symbol that is also a letter or a character shown unchanged could be mistaken for part
        // of the text.
        if (games::shownAsIs(*code) || isolatedLetters(codepage).count(c))
            fail(symbolFile.string() + ": \"" + utf8Of(c) + "\" is a letter or shown as it is; a symbol must be neither");
        // Compared by glyph code, so two characters that share a glyph also count as a repeat.
        if (!seen.insert(*code).second) fail(symbolFile.string() + ": \"" + utf8Of(c) + "\" twice");
        pool.push_back(*code);
    }
    // The count must match exactly; fewer symbols fail just as more do.
    if (pool.size() != std::size_t(kWordSymbolCount))
        fail(symbolFile.string() + ": " + std::to_string(pool.size()) + " symbols; the pool holds " +
             std::to_string(kWordSymbolCount));
    // The pool is a single record with one field a symbol, in file order. The key table below is
    // likewise one record, of 127 fields.
    std::vector<std::vector<std::int64_t>> poolRecord{pool};
    disc.write("data2\\ram0049", discwrite::indexText(poolRecord));
    std::vector<std::vector<std::int64_t>> keyRecord{std::vector<std::int64_t>(keys.begin(), keys.end())};
    disc.write("data2\\ram0050", discwrite::indexText(keyRecord));
}

}  // namespace discmaker
