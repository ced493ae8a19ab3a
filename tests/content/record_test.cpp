// Record files: texts addressed by offset and length, stored substituted.
#include "content/lists.h"
#include "content/records.h"
#include "content/tables.h"
#include "content/text.h"
#include "platform/error.h"
#include "support/disc_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Texts are kept as substituted bytes in one file, while a separate index gives the offset and
// length of each. A read takes the index text, cuts out the entry for a record number counted from
// 1, fetches those bytes through a RecordFile and decodes them up to the first zero byte. The
// tests follow that path for good records, odd ranges, missing files and numbers outside the
// index, and then check files that are loaded and decoded whole. Test data is encoded here with
// the writers' own function, so both sides must agree on the substitution.
std::string stored(std::string_view glyphs) { return discwrite::encodeStoredText(glyphs); }

class RecordFile : public ::testing::Test {
protected:
    testsupport::DiscFixture disc;
    // Includes an empty record and one with a line break inside, so a record is bounded by its
    // length and not by breaks.
    const std::vector<std::string> texts = {"\xC8\xD3 \xE2\xE3", "", "\xF0\r\n\xF1", "x"};

    void SetUp() override { disc.writeTextStore("data2\\ram0060", "data2\\ram0061", texts); }
};

TEST_F(RecordFile, TextStoreReadsBackEveryRecord) {
    const std::string index = content::loadIndexText("data2\\ram0060");
    const content::RecordFile file("data2\\ram0061");
    ASSERT_TRUE(file.isOpen());
    // An index entry is 16 characters, eight for the offset and eight for the length, so four
    // records make 64.
    ASSERT_EQ(content::recordCount(index, 16), 4);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(content::readRecord(index, file, n), texts[n - 1]) << n;
    // The file holds the substituted bytes, not the text.
    EXPECT_NE(file.readBytes(0, 5), texts[0]);
}

// Reading the disc leaves it as it was, access times included, where the
// filesystem would otherwise note them.
TEST_F(RecordFile, ReadsLeaveTheFilesAccessTimeAlone) {
    const std::string file = disc.path("data2\\ram0061").string();
    // Two days back: older than a day, relatime notes the next read.
    auto ageAccessTime = [&file] {
        // The first time is the access time; UTIME_OMIT leaves the modification time as it is.
        struct timespec times[2] = {{::time(nullptr) - 2 * 86400, 0}, {0, UTIME_OMIT}};
        return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
    };
    auto accessTime = [&file] {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_atim.tv_sec;
    };
    ASSERT_TRUE(ageAccessTime());
    const auto before = accessTime();
    {
        // A plain read shows whether this filesystem records access times at all. If it does not,
        // the comparison at the end would pass without proving anything, so the test is skipped.
        const int fd = ::open(file.c_str(), O_RDONLY);
        char byte;
        ASSERT_EQ(::read(fd, &byte, 1), 1);
        ::close(fd);
    }
    if (accessTime() == before) GTEST_SKIP() << "this filesystem notes no access times";
    // The plain read has just set the access time to now, and relatime would not note another read
    // within a day. Ageing it again makes a read by RecordFile visible.
    ASSERT_TRUE(ageAccessTime());
    const auto aged = accessTime();
    const std::string index = content::loadIndexText("data2\\ram0060");
    const content::RecordFile records("data2\\ram0061");
    EXPECT_EQ(content::readRecord(index, records, 1), texts[0]);
    EXPECT_EQ(accessTime(), aged);
}

struct ReadCase {
    const char* what;
    // Signed, so that the cases can ask for offsets and lengths below zero.
    std::int64_t offset, length;
    std::string text;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class RecordRead : public ::testing::TestWithParam<ReadCase> {};

// "\xC8\xD3" "\0" "xyz": a zero byte ends a record's text.
TEST_P(RecordRead, YieldsTheBytesThereUpToAZero) {
    testsupport::DiscFixture disc;
    // Six bytes: the two glyphs at 0 and 1, the zero at 2 and "xyz" from 3 to 5. The zero is added
    // outside stored() because the encoder refuses it.
    disc.writeBytes("data2\\ram0008", stored("\xC8\xD3") + "\0"s + stored("xyz"));
    const content::RecordFile file("data2\\ram0008");
    const ReadCase& c = GetParam();
    EXPECT_EQ(content::readRecordAt(file, c.offset, c.length), c.text) << c.what;
}

// Ranges that reach past the file are cut to what is there: offset 4 with length 100 yields "yz".
// The huge length, 99999999, is the largest that eight digits can express.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordRead,
    ::testing::Values(ReadCase{"length 0", 0, 0, ""},
                      ReadCase{"up to the zero byte", 0, 6, "\xC8\xD3"},
                      ReadCase{"after the zero byte", 3, 3, "xyz"},
                      ReadCase{"ends early: the bytes read", 4, 100, "yz"},
                      ReadCase{"huge length", 3, 99999999, "xyz"},
                      ReadCase{"offset at the end", 6, 1, ""},
                      ReadCase{"offset past the end", 500, 10, ""},
                      ReadCase{"negative offset", -1, 3, ""},
                      ReadCase{"negative length", 0, -3, ""}));

