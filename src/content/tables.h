#pragma once
// The fixed tables the stored texts are prepared with. The disc maker writes
// with the inverses of exactly these values and the program reads with them,
// so they live in this one header and nowhere else.

#include <array>
#include <cstdint>

namespace content::tables {

// Stored byte -> glyph code. A one-to-one mapping of the 256 byte values that
// keeps 0 (the end of a text) and the line-break bytes 10 and 13 where they
// are, so a substituted text still splits into the same lines; every other
// value moves. The values were drawn once by an affine shuffle of the 253
// movable codes and are data from then on: changing one breaks every disc.
inline constexpr std::array<std::uint8_t, 256> substitution = {
      0,  54, 193,  79, 218, 104, 243, 129,  15, 154,  10,  40, 179,  13,  65, 204,
     90, 229, 115, 254, 140,  26, 165,  51, 190,  76, 215, 101, 240, 126,  11, 151,
     37, 176,  62, 201,  87, 226, 112, 251, 137,  23, 162,  48, 187,  73, 212,  98,
    237, 123,   7, 148,  34, 173,  59, 198,  84, 223, 109, 248, 134,  20, 159,  45,
    184,  70, 209,  95, 234, 120,   4, 145,  31, 170,  56, 195,  81, 220, 106, 245,
    131,  17, 156,  42, 181,  67, 206,  92, 231, 117,   1, 142,  28, 167,  53, 192,
     78, 217, 103, 242, 128,  14, 153,  39, 178,  64, 203,  89, 228, 114, 253, 139,
     25, 164,  50, 189,  75, 214, 100, 239, 125,   9, 150,  36, 175,  61, 200,  86,
    225, 111, 250, 136,  22, 161,  47, 186,  72, 211,  97, 236, 122,   6, 147,  33,
    172,  58, 197,  83, 222, 108, 247, 133,  19, 158,  44, 183,  69, 208,  94, 233,
    119,   3, 144,  30, 169,  55, 194,  80, 219, 105, 244, 130,  16, 155,  41, 180,
     66, 205,  91, 230, 116, 255, 141,  27, 166,  52, 191,  77, 216, 102, 241, 127,
     12, 152,  38, 177,  63, 202,  88, 227, 113, 252, 138,  24, 163,  49, 188,  74,
    213,  99, 238, 124,   8, 149,  35, 174,  60, 199,  85, 224, 110, 249, 135,  21,
    160,  46, 185,  71, 210,  96, 235, 121,   5, 146,  32, 171,  57, 196,  82, 221,
    107, 246, 132,  18, 157,  43, 182,  68, 207,  93, 232, 118,   2, 143,  29, 168,
};

namespace detail {

constexpr std::array<std::uint8_t, 256> invert(const std::array<std::uint8_t, 256>& table) {
    std::array<std::uint8_t, 256> inverse{};
    std::array<bool, 256> seen{};
    for (int b = 0; b < 256; ++b) {
        // A value met twice makes the table not one-to-one; throwing here
        // stops the build instead of shipping a table that loses text.
        if (seen[table[b]]) throw "substitution table is not one-to-one";
        seen[table[b]] = true;
        inverse[table[b]] = static_cast<std::uint8_t>(b);
    }
    return inverse;
}

constexpr int fixedPoints(const std::array<std::uint8_t, 256>& table) {
    int n = 0;
    for (int b = 0; b < 256; ++b) n += table[b] == b;
    return n;
}

}  // namespace detail

// Glyph code -> stored byte, for the writers.
inline constexpr std::array<std::uint8_t, 256> inverseSubstitution = detail::invert(substitution);

static_assert(substitution[0] == 0 && substitution[10] == 10 && substitution[13] == 13);
static_assert(detail::fixedPoints(substitution) == 3, "every other byte must move");

// Applied after the substitution: two decoded values stand for two others.
// The codepage leaves 250 and 251 unused, so no glyph text contains them and
// the writers refuse texts that do.
inline constexpr std::uint8_t remapFirstFrom = 250;
inline constexpr std::uint8_t remapFirstTo = 32;    // space
inline constexpr std::uint8_t remapSecondFrom = 251;
inline constexpr std::uint8_t remapSecondTo = 46;   // full stop

// The body font's glyph codes of the digits '0' to '9'.
inline constexpr std::array<std::uint8_t, 10> digitGlyphs = {226, 227, 228, 229, 230,
                                                             231, 232, 233, 234, 237};

}  // namespace content::tables
