// The picture puzzle on fixture discs: dragging pieces from the tray and
// between cells, the drops that send a piece back, the end of a game by its
// last piece or by the clock, the change button, the cycle of pictures, its
// help, its failures and its way out.
#include "games_fixture.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "games/puzzle.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"

#include <QPainter>

#include <set>

namespace {

using gamestest::GamesFixture;

QPoint standardCell(int n) { return {1 + 80 * ((n - 1) % 5), 1 + 80 * ((n - 1) / 5)}; }

// Picture n: a colour of its own and a different shade in every cell, so
// every piece of every picture is its own.
QImage fixturePicture(int n, int size = 400) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 37) % 360, 200, 200));
    QPainter p(&image);
    for (int c = 1; c <= 25; ++c)
        p.fillRect(QRect(standardCell(c), QSize(78, 78)).intersected(image.rect()),
                   QColor::fromHsv((n * 37 + c * 13) % 360, 120 + c * 5, 120 + c * 4));
    return image;
}

std::string fixtureLibrary(int count, int size = 400) {
    discwrite::PeResourceWriter library;
    for (int n = 1; n <= count; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "l%03d", n);
        std::string jpeg = discwrite::encodeJpeg(fixturePicture(n, size), 90);
        library.addString(n, std::to_string(jpeg.size()));
        library.addResource("JPG", name, std::move(jpeg));
    }
    return library.build();
}

const std::string& fullLibrary() {
    static const std::string bytes = fixtureLibrary(games::kPuzzlePictures);
    return bytes;
}

class PuzzleTest : public GamesFixture {
protected:
    void SetUp() override {
        GamesFixture::SetUp();
        for (int n : {13, 14, 15}) shared::state.phraseTable[std::size_t(n - 1)] = std::string(3, char(40 + n));
    }
    void writeCells(int count = 25, int offBoard = 0) {
        std::vector<std::vector<std::int64_t>> records;
        for (int n = 1; n <= count; ++n) {
            const QPoint p = n == offBoard ? QPoint(330, 1) : standardCell(n);
            records.push_back({p.x(), p.y()});
        }
        discFile(games::kCellPositionFile, discwrite::indexText(records));
    }
    void writeDisc() {
        writeCells();
        discFile(games::kPuzzleLibrary, fullLibrary());
    }
    games::Tform49* openPuzzle() { return open<games::Tform49>(); }
    games::Tform49* puzzle() const { return static_cast<games::Tform49*>(screen.data()); }
    platform::Picture* tray() { return control<platform::Picture>("m22"); }

    // A drag by the mouse from a piece to a cell, dropped at its centre.
    void drag(QWidget* from, int toCell) {
        ui::press(from);
        ui::moveOver(puzzle()->cell(toCell));
        ui::release(puzzle()->cell(toCell));
    }
    // The tray piece's own cell when it is free and wanted, else the first
    // free cell other than that.
    int freeCell(bool own) {
        const int piece = puzzle()->trayPiece();
        if (own && !puzzle()->cellFilled(piece)) return piece;
        for (int c = 1; c <= 25; ++c)
            if (!puzzle()->cellFilled(c) && c != piece) return c;
        return piece;
    }
    // The dialog that opens next shows phrase n; it is closed by its exit
    // button, or by Escape.
    void expectMessage(int phrase, bool byEscape = false) {
        onModal([this, phrase, byEscape](platform::Screen* dialog) {
            EXPECT_EQ(dialog->className(), QStringLiteral("Tform57"));
            EXPECT_EQ(ui::findControl<platform::Label>(dialog, QStringLiteral("Label1"))->glyphCaption(),
                      shared::state.phraseTable[std::size_t(phrase - 1)]);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("selvora"));
            if (byEscape)
                ui::pressKey(dialog, Qt::Key_Escape);
            else
                ui::click(dialog, QStringLiteral("Label2"));
        });
    }
};

