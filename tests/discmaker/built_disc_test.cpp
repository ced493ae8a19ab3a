// The sample disc as the disc target built it: every start-up file, the
// reader texts and narrations the menus point at, the pictures, the sounds,
// the cursor and the help file are there, and the program's content store
// opens each of them.
#include "disc_test_support.h"

#include "discmaker/build.h"
#include "discmaker/content.h"
#include "discmaker/sources.h"

#include "content/lists.h"
#include "content/pictures.h"
#include "content/records.h"
#include "content/resource_library.h"

#include "platform/cursor.h"
#include "platform/files.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Text store records the section menus open the single-text readers on.
const std::vector<int> kTextReaderRecords = {
    194,                                                    // TForm3 button 4
    47, 81, 116, 172, 207, 80, 200, 173, 7, 100,            // TForm4
    222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236,  // TForm11
    242, 238, 239, 240, 241,                                // TForm54
};
// Record numbers count from 1. Each must have a title, a text long enough to scroll and a
// narration, because three tests below walk this list as well as the one above.
const std::vector<int> kNarratedReaderRecords = {
    141, 278, 279, 280, 281, 282, 283, 284, 285, 286, 243, 44, 120, 61,  // TForm50
};
// Lines of the title list (counted from 0) the screens show as titles.
const std::vector<int> kFixedTitleIndexes = {
    192, 195, 196, 197, 198, 200, 202, 203, 204, 290, 292, 309, 310, 311,
    312, 313, 348, 349, 417, 418, 419, 420, 421, 422, 423, 424, 425, 426,
};
constexpr int kScrollingLines = 20;  // a reader text is long enough to scroll

// The scope member is constructed before SetUp runs, so the disc root already points at the built
// disc there. Its destructor puts the previous root back after each test.
class DiscBuilt : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a build folder without
        // a disc gives this one message for each test.
        ASSERT_TRUE(fs::is_directory(disctest::builtDisc())) << "build the disc target first";
    }
    disctest::DiscRootScope scope_{disctest::builtDisc()};
};

// A title that resolves to no file gives an empty string, so a missing file shows up in the
// callers as a failed size or content check.
std::string fileBytes(std::string_view titleName) {
    const auto path = platform::resolveDiscPath(titleName);
    return path ? discmaker::readFileBytes(*path) : std::string();
}

// Text without any line break, even empty text, counts as one line. A missing record therefore
// still falls far below kScrollingLines.
int lineCount(const std::string& stored, bool wholeText = false) {
    return static_cast<int>(disctest::splitStoredLines(stored, wholeText).size());
}

TEST_F(DiscBuilt, StartupListsHoldEveryTitleTheScreensName) {
    const content::List titles = content::loadList("data2\\ram00511");
    for (int i : kFixedTitleIndexes) EXPECT_FALSE(content::listLine(titles, i).empty()) << "line " << i;
    for (int n : kTextReaderRecords) EXPECT_FALSE(content::listLine(titles, n - 1).empty()) << "title " << n;
    for (int n : kNarratedReaderRecords) EXPECT_FALSE(content::listLine(titles, n - 1).empty()) << "title " << n;

    const content::List groups = content::loadList("data2\\ram00512");
    EXPECT_FALSE(content::listLine(groups, 0).empty()) << "the single-topic reader's group";
    EXPECT_GE(groups.size(), static_cast<std::size_t>(discmaker::kIndexFloor));

    // The word game reads phrases 8 to 12, the picture puzzle 13 to 15.
    const content::List phrases = content::loadLineText("data2\\ram0051");
    // Phrase 15 sits at index 14. The size must be asserted first, since the loop indexes the list
    // directly.
    ASSERT_GE(phrases.size(), 15u);
    for (int n = 8; n <= 15; ++n) EXPECT_FALSE(phrases[static_cast<std::size_t>(n - 1)].empty()) << "phrase " << n;
}

TEST_F(DiscBuilt, ReaderTextsAreThereAndLongEnoughToScroll) {
    const std::string index = content::loadIndexText("data2\\ram0060");
    const content::RecordFile store("data2\\ram0061");
    // Both kinds of reader take their texts from the same store, so one joined list covers them.
    std::vector<int> all = kTextReaderRecords;
    all.insert(all.end(), kNarratedReaderRecords.begin(), kNarratedReaderRecords.end());
    for (int n : all) EXPECT_GE(lineCount(content::readRecord(index, store, n)), kScrollingLines) << "record " << n;

    // Main menu item 1: group 1, its first field a member record from 1.
    const int a = content::recordField(content::loadIndexText("data2\\ram0087"), 16, 1, 1);
    // The value read from the group index selects a record of the member index, and that record
    // holds the number of the text. The group index is read with 16 and the member index with 8,
    // and every read of a file must use its own value.
    const int n = content::recordField(content::loadIndexText("data2\\ram0086"), 8, a, 1);
    EXPECT_GE(lineCount(content::readRecord(index, store, n)), kScrollingLines);

    // Main menu item 2: the whole-text file.
    EXPECT_GE(lineCount(content::loadWholeText("data2\\ram0004"), true), kScrollingLines);

    // The occasion tiles 1 to 5.
    const std::string occasions = content::loadIndexText("data2\\ram0009");
    const content::RecordFile occasionTexts("data2\\ram0008");
    for (int tile = 1; tile <= 5; ++tile)
        EXPECT_GE(lineCount(content::readRecord(occasions, occasionTexts, tile)), kScrollingLines) << "tile " << tile;
}

