// The start-up loading of the service screen: the tables, the state
// directory, the leftover video, the hand cursor and the decoder entry of
// system.Ini.

#include "app/ini_file.h"
#include "app/service_screen.h"
#include "app/startup.h"

#include "shared/screens.h"
#include "app_fixture.h"
#include "discmaker/cursor_file.h"
#include "platform/cursor.h"
#include "platform/simulated_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using shared::state;

// Runs the start-up loading against a disc and a state directory laid out by each test, then
// checks shared::state, the reported errors, the cursor table and the files left behind. The
// loading has a fixed order, so a test that withholds one input can tell from what is filled and
// what is untouched where it stopped. The later suites call the decoder registration and the ini
// reader directly, without a screen, from tables of cases. In all the file checks readText gives
// nullopt for a file that cannot be opened, which keeps a missing file apart from an empty one.
std::optional<std::string> readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the parent folders first, so a test can place a file in a folder that does not exist yet.
// Binary mode keeps \r\n as given, and the temporary stream closes at the end of the statement, so
// the file is complete on return.
void writeText(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(text.data(), std::streamsize(text.size()));
}

class StartupTest : public apptest::AppFixture {
protected:
    // The cursor table outlives a single test, so it is reset before each one and again in
    // TearDown. Otherwise a hand cursor loaded by one test would still be set in the next.
    void SetUp() override {
        apptest::AppFixture::SetUp();
        platform::resetCursorTable();
    }
    void TearDown() override {
        platform::resetCursorTable();
        apptest::AppFixture::TearDown();
    }

    app::ServiceScreen* createService() {
        return shared::createScreen<app::ServiceScreen>(std::make_unique<platform::SimulatedPlayer>());
    }

    // The hotspot is the caller's choice so that a test can recognise its own cursor after
    // loading, as with (5, 7) below.
    void writeCursor(QPoint hotspot) {
        QImage hand(32, 32, QImage::Format_ARGB32);
        hand.fill(QColor(200, 150, 40));
        discFile("data1\\data2.cur", discmaker::cursorFile(hand, hotspot));
    }

    fs::path leftover() const { return stateDir() / "~~~.mpg"; }
    fs::path systemIni() const { return stateDir() / "system.Ini"; }
};

TEST_F(StartupTest, LoadsTheTablesAndPreparesTheRun) {
    writeStartupFiles();
    writeCursor(QPoint(5, 7));
    writeText(leftover(), "old video");
    writeText(stateDir() / "keep.txt", "not ours to remove");
    // Stale strips and an emptied glyph set are planted here, so the checks below can only pass if
    // the loading itself cleared the one and filled the other.
    state.titleBanner.strip = QImage(750, 10, QImage::Format_RGB32);
    state.sideBanner.strip = QImage(10, 750, QImage::Format_RGB32);
    state.markGlyphSet.reset();

    app::ServiceScreen* service = createService();

    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(state.titleBanner.strip.isNull());
    EXPECT_TRUE(state.sideBanner.strip.isNull());
    EXPECT_TRUE(state.shortBanner.strip.isNull());
    EXPECT_EQ(state.textTitleList, apptest::kTextTitles);
    EXPECT_EQ(state.groupTitleList, apptest::kGroupTitles);
    ASSERT_EQ(state.phraseTable.size(), std::size_t(shared::kPhraseCount));
    for (std::size_t i = 0; i < apptest::kPhrases.size(); ++i) EXPECT_EQ(state.phraseTable[i], apptest::kPhrases[i]);
    // The table has kPhraseCount entries whatever the file holds; the first slot past the phrases
    // in the file is an empty string.
    EXPECT_EQ(state.phraseTable[apptest::kPhrases.size()], "");
    EXPECT_EQ(state.markGlyphSet.count(), 28u);
    // Codes 195 to 222 inclusive make 222 - 195 + 1 = 28, the count checked above. Both ends are
    // set and their outer neighbours are not.
    EXPECT_TRUE(state.markGlyphSet[195] && state.markGlyphSet[222]);
    EXPECT_FALSE(state.markGlyphSet[194] || state.markGlyphSet[223]);
    // The trailing slash is part of the value; the decoder tests below pass registerDecoder a
    // directory in the same form.
    EXPECT_EQ(state.windowsDir, stateDir().string() + "/");
    EXPECT_FALSE(fs::exists(leftover())) << "the leftover video is removed";
    EXPECT_TRUE(fs::exists(stateDir() / "keep.txt"));
    ASSERT_TRUE(platform::cursorIsSet(platform::kHandCursor));
    EXPECT_EQ(platform::cursorFor(platform::kHandCursor).hotSpot(), QPoint(5, 7));
    EXPECT_EQ(service->windowTitle(), "");
    EXPECT_EQ(readText(systemIni()),
              "[drivers32]\nmsacm.l3codec=" + platform::discRoot().string() + "/l3codecp.acm\n");
}