TEST_F(PuzzleTest, TheTrayPieceDraggedOntoAFreeCellLiesThere) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    EXPECT_TRUE(shared::state.gameSoundsOn);
    EXPECT_TRUE(puzzle()->running());
    EXPECT_EQ(heard(3), 0);   // the first game starts quietly
    EXPECT_EQ(heard(75), 0);  // and so does its first piece
    const int piece = puzzle()->trayPiece();
    const QImage whole = control<platform::Picture>("m1")->picture();
    EXPECT_EQ(tray()->picture().convertToFormat(QImage::Format_RGB32),
              whole.copy(QRect(standardCell(piece), QSize(78, 78))).convertToFormat(QImage::Format_RGB32));
    const int target = piece == 7 ? 8 : 7;
    ui::press(tray());
    EXPECT_EQ(heard(76), 1);
    EXPECT_TRUE(control("mm2")->isVisible());
    ui::moveOver(puzzle()->cell(target));
    // The follower keeps the grab point under the mouse.
    EXPECT_EQ(control("mm2")->geometry().center(), puzzle()->cell(target)->geometry().center());
    ui::release(puzzle()->cell(target));
    EXPECT_EQ(heard(77), 1);
    EXPECT_EQ(heard(75), 1);
    EXPECT_FALSE(control("mm2")->isVisible());
    EXPECT_TRUE(puzzle()->cellFilled(target));
    EXPECT_EQ(puzzle()->cellPiece(target), piece);
    EXPECT_EQ(puzzle()->unplacedPieces().size(), 24u);
    EXPECT_NE(puzzle()->trayPiece(), piece);
    EXPECT_EQ(puzzle()->cell(target)->picture().convertToFormat(QImage::Format_RGB32),
              whole.copy(QRect(standardCell(piece), QSize(78, 78))).convertToFormat(QImage::Format_RGB32));
}

TEST_F(PuzzleTest, ADropOnAFilledCellOrOffTheBoardSendsThePieceBack) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    drag(tray(), 1);
    const int onCell = puzzle()->cellPiece(1);
    const QImage trayLook = tray()->picture();
    const int piece = puzzle()->trayPiece();
    player.clearLog();
    drag(tray(), 1);
    EXPECT_EQ(heard(78), 1);
    EXPECT_EQ(heard(77), 0);
    EXPECT_EQ(puzzle()->cellPiece(1), onCell);
    EXPECT_EQ(puzzle()->trayPiece(), piece);
    EXPECT_EQ(tray()->picture(), trayLook);
    EXPECT_FALSE(control("mm2")->isVisible());
    // Dropped on the tray itself, off every cell.
    ui::press(tray());
    ui::release(tray());
    EXPECT_EQ(heard(78), 2);
    EXPECT_EQ(tray()->picture(), trayLook);
    EXPECT_EQ(puzzle()->unplacedPieces().size(), 24u);
}

TEST_F(PuzzleTest, APieceMovedToAnotherFreeCellLeavesItsCellCoveredAndFree) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    drag(tray(), 3);
    const int piece = puzzle()->cellPiece(3);
    const QImage look = puzzle()->cell(3)->picture();
    const QImage covered = control<platform::Picture>("ma1")->picture();
    drag(puzzle()->cell(3), 9);
    EXPECT_FALSE(puzzle()->cellFilled(3));
    EXPECT_EQ(puzzle()->cellPiece(3), 0);
    EXPECT_EQ(puzzle()->cell(3)->picture(), covered);
    EXPECT_TRUE(puzzle()->cellFilled(9));
    EXPECT_EQ(puzzle()->cellPiece(9), piece);
    EXPECT_EQ(puzzle()->cell(9)->picture(), look);
    EXPECT_EQ(puzzle()->unplacedPieces().size(), 24u);  // a move takes nothing from the tray
    // A covered cell cannot be dragged.
    player.clearLog();
    ui::press(puzzle()->cell(3));
    EXPECT_FALSE(puzzle()->dragging());
    EXPECT_EQ(heard(76), 0);
    ui::release(puzzle()->cell(3));
}

