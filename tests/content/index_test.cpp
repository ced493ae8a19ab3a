// Index texts: fixed-width records of 8-character decimal fields, with
// positions computed on the lines joined by CR LF.
#include "content/lists.h"
#include "content/records.h"
#include "platform/error.h"
#include "support/disc_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using content::recordField;

// Three 24-character records: 1 2 3 / 40 50 60 / 700 800 99999999.
const std::string kIndex =
    "000000010000000200000003"
    "000000400000005000000060"
    "000007000000080099999999\r\n";

struct FieldCase {
    const char* what;
    std::string text;
    // Record width in characters, then record and field number, both counted from 1. A field
    // starts at (n - 1) * width + (k - 1) * 8: width 16, record 2, field 2 gives offset 24, where
    // kIndex holds "00000040".
    int width, n, k;
    std::optional<int> value;      // nothing: a conversion error
    // Left empty for record 0 and field 0, where the error is expected to quote no characters at
    // all.
    std::string errorText = "";    // the characters the error quotes
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

// GoogleTest registers the parameterised cases as Cases/IndexText. The plain tests named IndexText
// further down are a separate suite and do not use this fixture.
class IndexText : public ::testing::TestWithParam<FieldCase> {};

TEST_P(IndexText, FieldValueOrConversionError) {
    const FieldCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(recordField(c.text, c.width, c.n, c.k), *c.value) << c.what;
        return;
    }
    // Caught by hand rather than with EXPECT_THROW, because both the kind and the exact wording
    // are checked. The line after the call is reached only if nothing was thrown.
    try {
        recordField(c.text, c.width, c.n, c.k);
        ADD_FAILURE() << c.what << ": no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.kind(), platform::ErrorKind::Conversion) << c.what;
        EXPECT_EQ(std::string(e.what()), "'" + c.errorText + "' is not a valid integer value") << c.what;
    }
}

// Record 4 of kIndex would start at offset 72, where only the trailing CR LF is left, so those two
// bytes are quoted in their escaped form. The characters ':' and '/' are the direct neighbours of
// '9' and '0' in ASCII and test both ends of the digit range. In the zero-byte case the quoted
// text stops at the first zero byte, leaving "00".
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexText,
    ::testing::Values(
        FieldCase{"first field", kIndex, 24, 1, 1, 1},
        FieldCase{"last field of a record", kIndex, 24, 2, 3, 60},
        FieldCase{"eight nines", kIndex, 24, 3, 3, 99999999},
        FieldCase{"the same text read as 8-wide records", kIndex, 8, 5, 1, 50},
        FieldCase{"the same text read as 16-wide records", kIndex, 16, 2, 2, 40},
        FieldCase{"a sign is a number", "-0000012", 8, 1, 1, -12},
        FieldCase{"record 0", kIndex, 24, 0, 1, std::nullopt},
        FieldCase{"field 0", kIndex, 24, 1, 0, std::nullopt},
        FieldCase{"the trailing break is no record", kIndex, 24, 4, 1, std::nullopt, "\\x0D\\x0A"},
        FieldCase{"a field that runs into the break", "0000000100001\r\n", 8, 2, 1, std::nullopt,
                  "00001\\x0D\\x0A"},
        FieldCase{"a field cut by the end", "000000010000", 8, 2, 1, std::nullopt, "0000"},
        FieldCase{"a letter", "0000x001", 8, 1, 1, std::nullopt, "0000x001"},
        FieldCase{"the byte after the nine", "0000:001", 8, 1, 1, std::nullopt, "0000:001"},
        FieldCase{"the byte before the zero", "/0000001", 8, 1, 1, std::nullopt, "/0000001"},
        FieldCase{"a digit with its top bit set", "0000\xB1" "001", 8, 1, 1, std::nullopt, "0000\\xB1001"},
        FieldCase{"spaces for zeros", "     123", 8, 1, 1, std::nullopt, "     123"},
        FieldCase{"zero bytes", "00" + std::string(6, '\0'), 8, 1, 1, std::nullopt, "00"},
        FieldCase{"a plus sign", "+0000000", 8, 1, 1, 0},
        FieldCase{"a sign alone", "-       ", 8, 1, 1, std::nullopt, "-       "}));

TEST(IndexText, CountIgnoresTheTrailingBreak) {
    // Ten records of 16 make 160 characters. With the break there are 162, and the 2 left over do
    // not count as a record; with 159 the last record is incomplete, so 9 remain. A width of 0 has
    // to give 0 rather than a division by zero.
    std::string text;
    for (int i = 0; i < 10; ++i) text += "0000000100000002";
    EXPECT_EQ(content::recordCount(text + "\r\n", 16), 10);
    EXPECT_EQ(content::recordCount(text.substr(0, 159), 16), 9);
    EXPECT_EQ(content::recordCount("", 16), 0);
    EXPECT_EQ(content::recordCount(text, 0), 0);
}

