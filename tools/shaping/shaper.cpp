#include "shaping/codepage.h"

#include "platform/error.h"
#include "shaping/unicode_text.h"

#include <QList>
#include <QString>

#include <fribidi.h>

#include <vector>

namespace shaping {

namespace {

constexpr char32_t kLam = 0x0644;
constexpr char32_t kShadda = 0x0651;

bool isMark(char32_t c) { return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM; }

bool isAlefVariant(char32_t c) { return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627; }

// Invisible after shaping: joining and direction controls, and the filler
// fribidi leaves where a lam went into a lam-alef ligature.
bool isFormatControl(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2069) ||
           c == FRIBIDI_CHAR_FILL;
}

[[noreturn]] void fail(const std::string& what, std::string_view line) {
    throw platform::Error(platform::ErrorKind::General, what + " in line \"" + std::string(line) + "\"");
}

std::u32string normalized(std::u32string_view text) {
    // Composed letters (alef + madda = alef with madda) and a fixed order of
    // stacked marks, whichever way the source was typed.
    const QString composed = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()))
                                 .normalized(QString::NormalizationForm_C);
    std::u32string out;
    for (char32_t c : composed.toUcs4()) out.push_back(c);
    return out;
}

// A vowelled lam-alef ("لَا") keeps its marks after the alef, so that the two
// letters meet and form the ligature, which then carries the marks.
void moveMarksPastAlef(std::u32string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] != kLam || !isMark(text[i + 1])) continue;
        std::size_t j = i + 1;
        while (j < text.size() && isMark(text[j])) ++j;
        if (j == text.size() || !isAlefVariant(text[j])) continue;
        const char32_t alef = text[j];
        text.erase(j, 1);
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(i) + 1, alef);
    }
}

struct VisualText {
    std::u32string chars;
    std::vector<std::size_t> source;  // the logical position each character came from
};

// Logical order in, visual order out (first character leftmost), with the
// joined presentation forms, the lam-alef ligatures and mirrored brackets.
// Marks are not moved behind their letters, so in a right-to-left run each
// stays on the left of its letter.
VisualText visualOrder(const std::u32string& text, std::string_view line) {
    VisualText visual;
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    if (length == 0) return visual;
    std::vector<FriBidiChar> chars(text.begin(), text.end());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());
    std::vector<FriBidiStrIndex> map(text.size());
    for (FriBidiStrIndex i = 0; i < length; ++i) map[static_cast<std::size_t>(i)] = i;

    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        fail("The text cannot be ordered", line);
    fribidi_get_joining_types(chars.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                  chars.data());
    if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), chars.data(), map.data()) == 0)
        fail("The text cannot be ordered", line);

    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (isFormatControl(chars[i])) continue;
        visual.chars.push_back(chars[i]);
        visual.source.push_back(static_cast<std::size_t>(map[i]));
    }
    return visual;
}

std::optional<std::uint8_t> lookup(char32_t c, const Codepage& codepage) {
    if (c >= U'0' && c <= U'9') return codepage.digitCode(static_cast<int>(c - U'0'));
    return codepage.codeFor(std::u32string_view(&c, 1));
}

// Shadda with a vowel is one glyph: two marks drawn at one place would sit
// on each other.
std::optional<std::uint8_t> markPair(char32_t a, char32_t b, const Codepage& codepage) {
    if (!isMark(a) || !isMark(b) || (a != kShadda && b != kShadda)) return std::nullopt;
    const char32_t other = a == kShadda ? b : a;
    const char32_t pair[] = {kShadda, other};
    return codepage.codeFor(std::u32string_view(pair, 2));
}

std::string describe(char32_t c) {
    return unicode::codePointName(c) + " '" + unicode::encodeUtf8(std::u32string_view(&c, 1)) + "'";
}

std::string toCodes(const VisualText& visual, const std::u32string& logical, const Codepage& codepage,
                    std::string_view line) {
    const std::u32string& chars = visual.chars;
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i + 1 < chars.size()) {
            if (auto code = markPair(chars[i], chars[i + 1], codepage)) {
                out.push_back(static_cast<char>(*code));
                ++i;
                continue;
            }
        }
        const auto code = lookup(chars[i], codepage);
        if (!code) {
            // Name what the writer typed; the shaped form only when it differs.
            const char32_t typed = logical[visual.source[i]];
            std::string what = "The character " + describe(typed);
            if (typed != chars[i]) what += " (as " + describe(chars[i]) + ")";
            fail(what + " has no glyph", line);
        }
        out.push_back(static_cast<char>(*code));
    }
    return out;
}

}  // namespace

std::string shapeToGlyphs(std::string_view utf8Line, const Codepage& codepage) {
    auto text = unicode::decodeUtf8(utf8Line);
    if (!text) fail("Invalid UTF-8", utf8Line);
    for (char32_t c : *text)
        if (c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029) fail("A line break is not allowed", utf8Line);
    std::u32string logical = normalized(*text);
    moveMarksPastAlef(logical);
    return toCodes(visualOrder(logical, utf8Line), logical, codepage, utf8Line);
}

}  // namespace shaping