TEST_F(PuzzleTest, TheTwentyFifthPieceEndsTheGameAndJudgesTheBoard) {
    struct Case {
        const char* what;
        bool allOwn;
        int phrase;
    } cases[] = {{"every piece in its cell", true, games::kSolvedPhrase},
                 {"the first piece elsewhere", false, games::kWrongPhrase}};
    writeDisc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(openPuzzle());
        player.clearLog();
        for (int i = 0; i < 24; ++i) drag(tray(), freeCell(c.allOwn || i > 0));
        EXPECT_TRUE(puzzle()->running());
        expectMessage(c.phrase, !c.allOwn);
        drag(tray(), freeCell(true));
        EXPECT_FALSE(puzzle()->running());
        EXPECT_FALSE(puzzle()->clockTimer().enabled());
        EXPECT_EQ(heard(421), 1);
        EXPECT_EQ(control("m1")->isVisible(), c.allOwn);
        EXPECT_EQ(puzzle()->cell(1)->isVisible(), !c.allOwn);
        // The board can no longer be changed.
        if (!c.allOwn) {
            const int before = puzzle()->cellPiece(1);
            drag(puzzle()->cell(1), 2);
            EXPECT_EQ(puzzle()->cellPiece(1), before);
        }
        puzzle()->exit();
        ui::processDeferredDeletes();
    }
}

TEST_F(PuzzleTest, ChangeWithOnePieceLeftShowsThatPieceAgain) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    for (int i = 0; i < 24; ++i) drag(tray(), freeCell(true));
    const int last = puzzle()->trayPiece();
    player.clearLog();
    for (int i = 0; i < 3; ++i) {
        ui::click(control("Label5"));
        EXPECT_EQ(puzzle()->trayPiece(), last);
    }
    EXPECT_EQ(heard(75), 3);
}

TEST_F(PuzzleTest, ChangeCyclesThroughTheUnplacedPieces) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    std::set<int> shown{puzzle()->trayPiece()};
    for (int i = 0; i < 24; ++i) {
        ui::click(control("Label5"));
        shown.insert(puzzle()->trayPiece());
    }
    EXPECT_EQ(shown.size(), 25u);
}

TEST_F(PuzzleTest, TheClockRunsFiveMinutesThenTheTimeUpMessage) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    drag(tray(), 4);
    player.clearLog();
    advance(1000);
    EXPECT_EQ(control<platform::Label>("tl1")->caption(), "4:");
    EXPECT_EQ(control<platform::Label>("tl2")->caption(), "59");
    advance(289000);  // 10 seconds left
    EXPECT_EQ(control<platform::Label>("tl1")->caption(), "0:");
    EXPECT_EQ(control<platform::Label>("tl2")->caption(), "10");
    EXPECT_EQ(heard(4), 1);
    advance(9000);
    EXPECT_EQ(heard(5), 1);
    // A piece held as the time runs out goes back to the tray.
    const QImage trayLook = tray()->picture();
    ui::press(tray());
    expectMessage(games::kTimeUpPhrase);
    advance(1000);
    EXPECT_FALSE(puzzle()->running());
    EXPECT_FALSE(puzzle()->dragging());
    EXPECT_EQ(tray()->picture(), trayLook);
    EXPECT_EQ(heard(421), 1);
    ui::release(tray());
    // Over: nothing moves until a new game.
    drag(puzzle()->cell(4), 5);
    EXPECT_FALSE(puzzle()->cellFilled(5));
    advance(5000);
    EXPECT_EQ(control<platform::Label>("tl2")->caption(), "0");
    player.clearLog();
    ui::click(control("Label6"));
    EXPECT_EQ(heard(3), 1);
    EXPECT_EQ(heard(75), 0);
    EXPECT_TRUE(puzzle()->running());
    EXPECT_EQ(puzzle()->timeLeft(), 300);
    EXPECT_FALSE(puzzle()->cellFilled(4));
}

