// The word game's part of the sample disc as the disc maker writes it: every
// puzzle read back and scrambled by the game's own code and solvable from
// the keyboard, the symbol pool and key table agreeing with the codepage,
// and the rows the disc maker refuses.
#include "discmaker/layout.h"
#include "discmaker/output.h"
#include "discmaker/shaper.h"
#include "discmaker/word_game.h"
#include "content/lists.h"
#include "content/records.h"
#include "games/word_game.h"
#include "platform/error.h"
#include "shaping/codepage.h"
#include "support/disc_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// The environment variable takes precedence over the folder built into the program; the disc's
// sources are its disc subfolder either way.
fs::path sourceDir() {
    const char* env = std::getenv("TAVENOR_SOURCE_DIR");
    return fs::path(env ? env : GAMESTEST_SOURCE_DIR) / "disc";
}

// Offers two ways to fill an empty disc: from the real sources, or from a table given by the test
// together with the real symbols.
class WordGameDisc : public ::testing::Test {
protected:
    void SetUp() override {
        codepage = shaping::Codepage::load(sourceDir() / "codepage.tsv");
        shape = discmaker::makeShaper(codepage);
    }
    void write(const fs::path& gamesDir) {
        const char* binary = std::getenv("TAVENOR_BINARY_DIR");
        const fs::path body = fs::path(binary ? binary : "") / "fonts" / "dera01.ttf";
        // Real widths are used only when the build folder is named and the font is in it.
        // Otherwise all glyphs count as equally wide, so the tests also run before the fonts are
        // built.
        const auto metrics = binary && fs::exists(body) ? discmaker::GlyphMetrics::fromFontFile(body, 32)
                                                        : discmaker::GlyphMetrics::uniform(1);
        discmaker::writeWordGame(gamesDir, codepage, shape, metrics, discmaker::DiscFolder(disc.root()));
    }
    // A games folder holding this table and the sample disc's symbols.
    fs::path fixtureSources(const std::string& table) {
        const fs::path dir = disc.root() / "sources";
        fs::create_directories(dir);
        // Opened in binary so that the line ends reach the disc maker as the test wrote them on
        // any platform.
        std::ofstream(dir / "wordgame.tsv", std::ios::binary) << table;
        // Overwriting is needed because one test calls this several times on the same disc, and
        // the copy would fail the second time.
        fs::copy_file(sourceDir() / "games" / "wordgame-symbols.txt", dir / "wordgame-symbols.txt",
                      fs::copy_options::overwrite_existing);
        return dir;
    }
    // Turns the outcome into text: the error's message, or "accepted". Only the program's own
    // error type is caught, so an exception of another kind still fails the test.
    std::string refusal(const std::string& table) {
        try {
            write(fixtureSources(table));
        } catch (const platform::Error& e) {
            return e.what();
        }
        return "accepted";
    }
    testsupport::DiscFixture disc;
    shaping::Codepage codepage;
    discmaker::Shaper shape;
};

