// The games' part of the sample disc as the disc maker writes it from the
// sources: both question sets read back by the quiz's own reader, and the
// fifty puzzle pictures read back by the puzzle and by an independent reader
// of resource libraries.
#include "discmaker/output.h"
#include "discmaker/puzzle_pictures.h"
#include "discmaker/quiz_sets.h"
#include "discmaker/shaper.h"
#include "discmaker/sounds.h"
#include "games/puzzle.h"
#include "games/quiz_set.h"
#include "platform/error.h"
#include "platform/files.h"
#include "shaping/codepage.h"
#include "support/disc_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// The environment variable wins over the path fixed at build time, so the same program can be
// pointed at another source tree without building it again.
fs::path sourceDir() {
    const char* env = std::getenv("TAVENOR_SOURCE_DIR");
    return fs::path(env ? env : GAMESTEST_SOURCE_DIR) / "disc";
}

// Gives each test an empty disc folder, and the codepage and shaper of the real sources. Nothing
// is written to the disc until a test asks for it.
class GamesDisc : public ::testing::Test {
protected:
    void SetUp() override {
        codepage = shaping::Codepage::load(sourceDir() / "codepage.tsv");
        shape = discmaker::makeShaper(codepage);
    }
    // Measured in the body font when it has been built, as the disc maker
    // measures; without it, widths are not what this test is about.
    void writeSets(const fs::path& gamesDir) {
        const char* binary = std::getenv("TAVENOR_BINARY_DIR");
        const fs::path body = fs::path(binary ? binary : "") / "fonts" / "dera01.ttf";
        // The variable is tested as well as the file: without it the path would be relative, and a
        // font lying in the working folder could be picked up by chance.
        const auto metrics = binary && fs::exists(body) ? discmaker::GlyphMetrics::fromFontFile(body, 27)
                                                        : discmaker::GlyphMetrics::uniform(1);
        discmaker::writeQuizSets(gamesDir, shape, metrics, discmaker::DiscFolder(disc.root()));
    }
    testsupport::DiscFixture disc;
    // Declared before the shaper built from it, so it is also destroyed after it.
    shaping::Codepage codepage;
    discmaker::Shaper shape;
};

TEST_F(GamesDisc, BothQuestionSetsReadBackWithTheirRightAnswers) {
    writeSets(sourceDir() / "games");
    for (int selector : {1, 2}) {
        SCOPED_TRACE(selector);
        games::QuizSet set;
        // Goes through the quiz's own choice of file names, so the disc maker and the game must
        // agree on names as well as on contents.
        set.load(games::quizSetFiles(selector));
        EXPECT_GE(set.questionCount(), 30);
        // Both sets gather values over the whole question set: this one shrinks if a question is
        // repeated, and the other must end up holding 1, 2 and 3.
        std::set<std::string> questions;
        std::set<int> rightPlaces;
        for (int n = 0; n < set.questionCount(); ++n) {
            const games::QuizQuestion q = set.question(n);
            EXPECT_FALSE(q.question.empty()) << n;
            for (const auto& a : q.answers) EXPECT_FALSE(a.empty()) << n;
            EXPECT_GE(q.rightAnswer, 1);
            EXPECT_LE(q.rightAnswer, 3);
            rightPlaces.insert(q.rightAnswer);
            questions.insert(q.question);
        }
        EXPECT_EQ(questions.size(), std::size_t(set.questionCount())) << "a question asked twice";
        EXPECT_EQ(rightPlaces.size(), 3u) << "the right answer always in one place";
        set.close();
    }
}

