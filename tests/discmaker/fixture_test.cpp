// The disc maker on small source folders written by each test: what it
// writes reads back through the content store, clashes in the sources are
// refused, and a second build remakes only what changed.
#include "disc_test_support.h"

#include "discmaker/build.h"
#include "discmaker/content.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/records.h"

#include "platform/error.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
// An existing file is replaced as a whole, and binary mode keeps the line ends as written.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A source folder with one of everything the text files are made from.
class SourceFolder {
public:
    SourceFolder() {
        fs::create_directories(root());
        fs::copy_file(disctest::sourceDir() / "codepage.tsv", root() / "codepage.tsv");
        write("texts/store/0001.txt",
              "title: فضل الصيام\nnarrations: 641\n\n"
              "الصيام عبادة عظيمة، يتعلم فيها المسلم الصبر.\n"
              "ويشعر فيها بحاجة الفقير.\n\n"
              "وفي رمضان ليلة القدر، وهي خير الليالي.\n");
        write("texts/store/0007.txt", "title: النية\n\nالنية محلها القلب، ولا يشترط التلفظ بها.\n");
        write("texts/ram0004.txt", "title: الأحكام\nnarrations: 642\n\nيفسد الصيام الأكل عمدا.\n\nولا يفسده النسيان.\n");
        write("texts/ram0008/1.txt", "title: غزوة بدر\ntitle-line: 349\n\nوقعت في السابع عشر من رمضان.\n");
        write("narrations/640.txt", "title: ترحيب\n\nأهلا وسهلا.\n");
        write("lists/ram00511.tsv", "# fixed titles\n291\tعيد الفطر\tTForm10\n");
        // Group 1 lists texts 1 and 7, and group 5 lists text 7. The groups between them are left
        // out on purpose of the table, so they must read back as empty.
        write("lists/groups.tsv", "1\tفضل الشهر\t1 7\n5\tمجموعة\t7\n");
        write("lists/ram0051.tsv", "8\tجيد\tword game\n");
        write("help/tavenor.hlp", "[cs01]\ntitle=a\nb\n[cs06]\ntitle=c\nd\n");
    }

    fs::path root() const { return fs::path(dir_.path().toStdString()) / "disc"; }
    fs::path out() const { return fs::path(dir_.path().toStdString()) / "out"; }
    void write(const std::string& relative, const std::string& text) const { writeText(root() / relative, text); }

    // Narrations are made only when a test asks for them, and the video is left out of every build
    // here.
    discmaker::BuildOptions options(bool narrations = false) const {
        discmaker::BuildOptions o;
        o.source = root();
        o.out = out();
        o.narrations = narrations;
        o.video = false;
        return o;
    }

    // Loads the same sources without writing a disc, which gives the expected glyphs and lets
    // source errors reach the caller as exceptions.
    discmaker::DiscContent content() const {
        return discmaker::loadContent(root(), disctest::shaper(), discmaker::GlyphMetrics::uniform(9));
    }

private:
    // Deletes the folder with the object, so each SourceFolder starts from the same files and no
    // output.
    QTemporaryDir dir_;
};

