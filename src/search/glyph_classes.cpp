/*
 * Sorts the codes of one font's glyphs into classes and turns a glyph into another form of its
 * letter. A neighbour's code goes through classify, which finds its form and its position in that
 * form's string; convert then reads the code at the same position of the target string. The sets
 * decide membership and the strings decide conversion, so the two must be changed together.
 */
#include "search/glyph_classes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace search {

namespace {

struct Range {
    int first, last;
};

// Both ends of a range are included, so {156, 156} adds one code. A code above 255 would make set
// throw std::out_of_range.
GlyphSet members(std::initializer_list<Range> ranges) {
    GlyphSet set;
    for (const Range& r : ranges)
        for (int c = r.first; c <= r.last; ++c) set.set(static_cast<std::size_t>(c));
    return set;
}

GlyphSet codes(std::initializer_list<int> list) {
    GlyphSet set;
    for (int c : list) set.set(static_cast<std::size_t>(c));
    return set;
}

const std::array<GlyphSet, 12>& classes() {
    // The order must follow GlyphClass, because glyphClass uses the enum value as the index: A is
    // 0, L is 11. As a local static the array is built once, at the first call, so references to
    // its sets stay valid.
    static const std::array<GlyphSet, 12> sets = {
        // A: four-form letters, any form
        members({{40, 43}, {48, 59}, {64, 71}, {82, 91}, {93, 121}, {124, 127}, {132, 135}, {144, 151},
                 {156, 156}, {159, 159}, {166, 173}, {175, 175}, {224, 225}, {248, 248}}),
        // B: two-form letters, any form
        members({{29, 31}, {33, 37}, {72, 79}, {152, 155}, {162, 165}}),
        // C: glyphs that join nothing
        members({{1, 6}, {11, 12}, {14, 16}, {18, 18}, {22, 25}, {27, 28}, {32, 32}, {92, 92}, {138, 138},
                 {174, 174}, {179, 182}, {184, 184}, {189, 189}, {195, 202}, {245, 245}, {247, 247},
                 {249, 249}}),
        // D to G: the four forms of the four-form letters
        codes({43, 51, 55, 59, 67, 71, 85, 89, 93, 97, 101, 105, 109, 113, 117, 121, 125, 135, 147, 151, 159, 167,
               173, 175}),
        codes({42, 50, 54, 58, 66, 70, 84, 88, 96, 100, 104, 108, 112, 116, 120, 124, 134, 146, 150, 166, 172, 175,
               225, 248}),
        codes({41, 49, 53, 57, 65, 69, 83, 87, 91, 95, 99, 103, 107, 111, 115, 119, 127, 133, 145, 149, 169, 171,
               175, 224}),
        codes({40, 48, 52, 56, 64, 68, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118, 126, 132, 144, 148, 156, 168,
               170, 175}),
        // H, I: the two forms of the two-form letters
        codes({31, 33, 35, 37, 73, 75, 77, 79, 153, 155, 163, 165}),
        codes({29, 30, 34, 36, 72, 74, 76, 78, 152, 154, 162, 164}),
        // J, K, L: lam-alef ligatures, any form, final, isolated
        members({{136, 143}}),
        codes({137, 139, 141, 143}),
        codes({136, 138, 140, 142}),
    };
    return sets;
}

// The four strings run in parallel, one column for each letter: column 18 holds 135, 134, 133 and
// 132. Inserting a code into one string alone would shift every later letter of that form.
constexpr std::uint8_t kInitial[] = {173, 43, 51, 55, 59, 67, 71, 85, 89, 93, 97, 101,
                                     105, 109, 113, 117, 121, 125, 135, 147, 151, 159, 167, 175};
constexpr std::uint8_t kMedial[] = {172, 42, 50, 54, 58, 66, 70, 84, 88, 248, 96, 100,
                                    104, 108, 112, 116, 120, 124, 134, 146, 150, 225, 166, 175};
constexpr std::uint8_t kFinal[] = {171, 41, 49, 53, 57, 65, 69, 83, 87, 91, 95, 99,
                                   103, 107, 111, 115, 119, 127, 133, 145, 149, 224, 169, 175};
constexpr std::uint8_t kIsolated[] = {170, 40, 48, 52, 56, 64, 68, 82, 86, 90, 94, 98,
                                      102, 106, 110, 114, 118, 126, 132, 144, 148, 156, 168, 175};
// Alef's own two codes (30 and 31) and madda's isolated 29 are not in these
// strings, and madda's final 33 stands in both: such glyphs keep their code
// whatever a rule asks of them. The key table gives every alef its right
// form when it is typed, so only a re-formed neighbour is concerned.
constexpr std::uint8_t kTwoFormFinal[] = {33, 35, 155, 37, 30, 163, 73, 75, 77, 79, 153, 165};
constexpr std::uint8_t kTwoFormIsolated[] = {33, 34, 154, 36, 31, 162, 72, 74, 76, 78, 152, 164};
constexpr std::uint8_t kLigatureFinal[] = {143, 137, 141, 139};
constexpr std::uint8_t kLigatureIsolated[] = {142, 136, 140, 138};

// Medial lam 134 is already joined to the glyph before it, so it gives a final ligature; initial
// lam 135 gives an isolated one. With alef 31 these are 137 and 136.
constexpr LigaturePair kLigatures[] = {
    {31, 134, 137}, {31, 135, 136}, {35, 134, 141}, {35, 135, 140},
    {37, 134, 143}, {37, 135, 142}, {33, 134, 139}, {33, 135, 138},
};

// The six letter forms must stay ahead of the two ligature forms, since classifyPredecessor stops
// after six entries. The order also settles shared codes: 175 is in D, E, F and G and comes out as
// Initial.
constexpr std::pair<Form, GlyphClass> kSuccessorOrder[] = {
    {Form::Initial, GlyphClass::D},         {Form::Medial, GlyphClass::E},
    {Form::Final, GlyphClass::F},           {Form::Isolated, GlyphClass::G},
    {Form::TwoFormFinal, GlyphClass::H},    {Form::TwoFormIsolated, GlyphClass::I},
    {Form::LigatureFinal, GlyphClass::K},   {Form::LigatureIsolated, GlyphClass::L},
};

Classified classify(std::uint8_t code, std::size_t classesLookedAt) {
    for (std::size_t i = 0; i < classesLookedAt; ++i) {
        const auto [form, cls] = kSuccessorOrder[i];
        if (!inClass(cls, code)) continue;
        const auto s = classString(form);
        const auto it = std::find(s.begin(), s.end(), code);
        // A code that its class holds but its string lacks, such as 29 in I, still reports its
        // form, with position -1.
        return {code, form, it == s.end() ? -1 : static_cast<int>(it - s.begin())};
    }
    return {code, Form::None, -1};
}

}  // namespace

