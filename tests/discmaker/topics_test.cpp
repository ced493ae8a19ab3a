// The topic files of the disc: the title store and descriptors of every
// text and link topic, the deeds lists and the recording list, read back
// through the content store; and the sources they refuse.
#include "disc_test_support.h"

#include "discmaker/build.h"

#include "content/lists.h"
#include "content/records.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A small source tree in a temporary folder, complete enough for buildDisc to succeed. Tests
// either build it as it stands or replace one file with write and expect a refusal. The folder and
// the disc built in it go away with the object.
class TopicSources {
public:
    TopicSources() {
        fs::create_directories(root());
        fs::copy_file(disctest::sourceDir() / "codepage.tsv", root() / "codepage.tsv");
        // Text 1 has only a title, while text 7 also has a topic-title, which must win in the
        // topic list.
        write("texts/store/0001.txt", "title: فضل الصيام\n\nالصيام عبادة عظيمة.\n");
        write("texts/store/0007.txt", "title: النية في الصيام\ntopic-title: النية\n\nالنية محلها القلب.\n");
        // Group 5 mixes a text (7) with a link (300), and group 6 exists so that link 300 has a
        // group with topics to point to.
        write("lists/groups.tsv", "1\tفضل الشهر\t1\n5\tمجموعة\t7 300\n6\tأخرى\t1\n");
        // Link 300 has kind 3 and targets group 6; link 301 has kind 1 and targets text 7.
        write("topics/links.tsv", "# topic, kind, target, title\n300\t3\t6\tمزيد\n301\t1\t7\tاقرأ\n");
        // Both lists need exactly 30 entries, or the build refuses them.
        std::string nights, days;
        for (int n = 1; n <= 30; ++n) {
            nights += std::to_string(n) + "\tالليلة " + std::to_string(n) + "\n";
            days += std::to_string(n) + "\tاليوم " + std::to_string(n) + "\n";
        }
        write("topics/nights.tsv", nights);
        write("topics/days.tsv", days);
        // The recordings must be numbered without a gap; these two become the two lines of the
        // recording list.
        write("narrations/451.txt", "title: كلمة أولى\n\nكلام.\n");
        write("narrations/452.txt", "title: كلمة ثانية\n\nكلام.\n");
        write("help/tavenor.hlp", "[cs01]\ntitle=a\nb\n[cs06]\ntitle=c\nd\n");
    }
    fs::path root() const { return fs::path(dir_.path().toStdString()) / "disc"; }
    fs::path out() const { return fs::path(dir_.path().toStdString()) / "out"; }
    // Replaces the whole file, so a refusal case must bring along every row that other sources
    // still rely on.
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories((root() / relative).parent_path());
        std::ofstream(root() / relative, std::ios::binary) << text;
    }
    // Narrations and video are switched off, as these tests read only the text tables. Faulty
    // sources may throw from here or show up as failures in the report.
    discmaker::BuildReport build() const {
        discmaker::BuildOptions o;
        o.source = root();
        o.out = out();
        o.narrations = false;
        o.video = false;
        return discmaker::buildDisc(o);
    }

private:
    QTemporaryDir dir_;
};

// Returns the stored title as readable text; a topic number without a source gives an empty
// string.
QString titleOf(const std::string& index, const content::RecordFile& titles, int n) {
    return disctest::readBack(content::readRecord(index, titles, n));
}