TEST_F(WordGameDisc, EveryPuzzleOfTheSampleDiscCanBePlayedAndSolvedFromTheKeys) {
    write(sourceDir() / "games");
    const std::vector<int> pool = games::loadSymbolPool();
    const auto keys = games::loadKeyTable();
    // The codes the keyboard can enter, kept as a set for the check of hidden letters below.
    const std::set<int> typeable(keys.begin(), keys.end());
    // Every key of the on-screen keyboard enters a letter.
    for (const auto& row : games::keyboardControls())
        if (row.kind == platform::ControlKind::Label && row.tag) EXPECT_NE(keys[std::size_t(row.tag - 1)], 0) << row.tag;
    // A symbol that stands in for a letter must not be a code the board shows unchanged, or the
    // player could not tell it from plain text.
    for (int code : pool) {
        EXPECT_FALSE(games::shownAsIs(static_cast<unsigned char>(code))) << code;
        const shaping::Form form = codepage.entry(std::uint8_t(code)).form;
        EXPECT_TRUE(form == shaping::Form::Punctuation || form == shaping::Form::Digit) << code;
    }
    const std::string textIndex = content::loadIndexText(games::kWordTextIndex);
    const std::string titleIndex = content::loadIndexText(games::kWordTitleIndex);
    const std::string answerIndex = content::loadIndexText(games::kWordAnswerIndex);
    const content::RecordFile texts(games::kWordTextFile), titles(games::kWordTitleFile),
        answers(games::kWordAnswerFile);
    // Text, title and answer are matched by record number alone. If the counts differed, a puzzle
    // could lack a title or an answer.
    const int count = content::recordCount(textIndex, 16);
    EXPECT_GE(count, 30);
    EXPECT_EQ(content::recordCount(titleIndex, 16), count);
    EXPECT_EQ(content::recordCount(answerIndex, 16), count);
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const games::WordPuzzle puzzle = games::parseWordPuzzle(content::readRecord(textIndex, texts, n), n);
        EXPECT_FALSE(content::readRecord(titleIndex, titles, n).empty());
        EXPECT_FALSE(content::readRecord(answerIndex, answers, n).empty());
        // Uses the game's own scrambling with the pool read from the disc, so the two are tried
        // together on each puzzle.
        const std::string cipher = games::scrambleText(puzzle.plainText, pool, n);
        // A hidden letter without a key would make the puzzle impossible to solve. Reading it as
        // unsigned keeps codes above 127 positive, as they are in the key table.
        for (unsigned char letter : games::hiddenLetters(puzzle.plainText)) EXPECT_TRUE(typeable.count(letter));
        // The board's lines stay above the buttons.
        const auto at = games::cellPositions(puzzle.wordCells);
        for (const QPoint& p : at) {
            EXPECT_GE(p.x(), 0);
            // The limit allows a cell to start no lower than 333, since 333 + 26 + 25 is 384.
            EXPECT_LE(p.y() + 26 + 25, 384);
        }
    }
}

TEST_F(WordGameDisc, TheAnswerKeepsTheSpellingTheCellsMakePlain) {
    // The answer field is left empty, so the disc maker has to take the answer from the puzzle's
    // text.
    write(fixtureSources("عنوان\tأفضل\t\n"));
    const std::string text = content::readRecord(content::loadIndexText(games::kWordTextIndex),
                                                 content::RecordFile(games::kWordTextFile), 1);
    // Plain alef (30) in the cells, alef with hamza (34) in the answer.
    EXPECT_EQ(text[0], char(30));
    const std::string answer = content::readRecord(content::loadIndexText(games::kWordAnswerIndex),
                                                   content::RecordFile(games::kWordAnswerFile), 1);
    // The answer is the text shaped as it was typed, with its hamza, while the record for the
    // cells has the simpler letter in its first byte.
    EXPECT_EQ(answer, shape("أفضل"));
    EXPECT_NE(answer.find(char(34)), std::string::npos);
}

TEST_F(WordGameDisc, RowsBeyondWhatTheGameHoldsAreRefused) {
    std::string many;
    for (int i = 0; i < 201; ++i) many += "عنوان\tنص\n";
    std::string longText, tooManyCells;
    // The word has five letters and spaces take no cell. So 31 words make 155 cells, over the
    // limit of 150, while the 28 words above make 140 and are refused for their lines instead.
    for (int i = 0; i < 28; ++i) longText += "رمضان ";
    for (int i = 0; i < 31; ++i) tooManyCells += "رمضان ";
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "عنوان طويل ";
    // Each message is specific to its rule, so a row refused for another reason fails the test.
    // The last three cases cover the title's width, a row with one field and an empty table.
    const std::pair<std::string, const char*> cases[] = {
        {many, "201 puzzles; the game's bag holds at most 200"},
        {"عنوان\t" + longText + "\n", "lines of the board; 5 fit above the buttons"},
        {"عنوان\t" + tooManyCells + "\n", "155 cells; a puzzle holds at most 150"},
        {"عنوان\tصوم abc\n", "\"a\" can stand in no cell"},
        {"عنوان\tصوم.\n", "\".\" can stand in no cell"},
        {wide + "\tنص\n", "the title is"},
        {"عنوان\n", "a title, a text and an optional answer"},
        {"", "needs at least one puzzle"},
    };
    for (const auto& [table, message] : cases) {
        SCOPED_TRACE(message);
        const std::string error = refusal(table);
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    // Shows that the helper can succeed, so the refusals above come from their rows. The Arabic
    // comma and the exclamation mark are allowed where the full stop was not.
    EXPECT_EQ(refusal("عنوان\tنص قصير، وعلامة!\n"), "accepted");
}

}  // namespace