TEST_F(StartupTest, MissingCursorFileLeavesTheStandardCursor) {
    writeStartupFiles();
    createService();
    EXPECT_FALSE(platform::cursorIsSet(platform::kHandCursor));
    EXPECT_EQ(platform::cursorFor(platform::kHandCursor).shape(), Qt::ArrowCursor);
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(fs::exists(systemIni())) << "the loading goes on past the cursor";
}

// Only the first list is absent and every other input is good, so whatever stays unset was skipped
// and did not fail by itself. The strips are cleared before the lists are read, while the group
// list, windowsDir, the clean-up, the cursor and system.Ini all come later.
TEST_F(StartupTest, MissingTitleListIsReportedAndSkipsTheRest) {
    discFile("data2\\ram00512", discwrite::listText(apptest::kGroupTitles));
    discFile("data2\\ram0051", discwrite::listText(apptest::kPhrases));
    writeCursor(QPoint(1, 1));
    writeText(leftover(), "old video");
    state.titleBanner.strip = QImage(750, 10, QImage::Format_RGB32);

    app::ServiceScreen* service = createService();

    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data2\\ram00511")) << errors.shown[0].message.toStdString();
    EXPECT_TRUE(state.titleBanner.strip.isNull()) << "the step before the failure ran";
    EXPECT_TRUE(state.groupTitleList.empty());
    EXPECT_EQ(state.windowsDir, "");
    EXPECT_TRUE(fs::exists(leftover()));
    EXPECT_FALSE(platform::cursorIsSet(platform::kHandCursor));
    EXPECT_FALSE(fs::exists(systemIni()));
    // The screen itself is there, black behind everything.
    EXPECT_TRUE(service->isVisible());
    EXPECT_EQ(state.sharedPlayer, &service->sharedPlayer());
}

// Narrows the order further: the group list and the glyph set are filled before the phrase table
// is read, and windowsDir is set after it.
TEST_F(StartupTest, MissingPhraseTableStopsAfterTheLists) {
    discFile("data2\\ram00511", discwrite::listText(apptest::kTextTitles));
    discFile("data2\\ram00512", discwrite::listText(apptest::kGroupTitles));
    state.markGlyphSet.reset();
    createService();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data2\\ram0051"));
    EXPECT_EQ(state.groupTitleList, apptest::kGroupTitles);
    EXPECT_EQ(state.markGlyphSet.count(), 28u);
    EXPECT_EQ(state.windowsDir, "");
}

TEST_F(StartupTest, PhraseTableTakesAtMostItsHundredAndTwentyLines) {
    writeStartupFiles();
    std::vector<std::string> lines;
    for (int i = 0; i < 130; ++i) lines.push_back("line " + std::to_string(i));
    // Written after writeStartupFiles() so that this table is the one loaded. Of its 130 lines, 0
    // to 119 are kept and the last ten are dropped.
    discFile("data2\\ram0051", discwrite::listText(lines));
    createService();
    ASSERT_EQ(state.phraseTable.size(), 120u);
    EXPECT_EQ(state.phraseTable.front(), "line 0");
    EXPECT_EQ(state.phraseTable.back(), "line 119");
}