// The text a file becomes, whatever its line breaks: lines joined with CR LF
// after each.
TEST(IndexText, LoadedTextEndsEveryLineWithCrLf) {
    testsupport::DiscFixture disc;
    const struct {
        const char* file;
        const char* text;
    } cases[] = {{"0000000100000002", "0000000100000002\r\n"},
                 {"0000000100000002\n", "0000000100000002\r\n"},
                 {"0000000100000002\r\n", "0000000100000002\r\n"},
                 {"00000001\r00000002", "00000001\r\n00000002\r\n"},
                 {"", ""}};
    // The same name is rewritten for each case, so each load also has to notice that the contents
    // have changed. An empty file stays empty and gains no CR LF.
    for (const auto& c : cases) {
        disc.writeBytes("data2\\ram0060", c.file);
        EXPECT_EQ(content::loadIndexText("data2\\ram0060"), c.text) << c.file;
    }
}

// Screens load the same index texts on every opening, and a loaded text is
// kept; a file that changes on the disc, even to the same size, or goes
// away is still seen as it now is.
TEST(IndexText, AKeptTextFollowsTheFileOnTheDisc) {
    testsupport::DiscFixture disc;
    namespace fs = std::filesystem;
    const char* name = "data2\\ram0060";
    // The real path behind the title name, needed to set the file's time and to remove it without
    // going through the content functions.
    const fs::path file = disc.path(name);
    // Files written long ago, as a disc's are: the text is kept.
    auto writeAged = [&](const char* bytes, std::chrono::hours age) {
        disc.writeBytes(name, bytes);
        // The time is set after writing, since the write itself would reset it to now.
        fs::last_write_time(file, fs::file_time_type::clock::now() - age);
    };
    writeAged("0000000100000002", std::chrono::hours(48));
    EXPECT_EQ(content::loadIndexText(name), "0000000100000002\r\n");
    // The second load of an unchanged file may come from the kept text, and it must equal the
    // first.
    EXPECT_EQ(content::loadIndexText(name), "0000000100000002\r\n");

    // Both texts have 16 characters, so the size cannot reveal the change; only the time, now 24
    // instead of 48 hours ago, differs.
    writeAged("0000000300000004", std::chrono::hours(24));
    EXPECT_EQ(content::loadIndexText(name), "0000000300000004\r\n") << "the same size, a later time";

    // Just written: read as it is now, however soon it changes again.
    disc.writeBytes(name, "0000000500000006");
    EXPECT_EQ(content::loadIndexText(name), "0000000500000006\r\n");
    // Same size again, and perhaps written within one tick of the file clock, so neither size nor
    // time need differ from the write before. A text read from such a recent file therefore cannot
    // be relied on for the next load.
    disc.writeBytes(name, "0000000700000008");
    EXPECT_EQ(content::loadIndexText(name), "0000000700000008\r\n");

    // A text was loaded under this name just before, so an error here shows that kept texts are
    // not returned for a file that no longer exists.
    fs::remove(file);
    try {
        content::loadIndexText(name);
        ADD_FAILURE() << "a file gone from the disc was still read";
    } catch (const platform::Error& e) {
        EXPECT_NE(std::string(e.what()).find("ram0060"), std::string::npos) << e.what();
    }
}

TEST(IndexText, LineBreakInsideShiftsLaterRecordsIntoAnError) {
    testsupport::DiscFixture disc;
    // Loading turns the lone LF into CR LF. Record 1 lies before it and reads normally, while
    // record 2, at offset 16, now starts with the break: CR LF and "000000" is no number.
    disc.writeBytes("data2\\ram0087", "0000000100000002\n0000000300000004\r\n");
    const std::string text = content::loadIndexText("data2\\ram0087");
    EXPECT_EQ(recordField(text, 16, 1, 2), 2);
    EXPECT_THROW(recordField(text, 16, 2, 1), platform::Error);
}

TEST(IndexText, WrittenIndexReadsBack) {
    testsupport::DiscFixture disc;
    // Three values per record make a width of 24. The name is written in lower case and read in
    // upper case, so the lookup on the disc has to ignore case.
    disc.writeIndex("data2\\ram0077", {{1, 0, 0}, {2, 3, 422}, {99999999, 8, 7}});
    const std::string text = content::loadIndexText("DATA2\\RAM0077");
    ASSERT_EQ(content::recordCount(text, 24), 3);
    EXPECT_EQ(recordField(text, 24, 2, 3), 422);
    EXPECT_EQ(recordField(text, 24, 3, 1), 99999999);
    // The writer refuses records of unequal length, which would shift those after them, and values
    // that do not fit eight digits: 100000000 has nine. It also refuses -1, although recordField
    // accepts a sign when reading.
    EXPECT_THROW(discwrite::indexText({{1, 2}, {3}}), std::invalid_argument);
    EXPECT_THROW(discwrite::indexText({{100000000}}), std::invalid_argument);
    EXPECT_THROW(discwrite::indexText({{-1}}), std::invalid_argument);
}

}  // namespace