const GlyphSet& glyphClass(GlyphClass c) { return classes()[static_cast<std::size_t>(c)]; }

std::span<const std::uint8_t> classString(Form form) {
    switch (form) {
    case Form::None: break;
    case Form::Initial: return kInitial;
    case Form::Medial: return kMedial;
    case Form::Final: return kFinal;
    case Form::Isolated: return kIsolated;
    case Form::TwoFormFinal: return kTwoFormFinal;
    case Form::TwoFormIsolated: return kTwoFormIsolated;
    case Form::LigatureFinal: return kLigatureFinal;
    case Form::LigatureIsolated: return kLigatureIsolated;
    }
    return {};
}

Classified classifySuccessor(std::uint8_t code) { return classify(code, 8); }
Classified classifyPredecessor(std::uint8_t code) { return classify(code, 6); }

std::uint8_t convert(const Classified& glyph, Form to) {
    const auto target = classString(to);
    // An unclassified glyph has position -1 and the string of Form::None is empty, so both cases
    // keep the code. Positions name the same letter only within one family: 135 as Final gives
    // 133, both at position 18.
    if (glyph.position < 0 || static_cast<std::size_t>(glyph.position) >= target.size()) return glyph.code;
    return target[static_cast<std::size_t>(glyph.position)];
}

std::span<const LigaturePair> ligatureTable() { return kLigatures; }

}  // namespace search
