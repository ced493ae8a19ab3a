// The tree as the index lays it out, the answers' references and the
// wrapping of visual-order text: the parts of the topic screens that do not
// need a window.
#include "topictree/answers.h"
#include "topictree/tree_model.h"
#include "topictree/wrap.h"

#include "content/tables.h"
#include "discwrite/text_writer.h"
#include "platform/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using topictree::TopicTree;

// A form34 index of those levels; titles are "t<record>".
TopicTree questionTree(const std::vector<int>& levels) {
    // The level sits in the third field and the record's own number in the first, which the title
    // callback receives, so a title shows which record it was read for: index 8 gives "t9".
    std::vector<std::vector<std::int64_t>> records;
    for (std::size_t i = 0; i < levels.size(); ++i) records.push_back({std::int64_t(i + 1), 0, levels[i], 0});
    return TopicTree::load(discwrite::indexText(records), "data2\\ram0029", topictree::kQuestionTreeFormat,
                           [](std::int64_t offset, std::int64_t) { return "t" + std::to_string(offset); });
}

// A text index has six fields a record: the number goes in the second and the level in the last,
// unlike the question index built above.
TopicTree textTree(const std::vector<int>& levels) {
    std::vector<std::vector<std::int64_t>> records;
    for (std::size_t i = 0; i < levels.size(); ++i) records.push_back({0, std::int64_t(i + 1), 0, 0, 0, levels[i]});
    return TopicTree::load(discwrite::indexText(records), "data2\\ram0019", topictree::kTextTreeFormat,
                           [](std::int64_t offset, std::int64_t) { return "t" + std::to_string(offset); });
}

TEST(TopicTreeModel, ChildrenAreTheNextLevelUpToTheFirstShallowerRecord) {
    //            1  2  3  4  5  6  7  8  9
    const auto t = questionTree({1, 2, 3, 3, 2, 4, 2, 1, 2});
    // Record numbers here count from 1, and records 1 and 8 are the ones at level 1.
    EXPECT_EQ(t.topLevel(), (std::vector<int>{1, 8}));
    // Record 1's children skip its grandchildren 3 and 4 and the stray 6.
    EXPECT_EQ(t.children(1, 1), (std::vector<int>{2, 5, 7}));
    // The scan looks for level 3 after record 2 and ends at record 5, which is back at level 2.
    EXPECT_EQ(t.children(2, 2), (std::vector<int>{3, 4}));
    EXPECT_EQ(t.children(8, 1), (std::vector<int>{9}));
    // hasChildren, level and title take an index from 0, while children takes a record number from
    // 1 and that record's level. Index 0 is therefore record 1, and index 4 below is record 5.
    EXPECT_TRUE(t.hasChildren(0));
    // Record 5 is followed by a record two levels deeper: a leaf whose
    // descendant is reached from nowhere.
    EXPECT_FALSE(t.hasChildren(4));
    // Level 3 is wanted, but record 6 is at level 4 and record 7, at level 2, ends the scan.
    EXPECT_TRUE(t.children(5, 2).empty());
    // The record after the last counts as level 0.
    EXPECT_EQ(t.level(9), 0);
    EXPECT_FALSE(t.hasChildren(8));
    EXPECT_TRUE(t.children(9, 2).empty());
    EXPECT_EQ(t.title(8), "t9");
}

// The head is taken by value, so the caller's levels stay as they were and the grown copy is
// returned.
std::vector<int> repeated(std::vector<int> head, int level, int times) {
    head.insert(head.end(), std::size_t(times), level);
    return head;
}