TEST_F(StartupTest, UnwritableSystemIniIsNoError) {
    writeStartupFiles();
    // A folder cannot be opened as a file for writing, whatever the user's permissions, so the
    // write fails on every run.
    fs::create_directories(systemIni());  // a folder in the file's place
    createService();
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(fs::is_directory(systemIni()));
}

// A bare environment: no HOME, no XDG_STATE_HOME, a TMPDIR that is no
// folder, or a state folder that cannot be made. The steps that write go,
// with one line on stderr; the rest of the start-up still runs.
class ScopedEnv {
public:
    // A null value removes the variable for the lifetime of the object. The old value is copied
    // into a string before the change, because the pointer from getenv may not survive setenv or
    // unsetenv.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable was not set, so it is removed again; one that was set to an
    // empty string gets that string back.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(StartupTest, WithoutAUsableStateDirectoryTheRunStillStarts) {
    const fs::path notAFolder = stateDir() / "plain-file";
    // No directory can be made below a plain file, which is what the second case relies on.
    writeText(notAFolder, "x");
    struct Case {
        const char* name;
        std::optional<fs::path> stateDirOverride;  // nullopt: found from the environment
    };
    for (const Case& c : {Case{"bare environment", std::nullopt},
                          Case{"folder cannot be made", notAFolder / "tavenor"}}) {
        SCOPED_TRACE(c.name);
        ScopedEnv home("HOME", nullptr), xdg("XDG_STATE_HOME", nullptr),
            tmp("TMPDIR", "/nonexistent/tavenor-test-tmp");
        platform::setStateDir(c.stateDirOverride.value_or(fs::path()));
        // SetUp runs once for both cases, so the table is reset here too; otherwise the cursor
        // from the first pass would satisfy the check in the second.
        platform::resetCursorTable();
        writeStartupFiles();
        writeCursor(QPoint(2, 3));

        testing::internal::CaptureStderr();
        createService();
        const std::string stderrText = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(errors.shown.empty()) << errors.shown.front().message.toStdString();
        EXPECT_EQ(state.textTitleList, apptest::kTextTitles);
        EXPECT_EQ(state.windowsDir, "");
        EXPECT_TRUE(platform::cursorIsSet(platform::kHandCursor)) << "the steps after it still ran";
        EXPECT_NE(stderrText.find("no usable state directory"), std::string::npos) << stderrText;
        // The first and the last occurrence are at the same place, so the phrase appears once. The
        // check above already rules out that both searches found nothing.
        EXPECT_EQ(stderrText.find("state directory"), stderrText.rfind("state directory")) << "said once";
        EXPECT_FALSE(fs::exists(notAFolder / "tavenor"));
    }
}

// ---- the decoder entry ----

constexpr const char* kDisc = "/media/disc";
// The line expected whenever the entry is written: the current directory, one slash and the
// decoder's file name.
constexpr const char* kWritten = "msacm.l3codec=/media/disc/l3codecp.acm";

// One run of registerDecoder: what is on disk before, the directory passed in, and the result and
// file text expected after. Leaving iniAfter empty demands that the file stays byte for byte the
// same.
struct DecoderCase {
    const char* name;
    std::optional<std::string> iniBefore;  // nullopt: no system.Ini
    bool decoderInstalled;
    std::string currentDir;
    app::DecoderRegistration result;
    std::optional<std::string> iniAfter;  // nullopt: as before
};

// GoogleTest finds this overload by argument type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const DecoderCase& c, std::ostream* os) { *os << c.name; }

class StartupDecoderTest : public ::testing::TestWithParam<DecoderCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    fs::path dir() const { return fs::path(dir_.path().toStdString()); }
    QTemporaryDir dir_;
};