// Checks only the start of the data: it skips an ID3v2 tag if there is one, then expects an MPEG
// audio frame header. Data too short to hold the header is refused.
bool isMp3(const std::string& bytes) {
    std::size_t at = 0;
    if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0)  // a tag may come first
        at = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F));
    if (bytes.size() < at + 4) return false;
    // The casts to unsigned matter because plain char may be signed, and 0xFF would then compare
    // as -1. A second byte of 0xFB passes: its top three bits are set, and (0xFB >> 1) & 3 is 1,
    // the code for layer III.
    const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    // Frame sync, then layer III.
    return static_cast<unsigned char>(bytes[at]) == 0xFF && (b1 & 0xE0) == 0xE0 && ((b1 >> 1) & 3) == 1;
}

TEST_F(DiscBuilt, EveryNarrationIsAnMp3) {
    std::vector<int> numbers = {640, 641, 642};  // main menu, item 1, item 2
    numbers.insert(numbers.end(), kTextReaderRecords.begin(), kTextReaderRecords.end());
    numbers.insert(numbers.end(), kNarratedReaderRecords.begin(), kNarratedReaderRecords.end());
    for (int n : numbers) {
        const std::string bytes = fileBytes(discmaker::narrationTitleName(n));
        // A missing narration reads as 0 bytes and fails both checks, but the loop goes on, so one
        // run names every bad number.
        EXPECT_GT(bytes.size(), 10000u) << n;
        EXPECT_TRUE(isMp3(bytes)) << discmaker::narrationTitleName(n);
    }
}

TEST_F(DiscBuilt, FrameLibraryHoldsTheHundredFramesOfTheStar) {
    const content::ResourceLibrary library = content::ResourceLibrary::load("data1\\data001.dat");
    ASSERT_TRUE(library.isLoaded());
    QImage previous;
    for (int n = 1; n <= 100; ++n) {
        const QImage frame = content::resourceBitmap(library, content::resourceName("ak", n));
        // A frame that is not in the library comes back as a null image of size 0 by 0, so this
        // check also catches a gap in the numbering.
        ASSERT_EQ(frame.size(), QSize(225, 225)) << "frame " << n;
        // Frame 1 has no predecessor to compare with. From frame 2 on, two equal neighbours would
        // make the star stand still for a step.
        if (!previous.isNull()) {
            EXPECT_NE(frame, previous) << "frame " << n << " does not turn";
        }
        previous = frame;
    }
    // Together with the loop this fixes the count from both sides: frames 1 to 100 exist and 101
    // does not.
    EXPECT_TRUE(content::resourceBitmap(library, "ak101").isNull());

    // An independent reader of resource libraries sees the same hundred.
    QProcess wrestool;
    // Type 2 is the Windows resource type for bitmaps. The tool must be installed, as a process
    // that cannot start makes waitForFinished return false and ends the test.
    wrestool.start("wrestool", {"-l", "--type=2",
                                QString::fromStdString(platform::resolveDiscPath("data1\\data001.dat")->string())});
    ASSERT_TRUE(wrestool.waitForFinished(30000));
    const QString listing = QString::fromUtf8(wrestool.readAllStandardOutput());
    EXPECT_EQ(listing.count("type=bitmap"), 100);
    EXPECT_TRUE(listing.contains("--name='AK100'"));
}

TEST_F(DiscBuilt, IntroVideoIsAShortMpegOf320By240) {
    const std::string bytes = fileBytes("data1\\data008.dat");
    ASSERT_GE(bytes.size(), 4u);
    // The length 4 is needed because the literal holds zero bytes. Without it the string would end
    // at the first one and be empty.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x01\xBA", 4)) << "an MPEG program stream pack";

    QProcess probe;
    // This output format prints plain key=value lines without section wrappers, which is what the
    // text searches below rely on.
    probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                            "stream=width,height:format=duration", "-of", "default=nw=1",
                            QString::fromStdString(platform::resolveDiscPath("data1\\data008.dat")->string())});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(out.contains("width=320")) << out.toStdString();
    EXPECT_TRUE(out.contains("height=240")) << out.toStdString();
    const auto at = out.indexOf("duration=");
    ASSERT_GE(at, 0);
    // Skips the nine characters of "duration=" and reads up to the line end. Text that is no
    // number converts to 0 and fails the lower bound.
    const double seconds = out.mid(at + 9).section('\n', 0, 0).toDouble();
    EXPECT_GT(seconds, 2.0);
    EXPECT_LT(seconds, 15.0);
}

