// The library of the month as the disc maker makes it: sections laid side by
// side with a table that finds each again, sources the screens could not
// show refused with the file named, and on the built sample disc every
// entry the list and the menus reach with its sections and its gallery.
#include "disc_test_support.h"

#include "discmaker/sections.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/pictures.h"
#include "content/records.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// ---- laying out a record ----

TEST(LayRecord, EverySectionIsFoundAgainByItsStartAndLength) {
    // The cases cover gaps in front, between and behind the sections, a section with a line break
    // of its own, and a record with nothing in it. The last also shows that the number of sections
    // is not fixed at seven.
    const std::vector<std::vector<std::string>> cases = {
        {"one", "", "", "", "", "", ""},
        {"", "", "three", "", "", "", ""},
        {"one", "two\r\nlines", "", "four", "", "", "seven"},
        {"", "", "", ""},
    };
    for (const auto& sections : cases) {
        const discmaker::LaidRecord r = discmaker::layRecord(sections);
        // Every section has its pair in the table, empty ones too, so section k (from 0) has its
        // start at 2k and its length at 2k + 1.
        ASSERT_EQ(r.table.size(), 2 * sections.size());
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const auto start = std::size_t(r.table[2 * k]), length = std::size_t(r.table[2 * k + 1]);
            EXPECT_EQ(length, sections[k].size());
            // The start of an empty section is left unchecked: its length of 0 already says there
            // is nothing to read.
            if (length) {
                EXPECT_EQ(r.text.substr(start, length), sections[k]) << "section " << k + 1;
            }
        }
    }
    // The separator is four bytes, so "c" starts at 1 + 4 = 5. The empty section between the two
    // adds no second separator.
    EXPECT_EQ(discmaker::layRecord({"a", "", "c"}).text, "a\r\n\r\nc") << "an empty line between two sections";
    EXPECT_EQ(discmaker::layRecord({"", "b"}).text, "b") << "nothing in front of the first that is there";
}

// ---- refused sources ----

