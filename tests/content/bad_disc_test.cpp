// A damaged disc: every kind of content file missing, empty, truncated,
// zero-filled, holding non-digits or a stray line break. Each yields the
// error or the short text the program is meant to give, never a crash.
#include "content/lists.h"
#include "content/pictures.h"
#include "content/records.h"
#include "discwrite/image_writer.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/disc_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace std::string_literals;

// What a read gave, as one comparable text.
std::string outcome(const std::function<std::string()>& read) {
    // Only platform::Error becomes text. An exception of another type leaves this function, and
    // GoogleTest then reports the case as failed.
    try {
        return read();
    } catch (const platform::Error& e) {
        return "error: "s + e.what();
    }
}

// The count comes first so that an empty list ("0 lines") and a list holding one empty line ("1
// lines []") give different texts. The brackets show where each line ends, stray bytes included.
std::string lines(const content::List& list) {
    std::string s = std::to_string(list.size()) + " lines";
    for (const auto& l : list) s += " [" + l + "]";
    return s;
}

std::string text(std::string t) { return "text [" + t + "]"; }

const std::string kIndexName = "data2\\ram0060";
const std::string kRecordName = "data2\\ram0061";
const std::string kListName = "data2\\ram00511";
const std::string kPhraseName = "data2\\ram0051";
const std::string kLibraryName = "data1\\data002.dat";

std::string readList() { return lines(content::loadList(kListName)); }
std::string readPhrases() { return lines(content::loadLineText(kPhraseName)); }
// A record is 16 characters, two fields of 8, and the field read is the first of record 2, which
// starts at offset 16. For the complete index "00000001 00000002 00000003 00000004" (written
// without the spaces) that is "00000003", hence "count 2, field 3".
std::string readIndexField() {
    const std::string index = content::loadIndexText(kIndexName);
    return "count " + std::to_string(content::recordCount(index, 16)) + ", field " +
           std::to_string(content::recordField(index, 16, 2, 1));
}
// The index is built in memory and stays intact, so only the record file can be at fault. Its
// pairs are start and length: record 2 starts at byte 3 and has 4 characters, "wxyz". With the
// file cut to 5 bytes, only "wx" is left of it.
std::string readSecondRecord() {
    const std::string index = discwrite::indexText({{0, 3}, {3, 4}});
    return text(content::readRecord(index, content::RecordFile(kRecordName), 2));
}
std::string readWhole() { return text(content::loadWholeText("data2\\ram0004")); }
// The prefix "ak" and the number 5 together select what library() stores: the picture "ak5" and
// string 5, which holds its byte count. Only the size of the decoded image is reported, so damaged
// pixels do not change the outcome.
std::string readPicture() {
    const QImage image = content::resourcePicture(kLibraryName, "ak", 5, content::DecodeMode::AsBitmap);
    return "picture " + std::to_string(image.width()) + "x" + std::to_string(image.height());
}

// Encoded once, on first use, and then shared. The cases below find the picture inside the built
// library by searching for these exact bytes, so both have to come from the same string.
const std::string& pictureJpeg() {
    static const std::string jpeg = discwrite::encodeJpeg(contenttest::testPicture(40, 60));
    return jpeg;
}

// String 5 holds the length of the JPEG in decimal digits. Reading the picture needs that number
// as well as the JPEG itself, so a library that has lost the string fails with kNoCount.
std::string library() {
    discwrite::PeResourceWriter w;
    const std::string& jpeg = pictureJpeg();
    w.addResource("JPG", "ak5", jpeg);
    w.addString(5, std::to_string(jpeg.size()));
    return w.build();
}

// One damaged file and the outcome expected from one reader. The reader is a plain function
// pointer, so it can capture nothing and takes its input from the disc fixture that the test sets
// up.
struct BadDiscCase {
    const char* what;
    std::string file;                     // the title name written
    std::function<std::string()> bytes;   // its contents; nothing: no file at all
    std::string (*read)();
    std::string expected;
};

// The conversion error for an empty text. It appears where an index has no characters to give for
// the field, and where the picture's count string cannot be found.
const std::string kNoCount = "error: '' is not a valid integer value";

// The two literals join into the seven characters "abcwxyz"; the split marks the records that the
// index in readSecondRecord describes. Changing one length means changing that index too.
std::string storedRecords() { return discwrite::encodeStoredText("abc" "wxyz"); }

// GoogleTest finds this overload through the namespace of BadDiscCase, so it has to stay in the
// same one. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadDiscCase& c, std::ostream* os) { *os << c.what; }

class BadDisc : public ::testing::TestWithParam<BadDiscCase> {};

TEST_P(BadDisc, GivesTheErrorOrShortText) {
    // The fixture has to exist before the read, because it is the disc root only while it lives.
    // It is new for each case, so no file is left over from an earlier one.
    testsupport::DiscFixture disc;
    const BadDiscCase& c = GetParam();
    // An empty std::function, made from nullptr, means the file is not written at all. That
    // differs from a function returning "", which creates a file of zero bytes: a missing list is
    // an error, an empty one gives "0 lines".
    if (c.bytes) disc.writeBytes(c.file, c.bytes());
    EXPECT_EQ(outcome(c.read), c.expected);
}