TEST_F(GamesDisc, ASetBeyondTheBagOrMalformedIsRefusedNamingTheLine) {
    const fs::path dir = disc.root() / "sources";
    fs::create_directories(dir);
    struct Case {
        const char* what;
        std::string rows;
        const char* message;
    } cases[] = {
        {"too many", [] {
             std::string rows;
             for (int i = 0; i < 901; ++i) rows += "سؤال\tأ\tب\tج\t1\n";
             return rows;
         }(), "at most 900"},
        {"right answer 4", "سؤال\tأ\tب\tج\t4\n", "quiz1.tsv:1"},
        {"two answers", "سؤال\tأ\tب\t1\n", "quiz1.tsv:1"},
        {"empty", "# nothing\n", "at least one question"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement, before the disc maker reads it.
        std::ofstream(dir / "quiz1.tsv") << c.rows;
        // The second set is valid in all the cases, so an error can only come from the first.
        std::ofstream(dir / "quiz2.tsv") << "سؤال\tأ\tب\tج\t2\n";
        try {
            writeSets(dir);
            // Reached only if nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(GamesDisc, FiftyPicturesOfDistinctPiecesOnTheBoardsCells) {
    discmaker::writePuzzle(discmaker::DiscFolder(disc.root()));
    const auto cells = games::loadCellPositions();
    // Five cells to a row, 80 pixels apart, starting at 1. Cell 7 has column 1 and row 1, counted
    // from 0, and so lies at (81, 81).
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(cells[std::size_t(n - 1)], QPoint(1 + 80 * ((n - 1) % 5), 1 + 80 * ((n - 1) / 5)));
    std::set<qint64> looks;
    for (int n = 1; n <= games::kPuzzlePictures; ++n) {
        SCOPED_TRACE(n);
        const QImage picture = games::loadPuzzlePicture(n);
        EXPECT_EQ(picture.size(), QSize(400, 400));
        // Keeps a hash of each picture's bytes in place of the picture. Equal pictures give equal
        // hashes and would leave fewer than 50 entries.
        looks.insert(qint64(qHash(QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()))));
        // No two pieces alike, or a board could be right with a piece wrong.
        std::set<QByteArray> pieces;
        for (const QPoint& at : cells) {
            // A piece is 78 pixels wide in a step of 80, so the dividing lines stay out of it.
            // With four bytes to a pixel the rows have no padding, whose bytes could make equal
            // pieces look different.
            const QImage piece = picture.copy(QRect(at, QSize(78, 78))).convertToFormat(QImage::Format_RGB32);
            pieces.insert(QByteArray(reinterpret_cast<const char*>(piece.constBits()), piece.sizeInBytes()));
        }
        EXPECT_EQ(pieces.size(), 25u);
    }
    EXPECT_EQ(looks.size(), 50u) << "two pictures alike";

    // An independent reader finds fifty JPG resources, and picture 50 among
    // them decodes to the same size.
    const QString library = QString::fromStdString((disc.root() / "data1" / "data004.dat").string());
    // Needs wrestool on the search path. If it cannot be started, waiting for it returns false and
    // the test stops here.
    QProcess list;
    list.start("wrestool", {"-l", "--type=JPG", library});
    ASSERT_TRUE(list.waitForFinished(30000));
    // The listing names the type once for each resource, so counting that text counts the
    // pictures.
    EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).count("--type='JPG'"), 50);
    QProcess extract;
    extract.start("wrestool", {"-x", "--raw", "--type=JPG", "--name=L050", library});
    ASSERT_TRUE(extract.waitForFinished(30000));
    EXPECT_EQ(QImage::fromData(extract.readAllStandardOutput(), "JPG").size(), QSize(400, 400));
}

TEST(GameSounds, EveryEffectIsShortAndItsOwn) {
    const std::vector<int> used = {1, 3, 4, 5, 43, 55, 56, 61, 62, 75, 76, 77, 78, 90, 411, 421};
    // Compares order as well as contents, so the disc maker must list its effects in rising order
    // with none added.
    EXPECT_EQ(discmaker::soundEffectNumbers(), used);
    std::set<std::vector<std::int16_t>> figures;
    for (int n : used) {
        SCOPED_TRACE(n);
        const auto samples = discmaker::synthesize(discmaker::soundEffectRecipe(n), discmaker::kEffectSampleRate);
        // Under a second: a game goes on while its sound plays.
        EXPECT_LT(samples.size(), std::size_t(discmaker::kEffectSampleRate));
        int peak = 0;
        // Widened to int first, because the lowest 16-bit sample, -32768, has no positive
        // counterpart in 16 bits. It counts as 32768 and fails the upper limit.
        for (std::int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 6000) << "too quiet to hear";
        EXPECT_LT(peak, 32000) << "clipped";
        // The whole run of samples is the key, so two effects count as alike only if they match
        // sample for sample.
        figures.insert(samples);
    }
    EXPECT_EQ(figures.size(), used.size()) << "two effects sound alike";
}

}  // namespace
