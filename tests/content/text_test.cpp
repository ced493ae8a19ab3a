// The stored-text tables, shared by the writers and the readers, and the
// small text conversions built on them.
#include "content/tables.h"
#include "content/text.h"
#include "discwrite/text_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Stored text is turned into readable text in two steps, a byte-for-byte substitution and a remap
// of two reserved codes, and the tests check the steps alone, together and against the encoder.
// Digit glyphs and narration file names get small tables of cases, and the fast byte mappers are
// compared with a plain loop. The text built here holds the codes a writer accepts: zero is left
// out because it ends a text, and the two remapped codes because they would come back as something
// else.
std::string allGlyphCodes() {
    std::string text;
    for (int b = 1; b < 256; ++b)
        if (b != content::tables::remapFirstFrom && b != content::tables::remapSecondFrom)
            text.push_back(static_cast<char>(b));
    return text;
}

TEST(ContentTables, EveryStorableCodeRoundTripsAndIsReallySubstituted) {
    const std::string text = allGlyphCodes();
    std::string stored = discwrite::encodeStoredText(text);
    // Counts the bytes that the encoder left as they were.
    int unchanged = 0;
    for (std::size_t i = 0; i < text.size(); ++i) unchanged += stored[i] == text[i];
    // Only the two line-break codes may be stored as themselves; if the
    // table were the identity, a reader that forgot to decode would pass.
    EXPECT_EQ(unchanged, 2);
    content::decodeStoredText(stored);
    EXPECT_EQ(stored, text);
}

TEST(ContentTables, RemapTurnsTheTwoReservedCodesIntoSpaceAndFullStop) {
    std::string stored;
    // The inverse table gives the stored byte that decodes to 250. The bytes are looked up by hand
    // because encodeStoredText refuses 250 and 251.
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[250]));
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[251]));
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[32]));
    std::string decoded = stored;
    // Only the substitution runs here, so the reserved codes are still visible; remapDecodedText
    // then makes 250 a space and 251 a full stop. decodeStoredText does both in one call.
    content::decodeRecordText(decoded, decoded.size());
    EXPECT_EQ(decoded, std::string("\xFA\xFB ")) << "the substitution alone does not remap";
    content::remapDecodedText(decoded);
    EXPECT_EQ(decoded, " . ");
    content::decodeStoredText(stored);
    EXPECT_EQ(stored, " . ");
}

TEST(ContentTables, WritersRefuseCodesThatWouldNotReadBack) {
    using namespace std::string_literals;
    // The reserved codes would return as a space and a full stop, and a zero would end the text
    // early. The s suffix keeps the bytes after the zero in the string.
    for (const std::string& bad : {"a\xFA"s, "\xFB"s, "a\0b"s})
        EXPECT_THROW(discwrite::encodeStoredText(bad), std::invalid_argument) << bad.size();
}

TEST(ContentTables, DecodeRecordTextTouchesOnlyTheFirstCountBytes) {
    const std::string stored = discwrite::encodeStoredText("abcd");
    std::string part = stored;
    content::decodeRecordText(part, 2);
    EXPECT_EQ(part.substr(0, 2), "ab");
    // The last two bytes must still be in stored form.
    EXPECT_EQ(part.substr(2), stored.substr(2));
    std::string all = stored;
    content::decodeRecordText(all, 1000);  // a count past the buffer stops at its end
    EXPECT_EQ(all, "abcd");
}

// Each pair is checked in both directions: ASCII digits become glyph digits, the way back restores
// them, and other bytes pass through unchanged.
struct DigitCase {
    std::string text;
    std::string glyphs;
};

void PrintTo(const DigitCase& c, std::ostream* os) {
    // Prints byte values, since the glyph codes are not ASCII and would garble the test output.
    for (unsigned char ch : c.text) *os << static_cast<int>(ch) << ' ';
}

class DigitGlyphs : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitGlyphs, ConvertBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(content::toGlyphDigits(c.text), c.glyphs);
    EXPECT_EQ(content::fromGlyphDigits(c.glyphs), c.text);
}

// Digits 0 to 8 become 0xE2 to 0xEA in a row, but 9 becomes 0xED, so adding the digit to 0xE2
// would be wrong for 9. The literal "\xC8" "45-9" is split because the hex escape would otherwise
// swallow the digits 4 and 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitGlyphs,
    ::testing::Values(DigitCase{"", ""}, DigitCase{"\xC8\xD0 x", "\xC8\xD0 x"},
                      DigitCase{"0123456789", "\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xED"},
                      DigitCase{"\xC8" "45-9", "\xC8\xE6\xE7-\xED"}));

