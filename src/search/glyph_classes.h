#pragma once
// The glyph classes of the body font "Varo01 Zedad" as the search field's
// shaping sees them, and the class strings that pair the forms of one
// letter by position.
//
// A glyph's class decides how it joins: four-form letters join on both
// sides, two-form letters and the lam-alef ligatures only to the glyph
// before them in reading order, everything else joins nothing. A neighbour
// of an edit is classified by the first class that holds it (see Form), and
// converted to another form through the string of that class: the code at
// its position in the target string.

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace search {

using GlyphSet = std::bitset<256>;

enum class GlyphClass { A, B, C, D, E, F, G, H, I, J, K, L };

// The members of a class; 256 bits, one for each code.
const GlyphSet& glyphClass(GlyphClass c);
inline bool inClass(GlyphClass c, std::uint8_t code) { return glyphClass(c).test(code); }

// How a neighbour of the caret was classified: the first of the classes
// D, E, F, G, H, I, K, L that holds it. The glyph before the caret in
// reading order is classified by the first six only.
enum class Form {
    None = 0,
    Initial = 1,          // D
    Medial = 2,           // E
    Final = 3,            // F
    Isolated = 4,         // G
    TwoFormFinal = 5,     // H
    TwoFormIsolated = 6,  // I
    LigatureFinal = 7,    // K
    LigatureIsolated = 8, // L
};

// The class string of a form (empty for Form::None).
std::span<const std::uint8_t> classString(Form form);

struct Classified {
    std::uint8_t code = 0;
    Form form = Form::None;
    int position = -1;  // in the class string of form; -1 when it is not there
};

// The successor (the glyph left of the caret) may be any of the eight
// forms; the predecessor only a letter form (1 to 6).
Classified classifySuccessor(std::uint8_t code);
Classified classifyPredecessor(std::uint8_t code);

// The code of the same letter in the form `to`: the code at the glyph's
// position in the target string, or its own code when its code is not in
// the string of its class.
std::uint8_t convert(const Classified& glyph, Form to);

// The pairs (alef in final form, lam in initial or medial form), in visual
// order, that become one lam-alef ligature, in the order they are looked for.
struct LigaturePair {
    std::uint8_t alef;
    std::uint8_t lam;
    std::uint8_t ligature;
};
std::span<const LigaturePair> ligatureTable();

}  // namespace search
