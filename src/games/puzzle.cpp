/*
 * Runs a picture puzzle against a clock: pieces are dragged from a tray onto board cells, and a
 * small dialog announces the result. Creation loads the cell positions, builds the cells and
 * starts a game; each piece placed from the tray brings up the next one. The game ends when the
 * last piece is placed, which judges the board, or when the clock reaches zero. The running flag
 * and the list of unplaced pieces decide whether pieces may be drawn or dragged. Cells and pieces
 * are numbered from 1, while the arrays that hold them are indexed from 0.
 */
#include "games/puzzle.h"

#include "content/lists.h"
#include "content/pictures.h"
#include "content/records.h"
#include "effects/service.h"
#include "games/disc_errors.h"
#include "games/game_sound.h"
#include "games/puzzle_art.h"
#include "games/quiz_art.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <algorithm>

namespace games {

namespace {

using shared::state;

// Width of one cell record; its fields 1 and 2 are the x and y of the cell's top left corner.
constexpr int kPositionWidth = 16;
// The cursor over a piece that can be dragged, and over anything else. The
// program loads neither, so both show the standard arrow.
constexpr int kDragCursor = 3;
constexpr int kPlainCursor = 1;

std::string name(const char* prefix, int n) { return prefix + std::to_string(n); }

platform::Error puzzleError(const std::string& message) {
    return platform::Error(platform::ErrorKind::General, message);
}

}  // namespace

std::array<QPoint, kPuzzleCells> loadCellPositions() {
    const std::string text = content::loadIndexText(kCellPositionFile);
    const int records = content::recordCount(text, kPositionWidth);
    // Too few records is an error, since every cell needs a place; records beyond the last cell
    // are ignored.
    if (records < kPuzzleCells)
        throw puzzleError(std::string("The cell positions ") + kCellPositionFile + " hold " +
                          std::to_string(records) + " cells; the puzzle needs " + std::to_string(kPuzzleCells) +
                          ".");
    std::array<QPoint, kPuzzleCells> positions{};
    for (int n = 1; n <= kPuzzleCells; ++n) {
        int x = 0, y = 0;
        try {
            x = content::recordField(text, kPositionWidth, n, 1);
            y = content::recordField(text, kPositionWidth, n, 2);
        } catch (const std::exception& e) {
            // Rethrown with the cell number and file name, so the message says which record is
            // bad.
            throw namedError("Cell " + std::to_string(n) + " of " + kCellPositionFile, e);
        }
        // The limit is the board size less the piece size, so that the whole piece, and not just
        // its corner, stays on the board.
        if (x < 0 || y < 0 || x > kBoardSize - kPieceSize || y > kBoardSize - kPieceSize)
            throw puzzleError("Cell " + std::to_string(n) + " of " + kCellPositionFile + " lies at " +
                              std::to_string(x) + "," + std::to_string(y) + ", off the 400 by 400 board.");
        positions[std::size_t(n - 1)] = QPoint(x, y);
    }
    return positions;
}

QImage loadPuzzlePicture(int n) {
    const std::string which = "Picture " + content::resourceName("l", n) + " of " + kPuzzleLibrary;
    QImage image;
    try {
        image = content::resourcePicture(kPuzzleLibrary, "l", n, content::DecodeMode::ByFileType);
    } catch (const std::exception& e) {
        // The library's own words name neither the picture nor the file.
        throw namedError(which + " cannot be read", e);
    }
    // Decoding can also fail by returning an empty image without an exception, so that case needs
    // its own error.
    if (image.isNull()) throw puzzleError(which + " cannot be decoded.");
    // Pieces are cut out at cell positions anywhere on the board, so a smaller picture would leave
    // some pieces partly blank. A larger one is accepted.
    if (image.width() < kBoardSize || image.height() < kBoardSize)
        throw puzzleError(which + " is " +
                          std::to_string(image.width()) + " by " + std::to_string(image.height()) +
                          " pixels; a puzzle picture is at least 400 by 400.");
    return image;
}

// ---- the screen ----

Tform49::Tform49() : platform::Screen(QStringLiteral("Tform49")), pictureBag_(range(1, kPuzzlePictures)) {
    resize(640, 456);
    controls_ = platform::buildControls(this, puzzleControls());
    skin::dress(this, puzzleControls());
    const QString cls = className();
    picture("Image3")->setPicture(
        gamePicture(cls, "Image3", puzzleBackground(skin::picture(cls, puzzleControls(), QStringLiteral("Image3")))));
    picture("Image1")->setPicture(gamePicture(cls, "Image1", puzzleBoard()));
    picture("Image4")->setPicture(gamePicture(cls, "Image4", puzzleChangeLook()));
    picture("out3")->setPicture(gamePicture(cls, "out3", puzzleHelpIcon(false)));
    picture("out4")->setPicture(gamePicture(cls, "out4", puzzleHelpIcon(true)));
    // Kept as a member because new games and drags put this look back on cells and on the tray.
    covered_ = gamePicture(cls, "ma1", puzzleCoveredCell());
    picture("ma1")->setPicture(covered_);
    picture("Image2")->setPicture(covered_);
    picture("m22")->setPicture(covered_);
    setHandlesKeys(true);
    setExitControl(QStringLiteral("m6"));
    timer2_.setInterval(1000);
    timer2_.setOnTick([this] { clockTick(); });
    bindControls();
    // The frames live in the shared effects service, so they are set only if nothing has supplied
    // them yet.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform49::~Tform49() = default;

platform::Picture* Tform49::picture(const char* n) const {
    return platform::control<platform::Picture>(this, QString::fromLatin1(n));
}

void Tform49::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const char* n) { return platform::controlOf(controls_.value(QString::fromLatin1(n))); };
    // Only the tray is bound here; the cells do not exist until createCells(), which binds each
    // one itself.
    bindPiece(picture("m22"));
    core("Label6")->setOnClick([this](ControlCore&) { newGame(); });
    core("Label6")->setOnMouseMove([this, core](ControlCore&, const MouseInfo&) {
        // The order matters: the picture is raised first and the label second, so the label ends
        // up on top.
        core("Image6")->bringToFront();
        core("Label6")->bringToFront();
    });
    core("Label5")->setOnClick([this](ControlCore&) { changePiece(); });
    core("Label5")->setOnMouseMove([this, core](ControlCore&, const MouseInfo&) {
        // The same test as in drawTrayPiece(), so the button lights up only when a click would
        // change the piece.
        if (!running_ || unplaced_.empty()) return;
        core("Image4")->bringToFront();
        core("Label5")->bringToFront();
        core("Label5")->setCursorNumber(platform::kHandCursor);
    });
    for (const char* help : {"out3", "out4"}) core(help)->setOnClick([this](ControlCore&) { showHelp(); });
    core("out3")->setOnMouseMove([core](ControlCore&, const MouseInfo&) { core("out4")->bringToFront(); });
    // Undoes the hover looks of the help and change buttons once the mouse is back over the board.
    auto boardGround = [core](ControlCore&, const MouseInfo&) {
        core("out4")->sendToBack();
        core("Image4")->sendToBack();
        core("Label5")->setCursorNumber(kPlainCursor);
    };
    core("Image1")->setOnMouseMove(boardGround);
    core("Image4")->setOnMouseMove(boardGround);
    auto screenGround = [core](ControlCore&, const MouseInfo&) {
        effects::service().exitAnimation.stop();
        core("Image6")->sendToBack();
    };
    core("Image3")->setOnMouseMove(screenGround);
    core("Image6")->setOnMouseMove(screenGround);
    core("m1")->setOnMouseMove([](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.stop(); });
    auto* exitButton = picture("m6");
    core("m6")->setOnMouseMove(
        [exitButton](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.start(exitButton); });
    core("m6")->setOnClick([this](ControlCore&) { exit(); });
}