// These trees sit on the limits that the refusal cases below step over: 99 top-level text topics,
// 69 children, 600 records, and for questions 49 top-level topics, 49 children and level 10.
TEST(TopicTreeModel, TreesAtTheirCapacitiesLoad) {
    EXPECT_EQ(textTree(repeated({}, 1, 99)).count(), 99);
    EXPECT_EQ(textTree(repeated({1}, 2, 69)).children(1, 1).size(), 69u);
    // 99 topics of five descendants each, and the last with six more.
    std::vector<int> full;
    // 99 topics of six records make 594. The six added to the last topic bring the total to 600
    // without a hundredth top-level topic.
    for (int t = 0; t < 99; ++t) full.insert(full.end(), {1, 2, 3, 3, 2, 3});
    full.insert(full.end(), {2, 3, 2, 3, 2, 3});
    EXPECT_EQ(textTree(full).count(), 600);
    EXPECT_EQ(questionTree(repeated({}, 1, 49)).count(), 49);
    // One parent and its 49 children make 50 records, so the count here is one more than the
    // column holds.
    EXPECT_EQ(questionTree(repeated({1}, 2, 49)).count(), 50);
    EXPECT_EQ(questionTree({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).children(9, 9), (std::vector<int>{10}));
}

// One tree that must not load: "text" picks which of the two indexes is built, and "message" is a
// fragment the error has to contain.
struct Refused {
    const char* what;
    bool text;
    std::vector<int> levels;
    const char* message;
};

class TopicTreeRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(TopicTreeRefusal, ATreeBeyondTheBrowsersIsRefusedNamingItsIndex) {
    const Refused& c = GetParam();
    try {
        // The tree itself is thrown away; the load inside the helper has to throw before it
        // returns one.
        c.text ? textTree(c.levels) : questionTree(c.levels);
        FAIL() << c.what << " was accepted";
    } catch (const platform::Error& e) {
        const std::string message = e.what();
        // The path expected here must match the one the chosen helper passes to load, as the error
        // is meant to say which index is at fault.
        EXPECT_NE(message.find(c.text ? "data2\\ram0019" : "data2\\ram0029"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// The levels run 1, 3, 2, 3, 2 and so on. With 601 records that puts 300 at level 2 under the
// single topic, far over 69 as well, so the expected "601 topics" also requires the total to be
// reported ahead of the children.
std::vector<int> treeOf(int records) {
    std::vector<int> levels = {1};
    while (int(levels.size()) < records) levels.push_back(2 + int(levels.size()) % 2);
    return levels;
}

// The count cases go one past a capacity, such as 70 children where 69 load. Level 0 is refused
// too; it is the value level() gives after the last record, so no stored record may carry it.
INSTANTIATE_TEST_SUITE_P(
    Capacities, TopicTreeRefusal,
    ::testing::Values(Refused{"601 text topics", true, treeOf(601), "601 topics"},
                      Refused{"100 top-level text topics", true, repeated({}, 1, 100), "top-level"},
                      Refused{"70 children", true, repeated({1}, 2, 70), "under one topic"},
                      Refused{"501 question topics", false, treeOf(501), "501 topics"},
                      Refused{"50 top-level question topics", false, repeated({}, 1, 50), "top-level"},
                      Refused{"50 entries in a question column", false, repeated({1, 2}, 3, 50), "under one topic"},
                      Refused{"level 11", false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "level 11"},
                      Refused{"level 0", true, {1, 0}, "level 0"}));

TEST(TopicTreeModel, AFieldThatIsNoNumberNamesTheIndexAndRecord) {
    // Four fields of 8 characters make a 32-byte record, so 32 + 16 is the third field of the
    // second record: its level.
    std::string index = discwrite::indexText({{1, 0, 1, 0}, {2, 0, 2, 0}});
    index.replace(32 + 16, 8, "0000x002");
    try {
        TopicTree::load(index, "data2\\ram0033", topictree::kQuestionTreeFormat,
                        [](std::int64_t, std::int64_t) { return std::string(); });
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.kind(), platform::ErrorKind::Conversion);
        // The message counts records from 1, so the damaged second record is named as record 2.
        EXPECT_NE(std::string(e.what()).find("data2\\ram0033, record 2"), std::string::npos) << e.what();
    }
}

// ---- answers ----

std::string glyphs(const std::string& ascii) {
    // Only the digits 0 to 9 become glyph bytes; spaces and letters pass through, which lets the
    // tests mix them with stored numbers.
    std::string out;
    for (char c : ascii)
        out += c >= '0' && c <= '9' ? char(content::tables::digitGlyphs[std::size_t(c - '0')]) : c;
    return out;
}

// A stored reference is byte 236, the entry, byte 12, the book and byte 235, with both numbers in
// glyph digits.
std::string ref(const std::string& entry, const std::string& book) {
    return char(236) + glyphs(entry) + char(12) + glyphs(book) + char(235);
}

TEST(Answers, TheReferenceListFollowsTheFirstOpeningByte) {
    const auto a = topictree::parseAnswer("ab cd" + ref("12", "3") + ref(" 7 ", "13") + ref("", "0"));
    EXPECT_EQ(a.text, "ab cd");
    ASSERT_EQ(a.references.size(), 3u);
    EXPECT_EQ(a.references[0].entry, 12);
    EXPECT_EQ(a.references[0].book, 3);
    // Spaces around glyph digits read as the digits' number; no digits as 0.
    EXPECT_EQ(a.references[1].entry, 7);
    EXPECT_EQ(a.references[1].book, 13);
    EXPECT_EQ(a.references[2].entry, 0);
    EXPECT_FALSE(a.absent());
}

// Twelve references are stored and the first ten stay, so the last one kept is entry 10, not 12.
TEST(Answers, AtMostTenReferencesAreKept) {
    std::string stored = "x";
    for (int i = 1; i <= 12; ++i) stored += ref(std::to_string(i), "1");
    const auto a = topictree::parseAnswer(stored);
    ASSERT_EQ(a.references.size(), topictree::kMaxReferences);
    EXPECT_EQ(a.references.back().entry, 10);
}

// The text ends right after the entry, with no separator, book or closing byte: the entry is still
// read and the book falls back to 0.
TEST(Answers, AReferenceCutShortTakesWhatIsThere) {
    const auto a = topictree::parseAnswer("x" + std::string(1, char(236)) + glyphs("45"));
    ASSERT_EQ(a.references.size(), 1u);
    EXPECT_EQ(a.references[0].entry, 45);
    EXPECT_EQ(a.references[0].book, 0);
    EXPECT_TRUE(topictree::parseAnswer("plain").references.empty());
}

// Byte 1 makes an answer absent even after other text, as in "ab\x01", and references do not make
// up for missing text.
TEST(Answers, AbsentAnswers) {
    EXPECT_TRUE(topictree::parseAnswer("").absent());
    EXPECT_TRUE(topictree::parseAnswer("\x01").absent());
    EXPECT_TRUE(topictree::parseAnswer("ab\x01" + ref("1", "1")).absent());
    // The text before the references is empty: nothing to show.
    EXPECT_TRUE(topictree::parseAnswer(ref("1", "1")).absent());
}

// Leading blanks and line breaks are skipped and reading stops at the first byte that is no glyph
// digit. Letters in front give 0, and so does a twelve-digit number, which is too big for an int.
TEST(Answers, LenientNumbers) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {{glyphs("2024"), 2024}, {"  " + glyphs("31") + "\t ", 31}, {"", 0},     {"   ", 0},
                          {glyphs("12") + "ab", 12}, {"ab" + glyphs("12"), 0},          {"\x0d\x0a" + glyphs("5"), 5},
                          {glyphs("123456789012"), 0}};
    for (const Case& c : cases) EXPECT_EQ(topictree::lenientNumber(c.text), c.value) << c.text;
}

// The entry is added to a base that depends on the book: 12 in book 3 is 8060 + 12 = 8072, and 5
// in book 13 is 36050 + 5. Book 14 and book -1 have no base or name and throw.
TEST(Answers, SourceRecordsByBook) {
    EXPECT_EQ(topictree::sourceRecord({1, 0}), 1);
    EXPECT_EQ(topictree::sourceRecord({12, 3}), 8072);
    EXPECT_EQ(topictree::sourceRecord({5, 13}), 36055);
    EXPECT_EQ(topictree::bookNameLine(10), 420);
    EXPECT_EQ(topictree::tabSuffixLine(1), 426);
    EXPECT_THROW(topictree::sourceRecord({1, 14}), platform::Error);
    EXPECT_THROW(topictree::bookNameLine(-1), platform::Error);
}

// ---- wrapping ----

// Every byte is 10 pixels wide.
int tens(std::string_view s) { return int(s.size()) * 10; }

TEST(VisualOrderWrap, APathCaptionKeepsItsRightPartOnTheFirstLine) {
    // Seven bytes measure exactly 70 pixels, so a caption as wide as its box still counts as
    // fitting.
    EXPECT_EQ(topictree::wrapPathCaption("abc def", 70, tens), "abc def");
    // 110 pixels in 60: words leave the left until the rest fits.
    EXPECT_EQ(topictree::wrapPathCaption("ab cd efghi", 60, tens), "efghi\r\nab cd ");
    // No space: one line, however wide.
    EXPECT_EQ(topictree::wrapPathCaption("abcdefghijk", 60, tens), "abcdefghijk");
}

// Each line takes the right end of what remains, and the space after a word stays with it and
// counts in its width. In the 55-pixel case "bb cc " measures 60 and must be cut again, though "bb
// cc" alone would fit.
TEST(VisualOrderWrap, ATitleIsCutIntoLinesFromTheRight) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(topictree::wrapTitle("ab cd", 50, tens), Lines{"ab cd"});
    // Words leave the left until the rest is narrower than the box.
    EXPECT_EQ(topictree::wrapTitle("aa bb cc dd ee", 55, tens), (Lines{"dd ee", "cc ", "bb ", "aa "}));
    // After "bb cc" is taken, "aaaa " with its space measures 50 and fits as the last line.
    EXPECT_EQ(topictree::wrapTitle("aaaa bb cc", 65, tens), (Lines{"bb cc", "aaaa "}));
    // A word wider than the box keeps the rest of the title on one line.
    EXPECT_EQ(topictree::wrapTitle("aa bbbbbbbbbb", 50, tens), (Lines{"bbbbbbbbbb", "aa "}));
    EXPECT_EQ(topictree::wrapTitle("aaaaaaaaaaaa", 50, tens), Lines{"aaaaaaaaaaaa"});
    // A title ending in a space does not loop.
    EXPECT_EQ(topictree::wrapTitle("aaaaaaaaaaaa ", 50, tens), Lines{"aaaaaaaaaaaa "});
}

}  // namespace