TEST_P(StartupDecoderTest, RewritesTheEntryUnlessItNamesTheInstalledDecoder) {
    const DecoderCase& c = GetParam();
    const fs::path ini = dir() / "system.Ini";
    if (c.iniBefore) writeText(ini, *c.iniBefore);
    // The decoder counts as installed when this file exists in the system folder below the windows
    // directory.
    if (c.decoderInstalled) writeText(dir() / "system" / "l3codecp.acm", "decoder");
    const std::string windowsDir = dir().string() + "/";

    EXPECT_EQ(app::registerDecoder(windowsDir, c.currentDir), c.result);

    const auto expected = c.iniAfter ? c.iniAfter : c.iniBefore;
    EXPECT_EQ(readText(ini), expected);
    // No file of this name may remain beside system.Ini, whether the entry was written or not.
    EXPECT_FALSE(fs::exists(dir() / "system.Ini.new"));
}

const std::string kCrlfEntry = "[drivers32]\r\nmsacm.l3codec=l3codecp.acm\r\n";

// Section and key match in any case, but the value must be exactly l3codecp.acm: L3CODECP.ACM or a
// full path is rewritten even with the decoder installed. Other sections, comments and the file's
// own line breaks are kept, so CRLF stays CRLF and a last line without a break stays without one;
// a new file gets \n. In the last case "  /media/disc/ \t" is trimmed to "/media/disc/" and gets
// no second slash.
INSTANTIATE_TEST_SUITE_P(
    Entries, StartupDecoderTest,
    ::testing::Values(
        DecoderCase{"NamesTheInstalledDecoder", kCrlfEntry, true, kDisc,
                    app::DecoderRegistration::AlreadyInstalled, std::nullopt},
        DecoderCase{"FoundWhateverTheCaseOfNamesAndBlanksAndQuotes",
                    "[ Drivers32 ]\r\n  MSACM.L3CODEC = \"l3codecp.acm\" \r\n", true, kDisc,
                    app::DecoderRegistration::AlreadyInstalled, std::nullopt},
        DecoderCase{"DecoderFileMissing", kCrlfEntry, false, kDisc, app::DecoderRegistration::Written,
                    "[drivers32]\r\n" + std::string(kWritten) + "\r\n"},
        DecoderCase{"ValueInAnotherCase", "[drivers32]\r\nmsacm.l3codec=L3CODECP.ACM\r\n", true, kDisc,
                    app::DecoderRegistration::Written, "[drivers32]\r\n" + std::string(kWritten) + "\r\n"},
        DecoderCase{"ValueWithAPath", "[drivers32]\r\nmsacm.l3codec=C:\\WINDOWS\\SYSTEM\\l3codecp.acm\r\n",
                    true, kDisc, app::DecoderRegistration::Written,
                    "[drivers32]\r\n" + std::string(kWritten) + "\r\n"},
        DecoderCase{"NoSystemIni", std::nullopt, true, kDisc, app::DecoderRegistration::Written,
                    "[drivers32]\n" + std::string(kWritten) + "\n"},
        DecoderCase{"OtherSectionsKept", "[boot]\r\nshell=Explorer.exe\r\n\r\n[mci]\r\ncdaudio=mcicda.drv\r\n",
                    false, kDisc, app::DecoderRegistration::Written,
                    "[boot]\r\nshell=Explorer.exe\r\n\r\n[mci]\r\ncdaudio=mcicda.drv\r\n[drivers32]\r\n" +
                        std::string(kWritten) + "\r\n"},
        DecoderCase{"KeyAddedAtTheEndOfItsSection",
                    "[drivers32]\r\nmsacm.imaadpcm=imaadp32.acm\r\n\r\n[mci]\r\ncdaudio=mcicda.drv\r\n", false, kDisc,
                    app::DecoderRegistration::Written,
                    "[drivers32]\r\nmsacm.imaadpcm=imaadp32.acm\r\n" + std::string(kWritten) +
                        "\r\n\r\n[mci]\r\ncdaudio=mcicda.drv\r\n"},
        DecoderCase{"CommentedEntryIsNoEntry", "[drivers32]\r\n;msacm.l3codec=l3codecp.acm\r\n", true, kDisc,
                    app::DecoderRegistration::Written,
                    "[drivers32]\r\n;msacm.l3codec=l3codecp.acm\r\n" + std::string(kWritten) + "\r\n"},
        DecoderCase{"EntryOfAnotherSection", "[other]\r\nmsacm.l3codec=l3codecp.acm\r\n", true, kDisc,
                    app::DecoderRegistration::Written,
                    "[other]\r\nmsacm.l3codec=l3codecp.acm\r\n[drivers32]\r\n" + std::string(kWritten) + "\r\n"},
        DecoderCase{"LastLineWithoutBreak", "[drivers32]\nmsacm.l3codec=old", false, kDisc,
                    app::DecoderRegistration::Written, "[drivers32]\n" + std::string(kWritten)},
        DecoderCase{"CurrentDirTrimmedAndNotDoubled", kCrlfEntry, false, "  /media/disc/ \t",
                    app::DecoderRegistration::Written, "[drivers32]\r\n" + std::string(kWritten) + "\r\n"}),
    [](const ::testing::TestParamInfo<DecoderCase>& info) { return std::string(info.param.name); });