// The tray and every cell share these handlers.
void Tform49::bindPiece(platform::Picture* source) {
    using platform::ControlCore;
    using platform::MouseInfo;
    // Mouse positions arrive relative to the source control, which is why the drag methods add the
    // source's own position to them.
    ControlCore* c = platform::controlOf(source);
    c->setOnMouseDown([this, source](ControlCore&, const MouseInfo& m) {
        if (m.button == Qt::LeftButton) startDrag(source, m.pos);
    });
    // Serves two purposes: during a drag it moves the follower, otherwise it picks the cursor for
    // the control under the mouse.
    c->setOnMouseMove([this, source](ControlCore&, const MouseInfo& m) { followDrag(source, m.pos); });
    c->setOnMouseUp([this, source](ControlCore&, const MouseInfo& m) {
        if (m.button == Qt::LeftButton) drop(source, m.pos);
    });
}

void Tform49::createCells() {
    auto* board = platform::control<platform::Panel>(this, QStringLiteral("pm1"));
    for (int n = 1; n <= kPuzzleCells; ++n) {
        auto* cell = new platform::Picture(board);
        cell->setObjectName(QString::fromStdString(name("cell", n)));
        cell->setGeometry(QRect(positions_[std::size_t(n - 1)], QSize(kPieceSize, kPieceSize)));
        // The tag carries the cell number, which canDrag() and drop() read back to find the cell's
        // state.
        platform::controlOf(cell)->setTag(n);
        // Cells stay hidden until newGame() covers and shows them.
        cell->hide();
        bindPiece(cell);
        cells_[std::size_t(n - 1)] = cell;
    }
}

