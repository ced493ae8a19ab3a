#pragma once
// The answers of a question and the sources they cite. An answer as stored
// is its text followed by its reference list: from the first byte 236 on,
// references of the form 236, entry number, 12, book number, 235, the
// numbers in the body font's digit glyphs and possibly padded with spaces.
// An answer holding byte 1, or empty, is absent.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace topictree {

inline constexpr unsigned char kReferenceOpen = 236;
inline constexpr unsigned char kReferenceSeparator = 12;
inline constexpr unsigned char kReferenceClose = 235;
inline constexpr unsigned char kAbsentAnswerMark = 1;
inline constexpr std::size_t kMaxReferences = 10;
inline constexpr int kBookCount = 14;

struct Reference {
    int entry = 0;
    int book = 0;
};

struct Answer {
    std::string text;                 // without the reference list
    std::vector<Reference> references;  // at most kMaxReferences
    bool absent() const;
};

// Splits a stored answer at its first byte 236 and reads its references.
// Past the tenth, references are passed over. A reference cut short by the
// end of the text takes what is there: a missing separator or close ends
// its number at the end of the text.
Answer parseAnswer(std::string_view stored);

// A number written in digit glyphs, as the references write them: the
// leading digits after spaces and control characters are trimmed from both
// ends; 0 when there are none.
int lenientNumber(std::string_view glyphs);

// The record (from 1) of the source index that holds entry `entry` of book
// `book`; books are 0 to 13.
bool isKnownBook(int book);
int sourceRecord(const Reference& reference);
// Line `index` (from 0) of textTitleList; an error naming the list when it
// has no such line.
const std::string& titleLine(int index);
// The textTitleList line (from 0) of a book's name.
int bookNameLine(int book);
// The textTitleList line (from 0) of the suffix of answer tab 1 to 3.
int tabSuffixLine(int tab);

}  // namespace topictree
