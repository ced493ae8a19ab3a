/*
 * Builds the data files for five topic trees, a question store and a source store, plus three row
 * icons, out of plain text sources. Readers turn each source into structs and reject malformed
 * input; writeTopicTrees then shapes, wraps and stores the texts through record writers. Texts go
 * into a body file, and an index file beside it keeps their offsets and lengths. Sources and
 * questions are loaded before the trees, because trees are checked against the questions and
 * questions against the sources. Records count from 1 in the source files, while the vectors here
 * count from 0.
 */
#include "discmaker/topictree.h"

#include "discmaker/content.h"
#include "discmaker/sources.h"

#include "content/tables.h"
#include "discwrite/bitmap_file.h"
#include "discwrite/text_writer.h"
#include "platform/error.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <map>
#include <set>
#include <sstream>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

// The widths the texts are laid out to, in pixels of the 27-pixel body font:
// the tree's text window (316 less its margin, drawn at 20 pixels: 300 of
// those are 405 at 27), the answer and source memos (less their scroll bar
// and borders) and the question lists (564 less the 25-pixel inset and a
// scroll bar).
constexpr int kTreeTextBudget = 300 * kBodyFontPixels / 20;
constexpr int kAnswerBudget = 295;
constexpr int kSourceBudget = 320;
constexpr int kQuestionTitleBudget = 520;

// The base of each book, indexed by book number 0 to 13. An entry's record is its number plus the
// base, so book 1, entry 3 is record 5703. The gap to the next base is the room a book has: entry
// numbers up to 5700 in book 0 and up to 1810 in book 1 keep clear of the book that follows.
constexpr std::array<int, 14> kBookBases = {0,     5700,  7510,  8060,  12650, 18650, 20450,
                                            21050, 21550, 24650, 30850, 35450, 35900, 36050};

// One tree's source, output names and limits. A non-null texts marks a text tree, and
// writeTopicTrees branches on that alone; question trees fill groupIndex and groupMembers instead.
struct TreeRecipe {
    const char* source;
    const char* index;
    const char* titles;
    const char* texts;         // text trees
    const char* groupIndex;    // question trees
    const char* groupMembers;
    // Subtracted from a question's store number before it is written as a member: with 159,
    // question 160 is stored as 1.
    int sectionOffset;
    // Inclusive limits, enforced by checkCapacities: with 600 records allowed, the 601st topic
    // fails.
    int maxRecords, maxTopLevel, maxChildren;
};

const TreeRecipe kTrees[] = {
    {"text-tree-1.txt", "data2\\ram0019", "data2\\ram0020", "data2\\ram0021", nullptr, nullptr, 0, 600, 99, 69},
    {"text-tree-2.txt", "data2\\ram0022", "data2\\ram0023", "data2\\ram0024", nullptr, nullptr, 0, 600, 99, 69},
    {"question-tree-1.txt", "data2\\ram0033", "data2\\ram0034", nullptr, "data2\\ram0031", "data2\\ram0032", 159, 500,
     49, 49},
    {"question-tree-2.txt", "data2\\ram0029", "data2\\ram0030", nullptr, "data2\\ram0027", "data2\\ram0028", 0, 500,
     49, 49},
    {"question-tree-3.txt", "data2\\ram0037", "data2\\ram0038", nullptr, "data2\\ram0035", "data2\\ram0036", 923, 500,
     49, 49},
};

// The order matches the kinds of rowIcon: the icon at index 0 is drawn as kind 1.
constexpr const char* kIcons[] = {"data1\\1\\1.bmp", "data1\\1\\2.bmp", "data1\\1\\3.bmp"};

[[noreturn]] void fail(const std::string& what) { throw platform::Error(platform::ErrorKind::General, what); }

// The whole file is checked before it is split, so both line-based readers work on valid UTF-8.
std::vector<std::string> fileLines(const fs::path& file) {
    const std::string text = readFileBytes(file);
    if (!isValidUtf8(text)) fail(file.string() + ": not valid UTF-8");
    return splitLines(text);
}

// Maps each decimal digit through the digit glyph table, so 12 gives the glyphs for 1 and 2 in
// that order. n must not be negative, since a minus sign has no place in the table; the caller
// passes numbers already found among the source entries.
std::string digits(int n) {
    std::string out;
    for (char c : std::to_string(n)) out += char(content::tables::digitGlyphs[std::size_t(c - '0')]);
    return out;
}

// ---- trees ----

struct Topic {
    int line = 0;
    // Depth from 1. Together with the order of the list it carries the whole shape of the tree, as
    // no parent links are kept.
    int level = 0;
    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<int> questions;  // question store records, from 1
    bool hasQuestions = false;
};

