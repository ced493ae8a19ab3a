#pragma once
// The glyph codepage of the title's fonts and what the disc maker does with
// it: the byte code of every glyph (disc/codepage.tsv), the shaping of UTF-8
// Arabic lines into glyph bytes in visual order, and the three key tables of
// the search field's as-you-type shaping.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shaping {

// What a code's glyph is, as far as joining and drawing care.
enum class Form {
    Unused,
    LineBreak,         // CR and LF: end lines, never drawn
    Space,
    Isolated,          // the four forms of a letter that joins on both sides
    Initial,
    Medial,
    Final,
    AllForms,          // one glyph serving as all four forms (tatweel)
    TwoFormFinal,      // a letter that joins only to the letter before it
    TwoFormIsolated,
    LigatureFinal,     // lam-alef, joined to the letter before it
    LigatureIsolated,
    NonJoining,        // a letter that joins nothing (hamza)
    Mark,              // drawn over the letter that follows it, no advance
    Digit,
    Punctuation,
    Special,           // a byte the program gives a meaning of its own
};

std::string_view formName(Form form);
std::optional<Form> formFromName(std::string_view name);

struct GlyphEntry {
    std::uint8_t code = 0;
    std::u32string shows;   // the character it draws; a mark may be two (shadda with a vowel)
    std::string name;
    std::string classes;    // the glyph classes A..L it belongs to; empty when unclassified
    Form form = Form::Unused;
    std::u32string letter;  // the letter (or lam and alef) a letter form is a form of
};

class Codepage {
public:
    // Reads disc/codepage.tsv; a missing file raises the file-open error,
    // a malformed row an error naming the file and line.
    static Codepage load(const std::filesystem::path& file);
    static Codepage parse(std::string_view text, std::string_view sourceName = "codepage");

    const GlyphEntry& entry(std::uint8_t code) const { return entries_[code]; }

    // The code whose glyph draws exactly these characters.
    std::optional<std::uint8_t> codeFor(std::u32string_view shows) const;
    // The code of decimal digit d (0..9).
    std::uint8_t digitCode(int d) const { return digitCodes_[static_cast<std::size_t>(d)]; }

private:
    std::array<GlyphEntry, 256> entries_{};
    std::map<std::u32string, std::uint8_t, std::less<>> byShape_;
    std::array<std::uint8_t, 10> digitCodes_{};
};

// One line of UTF-8 text (Arabic, digits, punctuation) as glyph bytes in
// visual order, first byte leftmost: bidi-reordered with a right-to-left
// paragraph, letters in their joined forms, lam-alef as one ligature, every
// mark immediately left of the letter it belongs to (the renderer draws it
// over the glyph that follows it), digit runs left to right. A character the
// codepage cannot show raises an error naming it and the line.
std::string shapeToGlyphs(std::string_view utf8Line, const Codepage& codepage);

// The search field's tables, as the texts of data1\3.txt (key table),
// data1\c2.txt (group table) and data1\c1.txt (form list).
struct SearchTables {
    std::string keyTable;
    std::string groupTable;
    std::string formList;
};

// Built from the codepage and the standard Arabic (101) keyboard layout.
SearchTables makeSearchTables(const Codepage& codepage);

// The character (or lam-alef pair) the standard Arabic keyboard types for
// a key's character code, empty for none.
std::u32string arabicKeyboardCharacters(char32_t keyCode);

}  // namespace shaping