class SectionSources : public ::testing::Test {
protected:
    // Binary mode keeps the line ends as written on every platform. An existing file is replaced,
    // and missing folders are made first.
    void write(const std::string& relative, const std::string& text) {
        const fs::path file = root() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    fs::path root() const { return fs::path(dir_.path().toStdString()); }
    // Sections 1 and 3 are given and 2 is left out, so a loaded record shows whether a gap keeps
    // its place.
    std::string record(const std::string& gallery = "lanterns") {
        return "title: الصيام\ngallery: " + gallery + "\n\n## 1\n\nالصيام عبادة.\n\n## 3\n\nيبدأ بالفجر.\n";
    }
    discmaker::SectionContent load() {
        return discmaker::loadSections(root(), disctest::shaper(), discmaker::GlyphMetrics::uniform(9));
    }
    // The message of the error loading raises.
    std::string refusal() {
        // An empty result means the sources loaded. Only platform::Error counts as a refusal;
        // another exception escapes and fails the test.
        try {
            load();
        } catch (const platform::Error& e) {
            return e.what();
        }
        return {};
    }

private:
    QTemporaryDir dir_;
};

TEST_F(SectionSources, AGoodRecordHasItsSectionsInPlace) {
    write("ram0015/01.txt", record("lanterns, mosque-night"));
    write("categories.tsv", "1\t1\n");
    const auto content = load();
    // Entries are keyed by the number in the file name: 01.txt becomes entry 1.
    ASSERT_EQ(content.seven.count(1), 1u);
    const auto& r = content.seven.at(1);
    // Two sections were written, yet all seven places exist, so a section's number minus one is
    // its index whatever was left out.
    ASSERT_EQ(r.sections.size(), 7u);
    EXPECT_EQ(disctest::readBack(r.sections[0]), disctest::normalized("الصيام عبادة."));
    EXPECT_TRUE(r.sections[1].empty());
    EXPECT_EQ(disctest::readBack(r.sections[2]), disctest::normalized("يبدأ بالفجر."));
    EXPECT_EQ(r.gallery, (std::vector<std::string>{"lanterns", "mosque-night"}));
    EXPECT_EQ(content.categories.at(1), std::vector<int>{1});
}

// One faulty set of sources. Each case should differ from a good set in a single point, so that
// the message can be tied to that fault.
struct Refused {
    const char* name;
    std::string categories;
    // Used only when body is empty; a case with its own body writes a record without a gallery
    // line.
    std::string gallery;
    std::string body;
    const char* names;  // what the message must name
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SectionRefusal : public SectionSources, public ::testing::WithParamInterface<Refused> {};

TEST_P(SectionRefusal, NamesTheFileAndTheFault) {
    const Refused& c = GetParam();
    // An empty body stands for the good record with this case's gallery. Otherwise the body
    // follows a bare title, so text before the first section heading can be tried as well.
    write("ram0015/01.txt", c.body.empty() ? record(c.gallery) : "title: x\n\n" + c.body);
    write("categories.tsv", c.categories);
    const std::string message = refusal();
    // Stops here when nothing was refused, since searching an empty message would only hide the
    // real failure.
    ASSERT_FALSE(message.empty()) << "loaded without complaint";
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
}

// Repeats one known picture, so the count is the only thing that can be refused: manyPictures(2)
// gives "lanterns, lanterns".
std::string manyPictures(int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + std::string("lanterns");
    return list;
}

// A row for category 1 that names entry 1 n times: manyEntries(2) gives "1", a tab, then "1, 1".
// Entry 1 has a record, so only the count can be at fault.
std::string manyEntries(int n) {
    std::string list = "1\t";
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + std::string("1");
    return list + "\n";
}

// The two count cases lie one past their limits, 16 over 15 and 51 over 50; the test after this
// one takes the limits themselves. The case name becomes part of the test name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, SectionRefusal,
    ::testing::Values(Refused{"SixteenEntries", manyEntries(16), "lanterns", "", "at most 15"},
                      Refused{"FiftyOnePictures", "1\t1\n", manyPictures(51), "", "at most 50"},
                      Refused{"UnknownPicture", "1\t1\n", "a-photograph", "", "a-photograph"},
                      Refused{"EntryWithoutRecord", "1\t1, 7\n", "lanterns", "", "entry 7"},
                      Refused{"CategoryFour", "4\t1\n", "lanterns", "", "categories.tsv"},
                      Refused{"SectionEight", "1\t1\n", "", "## 8\n\nنص.\n", "01.txt"},
                      Refused{"TextBeforeTheFirstSection", "1\t1\n", "", "نص.\n\n## 1\n\nنص.\n", "## 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limits are inclusive, and repeated pictures or entries are no fault in themselves.
TEST_F(SectionSources, FifteenEntriesAndFiftyPicturesAreTaken) {
    write("ram0015/01.txt", record(manyPictures(50)));
    write("categories.tsv", manyEntries(15));
    EXPECT_EQ(refusal(), "");
}

// ---- the built sample disc ----

class LibraryBuilt : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a disc that was not built
    // gives this one message instead of many failed reads.
    void SetUp() override { ASSERT_TRUE(fs::is_directory(disctest::builtDisc())) << "build the disc target first"; }
    disctest::DiscRootScope scope_{disctest::builtDisc()};
};

// Reads fields 1 to count of row n into a vector that counts from 0, so field k ends up at v[k -
// 1]. In these tables width is 8 times the number of fields in a row.
std::vector<int> fields(const std::string& index, int width, int n, int count) {
    std::vector<int> v;
    for (int k = 1; k <= count; ++k) v.push_back(content::recordField(index, width, n, k));
    return v;
}

// Follows the chain the tables form: a category gives a range of positions, each position an entry
// number, and the entry its title, text, section table and gallery. Entries are gathered in a set
// first, so one listed in several categories is checked once.
TEST_F(LibraryBuilt, EveryEntryHasItsSectionsAndItsGallery) {
    const std::string categories = content::loadIndexText("data2\\ram0010");
    const std::string numbers = content::loadIndexText("data2\\ram0011");
    const content::List titles = content::loadList("data2\\ram0012");
    const std::string index = content::loadIndexText("data2\\ram0013");
    const std::string table = content::loadIndexText("data2\\ram0014");
    const content::RecordFile records("data2\\ram0015");
    const std::string galleries = content::loadIndexText("data2\\ram0068");
    const std::string pictures = content::loadIndexText("data2\\ram0067");

    // The entries of the three categories, and the two the menus open.
    std::set<int> items = {6, 11};
    int longest = 0;
    for (int c = 1; c <= 3; ++c) {
        // The first and last position of the category, both inclusive and counted from 0: a range
        // of 0 to 9 holds 10 entries.
        const auto range = fields(categories, 16, c, 2);
        ASSERT_LE(range[0], range[1]) << "category " << c << " is empty";
        longest = std::max(longest, range[1] - range[0] + 1);
        EXPECT_LE(range[1] - range[0] + 1, 15);
        for (int a = range[0]; a <= range[1]; ++a) {
            // Positions count from 0 but rows from 1, hence a + 1. The entry number read there
            // counts from 1 again, hence e - 1 for the list line.
            const int e = content::recordField(numbers, 8, a + 1, 1);
            EXPECT_FALSE(content::listLine(titles, e - 1).empty()) << "entry " << e << " has no title";
            items.insert(e);
        }
    }
    EXPECT_GE(longest, 10) << "one category is long enough to move its list";

    std::set<int> sizes;
    for (int item : items) {
        SCOPED_TRACE("item " + std::to_string(item));
        const std::string text = content::readRecord(index, records, item);
        // Seven pairs of start and length, so row[1] is the length of section 1.
        const auto row = fields(table, 112, item, 14);
        EXPECT_GT(row[1], 0) << "section 1 is there";
        // Start plus length may reach the end of the text but not pass it; an empty section has to
        // keep to this too.
        for (int k = 0; k < 7; ++k) EXPECT_LE(row[2 * k] + row[2 * k + 1], int(text.size())) << "section " << k + 1;

        const auto range = fields(galleries, 16, item, 2);
        // A pair of zeros stands for an entry without a gallery, so it must be ruled out before
        // the range is walked.
        ASSERT_FALSE(range[0] == 0 && range[1] == 0) << "no gallery";
        EXPECT_LE(range[1] - range[0] + 1, 50);
        for (int p = range[0]; p <= range[1]; ++p) {
            const int n = content::recordField(pictures, 8, p + 1, 1);
            const QImage image = content::resourcePicture("data1\\data003.dat", "ak", n, content::DecodeMode::ByFileType);
            // Must be fatal: the size checks below mean nothing for a picture that could not be
            // decoded.
            ASSERT_FALSE(image.isNull()) << "picture " << n;
            EXPECT_LE(image.width(), discmaker::kGalleryFrameWidth);
            EXPECT_LE(image.height(), discmaker::kGalleryFrameHeight);
            // Folds both sides into one key, so 400 by 300 becomes 400300. Keys stay distinct as
            // long as heights are below 1000.
            sizes.insert(image.width() * 1000 + image.height());
        }
    }
    EXPECT_GE(sizes.size(), 3u) << "pictures of more than one size show the centring";
}

TEST_F(LibraryBuilt, TheFourOccasionsHaveAllTheirSections) {
    const std::string index = content::loadIndexText("data2\\ram0016");
    const std::string table = content::loadIndexText("data2\\ram0017");
    const content::RecordFile records("data2\\ram0018");
    for (int item = 1; item <= 4; ++item) {
        const std::string text = content::readRecord(index, records, item);
        // Four pairs of start and length; unlike the entries of the month, no section may be empty
        // here.
        const auto row = fields(table, 64, item, 8);
        for (int k = 0; k < 4; ++k) {
            EXPECT_GT(row[2 * k + 1], 0) << "item " << item << " section " << k + 1;
            EXPECT_LE(row[2 * k] + row[2 * k + 1], int(text.size()));
        }
    }
}

// The list's labels are 132 pixels wide in the body face at 29 pixels.
TEST_F(LibraryBuilt, EntryTitlesFitTheListsRows) {
    const fs::path font = disctest::fontsDir() / "dera01.ttf";
    // The widths can only be measured with the real font, so without it the test is skipped rather
    // than failed.
    if (!fs::exists(font)) GTEST_SKIP() << "no body font built";
    const auto metrics = discmaker::GlyphMetrics::fromFontFile(font, 29);
    for (const std::string& title : content::loadList("data2\\ram0012"))
        EXPECT_LE(metrics.width(title), 132) << disctest::readBack(title).toStdString();
}

}  // namespace