TEST(DiscFixtureBuild, TextsReadBackThroughTheContentStore) {
    SourceFolder sources;
    const auto report = discmaker::buildDisc(sources.options());
    ASSERT_TRUE(report.ok()) << report.failures.front();
    const auto content = sources.content();
    // Declared after the sources and so destroyed before them: the disc root is set back before
    // the temporary folder goes away.
    disctest::DiscRootScope scope(sources.out());

    const std::string storeIndex = content::loadIndexText("data2\\ram0060");
    const content::RecordFile store("data2\\ram0061");
    // Two texts still give an index of kIndexFloor records, because the index is filled up to that
    // minimum.
    EXPECT_EQ(content::recordCount(storeIndex, 16), discmaker::kIndexFloor);
    for (const auto& [n, text] : content.store) {
        // The expected glyphs were wrapped with every glyph 9 pixels wide. They match only if the
        // build wraps with the same widths.
        EXPECT_EQ(content::readRecord(storeIndex, store, n), text.glyphs) << "record " << n;
    }
    EXPECT_EQ(content::readRecord(storeIndex, store, 2), "") << "a number without a text is empty";

    // Two paragraphs become their lines with one empty line between them;
    // the source's own line break inside a paragraph is not kept.
    const auto lines = disctest::splitStoredLines(content::readRecord(storeIndex, store, 1));
    const auto gap = std::find(lines.begin(), lines.end(), std::string());
    ASSERT_NE(gap, lines.end());
    // Exactly one empty line also means that the line end closing the source file leaves none
    // behind.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 1);
    QStringList first;
    // The wrapped lines are joined with spaces before comparing, so the check does not depend on
    // where the wrapping breaks them.
    for (auto it = lines.begin(); it != gap; ++it) first << disctest::readBack(*it);
    EXPECT_EQ(first.join(' '), disctest::normalized("الصيام عبادة عظيمة، يتعلم فيها المسلم الصبر. ويشعر فيها بحاجة الفقير."));
    EXPECT_GT(first.size(), 1) << "wrapped at 41 glyphs of 9 pixels";

    // The stored file carries one more CR LF than the glyphs, the closing break that
    // splitStoredLines drops for a whole text.
    EXPECT_EQ(content::loadWholeText("data2\\ram0004"), content.wholeText->glyphs + "\r\n");
    EXPECT_EQ(content::readRecord(content::loadIndexText("data2\\ram0009"),
                                  content::RecordFile("data2\\ram0008"), 1),
              content.occasions.at(1).glyphs);

    const content::List titles = content::loadList("data2\\ram00511");
    EXPECT_EQ(disctest::readBack(content::listLine(titles, 0)), disctest::normalized("فضل الصيام"));
    EXPECT_EQ(disctest::readBack(content::listLine(titles, 290)), disctest::normalized("عيد الفطر"));
    EXPECT_EQ(disctest::readBack(content::listLine(titles, 348)), disctest::normalized("غزوة بدر"));
    EXPECT_EQ(content::listLine(titles, 5), "");

    const content::List phrases = content::loadLineText("data2\\ram0051");
    // This list is not filled up to a minimum: phrase 8 alone gives eight lines, with the phrase
    // at index 7.
    ASSERT_EQ(phrases.size(), 8u);
    EXPECT_EQ(disctest::readBack(phrases[7]), disctest::normalized("جيد"));
}

TEST(DiscFixtureBuild, SingleTopicReaderAndTopicReadersFindTheSameTexts) {
    SourceFolder sources;
    ASSERT_TRUE(discmaker::buildDisc(sources.options()).ok());
    disctest::DiscRootScope scope(sources.out());
    const std::string groups = content::loadIndexText("data2\\ram0087");
    const std::string members = content::loadIndexText("data2\\ram0086");

    // The single-topic reader: field 1 of the group is a member record from 1.
    const int a = content::recordField(groups, 16, 1, 1);
    EXPECT_EQ(content::recordField(members, 8, a, 1), 1);

    // The topic readers: fields 1 and 2 are positions from 0.
    auto membersOf = [&](int g) {
        std::vector<int> out;
        const int first = content::recordField(groups, 16, g, 1);
        const int last = content::recordField(groups, 16, g, 2);
        // A pair of zeros marks a group without members. Without this test the range 0 to 0 would
        // read one member.
        if (first == 0 && last == 0) return out;
        for (int p = first; p <= last; ++p) out.push_back(content::recordField(members, 8, p + 1, 1));
        return out;
    };
    // The range includes its last position, so group 1 yields both of its texts, and the single
    // text of group 5 has equal first and last positions.
    EXPECT_EQ(membersOf(1), (std::vector<int>{1, 7}));
    EXPECT_EQ(membersOf(5), (std::vector<int>{7}));
    EXPECT_TRUE(membersOf(2).empty());
    EXPECT_EQ(content::recordCount(groups, 16), discmaker::kIndexFloor);

    const content::List groupTitles = content::loadList("data2\\ram00512");
    EXPECT_EQ(disctest::readBack(content::listLine(groupTitles, 4)), disctest::normalized("مجموعة"));
}