// Entries written with a sign are numbers too, read the slower way.
TEST_F(RecordFile, SignedIndexEntriesReadTheSameRecords) {
    // Hides the fixture's texts; this test writes its own file and index.
    const std::vector<std::string> texts = {"\xC8\xD3", "xyz"};
    // Three entries: offset 0 with length 2, offset 2 with length -3, and offset 2 with length 3.
    // The sign takes one of the eight characters, so the entries stay 16 wide.
    const std::string index = "+0000000+0000002" "00000002-0000003" "0000000200000003";
    disc.writeBytes("data2\\ram0008", stored(texts[0]) + stored(texts[1]));
    const content::RecordFile file("data2\\ram0008");
    EXPECT_EQ(content::readRecord(index, file, 1), texts[0]);
    EXPECT_EQ(content::readRecord(index, file, 2), "");  // a negative length reads nothing
    EXPECT_EQ(content::readRecord(index, file, 3), texts[1]);
}

TEST_F(RecordFile, MissingFileReadsAsEmptyTexts) {
    const std::string index = content::loadIndexText("data2\\ram0060");
    content::RecordFile missing("data2\\ram9999");
    EXPECT_FALSE(missing.isOpen());
    // The index is valid here, so the empty text comes from the missing file alone.
    EXPECT_EQ(content::readRecord(index, missing, 1), "");
    EXPECT_EQ(missing.readAll(), "");
    // A folder is no record file either.
    EXPECT_FALSE(content::RecordFile("data2").isOpen());
}

TEST_F(RecordFile, StaysOpenWhileTheScreenIsAndMovesWithIt) {
    content::RecordFile file("data2\\ram0061");
    // The open file keeps its contents even when the name goes away.
    std::filesystem::remove(disc.path("data2\\ram0061"));
    content::RecordFile moved = std::move(file);
    // Moving hands the open file over, and the object moved from must report itself closed.
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(content::readRecordAt(moved, 0, 5), texts[0]);
    moved.close();
    EXPECT_EQ(content::readRecordAt(moved, 0, 5), "");
}

TEST_F(RecordFile, RecordsOutsideTheIndexRaiseConversionErrors) {
    const std::string index = content::loadIndexText("data2\\ram0060");
    const content::RecordFile file("data2\\ram0061");
    // With four records, 5 lies past the index and 0 before it. Both throw, unlike a missing file,
    // which gives empty texts.
    EXPECT_THROW(content::readRecord(index, file, 5), platform::Error);
    EXPECT_THROW(content::readRecord(index, file, 0), platform::Error);
}

TEST(ContentWholeText, LoadsAsLinesWithCrLfAndDecodesInOneBlock) {
    testsupport::DiscFixture disc;
    const std::string text = "\xC8\xD3\r\n\xE2 \xE3\r\n";
    disc.writeBytes("data2\\ram0004", discwrite::storedWholeText({"\xC8\xD3", "\xE2 \xE3"}));
    EXPECT_EQ(content::loadWholeText("data2\\ram0004"), text);
    // A file with bare LF breaks reads the same: every break becomes CR LF.
    disc.writeBytes("data2\\ram0004", stored("\xC8\xD3\n\xE2 \xE3"));
    // The bytes written have no break after the last line, yet the loaded text ends with CR LF.
    EXPECT_EQ(content::loadWholeText("data2\\ram0004"), text);
}

TEST(ContentWholeText, QuizFileReadWholeAndCutByOffset) {
    testsupport::DiscFixture disc;
    const auto entries = disc.writeRecords("data2\\ram0042", {"\xC1\xC2", "\xC3 \xC4"});
    // 0xFA is one of the two reserved codes and would read back as a space.
    EXPECT_THROW(disc.writeRecords("data2\\ram0043", {"\xFA"}), std::invalid_argument);
    std::string pool = content::RecordFile("data2\\ram0042").readAll();
    // The pool is decoded as a whole before it is cut. That works because one stored byte becomes
    // one text byte, so the offsets and lengths of the entries hold for the decoded text as well.
    content::decodeStoredText(pool);
    EXPECT_EQ(pool.substr(static_cast<std::size_t>(entries[0].offset), 2), "\xC1\xC2");
    // The records lie back to back: the first takes bytes 0 and 1, the second starts at 2 and is
    // three bytes long.
    EXPECT_EQ(entries[1].offset, 2);
    EXPECT_EQ(entries[1].length, 3);
}

}  // namespace
