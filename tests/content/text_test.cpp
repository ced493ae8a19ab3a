// The stored-text tables, shared by the writers and the readers, and the
// small text conversions built on them.
#include "content/tables.h"
#include "content/text.h"
#include "discwrite/text_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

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
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[250]));
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[251]));
    stored.push_back(static_cast<char>(content::tables::inverseSubstitution[32]));
    std::string decoded = stored;
    content::decodeRecordText(decoded, decoded.size());
    EXPECT_EQ(decoded, std::string("\xFA\xFB ")) << "the substitution alone does not remap";
    content::remapDecodedText(decoded);
    EXPECT_EQ(decoded, " . ");
    content::decodeStoredText(stored);
    EXPECT_EQ(stored, " . ");
}

TEST(ContentTables, WritersRefuseCodesThatWouldNotReadBack) {
    using namespace std::string_literals;
    for (const std::string& bad : {"a\xFA"s, "\xFB"s, "a\0b"s})
        EXPECT_THROW(discwrite::encodeStoredText(bad), std::invalid_argument) << bad.size();
}

TEST(ContentTables, DecodeRecordTextTouchesOnlyTheFirstCountBytes) {
    const std::string stored = discwrite::encodeStoredText("abcd");
    std::string part = stored;
    content::decodeRecordText(part, 2);
    EXPECT_EQ(part.substr(0, 2), "ab");
    EXPECT_EQ(part.substr(2), stored.substr(2));
    std::string all = stored;
    content::decodeRecordText(all, 1000);  // a count past the buffer stops at its end
    EXPECT_EQ(all, "abcd");
}

struct DigitCase {
    std::string text;
    std::string glyphs;
};

void PrintTo(const DigitCase& c, std::ostream* os) {
    for (unsigned char ch : c.text) *os << static_cast<int>(ch) << ' ';
}

class DigitGlyphs : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitGlyphs, ConvertBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(content::toGlyphDigits(c.text), c.glyphs);
    EXPECT_EQ(content::fromGlyphDigits(c.glyphs), c.text);
}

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

INSTANTIATE_TEST_SUITE_P(Cases, NarrationFileName,
                         ::testing::Values(NarrationCase{0, "data3\\dat000.dat"},
                                           NarrationCase{7, "data3\\dat007.dat"},
                                           NarrationCase{10, "data3\\dat010.dat"},
                                           NarrationCase{42, "data3\\dat042.dat"},
                                           NarrationCase{99, "data3\\dat099.dat"},
                                           NarrationCase{100, "data3\\dat100.dat"},
                                           NarrationCase{640, "data3\\dat640.dat"},
                                           NarrationCase{1234, "data3\\dat1234.dat"}));

}  // namespace