TEST_F(DiscBuilt, SoundEffectsAreDistinctPcmWaves) {
    const std::vector<int> numbers = {1, 3, 4, 5, 43, 55, 56, 61, 62, 75, 76, 77, 78, 90, 411, 421};
    std::set<std::string> seen;
    for (int n : numbers) {
        const std::string wav = fileBytes(discmaker::soundTitleName(n));
        // A canonical wave header takes 44 bytes, so a longer file holds samples. The assertion
        // also guards the fixed offsets read below.
        ASSERT_GT(wav.size(), 44u) << n;
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(wav[20], 1) << "PCM";
        // Only the bytes after the header are compared. The insert reports false when an earlier
        // number had exactly the same samples.
        EXPECT_TRUE(seen.insert(wav.substr(44)).second) << "wave" << n << " sounds like another";
    }
}

TEST_F(DiscBuilt, CursorReadsBackAsThePointingHand) {
    const auto cursor = platform::readCursorFile(*platform::resolveDiscPath("data1\\data2.cur"));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->image.size(), QSize(32, 32));
    EXPECT_EQ(cursor->hotspot, QPoint(9, 1));
    // The hotspot is on the fingertip: ink there, none in the far corner.
    EXPECT_GT(qAlpha(cursor->image.pixel(cursor->hotspot + QPoint(0, 1))), 0);
    EXPECT_EQ(qAlpha(cursor->image.pixel(31, 0)), 0);
}

TEST_F(DiscBuilt, HelpFileHoldsBothTopicsOfTheGames) {
    const std::string help = fileBytes("tavenor.hlp");
    for (const std::string topic : {"[cs01]", "[cs06]"}) {
        const auto at = help.find(topic);
        ASSERT_NE(at, std::string::npos) << topic;
        // A topic runs to the next line that opens with a bracket, or to the end of the file for
        // the last one. Searching from at + 1 keeps the topic from finding its own heading.
        const auto next = help.find("\n[", at + 1);
        const std::string body = help.substr(at, next == std::string::npos ? std::string::npos : next - at);
        EXPECT_NE(body.find("\ntitle="), std::string::npos) << topic;
        EXPECT_GT(body.size(), 200u) << topic << " says too little";
    }
}

TEST_F(DiscBuilt, SearchTablesFollowTheArabicKeyboard) {
    const std::string keys = content::loadIndexText("data1\\3.txt");
    const std::string groups = content::loadIndexText("data1\\c2.txt");
    const std::string forms = content::loadIndexText("data1\\c1.txt");
    ASSERT_EQ(content::recordCount(keys, 8), 126);
    // Follows one key through the three tables: key to group, group to a first and last position,
    // positions to glyph codes. Both ends of the range are included, and each stored number counts
    // from 0, hence the + 1 for records that count from 1.
    auto formsOfKey = [&](char key) {
        // The character code of the key is the record number, so 'g' reads record 103.
        const int g = content::recordField(keys, 8, key, 1);
        const int first = content::recordField(groups, 16, g + 1, 1);  // groups count from 0
        const int last = content::recordField(groups, 16, g + 1, 2);
        std::vector<int> out;
        for (int p = first; p <= last; ++p) out.push_back(content::recordField(forms, 8, p + 1, 1));
        return out;
    };
    // Four-form letters list initial, medial, final, isolated; two-form
    // letters final, isolated.
    EXPECT_EQ(formsOfKey('g'), (std::vector<int>{135, 134, 133, 132})) << "lam";
    EXPECT_EQ(formsOfKey('h'), (std::vector<int>{31, 30})) << "alef";
    EXPECT_EQ(formsOfKey('H'), (std::vector<int>{35, 34})) << "alef with hamza above";
    EXPECT_EQ(formsOfKey('N'), (std::vector<int>{33, 29})) << "alef with madda";
    EXPECT_EQ(formsOfKey('Y'), (std::vector<int>{37, 36})) << "alef with hamza below";
}

TEST_F(DiscBuilt, FontsAreTheBuiltFonts) {
    // Compares whole files with the fonts folder of the same build, so a font left over from an
    // earlier build fails here.
    for (const char* name : {"dera01.fon", "read02.fon", "zere09.fon", "dera01.ttf", "dera01b.ttf"})
        EXPECT_EQ(fileBytes(name), discmaker::readFileBytes(disctest::fontsDir() / name)) << name;
}

}  // namespace