// Reads the topics in file order, each parent before its subtopics. Neighbouring text lines join
// into one paragraph, which a blank line, a new topic, a questions line or the end of the file
// closes. A comment line is skipped without closing it, so text before and after a comment still
// joins.
std::vector<Topic> readOutline(const fs::path& file) {
    std::vector<Topic> topics;
    std::string paragraph;
    // Must run before a new topic is pushed, because it files the pending text under the last
    // topic in the list.
    auto endParagraph = [&] {
        if (!paragraph.empty() && !topics.empty()) topics.back().paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    int number = 0;
    for (const std::string& raw : fileLines(file)) {
        ++number;
        const std::string line = trim(raw);
        const std::string where = file.string() + ":" + std::to_string(number);
        if (line.empty()) {
            endParagraph();
            continue;
        }
        if (line[0] == '#') continue;
        if (line[0] == '*') {
            endParagraph();
            Topic t;
            t.line = number;
            // The count of leading stars is both the level and the place where the title starts:
            // "** Title" gives level 2 and the text from index 2.
            t.level = int(line.find_first_not_of('*'));
            t.title = trim(line.substr(std::size_t(t.level)));
            if (t.title.empty()) fail(where + ": a topic without a title");
            const int previous = topics.empty() ? 0 : topics.back().level;
            // A level may rise by one at most but fall by any amount: 1, 2, 3, 1 is accepted,
            // while 1, 3 is not. With no topic yet, previous is 0, so the first topic has to be
            // level 1.
            if (t.level > previous + 1)
                fail(where + ": level " + std::to_string(t.level) + " under a topic of level " +
                     std::to_string(previous));
            topics.push_back(std::move(t));
            continue;
        }
        if (topics.empty()) fail(where + ": text before the first topic");
        // A match at position 0 is a prefix test. The prefix is 10 characters long, which is where
        // the number list begins. Several such lines under one topic add up.
        if (line.rfind("questions:", 0) == 0) {
            endParagraph();
            topics.back().hasQuestions = true;
            for (int q : numberList(line.substr(10), where)) topics.back().questions.push_back(q);
            continue;
        }
        paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    // Files the last paragraph when the text ends without a blank line.
    endParagraph();
    if (topics.empty()) fail(file.string() + ": no topics");
    return topics;
}

// Counts topics, top-level topics, depth and direct children against the tree's limits. It relies
// on the order readOutline keeps, where a topic's descendants directly follow it.
void checkCapacities(const std::vector<Topic>& topics, const TreeRecipe& tree, const fs::path& file) {
    if (int(topics.size()) > tree.maxRecords)
        fail(file.string() + ": more than " + std::to_string(tree.maxRecords) + " topics");
    int top = 0;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        if (topics[i].level > 10) fail(file.string() + ":" + std::to_string(topics[i].line) + ": deeper than 10 levels");
        if (topics[i].level == 1) ++top;
        int children = 0;
        // The scan stops at the first topic that is not deeper, which ends the subtree, and counts
        // the next level alone. For levels 1, 2, 3, 2 the first topic has two children; the level
        // 3 topic belongs to the one before it.
        for (std::size_t j = i + 1; j < topics.size() && topics[j].level > topics[i].level; ++j)
            children += topics[j].level == topics[i].level + 1;
        if (children > tree.maxChildren)
            fail(file.string() + ":" + std::to_string(topics[i].line) + ": more than " +
                 std::to_string(tree.maxChildren) + " entries under one topic");
    }
    if (top > tree.maxTopLevel) fail(file.string() + ": more than " + std::to_string(tree.maxTopLevel) + " top-level topics");
}

// ---- questions and sources ----

struct AnswerSource {
    bool absent = true;
    std::string text;
    std::vector<std::pair<int, int>> refs;  // book, entry
};

struct Question {
    int line = 0;
    std::string title;
    // The position in this list decides which of the three answer slots is filled, so an absent
    // answer still takes its place.
    std::vector<AnswerSource> answers;
};

// Parses the blocks line by line, then checks each question for completeness once the file is
// read, so a title may follow its answers. Whether a reference names a real source entry is left
// to writeTopicTrees, which has the sources at hand.
std::map<int, Question> readQuestions(const fs::path& file) {
    std::map<int, Question> questions;
    // Points into the map. Elements of a std::map stay where they are when others are inserted, so
    // the pointer holds until the next block replaces it.
    Question* current = nullptr;
    int number = 0;
    for (const std::string& raw : fileLines(file)) {
        ++number;
        const std::string line = trim(raw);
        const std::string where = file.string() + ":" + std::to_string(number);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            // For "[160]" the bracket is at index 4 and the three characters between are parsed.
            // Without a closing bracket an empty string is parsed, not the rest of the line.
            const std::vector<int> n = numberList(line.substr(1, close == std::string::npos ? 0 : close - 1), where);
            if (n.size() != 1 || n[0] < 1) fail(where + ": a question starts with [record], the record from 1");
            // Has to come before the lookup below, since operator[] would create the record and
            // make it look present.
            if (questions.count(n[0])) fail(where + ": question " + std::to_string(n[0]) + " twice");
            current = &questions[n[0]];
            current->line = number;
            continue;
        }
        if (!current) fail(where + ": text before the first [record]");
        const auto colon = line.find(':');
        if (colon == std::string::npos) fail(where + ": expected title:, answer: or refs:");
        // Splits at the first colon, so a value may contain colons of its own.
        const std::string key = line.substr(0, colon), value = trim(line.substr(colon + 1));
        if (key == "title") {
            current->title = value;
        } else if (key == "answer") {
            // Tested before adding, so the third answer is accepted and the fourth fails. Absent
            // answers count too.
            if (current->answers.size() == 3) fail(where + ": a question has at most three answers");
            AnswerSource a;
            a.absent = value == "-";
            if (!a.absent) a.text = value;
            current->answers.push_back(a);
        } else if (key == "refs") {
            // References belong to the latest answer read, so there must be one, and it must have
            // text.
            if (current->answers.empty() || current->answers.back().absent) fail(where + ": refs without an answer");
            std::istringstream words(value);
            for (std::string w; words >> w;) {
                const auto slash = w.find('/');
                if (slash == std::string::npos) fail(where + ": a reference is book/entry, not " + w);
                const auto book = numberList(w.substr(0, slash), where);
                const auto entry = numberList(w.substr(slash + 1), where);
                if (book.size() != 1 || entry.size() != 1) fail(where + ": a reference is book/entry, not " + w);
                current->answers.back().refs.push_back({book[0], entry[0]});
            }
            // Counts the whole answer, including references from earlier refs lines.
            if (current->answers.back().refs.size() > 10) fail(where + ": at most ten references an answer");
        } else {
            fail(where + ": unknown key " + key);
        }
    }
    for (const auto& [n, q] : questions) {
        const std::string where = file.string() + ":" + std::to_string(q.line);
        if (q.title.empty()) fail(where + ": question " + std::to_string(n) + " has no title");
        // The first answer is required; the second and third may be missing or absent.
        if (q.answers.empty() || q.answers[0].absent) fail(where + ": question " + std::to_string(n) + " has no first answer");
        for (const auto& a : q.answers)
            if (!a.absent && a.refs.empty()) fail(where + ": every answer cites at least one source");
    }
    return questions;
}