TEST(DigitGlyphs, CodesBetweenTheDigitGlyphsAreNotDigits) {
    // 235 and 236 sit inside the run of digit codes but are other glyphs.
    EXPECT_EQ(content::fromGlyphDigits("\xEB\xEC"), "\xEB\xEC");
    EXPECT_EQ(content::toGlyphDigits("\xEB\xEC"), "\xEB\xEC");
}

struct NarrationCase {
    int number;
    const char* name;
};

void PrintTo(const NarrationCase& c, std::ostream* os) { *os << c.number; }

class NarrationFileName : public ::testing::TestWithParam<NarrationCase> {};

TEST_P(NarrationFileName, PadsToThreeDigits) {
    EXPECT_EQ(content::narrationFileName(GetParam().number), GetParam().name);
}

// Three digits is a minimum width: 7 becomes 007, while 1234 keeps its four digits.
INSTANTIATE_TEST_SUITE_P(Cases, NarrationFileName,
                         ::testing::Values(NarrationCase{0, "data3\\dat000.dat"},
                                           NarrationCase{7, "data3\\dat007.dat"},
                                           NarrationCase{10, "data3\\dat010.dat"},
                                           NarrationCase{42, "data3\\dat042.dat"},
                                           NarrationCase{99, "data3\\dat099.dat"},
                                           NarrationCase{100, "data3\\dat100.dat"},
                                           NarrationCase{640, "data3\\dat640.dat"},
                                           NarrationCase{1234, "data3\\dat1234.dat"}));

// The decoders' byte mapping, done a word or 64 bytes at a time, against
// the table applied byte by byte: every length around the step sizes, and a
// zero at each place where a step could miss it.
TEST(ContentTables, EveryWayOfMappingBytesAgreesWithTheTable) {
    std::array<std::uint8_t, 256> map{};
    for (int b = 0; b < 256; ++b) map[b] = content::tables::substitution[b];
    std::string input(200, '\0');
    // The remainder is 0 to 254 and 1 is added, so no byte is zero. As 151 shares no factor with
    // 255, the 200 bytes all differ, and a byte mapped from the wrong place is noticed.
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<char>((i * 151 + 7) % 255 + 1);  // no zero
    // The reference result: it works on its own copy of the text and reports through at where
    // mapping stopped, or count if it ran to the end.
    auto expected = [&](std::string s, std::size_t count, bool stop, std::size_t& at) {
        at = count;
        for (std::size_t i = 0; i < count; ++i) {
            const auto b = map[static_cast<unsigned char>(s[i])];
            // The mapped value is tested, before it is written back, so the byte that stops the
            // run and those after it stay as they were.
            if (stop && b == 0) {
                at = i;
                break;
            }
            s[i] = static_cast<char>(b);
        }
        return s;
    };
    for (const std::size_t count : {0, 1, 7, 8, 9, 31, 63, 64, 65, 127, 128, 129, 200}) {
        // The value -1 as a size_t is larger than any count and means no zero. For count 0, count
        // - 1 wraps round to that same value.
        for (const std::size_t zeroAt : {std::size_t(-1), std::size_t(0), std::size_t(7), std::size_t(8),
                                         std::size_t(63), std::size_t(64), std::size_t(130), count - 1}) {
            for (const bool stop : {false, true}) {
                SCOPED_TRACE(testing::Message() << count << " bytes, zero at " << int(zeroAt) << (stop ? ", stopping" : ""));
                std::string text = input;
                // Zero positions at or past count are not applied.
                if (zeroAt < count) text[zeroAt] = '\0';
                std::size_t wantAt = 0;
                const std::string want = expected(text, count, stop, wantAt);
                // The mappers work in place, so each gets its own copy. All 200 bytes are compared
                // afterwards, which also shows that nothing past count was touched.
                std::string portable = text;
                EXPECT_EQ(content::detail::mapBytesPortable(reinterpret_cast<unsigned char*>(portable.data()), count,
                                                            map.data(), stop),
                          wantAt);
                EXPECT_EQ(portable, want);
                std::string wide = text;
                // The wide mapper may return no result; then only the portable one is checked.
                if (const auto at = content::detail::mapBytesWide(reinterpret_cast<unsigned char*>(wide.data()),
                                                                  count, map.data(), stop)) {
                    EXPECT_EQ(*at, wantAt);
                    EXPECT_EQ(wide, want);
                }
            }
        }
    }
    // The record reader's way: decoded up to where the text ends.
    std::string record = discwrite::encodeStoredText("\xC8\xD3 abc") + std::string(1, '\0') + "rest";
    // The result 6 is the length of the text before the zero byte: two glyphs, a space and "abc".
    EXPECT_EQ(content::decodeStoredTextUntilZero(record), 6u);
    EXPECT_EQ(record.substr(0, 6), "\xC8\xD3 abc");
}

}  // namespace
