// The topic screens' part of the sample disc, and the recipe's refusals: the
// questions read back as they were written, every reference finds its
// source, and sources that would break a browser stop the build naming the
// file and line.
#include "disc_test_support.h"

#include "discmaker/output.h"
#include "discmaker/sources.h"
#include "discmaker/topictree.h"

#include "content/lists.h"
#include "content/records.h"
#include "content/tables.h"
#include "platform/error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// What to add to an entry number to get its record in the source store, indexed by book: entry 2
// of book 3 is record 2 + 8060 = 8062.
constexpr int kBases[] = {0, 5700, 7510, 8060, 12650, 18650, 20450, 21050, 21550, 24650, 30850, 35450, 35900, 36050};

// Reads a number from digit glyphs, most significant first: the glyphs of 1 and 2 give 1, then 1 *
// 10 + 2 = 12. Other glyphs are skipped, and no digits at all give 0. The unsigned char keeps
// codes above 127 from turning negative.
int digitsValue(std::string_view glyphs) {
    int v = 0;
    for (unsigned char c : glyphs)
        for (int d = 0; d < 10; ++d)
            if (content::tables::digitGlyphs[std::size_t(d)] == c) v = v * 10 + d;
    return v;
}

TEST(TopicTreeDisc, EveryQuestionReadsBackAndEveryReferenceFindsItsSource) {
    ASSERT_TRUE(fs::is_directory(disctest::builtDisc())) << "build the disc target first";
    disctest::DiscRootScope scope(disctest::builtDisc());
    const std::string index = content::loadIndexText("data2\\ram0025");
    const content::RecordFile records("data2\\ram0026");
    const std::string sourceIndex = content::loadIndexText("data2\\ram0039");
    const content::RecordFile sources("data2\\ram0040");
    // The titles as written, by record.
    std::map<int, std::string> written;
    std::ifstream in(disctest::sourceDir() / "topictree" / "questions.txt");
    int record = 0;
    for (std::string line; std::getline(in, line);) {
        // A line such as "[120]" starts a record; stoi stops at the bracket, and the title that
        // follows is filed under that number.
        if (line.rfind("[", 0) == 0) record = std::stoi(line.substr(1));
        if (line.rfind("title: ", 0) == 0) written[record] = line.substr(7);
    }
    // Also catches a questions file that could not be opened, which would leave the map empty and
    // the loop below with nothing to check.
    ASSERT_EQ(written.size(), 74u);
    for (int q = 120; q <= 159; ++q) EXPECT_TRUE(written.count(q)) << "the lists show record " << q;
    int references = 0;
    for (const auto& [n, title] : written) {
        SCOPED_TRACE("question " + std::to_string(n));
        // Fields 1 and 2 are the start and length of the question's title, fields 3 and 4 those of
        // its first answer.
        const std::string stored = content::readRecordAt(records, content::recordField(index, 64, n, 1),
                                                         content::recordField(index, 64, n, 2));
        EXPECT_EQ(disctest::readBack(stored), disctest::normalized(title));
        const std::string first = content::readRecordAt(records, content::recordField(index, 64, n, 3),
                                                        content::recordField(index, 64, n, 4));
        const auto open = first.find(char(236));
        ASSERT_NE(open, std::string::npos) << "the first answer cites nothing";
        // A reference is stored as 236, the entry's digits, 12, the book's digits, 235. Each
        // search starts one past the last opening mark, so every reference in the answer is
        // visited.
        for (std::size_t at = open; at != std::string::npos; at = first.find(char(236), at + 1)) {
            const auto sep = first.find(char(12), at), close = first.find(char(235), at);
            // Needed before the cuts below: with a mark missing or out of order, the lengths would
            // be wrong.
            ASSERT_TRUE(sep != std::string::npos && close != std::string::npos && sep < close);
            const int entry = digitsValue(first.substr(at + 1, sep - at - 1));
            const int book = digitsValue(first.substr(sep + 1, close - sep - 1));
            // Fatal, because book is about to index kBases, which has 14 places.
            ASSERT_GE(book, 0);
            ASSERT_LT(book, 14);
            const int r = entry + kBases[book];
            EXPECT_FALSE(content::readRecord(sourceIndex, sources, r).empty()) << "book " << book << " entry " << entry;
            ++references;
        }
    }
    // Every question has at least one reference by now, so passing 74 takes a question that cites
    // more than one.
    EXPECT_GT(references, 74);
}

// A copy of the sample's sources with one file changed.
class TopicTreeRecipe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        sources_ = fs::path(dir_.path().toStdString()) / "topictree";
        // Copies the files directly in the folder but no nested folders, and creates the
        // destination itself.
        fs::copy(disctest::sourceDir() / "topictree", sources_);
    }
    void append(const char* file, const std::string& text) {
        std::ofstream(sources_ / file, std::ios::app) << text;
    }
    // Builds the trees from the current copy and returns the error text, or an empty string when
    // the sources were accepted. The output goes beside the copy, never into it.
    std::string buildError() {
        const discmaker::DiscFolder disc(fs::path(dir_.path().toStdString()) / "out");
        try {
            discmaker::writeTopicTrees(sources_, disctest::shaper(), discmaker::GlyphMetrics::uniform(9), disc);
        } catch (const platform::Error& e) {
            return e.what();
        }
        return {};
    }

    QTemporaryDir dir_;
    fs::path sources_;
};

// Shows that the unchanged copy is accepted, so a refusal in the next test comes from the lines
// that test appends.
TEST_F(TopicTreeRecipe, TheSampleSourcesBuild) { EXPECT_EQ(buildError(), ""); }

TEST_F(TopicTreeRecipe, SourcesThatWouldBreakAScreenAreRefused) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // Each text starts with a line break, so it begins on a line of its own whatever the file ends
    // with. The last case goes down one level at a time to 11, so only the depth limit is broken
    // and not the rule against skipping a level.
    const Case cases[] = {
        {"questions.txt", "\n[2000]\ntitle: سؤال\nanswer: جواب\nrefs: 3/99\n", "names no entry"},
        {"questions.txt", "\n[2001]\ntitle: سؤال\nanswer: جواب\n", "at least one source"},
        {"question-tree-1.txt", "\n* باب\nquestions: 5\n", "lies before this tree's records"},
        {"question-tree-3.txt", "\n* أ\n*** ج\n", "level 3 under a topic of level 1"},
        {"text-tree-2.txt", "\n* أ\n** ب\n*** ج\n**** د\n***** ه\n****** و\n******* ز\n******** ح\n********* ط\n********** ي\n*********** ك\n",
         "deeper than 10 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case needs a fresh copy, as appended text would otherwise pile up. The old folder
        // has to go first because fs::copy refuses to overwrite existing files by default.
        fs::remove_all(sources_);
        fs::copy(disctest::sourceDir() / "topictree", sources_);
        append(c.file, c.text);
        const std::string error = buildError();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
