// List files, the line text file and how title names find them on the disc.
#include "content/lists.h"
#include "platform/error.h"
#include "support/disc_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Raw bytes are split into lines by splitListText alone, then DiscFixture puts real files on a
// test disc and loadList and loadLineText read them back through title-style names. The two
// loaders differ: a zero byte ends a list, while the line text file keeps it as text and stops at
// a line limit. Tests that need a disc build their own, so they hand no files to one another.
struct SplitCase {
    const char* what;
    std::string bytes;
    Lines list;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.what; }

class ListFile : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ListFile, SplitsIntoLines) {
    EXPECT_EQ(content::splitListText(GetParam().bytes), GetParam().list) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFile,
    ::testing::Values(SplitCase{"empty", "", {}},
                      SplitCase{"no final break", "a\r\nb", {"a", "b"}},
                      SplitCase{"final break adds no line", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"CR alone", "a\rb\r", {"a", "b"}},
                      SplitCase{"LF alone", "a\nb\n", {"a", "b"}},
                      SplitCase{"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
                      SplitCase{"empty lines", "\r\n\r\nx", {"", "", "x"}},
                      SplitCase{"zero byte ends the text", "a\r\nb\0c\r\nd"s, {"a", "b"}},
                      SplitCase{"glyph bytes stay bytes", "\xC8\xFF\x80\r\n", {"\xC8\xFF\x80"}}));

TEST(ListFile, LinesAreReadAsWrittenAndAddressedFromZero) {
    testsupport::DiscFixture disc;
    // The empty second title has to keep its place: if blank lines were dropped, index 2 would no
    // longer reach the third title.
    const Lines titles = {"\xC1\xC2", "", "\xE2\xE3 \xD0"};
    disc.writeList("data2\\ram00511", titles);
    const content::List list = content::loadList("data2\\ram00511");
    EXPECT_EQ(list, titles);
    EXPECT_EQ(content::listLine(list, 2), titles[2]);
    EXPECT_THROW(content::listLine(list, 3), platform::Error);
    EXPECT_THROW(content::listLine(list, -1), platform::Error);
    // A line with a break inside would read back as two lines and shift the index of those after
    // it, so the writer throws.
    EXPECT_THROW(discwrite::listText({"a\r\nb"}), std::invalid_argument);
}

TEST(ListFile, LineTextFileStopsAt120Lines) {
    testsupport::DiscFixture disc;
    Lines phrases;
    // Lines p0 to p129 are written; the limit of 120 keeps p0 to p119.
    for (int i = 0; i < 130; ++i) phrases.push_back("p" + std::to_string(i));
    disc.writeList("data2\\ram0051", phrases);
    const content::List read = content::loadLineText("data2\\ram0051");
    ASSERT_EQ(read.size(), 120u);
    EXPECT_EQ(read.back(), "p119");
    // Unlike a list, a zero byte there is text.
    EXPECT_EQ(content::splitLineText("a\0b\nc"s, 120), (Lines{"a\0b"s, "c"}));
}

TEST(ListFile, NamesMatchAnyCaseAndNeverLeaveTheDisc) {
    testsupport::DiscFixture disc;
    disc.writeList("DATA2\\Ram0103", {"x"});
    EXPECT_EQ(content::loadList("data2\\ram0103"), Lines{"x"});
    EXPECT_EQ(content::loadList("data2/RAM0103"), Lines{"x"});
    // A file beside the disc root is not reachable from it.
    discwrite::writeFile(disc.root().parent_path() / (disc.root().filename().string() + "-outside"), "x");
    const std::string outside = "..\\" + disc.root().filename().string() + "-outside";
    // The last name climbs out only after entering a folder, so looking at the start of a name
    // would not be enough. The message has to repeat the name just as it was asked for.
    for (const std::string& name : {outside, "\\etc\\passwd"s, "c:\\x"s, "data2\\..\\..\\x"s}) {
        try {
            content::loadList(name);
            ADD_FAILURE() << name << " was read";
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + name);
        }
    }
    // The file sits beside the disc root, not under it, so the test deletes it itself.
    std::filesystem::remove(disc.root().parent_path() / (disc.root().filename().string() + "-outside"));
}

}  // namespace