struct Sources {
    std::map<int, std::pair<std::string, std::string>> books;  // title, author
    std::map<std::pair<int, int>, std::string> entries;       // (book, entry) -> what it treats
    std::string note;
};

Sources readSources(const fs::path& file) {
    const Table table = readTable(file);
    Sources s;
    // Held back until all rows are read, so book and topic rows may come in any order.
    std::map<int, std::string> topics;
    for (const auto& row : table.rows) {
        const std::string where = file.string() + ":" + std::to_string(row.line);
        const std::string& kind = row.cell(0);
        if (kind == "book") {
            const int b = table.integer(row, 1);
            // This range keeps the later lookups in kBookBases within its 14 elements.
            if (b < 0 || b > 13) fail(where + ": books are numbered 0 to 13");
            if (!s.books.emplace(b, std::make_pair(row.cell(2), row.cell(3))).second) fail(where + ": book given twice");
        } else if (kind == "topic") {
            const int e = table.integer(row, 1);
            // An entry 0 of book 0 would be record 0, which has no place in a list that counts
            // from 1.
            if (e < 1) fail(where + ": entries count from 1");
            if (!topics.emplace(e, row.cell(2)).second) fail(where + ": topic given twice");
        } else if (kind == "note") {
            s.note = row.cell(1);
        } else {
            fail(where + ": a row is book, topic or note");
        }
    }
    // Entry e of every book is where that book treats topic e.
    for (const auto& [b, book] : s.books)
        for (const auto& [e, what] : topics) s.entries[{b, e}] = what;
    return s;
}

// ---- icons ----