TEST(DiscTopics, TitlesKindsListsAndRecordingsReadBack) {
    TopicSources sources;
    const auto report = sources.build();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list of failures.
    ASSERT_TRUE(report.ok()) << report.failures.front();
    disctest::DiscRootScope scope(sources.out());

    const std::string index = content::loadIndexText("data2\\ram0076");
    const content::RecordFile titles("data2\\ram0075");
    EXPECT_EQ(titleOf(index, titles, 1), disctest::normalized("فضل الصيام"));
    EXPECT_EQ(titleOf(index, titles, 7), disctest::normalized("النية")) << "the topic title, not the text's";
    EXPECT_EQ(titleOf(index, titles, 300), disctest::normalized("مزيد"));
    EXPECT_TRUE(titleOf(index, titles, 2).isEmpty());

    const std::string kinds = content::loadIndexText("data2\\ram0077");
    // The table has a row for every number up to 427, though only four topics exist here, so a
    // topic's number is directly its row.
    EXPECT_EQ(content::recordCount(kinds, 24), 427);
    // The first element spells out the tuple type, which lets the braced ones after it be deduced.
    // Texts have kind 0 and target 0.
    for (const auto& [n, kind, target] : {std::tuple{1, 0, 0}, {7, 0, 0}, {300, 3, 6}, {301, 1, 7}}) {
        EXPECT_EQ(content::recordField(kinds, 24, n, 1), n);
        EXPECT_EQ(content::recordField(kinds, 24, n, 2), kind) << n;
        EXPECT_EQ(content::recordField(kinds, 24, n, 3), target) << n;
    }
    // Link 300 is a member of group 5 like a text.
    const std::string groups = content::loadIndexText("data2\\ram0087");
    const std::string members = content::loadIndexText("data2\\ram0086");
    // Field 2 of a group is the position of its last member, counted from 0, while rows count from
    // 1; hence last + 1. Group 5 was written as "7 300", so its last member is 300.
    const int last = content::recordField(groups, 16, 5, 2);
    EXPECT_EQ(content::recordField(members, 8, last + 1, 1), 300);

    const content::List nights = content::loadList("data2\\ram0069");
    ASSERT_EQ(nights.size(), 30u);
    // Index 20 is night 21. The source has it in ASCII digits and the expected text in
    // Arabic-Indic ones, so the digits must compare equal after reading back.
    EXPECT_EQ(disctest::readBack(nights[20]), disctest::normalized("الليلة ٢١"));
    EXPECT_EQ(content::loadList("data2\\ram0070").size(), 30u);
    const content::List recordings = content::loadList("data2\\ram0103");
    ASSERT_EQ(recordings.size(), 2u);
    EXPECT_EQ(disctest::readBack(recordings[1]), disctest::normalized("كلمة ثانية"));
}

// A file of TopicSources, the text that replaces it, and a piece of the message expected in
// return.
struct Refusal {
    const char* what;
    const char* file;
    const char* text;
    const char* named;  // in the failure
};

class DiscTopicRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(DiscTopicRefusals, ASourceThatCannotBeShownIsRefused) {
    const Refusal r = GetParam();
    TopicSources sources;
    sources.write(r.file, r.text);
    // Faults of the sources stop the build; faults of one product fail it.
    std::string all;
    // Both ways of failing end up in one string, so a case need not say which of them it expects.
    try {
        const auto report = sources.build();
        // Returns from the test at once when the build succeeded, since there is then no message
        // to search.
        ASSERT_FALSE(report.ok()) << r.what;
        for (const auto& f : report.failures) all += f + "\n";
    } catch (const std::exception& e) {
        all = e.what();
    }
    EXPECT_NE(all.find(r.named), std::string::npos) << all;
}

// The link cases all keep a row for 300 because group 5 still lists it. Recording 454 leaves 453
// missing after 451 and 452. Tests are named by index, as the descriptions contain spaces, which
// test names may not.
INSTANTIATE_TEST_SUITE_P(
    Sources, DiscTopicRefusals,
    ::testing::Values(Refusal{"a link on a text's number", "topics/links.tsv", "300\t3\t6\tمزيد\n7\t3\t6\tمزيد\n", "also a text"},
                      Refusal{"a link to no text", "topics/links.tsv", "300\t1\t9\tمزيد\n", "not a text"},
                      Refusal{"a link to an empty group", "topics/links.tsv", "300\t5\t9\tمزيد\n", "holds no topics"},
                      Refusal{"a kind no screen has", "topics/links.tsv", "300\t9\t0\tمزيد\n", "kinds of links"},
                      Refusal{"a member that is nothing", "lists/groups.tsv", "1\tفضل\t1 302\n", "member 302"},
                      Refusal{"a recording after a gap", "narrations/454.txt", "title: بعد\n\nكلام.\n", "without a gap"},
                      Refusal{"a month of 29 nights", "topics/nights.tsv", "1\tالليلة\n", "30 entries"}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