// ---- life cycle ----

void Tform49::onCreate() {
    state.gameSoundsOn = true;
    setWindowTitle(QStringLiteral("selvora"));
    picture("m1")->setGeometry(0, 0, kBoardSize, kBoardSize);
    try {
        // The order is fixed: the cells take their geometry from the positions, and newGame()
        // needs both.
        positions_ = loadCellPositions();
        createCells();
        pictureBag_ = NoRepeatBag(range(1, kPuzzlePictures));
        newGame();
    } catch (...) {
        // A board without its cells or its first picture cannot be played:
        // the error is reported and the games menu stays in front.
        timer2_.stop();
        release();
        throw;
    }
}

void Tform49::onShow() { shared::placeScreen(this); }

bool Tform49::onCloseRequest() {
    // Goes the same way as the exit button, so the clock and the exit animation stop here too.
    exit();
    return true;
}

void Tform49::exit() {
    timer2_.stop();
    // The hook may be unset, so it is tested before the call.
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    release();
}

void Tform49::showHelp() { platform::helpJump(kPuzzleHelpFile, kPuzzleHelpTopic); }

// ---- games ----

void Tform49::newGame() {
    if (!firstGame_) playSound(3);
    firstGame_ = false;
    // Keeps the draw at the end of this method from playing sound 75; that draw clears the flag
    // again.
    silentTrayDraw_ = true;
    timeLeft_ = kPuzzleSeconds;
    showTime();
    // The number leaves the bag before the picture is loaded, so a picture that fails is not tried
    // again until the bag has refilled.
    const int drawn = pictureBag_.draw();
    QImage whole;
    try {
        // Loaded before any cell is touched, so a failure cannot leave the board half reset.
        whole = loadPuzzlePicture(drawn);
    } catch (...) {
        // The board keeps the game it had, which is over.
        running_ = false;
        timer2_.stop();
        throw;
    }
    picture_ = drawn;
    timer2_.start();
    running_ = true;
    picture("m1")->setPicture(whole);
    picture("m2")->setPicture(whole);
    // Hidden but still in use: drawTrayPiece() copies pieces out of it, and a solved board shows
    // it whole.
    picture("m1")->hide();
    for (int n = 1; n <= kPuzzleCells; ++n) {
        cellFilled_[std::size_t(n - 1)] = false;
        // Piece 0 marks a cell that holds nothing, since real pieces start at 1.
        cellPiece_[std::size_t(n - 1)] = 0;
        platform::Picture* c = cell(n);
        c->setPicture(covered_);
        c->show();
        platform::controlOf(c)->bringToFront();
    }
    // The list must be filled and the running flag set before the draw below, which otherwise
    // returns at once.
    unplaced_ = range(1, kPuzzleCells);
    trayBag_ = NoRepeatBag(unplaced_);
    drawTrayPiece();
}