struct ClashCase {
    const char* what;
    const char* file;
    const char* text;
    const char* named;  // a part of the message
};

TEST(DiscFixtureBuild, ClashingOrBrokenSourcesAreRefusedNamingTheFile) {
    const std::vector<ClashCase> cases = {
        {"a fixed title on a text's line", "lists/ram00511.tsv", "1\tعنوان\tx\n", "title line 1"},
        {"an occasion title on a taken line", "texts/ram0008/2.txt", "title: أ\ntitle-line: 291\n\nنص.\n",
         "title line 291"},
        {"a narration spoken twice", "narrations/641.txt", "title: ت\n\nنص.\n", "narration 641"},
        {"a member that is no text", "lists/groups.tsv", "1\tع\t1 99\n", "member 99"},
        {"more topics than a reader keeps", "lists/groups.tsv", "1\tع\t1 1 1 1 1 1 1 1 1 1 1 1\n", "at most 11"},
        {"a phrase beyond the table", "lists/ram0051.tsv", "121\tع\tx\n", "1 to 120"},
        {"a header that is not a number", "texts/ram0008/3.txt", "title: أ\ntitle-line: abc\n\nنص.\n",
         "not a number"},
        {"a character the fonts cannot show", "texts/store/0009.txt", "title: ع\n\nنص ☺.\n", "no glyph"},
        {"an empty text", "texts/store/0010.txt", "title: ع\n", "empty"},
    };
    for (const auto& c : cases) {
        SourceFolder sources;
        sources.write(c.file, c.text);
        try {
            sources.content();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const platform::Error& e) {
            // The message must contain the number or phrase that leads to the mistake, so
            // rewording an error in the loader can fail this test.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(DiscFixtureBuild, SecondBuildRemakesOnlyWhatChanged) {
    SourceFolder sources;
    // The later builds compare against this one, so it has to include the narrations. The first
    // rebuild uses the same options, and its up-to-date count must equal what was built here.
    auto first = discmaker::buildDisc(sources.options(true));
    ASSERT_TRUE(first.ok()) << first.failures.front();
    const auto narration = sources.out() / "data3" / "dat007.dat";
    ASSERT_TRUE(fs::exists(narration));
    const auto narrationTime = fs::last_write_time(narration);

    const auto again = discmaker::buildDisc(sources.options(true));
    EXPECT_EQ(again.built, 0);
    EXPECT_EQ(again.upToDate, first.built);

    // Editing one text remakes the text files, the topic files that list
    // its title and that text's narrations only.
    sources.write("texts/store/0001.txt", "title: فضل الصيام\nnarrations: 641\n\nنص جديد.\n");
    const auto edited = discmaker::buildDisc(sources.options(true));
    // The text files count as one item and the topic files as another, and with the two narrations
    // that makes 4.
    EXPECT_EQ(edited.built, 4) << "the text and topic files and narrations 1 and 641, nothing else";
    // The unchanged write time shows that narration 7 was not written again, not even with equal
    // content.
    EXPECT_EQ(fs::last_write_time(narration), narrationTime);

    // A file that went missing is made again.
    fs::remove(sources.out() / "wave" / "wave43.wav");
    const auto repaired = discmaker::buildDisc(sources.options(true));
    EXPECT_EQ(repaired.built, 1);
    EXPECT_TRUE(fs::exists(sources.out() / "wave" / "wave43.wav"));

    // A text that is gone takes its narration with it, and a build that
    // leaves the narrations out keeps the ones it did not make.
    fs::remove(sources.root() / "texts" / "store" / "0007.txt");
    // The group table has to drop text 7 as well, since a member without a text is refused.
    sources.write("lists/groups.tsv", "1\tفضل الشهر\t1\n");
    const auto removed = discmaker::buildDisc(sources.options(false));
    // Only narration 7 has lost its text. Narration 1 still has one, so it stays although this
    // build makes no narrations.
    EXPECT_EQ(removed.removed, 1);
    EXPECT_FALSE(fs::exists(narration));
    EXPECT_TRUE(fs::exists(sources.out() / "data3" / "dat001.dat"));
}

}  // namespace