TEST(StartupDecoder, AStateDirectoryThatIsNotThereFailsQuietly) {
    EXPECT_EQ(app::registerDecoder("/nonexistent/tavenor-state/", kDisc), app::DecoderRegistration::WriteFailed);
}

TEST(StartupDecoder, AnIniTooLargeToBeOursIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path ini = fs::path(dir.path().toStdString()) / "system.Ini";
    // One byte over the limit. The content is a single comment line, so nothing but its size can
    // turn the file away.
    std::string big(app::ini::kMaxIniBytes + 1, ';');
    writeText(ini, big);
    EXPECT_EQ(app::registerDecoder(dir.path().toStdString() + "/", kDisc), app::DecoderRegistration::WriteFailed);
    EXPECT_EQ(fs::file_size(ini), big.size());
}

struct IniReadCase {
    const char* text;
    const char* value;  // of [drivers32] msacm.l3codec, fallback "0"
};

// Goes through std::string so that line breaks in the text are printed as escapes and a failing
// case stays on one line.
void PrintTo(const IniReadCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class StartupIniTest : public ::testing::TestWithParam<IniReadCase> {};

TEST_P(StartupIniTest, ReadsTheValueAsThePrivateProfileDoes) {
    EXPECT_EQ(app::ini::readValueIn(GetParam().text, "drivers32", "msacm.l3codec", "0"), GetParam().value);
}

// An empty value is returned as "", while a line without "=" counts as no entry and gives the
// fallback "0". A matching pair of quotes is stripped but a lone one is kept, and the first of two
// equal keys wins. A section header without its closing bracket still opens the section, a bare CR
// ends a line, and a leading UTF-8 byte order mark does not disturb the search.
INSTANTIATE_TEST_SUITE_P(
    Values, StartupIniTest,
    ::testing::Values(IniReadCase{"", "0"}, IniReadCase{"[drivers32]\n", "0"},
                      IniReadCase{"[drivers32]\nmsacm.l3codec=\n", ""},
                      IniReadCase{"[drivers32]\nmsacm.l3codec='a b'\n", "a b"},
                      IniReadCase{"[drivers32]\nmsacm.l3codec=\"a\n", "\"a"},
                      IniReadCase{"[drivers32]\nmsacm.l3codec=first\nmsacm.l3codec=second\n", "first"},
                      IniReadCase{"[drivers32]\nmsacm.l3codec\n", "0"},
                      IniReadCase{"[drivers32\nmsacm.l3codec=x\n", "x"},
                      IniReadCase{"[mci]\nmsacm.l3codec=x\n[drivers32]\r\nmsacm.l3codec=y\r\n", "y"},
                      IniReadCase{"\xef\xbb\xbf[x]\n[drivers32]\rmsacm.l3codec=cr only\r", "cr only"}));

}  // namespace