TEST_F(PuzzleTest, FiftyGamesUseEveryPictureOnceThenANewCycle) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    std::set<int> seen{puzzle()->pictureNumber()};
    for (int i = 1; i < 50; ++i) {
        ui::click(control("Label6"));
        seen.insert(puzzle()->pictureNumber());
    }
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(puzzle()->pictureBag().remaining(), 50);
    EXPECT_EQ(heard(3), 49);
    ui::click(control("Label6"));
    EXPECT_EQ(puzzle()->pictureBag().remaining(), 49);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(PuzzleTest, ABoardOrPictureThatCannotBeReadIsReported) {
    struct Case {
        const char* what;
        int cells;
        int offBoard;
        bool smallPictures;
        bool library;
        const char* message;
    } cases[] = {
        {"too few cells", 20, 0, false, true, "hold 20 cells; the puzzle needs 25"},
        {"a cell off the board", 25, 6, false, true, "Cell 6 of data2\\ram0090"},
        {"no library", 25, 0, false, false, "data1\\data004.dat"},
        {"small pictures", 25, 0, true, true, "at least 400 by 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.shown.clear();
        writeCells(c.cells, c.offBoard);
        std::filesystem::remove(discFile(games::kPuzzleLibrary));
        // Every picture small: whichever the bag draws is refused.
        if (c.library) discFile(games::kPuzzleLibrary, c.smallPictures ? fixtureLibrary(50, 300) : fullLibrary());
        EXPECT_EQ(openPuzzle(), nullptr);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(lastError().find(c.message), std::string::npos) << lastError();
        EXPECT_EQ(platform::screenStack().activeScreen(), menu.data());
    }
    // A cell whose field is not a number is named, in printable words.
    errors.shown.clear();
    writeCells();
    std::string cells = discwrite::indexText({{1, 1}, {81, 1}, {161, 1}});
    cells[20] = char(7);
    std::string rest = discwrite::indexText([] {
        std::vector<std::vector<std::int64_t>> r;
        for (int n = 4; n <= 25; ++n) r.push_back({standardCell(n).x(), standardCell(n).y()});
        return r;
    }());
    discFile(games::kCellPositionFile, cells.substr(0, 48) + rest);
    discFile(games::kPuzzleLibrary, fullLibrary());
    EXPECT_EQ(openPuzzle(), nullptr);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.startsWith("Cell 2 of data2\\ram0090: '")) << lastError();
    EXPECT_FALSE(errors.shown[0].message.contains(QChar(7)));

    // Records after the 25th are not read.
    errors.shown.clear();
    writeCells(30);
    discFile(games::kPuzzleLibrary, fullLibrary());
    ASSERT_TRUE(openPuzzle());
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

// Whether a look lies above the board's background in the stacking order.
bool raised(QWidget* look, QWidget* ground) {
    const auto order = look->parentWidget()->children();
    return order.indexOf(look) > order.indexOf(ground);
}

TEST_F(PuzzleTest, HoverLooksRiseOverTheirButtonsAndSinkAgain) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    QWidget* ground = control("Image1");
    EXPECT_FALSE(raised(control("Image4"), ground));
    ui::moveOver(control("Label5"));
    EXPECT_TRUE(raised(control("Image4"), ground));
    EXPECT_TRUE(raised(control("Label5"), control("Image4")));
    EXPECT_EQ(platform::controlOf(control("Label5"))->cursorNumber(), platform::kHandCursor);
    ui::moveOver(ground, QPoint(460, 380));
    EXPECT_FALSE(raised(control("Image4"), ground));
    EXPECT_EQ(platform::controlOf(control("Label5"))->cursorNumber(), 1);
    ui::moveOver(control("Label6"));
    EXPECT_TRUE(raised(control("Image6"), control("Image3")));
    ui::moveOver(control("Image3"), QPoint(60, 280));
    EXPECT_FALSE(raised(control("Image6"), control("Image3")));
}

TEST_F(PuzzleTest, HelpOpensTopicCs06) {
    writeDisc();
    ASSERT_TRUE(openPuzzle());
    ui::moveOver(control("out3"));
    ui::click(control("out4"));
    ASSERT_EQ(helpJumps.size(), 1u);
    EXPECT_EQ(helpJumps[0].helpFile, "tavenor.HLP");
    EXPECT_EQ(helpJumps[0].topic, "cs06");
    ui::moveOver(control("Image1"), QPoint(300, 420 - 37 - 10));
    ui::click(control("out3"));
    EXPECT_EQ(helpJumps.size(), 2u);
}

TEST_F(PuzzleTest, EscapeAndTheCloseBoxLeaveForTheMenu) {
    writeDisc();
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(openPuzzle());
        QPointer<games::Tform49> alive(puzzle());
        if (way == 0) ui::pressKey(puzzle(), Qt::Key_Escape);
        if (way == 1) puzzle()->close();
        if (way == 2) ui::click(control("m6"));
        ui::processDeferredDeletes();
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(platform::screenStack().activeScreen(), menu.data());
        advance(400000);  // no clock is left to run out
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
}

}  // namespace