void Tform49::changePiece() { drawTrayPiece(); }

void Tform49::drawTrayPiece() {
    if (!running_ || unplaced_.empty()) return;
    if (!silentTrayDraw_) playSound(75);
    silentTrayDraw_ = false;
    // The bag refills with the pieces still unplaced, this one among them,
    // so the shown piece can come back in the next cycle.
    trayBag_.setFill(unplaced_);
    trayPiece_ = trayBag_.draw();
    platform::Picture* tray = picture("m22");
    tray->clear();
    // Piece n is the part of the picture lying under cell n, so piece 7 is cut at positions_[6].
    // This is what lets judgeBoard() compare piece and cell numbers directly.
    const QPoint at = positions_[std::size_t(trayPiece_ - 1)];
    tray->copyRect(QRect(0, 0, kPieceSize, kPieceSize), *picture("m1"), QRect(at, QSize(kPieceSize, kPieceSize)));
}

bool Tform49::isTray(const platform::Picture* source) const { return source == picture("m22"); }

// The tray can be dragged as long as pieces remain, a cell only while it holds a piece. Nothing
// can be dragged once the game is over.
bool Tform49::canDrag(const platform::Picture* source) const {
    if (!running_ || unplaced_.empty()) return false;
    if (isTray(source)) return true;
    return cellFilled(platform::controlOf(const_cast<platform::Picture*>(source))->tag());
}

void Tform49::startDrag(platform::Picture* source, QPoint at) {
    // One drag at a time: a second press is ignored until the first piece is dropped or put back.
    if (dragSource_ || !canDrag(source)) return;
    playSound(76);
    platform::Picture* follower = picture("mm2");
    // The follower must take the picture before the source is covered below, because from then on
    // it holds the only copy the drag uses. The cell's filled flag and piece number stay unchanged
    // until the drop.
    follower->setPicture(source->picture());
    follower->setGeometry(source->geometry());
    follower->show();
    platform::controlOf(follower)->bringToFront();
    source->setPicture(covered_);
    dragSource_ = source;
    // Where inside the piece it was grabbed, so that the piece keeps its place under the mouse.
    grab_ = at;
}

void Tform49::followDrag(platform::Picture* source, QPoint at) {
    if (dragSource_ == source) {
        // With the source at 100,50, grabbed at 10,10 and the mouse now at 25,12 within it, the
        // follower goes to 115,52.
        picture("mm2")->move(source->x() + at.x() - grab_.x(), source->y() + at.y() - grab_.y());
        return;
    }
    platform::controlOf(source)->setCursorNumber(canDrag(source) ? kDragCursor : kPlainCursor);
}

void Tform49::cancelDrag() {
    if (!dragSource_) return;
    platform::Picture* follower = picture("mm2");
    // Only the picture has to be restored, since startDrag() left the cell's filled flag and piece
    // number alone.
    dragSource_->setPicture(follower->picture());
    follower->hide();
    dragSource_ = nullptr;
}

void Tform49::drop(platform::Picture* source, QPoint at) {
    if (dragSource_ != source) return;
    // Turns the point from source coordinates into its parent's. The test against the cells relies
    // on the tray and the cells being placed in the same coordinates.
    const QPoint point = at + source->pos();
    int target = 0;
    // Takes the first empty cell with the point strictly inside, edges excluded. The source cell
    // still counts as filled, so dropping a piece back on its own cell finds no target and goes
    // the cancel way, with sound 78.
    for (int n = 1; n <= kPuzzleCells && !target; ++n)
        if (!cellFilled(n) && cell(n)->geometry().contains(point, true)) target = n;
    platform::Picture* follower = picture("mm2");
    if (!target) {
        playSound(78);
        cancelDrag();
        return;
    }
    playSound(77);
    cellFilled_[std::size_t(target - 1)] = true;
    const bool fromTray = isTray(source);
    // A move between cells carries the piece number along and empties the old cell, whose picture
    // was already covered when the drag began.
    if (!fromTray) {
        const int s = platform::controlOf(source)->tag();
        cellPiece_[std::size_t(target - 1)] = cellPiece(s);
        cellPiece_[std::size_t(s - 1)] = 0;
        cellFilled_[std::size_t(s - 1)] = false;
    }
    cell(target)->setPicture(follower->picture());
    follower->hide();
    dragSource_ = nullptr;
    // Moving a piece already on the board changes neither the unplaced list nor the tray.
    if (!fromTray) return;
    cellPiece_[std::size_t(target - 1)] = trayPiece_;
    unplaced_.erase(std::remove(unplaced_.begin(), unplaced_.end(), trayPiece_), unplaced_.end());
    // A new bag drops the placed piece and starts a new cycle, so pieces passed over earlier may
    // come up again before the rest have been shown.
    trayBag_ = NoRepeatBag(unplaced_);
    if (unplaced_.empty()) {
        // The last piece ends the game: the board can no longer change.
        running_ = false;
        judgeBoard();
        return;
    }
    drawTrayPiece();
}