// Drawn on the colour the row leaves out (its bottom-left pixel): a closed
// book pointing left to where its subtopics open, the same book opened and
// lit, and a small diamond for a topic without subtopics.
QImage rowIcon(int kind) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    // Smoothed edges would blend with the magenta ground, and the blended pixels would no longer
    // match the colour the row leaves out.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor gold(0xd4, 0xaf, 0x37), teal(0x0b, 0x46, 0x52), night(0x0a, 0x16, 0x33);
    if (kind == 3) {
        QPainterPath d;
        d.moveTo(8, 3);
        d.lineTo(13, 8);
        d.lineTo(8, 13);
        d.lineTo(3, 8);
        d.closeSubpath();
        p.fillPath(d, teal);
        p.setPen(gold);
        p.drawPath(d);
        return image;
    }
    p.setPen(night);
    p.setBrush(kind == 2 ? gold : teal);
    // With a one-pixel pen the outline covers pixels 2 to 13 each way, so the bottom-left corner
    // keeps the ground colour.
    p.drawRect(2, 2, 11, 11);
    QPainterPath arrow;
    arrow.moveTo(4, 7.5);
    arrow.lineTo(10, 3.5);
    arrow.lineTo(10, 11.5);
    arrow.closeSubpath();
    p.fillPath(arrow, kind == 2 ? night : gold);
    return image;
}

}  // namespace

// Lists 25 names: four for the stores, three for each text tree, four for each question tree and
// three icons. Null names in a recipe are skipped.
std::vector<std::string> topicTreeOutputs() {
    // These four names are spelled out again in writeTopicTrees, so a change must be made in both
    // places.
    std::vector<std::string> out = {"data2\\ram0025", "data2\\ram0026", "data2\\ram0039", "data2\\ram0040"};
    for (const auto& t : kTrees)
        for (const char* f : {t.index, t.titles, t.texts, t.groupIndex, t.groupMembers})
            if (f) out.push_back(f);
    for (const char* icon : kIcons) out.push_back(icon);
    return out;
}

