#pragma once
// The picture puzzle (Tform49): a board of 25 covered cells and a tray that
// offers one piece of a hidden picture at a time. The user drags the piece
// onto a free cell, may move placed pieces to other free cells, and may ask
// the tray for another piece ("change"). When the last piece leaves the
// tray the board is judged: every piece in its own cell shows the whole
// picture and the success message, anything else the failure message. A
// game lasts at most five minutes. Each game takes a picture of 50 from a
// no-repeat bag. Opened by the games menu; its messages are the modal
// dialog Tform57.

#include "games/bag_draw.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <span>
#include <vector>

namespace platform {
class Picture;
}

namespace games {

inline constexpr int kPuzzleCells = 25;
inline constexpr int kPuzzlePictures = 50;
inline constexpr int kPieceSize = 78;
inline constexpr int kBoardSize = 400;
inline constexpr int kPuzzleSeconds = 300;
inline constexpr const char* kCellPositionFile = "data2\\ram0090";
inline constexpr const char* kPuzzleLibrary = "data1\\data004.dat";
inline constexpr const char* kPuzzleHelpFile = "tavenor.HLP";
inline constexpr const char* kPuzzleHelpTopic = "cs06";
// The messages, as phrase numbers of phraseTable.
inline constexpr int kTimeUpPhrase = 13;
inline constexpr int kSolvedPhrase = 14;
inline constexpr int kWrongPhrase = 15;

std::span<const platform::ControlSpec> puzzleControls();

// The 25 cell positions of data2\ram0090, in pixels inside the board. A
// file of fewer than 25 records, or a cell that would not lie wholly on the
// board, raises the platform's error naming the file; records after the
// 25th are not read.
std::array<QPoint, kPuzzleCells> loadCellPositions();

// Puzzle picture n of the library, which must be at least 400 by 400.
QImage loadPuzzlePicture(int n);

class Tform49 final : public platform::Screen {
    Q_OBJECT

public:
    Tform49();
    ~Tform49() override;

    void onCreate() override;
    void onShow() override;
    bool onCloseRequest() override;

    // The actions of the controls, for code that runs them without the mouse.
    void newGame();
    void changePiece();
    void showHelp();
    void exit();

    // Screen state; cells and pieces count from 1.
    bool running() const { return running_; }
    int timeLeft() const { return timeLeft_; }
    int pictureNumber() const { return picture_; }
    int trayPiece() const { return trayPiece_; }
    bool cellFilled(int cell) const { return cellFilled_.at(std::size_t(cell - 1)); }
    int cellPiece(int cell) const { return cellPiece_.at(std::size_t(cell - 1)); }
    const std::vector<int>& unplacedPieces() const { return unplaced_; }
    const NoRepeatBag& pictureBag() const { return pictureBag_; }
    const NoRepeatBag& trayBag() const { return trayBag_; }
    QPoint cellPosition(int cell) const { return positions_.at(std::size_t(cell - 1)); }
    platform::Picture* cell(int n) const { return cells_.at(std::size_t(n - 1)); }
    bool dragging() const { return dragSource_ != nullptr; }
    platform::Timer& clockTimer() { return timer2_; }

private:
    void bindControls();
    void createCells();
    void bindPiece(platform::Picture* source);
    void drawTrayPiece();
    void startDrag(platform::Picture* source, QPoint at);
    void followDrag(platform::Picture* source, QPoint at);
    void drop(platform::Picture* source, QPoint at);
    void cancelDrag();
    void judgeBoard();
    void clockTick();
    void showTime();
    void showMessage(int phrase);
    bool canDrag(const platform::Picture* source) const;
    bool isTray(const platform::Picture* source) const;
    platform::Picture* picture(const char* name) const;
    void playSound(int n);

    platform::ControlMap controls_;
    std::array<QPoint, kPuzzleCells> positions_{};
    std::array<platform::Picture*, kPuzzleCells> cells_{};
    std::array<bool, kPuzzleCells> cellFilled_{};
    std::array<int, kPuzzleCells> cellPiece_{};
    std::vector<int> unplaced_;
    NoRepeatBag pictureBag_;
    NoRepeatBag trayBag_;
    platform::Timer timer2_;
    QImage covered_;
    int picture_ = 0;
    int trayPiece_ = 0;
    int timeLeft_ = kPuzzleSeconds;
    bool running_ = false;
    bool firstGame_ = true;
    bool silentTrayDraw_ = true;
    platform::Picture* dragSource_ = nullptr;
    QPoint grab_;
};

// The message dialog of the puzzle: phrase n of phraseTable over its
// picture, closed by its exit button or Escape.
class Tform57 final : public platform::Screen {
    Q_OBJECT

public:
    explicit Tform57(int phrase);
    void onShow() override;
    int phrase() const { return phrase_; }

private:
    platform::ControlMap controls_;
    int phrase_;
};

std::span<const platform::ControlSpec> puzzleMessageControls();

}  // namespace games