void Tform49::judgeBoard() {
    bool solved = true;
    // Solved means that each cell holds the piece with its own number; an empty cell, holding 0,
    // would fail too.
    for (int n = 1; n <= kPuzzleCells; ++n) solved = solved && cellPiece(n) == n;
    playSound(421);
    timer2_.stop();
    picture("mm2")->hide();
    if (solved) {
        picture("m1")->show();
        platform::controlOf(picture("m1"))->bringToFront();
        // With the cells out of the way, the whole picture is seen without seams. A wrong board
        // keeps its cells as they were placed.
        for (platform::Picture* c : cells_) c->hide();
    }
    showMessage(solved ? kSolvedPhrase : kWrongPhrase);
}

void Tform49::showTime() {
    // Minutes and seconds go to separate labels, without a leading zero: 125 seconds gives "2:"
    // and "5".
    platform::control<platform::Label>(this, QStringLiteral("tl1"))->setCaption(QString::number(timeLeft_ / 60) + ':');
    platform::control<platform::Label>(this, QStringLiteral("tl2"))->setCaption(QString::number(timeLeft_ % 60));
}

void Tform49::clockTick() {
    if (!running_) return;
    --timeLeft_;
    showTime();
    if (timeLeft_ == 10) playSound(4);
    if (timeLeft_ == 1) playSound(5);
    // The game goes on through the tick that reaches 1 and ends on the one that reaches 0.
    if (timeLeft_ >= 1) return;
    // Cleared first, so no new drag or draw can begin while the game is being wound up.
    running_ = false;
    playSound(421);
    timer2_.stop();
    // A piece held when the time ran out goes back where it came from.
    cancelDrag();
    showMessage(kTimeUpPhrase);
}

void Tform49::showMessage(int phrase) { shared::openModal<Tform57>(phrase); }

void Tform49::playSound(int n) { playGameSound(n); }

// ---- the message dialog ----

Tform57::Tform57(int phrase) : platform::Screen(QStringLiteral("Tform57")), phrase_(phrase) {
    resize(299, 100);
    setFramed(true);
    setAlwaysOnTop(true);
    setWindowTitle(QStringLiteral("selvora"));
    controls_ = platform::buildControls(this, puzzleMessageControls());
    platform::control<platform::Picture>(this, QStringLiteral("Image1"))
        ->setPicture(gamePicture(className(), QStringLiteral("Image1"), puzzleMessagePicture()));
    platform::control<platform::Label>(this, QStringLiteral("Label1"))
        ->setGlyphCaption(content::listLine(state.phraseTable, phrase - 1));
    platform::controlOf(controls_.value(QStringLiteral("Label2")))->setOnClick([this](platform::ControlCore&) {
        release();
    });
    setHandlesKeys(true);
    setExitControl(QStringLiteral("Label2"));
}

// Centred on the desktop; it keeps its own caption.
void Tform57::onShow() {
    const QSize desktop = platform::desktopSize();
    // Whole-number halves: on a desktop 1920 wide, a dialog 299 wide goes to x = 1621 / 2 = 810.
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
}

}  // namespace games