// Handles the trees one at a time, then the source store, the question store and the icons. Each
// tree is written before the next is read, so an error in a later source comes after earlier files
// were handed to disc.
void writeTopicTrees(const fs::path& dir, const Shaper& shape, const GlyphMetrics& metrics, const DiscFolder& disc) {
    const Sources sources = readSources(dir / "sources.tsv");
    const std::map<int, Question> questions = readQuestions(dir / "questions.txt");

    for (const TreeRecipe& tree : kTrees) {
        const fs::path file = dir / tree.source;
        const std::vector<Topic> topics = readOutline(file);
        checkCapacities(topics, tree, file);
        discwrite::RecordFileWriter titles, texts;
        std::vector<std::vector<std::int64_t>> index, groups, members;
        for (const Topic& t : topics) {
            const std::string where = file.string() + ":" + std::to_string(t.line);
            const auto title = titles.add(shape(t.title));
            if (tree.texts) {
                const auto text = texts.add(glyphText(wrapText(t.paragraphs, shape, metrics, kTreeTextBudget), shape));
                // Six fields to a text topic: a zero, title offset and length, text offset and
                // length, then the level.
                index.push_back({0, title.offset, title.length, text.offset, text.length, t.level});
                continue;
            }
            if (!t.paragraphs.empty()) fail(where + ": a question tree's topics hold questions, not text");
            if (t.questions.size() > 101) fail(where + ": more than 101 questions under one topic");
            // Group numbers count from 1, so 0 means the topic has no questions.
            std::int64_t group = 0;
            if (!t.questions.empty()) {
                // A group is an inclusive range of zero-based positions in members. If two members
                // exist and a topic adds three, its group is 2 to 4.
                const auto first = std::int64_t(members.size());
                for (int record : t.questions) {
                    // Keeps the stored number at 1 or more: with an offset of 159, question 159
                    // fails and 160 becomes 1.
                    if (record <= tree.sectionOffset)
                        fail(where + ": question " + std::to_string(record) + " lies before this tree's records");
                    if (!questions.count(record))
                        fail(where + ": question " + std::to_string(record) + " is not in questions.txt");
                    members.push_back({record - tree.sectionOffset});
                }
                groups.push_back({first, std::int64_t(members.size()) - 1});
                // Taken after the push, so the size is the number of the group just added.
                group = std::int64_t(groups.size());
            }
            index.push_back({title.offset, title.length, t.level, group});
        }
        disc.write(tree.index, discwrite::indexText(index));
        disc.write(tree.titles, titles.bytes());
        if (tree.texts) {
            disc.write(tree.texts, texts.bytes());
        } else {
            // A tree without any questions still gets one record of zeros here and in the member
            // list, instead of an empty index.
            disc.write(tree.groupIndex, discwrite::indexText(groups.empty() ? std::vector<std::vector<std::int64_t>>{{0, 0}} : groups));
            disc.write(tree.groupMembers,
                       discwrite::indexText(members.empty() ? std::vector<std::vector<std::int64_t>>{{0}} : members));
        }
    }

    // The source store: entry e of book b at record e + base(b).
    discwrite::RecordFileWriter sourceText;
    int sourceCount = 0;
    // The highest record in use sets the length of the index. If book 13 is listed and topics run
    // to 3, that is 36050 + 3 = 36053 records.
    for (const auto& [key, what] : sources.entries) sourceCount = std::max(sourceCount, key.second + kBookBases[std::size_t(key.first)]);
    // Records that no entry claims keep offset 0 and length 0.
    std::vector<std::vector<std::int64_t>> sourceIndex(std::size_t(sourceCount), {0, 0});
    for (const auto& [key, what] : sources.entries) {
        const auto& [title, author] = sources.books.at(key.first);
        std::vector<std::string> paragraphs = {title + "، " + author, what};
        if (!sources.note.empty()) paragraphs.push_back(sources.note);
        std::vector<std::string> lines;
        // Each part is wrapped by itself, so the title with its author, the topic and the note
        // each start on a new line.
        for (const auto& p : paragraphs)
            for (auto& l : wrapParagraph(p, shape, metrics, kSourceBudget)) lines.push_back(std::move(l));
        const auto e = sourceText.add(glyphText(lines, shape));
        // Less one for the zero-based vector: book 1, entry 3 is record 5703 at index 5702.
        sourceIndex[std::size_t(key.second + kBookBases[std::size_t(key.first)] - 1)] = {e.offset, e.length};
    }
    disc.write("data2\\ram0039", discwrite::indexText(sourceIndex));
    disc.write("data2\\ram0040", sourceText.bytes());

    // The question store, one record a question; records no list names stay empty.
    discwrite::RecordFileWriter questionText;
    // The map is sorted, so its last key is the highest record number. The index runs that far
    // even where numbers are left out.
    const int questionCount = questions.empty() ? 0 : questions.rbegin()->first;
    std::vector<std::vector<std::int64_t>> questionIndex(std::size_t(questionCount), std::vector<std::int64_t>(8, 0));
    for (const auto& [n, q] : questions) {
        const std::string where = (dir / "questions.txt").string() + ":" + std::to_string(q.line);
        const std::string title = shape(q.title);
        // Titles are not wrapped, so one that is too wide is refused. The width is measured on the
        // shaped glyphs, the same bytes that are stored.
        if (metrics.width(title) > kQuestionTitleBudget)
            fail(where + ": the title is wider than the question lists (" + std::to_string(metrics.width(title)) +
                 " pixels)");
        auto& record = questionIndex[std::size_t(n - 1)];
        const auto t = questionText.add(title);
        record[0] = t.offset;
        record[1] = t.length;
        // Runs over all three slots whatever the question holds, so each slot gets a stored
        // record.
        for (std::size_t a = 0; a < 3; ++a) {
            // A missing or absent answer is stored as the single byte 1 rather than as an empty
            // record.
            std::string stored = std::string(1, char(1));
            if (a < q.answers.size() && !q.answers[a].absent) {
                stored = glyphText(wrapParagraph(q.answers[a].text, shape, metrics, kAnswerBudget), shape);
                for (const auto& [book, entry] : q.answers[a].refs) {
                    if (!sources.entries.count({book, entry}))
                        fail(where + ": reference " + std::to_string(book) + "/" + std::to_string(entry) +
                             " names no entry of sources.tsv");
                    // The entry goes before the book, the reverse of the source notation.
                    // Reference 3/12 becomes byte 236, the glyphs of 1 and 2, byte 12, the glyph
                    // of 3 and byte 235.
                    stored += char(236) + digits(entry) + char(12) + digits(book) + char(235);
                }
            }
            const auto e = questionText.add(stored);
            // Answers follow the title's two fields in pairs: the first at 2 and 3, the second at
            // 4 and 5, the third at 6 and 7.
            record[2 + 2 * a] = e.offset;
            record[3 + 2 * a] = e.length;
        }
    }
    disc.write("data2\\ram0025", discwrite::indexText(questionIndex));
    disc.write("data2\\ram0026", questionText.bytes());

    for (int i = 0; i < 3; ++i) disc.write(kIcons[i], discwrite::bitmapFile(rowIcon(i + 1)));
}

}  // namespace discmaker
