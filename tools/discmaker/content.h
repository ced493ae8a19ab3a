#pragma once
// The text content of the disc, read from the sources under disc/ and laid
// out for the screens: which text is stored under which record number, its
// wrapped lines, the title lists, the topic groups, the games' phrases and
// what each narration says. Loading checks the sources against each other
// (two texts on one number, two titles on one line) and refuses clashes.
//
// Source layout:
//   texts/store/NNNN.txt   text store record N (data2\ram0061 via ram0060);
//                          its title is line N of data2\ram00511 and its
//                          narration is number N unless "narration: no";
//                          "narrations: a, b" speaks it under more numbers
//   texts/ram0004.txt      the whole-text file of the rules reader
//   texts/ram0008/N.txt    record N of data2\ram0008 (index data2\ram0009),
//                          "title-line: L" puts its title on line L of ram00511
//   narrations/NNN.txt     a narration that is heard, not shown
//   lists/ram00511.tsv     fixed title lines: line (from 1), title
//   lists/groups.tsv       topic groups: group, title (ram00512), members
//   lists/ram0051.tsv      the games' phrases: phrase (from 1), text

#include "discmaker/layout.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace discmaker {

// The narrowest text window that shows each family of texts, less the right
// margin and a little air, in pixels of the 27-pixel body font. Text store
// texts are shown by the single-text readers and by every topic reader (the
// narrowest, 382 pixels, on the two-button reader); the whole text by its
// own reader (369 pixels, 1 pixel margin).
inline constexpr int kReaderLineBudget = 372;
inline constexpr int kWholeTextLineBudget = 360;
inline constexpr int kBodyFontPixels = 27;

// The highest record, group and title line number the screens name (the
// topic reader shows groups up to 425 + 2; the question book's title lines
// reach 426 counted from 0), so every index and list holds at least that many
// entries and a screen never reads past the end of one.
inline constexpr int kIndexFloor = 427;

struct ShownText {
    std::filesystem::path source;
    int record = 0;                   // 0 for the whole-text file
    std::string title;                // UTF-8
    std::vector<std::string> lines;       // logical UTF-8 lines, "" between paragraphs
    std::vector<std::string> glyphLines;  // each line shaped
    std::string glyphs;                   // stored form: the shaped lines joined with CR LF
};

struct NarrationScript {
    std::filesystem::path source;
    std::string text;  // UTF-8, what espeak-ng speaks
};

struct TopicGroup {
    std::string title;         // UTF-8
    std::vector<int> members;  // text store record numbers
};

struct DiscContent {
    std::map<int, ShownText> store;        // text store records
    std::optional<ShownText> wholeText;    // data2\ram0004
    std::map<int, ShownText> occasions;    // data2\ram0008 records
    std::map<int, std::string> titleLines; // ram00511, line (from 1) -> UTF-8
    std::map<int, TopicGroup> groups;      // ram0086/ram0087 and ram00512
    std::map<int, std::string> phrases;    // ram0051, phrase (from 1) -> UTF-8
    std::map<int, NarrationScript> narrations;
};

// Reads and lays out everything under the source folder. Throws
// platform::Error naming the file for any fault in the sources.
DiscContent loadContent(const std::filesystem::path& sourceDir, const Shaper& shape,
                        const GlyphMetrics& metrics);

// The stored forms of the list files, one string of glyph bytes a line.
std::vector<std::string> textTitleList(const DiscContent& content, const Shaper& shape);
std::vector<std::string> groupTitleList(const DiscContent& content, const Shaper& shape);
std::vector<std::string> phraseList(const DiscContent& content, const Shaper& shape);

// The group member list and the topic-group index. Position 0 of the member
// list repeats the first member of group 1, and group 1's first field is 1:
// the single-topic reader reads that field as a record number counted from 1
// and the topic readers as a position counted from 0, and both then find the
// same text.
struct GroupFiles {
    std::vector<std::vector<std::int64_t>> memberRecords;  // one field each
    std::vector<std::vector<std::int64_t>> groupRecords;   // first, last
};
GroupFiles groupFiles(const DiscContent& content);

}  // namespace discmaker