// The quoted texts follow from offset 16, where record 2 starts. The truncated index has 21
// characters, and loading adds CR LF, so the field is "00000" and the break. With a break after
// the first 16 characters, the field is CR LF and six zeros. Zero bytes are treated differently by
// the two line readers: the list gives no lines, while the phrases keep them as one line.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDisc,
    ::testing::Values(
        BadDiscCase{"list missing", kListName, nullptr, readList, "error: Cannot open file data2\\ram00511"},
        BadDiscCase{"list empty", kListName, [] { return ""s; }, readList, "0 lines"},
        BadDiscCase{"list truncated", kListName, [] { return "ab\r\ncd\r"s; }, readList, "2 lines [ab] [cd]"},
        BadDiscCase{"list zero-filled", kListName, [] { return std::string(64, '\0'); }, readList, "0 lines"},
        BadDiscCase{"phrases missing", kPhraseName, nullptr, readPhrases, "error: Cannot open file data2\\ram0051"},
        BadDiscCase{"phrases empty", kPhraseName, [] { return ""s; }, readPhrases, "0 lines"},
        BadDiscCase{"phrases zero-filled", kPhraseName, [] { return std::string(3, '\0'); }, readPhrases,
                    "1 lines [" + std::string(3, '\0') + "]"},
        BadDiscCase{"index missing", kIndexName, nullptr, readIndexField, "error: Cannot open file data2\\ram0060"},
        BadDiscCase{"index empty", kIndexName, [] { return ""s; }, readIndexField, kNoCount},
        BadDiscCase{"index truncated in a field", kIndexName, [] { return "000000010000000200000"s; },
                    readIndexField, "error: '00000\\x0D\\x0A' is not a valid integer value"},
        BadDiscCase{"index zero-filled", kIndexName, [] { return std::string(32, '\0'); }, readIndexField, kNoCount},
        BadDiscCase{"index with non-digits", kIndexName, [] { return "0000000100000002000O0003000000004"s; },
                    readIndexField, "error: '000O0003' is not a valid integer value"},
        BadDiscCase{"index with a line break inside", kIndexName,
                    [] { return "0000000100000002\r\n0000000300000004\r\n"s; }, readIndexField,
                    "error: '\\x0D\\x0A000000' is not a valid integer value"},
        BadDiscCase{"index complete", kIndexName, [] { return "00000001000000020000000300000004\r\n"s; },
                    readIndexField, "count 2, field 3"},
        BadDiscCase{"record file missing", kRecordName, nullptr, readSecondRecord, "text []"},
        BadDiscCase{"record file empty", kRecordName, [] { return ""s; }, readSecondRecord, "text []"},
        BadDiscCase{"record file truncated", kRecordName, [] { return storedRecords().substr(0, 5); },
                    readSecondRecord, "text [wx]"},
        BadDiscCase{"record file zero-filled", kRecordName, [] { return std::string(7, '\0'); },
                    readSecondRecord, "text []"},
        BadDiscCase{"record file complete", kRecordName, storedRecords, readSecondRecord, "text [wxyz]"},
        BadDiscCase{"whole text missing", "data2\\ram0004", nullptr, readWhole,
                    "error: Cannot open file data2\\ram0004"},
        BadDiscCase{"whole text zero-filled", "data2\\ram0004", [] { return std::string(9, '\0'); }, readWhole,
                    "text []"},
        BadDiscCase{"library missing", kLibraryName, nullptr, readPicture, kNoCount},
        BadDiscCase{"library empty", kLibraryName, [] { return ""s; }, readPicture, kNoCount},
        BadDiscCase{"library zero-filled", kLibraryName, [] { return std::string(8192, '\0'); }, readPicture,
                    kNoCount},
        BadDiscCase{"library cut inside its directory", kLibraryName, [] { return library().substr(0, 0x220); },
                    readPicture, kNoCount},
        BadDiscCase{"library cut inside the picture", kLibraryName,
                    [] {
                        // Searching for the picture's bytes finds the cutting point without any
                        // knowledge of the library's layout. The first half of the JPEG is kept.
                        const std::string lib = library();
                        return lib.substr(0, lib.find(pictureJpeg()) + pictureJpeg().size() / 2);
                    },
                    readPicture, kNoCount},  // the count entry lay behind it
        BadDiscCase{"library picture zero-filled in its last quarter", kLibraryName,
                    [] {
                        std::string lib = library();
                        const std::size_t quarter = pictureJpeg().size() / 4;
                        // The zeros replace exactly as many bytes as they cover, so the library
                        // keeps its length and the stored count still matches. For a JPEG of 1000
                        // bytes, bytes 750 to 999 would be cleared, leaving its header intact.
                        lib.replace(lib.find(pictureJpeg()) + pictureJpeg().size() - quarter, quarter, quarter, '\0');
                        return lib;
                    },
                    readPicture, "picture 40x60"},
        BadDiscCase{"library complete", kLibraryName, library, readPicture, "picture 40x60"}),
    [](const auto& info) {
        std::string name;
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique: "list zero-filled" becomes "list_zero_filled", so two descriptions must not
        // differ in punctuation alone. The cast is needed because std::isalnum is undefined for
        // negative char values.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(DiscFixture, IsTheDiscRootForItsLifetimeOnly) {
    const auto before = platform::discRoot();
    {
        // The inner block ends the fixture's life before the last check, which expects the earlier
        // root to be back.
        testsupport::DiscFixture disc;
        EXPECT_EQ(platform::discRoot(), disc.root());
        disc.writeList("data2\\ram0120", {"x"});
        // The title name uses a backslash, yet the file has to lie in a real directory "data2"
        // under the root, which is why the path is built here from separate parts.
        EXPECT_TRUE(std::filesystem::is_regular_file(disc.root() / "data2" / "ram0120"));
        EXPECT_TRUE(platform::discFileExists("data2\\ram0120"));
    }
    EXPECT_EQ(platform::discRoot(), before);
}

}  // namespace
