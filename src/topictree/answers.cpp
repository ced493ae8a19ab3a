/*
 * Takes a stored answer apart into its text and its cited sources, and turns book and tab numbers
 * into record and line numbers. parseAnswer() cuts out the number fields and lenientNumber() reads
 * them without failing on bad input. The book of a reference is checked later, when sourceRecord()
 * or bookNameLine() uses it, and an unknown one is an error there.
 */
#include "topictree/answers.h"

#include "shared/state.h"
#include "content/text.h"
#include "platform/error.h"

#include <algorithm>

namespace topictree {

namespace {

// Added to an entry number, by book: entry 3 of book 2 is record 7510 + 3 = 7513.
constexpr std::array<int, kBookCount> kBookBases = {0,     5700,  7510,  8060,  12650, 18650, 20450,
                                                    21050, 21550, 24650, 30850, 35450, 35900, 36050};
// By book, lines counted from 0; books may share a line, as 0 and 4 share 417.
constexpr std::array<int, kBookCount> kBookNameLines = {417, 418, 419, 420, 417, 418, 419,
                                                        421, 420, 422, 420, 419, 423, 423};
constexpr std::array<int, 3> kTabSuffixLines = {426, 425, 424};

// The unsigned parameter matters: as negative chars, bytes from 128 up would count as blanks too.
bool trimmed(unsigned char c) { return c <= 32; }

// The text up to the next byte `stop` (all of it when there is none), taken
// off the front of rest together with that byte.
std::string_view takeUntil(std::string_view& rest, unsigned char stop) {
    const std::size_t at = rest.find(char(stop));
    const std::string_view part = rest.substr(0, at);
    // When the stop byte is the last one, at + 1 equals the size and substr gives an empty view.
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return part;
}

}  // namespace

// The text excludes the reference list, so a byte 1 there does not count, while an answer of
// references alone is absent.
bool Answer::absent() const {
    return text.empty() || text.find(char(kAbsentAnswerMark)) != std::string::npos;
}

int lenientNumber(std::string_view glyphs) {
    // Converted first, since the loop below compares with plain digits: "57x9" gives 57 and "x57"
    // gives 0.
    const std::string digits = content::fromGlyphDigits(glyphs);
    std::size_t begin = 0, end = digits.size();
    while (begin < end && trimmed(static_cast<unsigned char>(digits[begin]))) ++begin;
    while (end > begin && trimmed(static_cast<unsigned char>(digits[end - 1]))) --end;
    long long value = 0;
    for (std::size_t i = begin; i < end && digits[i] >= '0' && digits[i] <= '9'; ++i) {
        // The check after each digit keeps value at nine digits at most, far inside a long long,
        // and a returned value fits an int.
        value = value * 10 + (digits[i] - '0');
        // A number this long names no source; keep it from overflowing.
        if (value > 99999999) return 0;
    }
    return int(value);
}

// For "AB", 236, "12", 12, "3", 235 the text is "AB" and the one reference is entry 12 of book 3.
Answer parseAnswer(std::string_view stored) {
    Answer answer;
    const std::size_t open = stored.find(char(kReferenceOpen));
    answer.text = std::string(stored.substr(0, open));
    if (open == std::string_view::npos) return answer;
    std::string_view rest = stored.substr(open);
    while (rest.find(char(kReferenceOpen)) != std::string_view::npos) {
        // Each turn drops at least the opening byte, so the loop ends; bytes between a close and
        // the next open are skipped.
        rest.remove_prefix(rest.find(char(kReferenceOpen)) + 1);
        const std::string_view entry = takeUntil(rest, kReferenceSeparator);
        // If no separator was left, the entry took the whole rest, this part is empty and the book
        // reads as 0.
        const std::string_view book = takeUntil(rest, kReferenceClose);
        if (answer.references.size() < kMaxReferences)
            answer.references.push_back({lenientNumber(entry), lenientNumber(book)});
    }
    return answer;
}

bool isKnownBook(int book) { return book >= 0 && book < kBookCount; }

int sourceRecord(const Reference& reference) {
    if (!isKnownBook(reference.book))
        throw platform::Error(platform::ErrorKind::General,
                              "Reference to book " + std::to_string(reference.book) +
                                  ", which is not one of the books 0 to 13");
    return reference.entry + kBookBases[std::size_t(reference.book)];
}

int bookNameLine(int book) {
    if (!isKnownBook(book))
        throw platform::Error(platform::ErrorKind::General,
                              "Book " + std::to_string(book) + " has no name line");
    return kBookNameLines[std::size_t(book)];
}

const std::string& titleLine(int index) {
    const auto& lines = shared::state.textTitleList;
    if (index < 0 || std::size_t(index) >= lines.size())
        throw platform::Error(platform::ErrorKind::General,
                              "data2\\ram00511 has no line " + std::to_string(index + 1));
    // A reference into the shared list, good only until that list changes.
    return lines[std::size_t(index)];
}

// Tab 1 gives 426 and tab 3 gives 424. Tab 0 wraps to a huge index, so at() throws for it as for
// tab 4.
int tabSuffixLine(int tab) { return kTabSuffixLines.at(std::size_t(tab - 1)); }

}  // namespace topictree
