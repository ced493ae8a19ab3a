// The search screen's list on the sample disc: one record a row of
// disc/search/topics.tsv, titled as the row or its record says, holding the
// text store's text of that record; and the rows the disc maker refuses.
#include "disc_test_support.h"

#include "discmaker/search_list.h"

#include "content/lists.h"
#include "content/records.h"
#include "platform/error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

using namespace disctest;

// Each row is checked from both ends: the title and text are cut out of the search files by the
// spans in the index, then compared with the topic row and with the text store.
TEST(SearchList, EveryTopicIsItsTextStoreRecord) {
    const DiscRootScope root(builtDisc());
    const std::string index = content::loadIndexText("data2\\ram0001");
    const std::string store = content::loadIndexText("data2\\ram0060");
    const content::RecordFile titles("data2\\ram0002"), texts("data2\\ram0003"), storeTexts("data2\\ram0061");
    const content::List titleLines = content::loadList("data2\\ram00511");

    std::ifstream rows(sourceDir() / "search" / "topics.tsv");
    int n = 0;
    for (std::string line; std::getline(rows, line);) {
        // Blank and comment lines must not advance n, because n is also the 1-based row of the
        // index that belongs to this topic.
        if (line.empty() || line[0] == '#') continue;
        ++n;
        SCOPED_TRACE(line);
        // stoi stops at the first character that is no digit, so a row reads the same with or
        // without a tab and a title after its number.
        const int record = std::stoi(line);
        const auto tab = line.find('\t');
        // Fields 1 and 2 of an index row are the title's start and length, fields 3 and 4 those of
        // the text.
        const std::string title = content::readRecordAt(titles, content::recordField(index, 32, n, 1),
                                                        content::recordField(index, 32, n, 2));
        if (tab == std::string::npos)
            EXPECT_EQ(title, content::listLine(titleLines, record - 1));
        else
            EXPECT_EQ(readBack(title), normalized(line.substr(tab + 1)));
        EXPECT_EQ(content::readRecordAt(texts, content::recordField(index, 32, n, 3),
                                        content::recordField(index, 32, n, 4)),
                  content::readRecord(store, storeTexts, record));
    }
    EXPECT_GT(n, 6);  // more than the six rows: the list scrolls
    // Catches rows in the index that no topic accounts for, which the loop above would not visit.
    EXPECT_EQ(content::recordCount(index, 32), n);
}

TEST(SearchList, RowsTheDiscMakerRefuses) {
    QTemporaryDir dir;
    const std::filesystem::path source = dir.path().toStdString();
    std::filesystem::create_directories(source / "search");
    discmaker::DiscContent content;
    // Record 5 is the one record in the store, which is what makes the row "7" below a topic
    // without text.
    content.store[5].title = "نص";
    content.store[5].glyphs = shaper()("نص");
    const auto metrics = discmaker::GlyphMetrics::uniform(9);
    struct Case {
        const char* rows;
        const char* says;
    };
    const Case cases[] = {
        {"7\n", "has no text"},
        {"5\tعنوان طويل جدا لا يتسع\n", "pixels wide"},
        {"# nothing but a comment\n", "no topics"},
    };
    for (const Case& c : cases) {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // the loader sees just this case's rows.
        std::ofstream(source / "search" / "topics.tsv") << c.rows;
        try {
            discmaker::loadSearchTopics(source, content, shaper(), &metrics);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << c.rows << " accepted";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("topics.tsv"), std::string::npos) << e.what();
        }
    }
    // The same record may be listed twice: the bare row takes the store's title, the other keeps
    // its own.
    std::ofstream(source / "search" / "topics.tsv") << "5\n5\tقصير\n";
    const auto topics = discmaker::loadSearchTopics(source, content, shaper(), &metrics);
    ASSERT_EQ(topics.size(), 2u);
    EXPECT_EQ(topics[0].title, "نص");
    EXPECT_EQ(topics[1].title, "قصير");
}

}  // namespace
