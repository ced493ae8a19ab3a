#pragma once
// The word game (Tform38): a short text, its title above it, shown as rows
// of cells, each letter hidden behind a symbol that stands for that letter
// wherever it occurs. The user selects a symbol and types the letter it
// stands for, on the keyboard or on the on-screen keyboard (Tform39); the
// letter then fills every cell of that symbol. A reveal shows one letter in
// blue for 10 of the 100 points. The text solved, or five minutes over, the
// result dialog (Tform40) shows the answer and a verdict chosen by the
// score. Puzzles come from a no-repeat bag. Opened by the games menu.

#include "games/bag_draw.h"
#include "games/word_rules.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include "content/records.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Label;
class Picture;
}

namespace games {

inline constexpr const char* kWordTitleIndex = "data2\\ram0043";
inline constexpr const char* kWordTitleFile = "data2\\ram0044";
inline constexpr const char* kWordTextIndex = "data2\\ram0045";
inline constexpr const char* kWordTextFile = "data2\\ram0046";
inline constexpr const char* kWordAnswerIndex = "data2\\ram0047";
inline constexpr const char* kWordAnswerFile = "data2\\ram0048";
inline constexpr const char* kSymbolPoolFile = "data2\\ram0049";
inline constexpr const char* kKeyTableFile = "data2\\ram0050";
inline constexpr const char* kWordHelpFile = "tavenor.HLP";
inline constexpr const char* kWordHelpTopic = "cs01";

inline constexpr int kMaxCells = 150;
inline constexpr int kMaxPuzzles = 200;  // the room of the puzzle bag
inline constexpr int kSymbolCount = 33;
inline constexpr int kMaxHiddenLetters = kSymbolCount - 1;
inline constexpr int kKeyCount = 127;
inline constexpr int kWordSeconds = 301;
inline constexpr int kRevealCost = 10;
// Phrases of phraseTable.
inline constexpr int kFairPhrase = 8;
inline constexpr int kPoorPhrase = 9;
inline constexpr int kGoodPhrase = 10;
inline constexpr int kAnswerCaptionPhrase = 11;
inline constexpr int kWordTimeUpPhrase = 12;

// A puzzle text read: one byte a cell, and the cells of each word.
struct WordPuzzle {
    std::string plainText;
    std::vector<int> wordCells;
};

// Splits a decoded puzzle text. A text of no cells, or of more than the
// board's 150, raises the platform's error naming puzzle n and its file.
WordPuzzle parseWordPuzzle(std::string_view decoded, int n);

// The letters of a text that hide behind a symbol, in order of first use.
std::vector<unsigned char> hiddenLetters(const std::string& plainText);

// The 33 symbols of data2\ram0049 and the 127 keys of data2\ram0050 (entry
// c - 1 the glyph that character c enters). A short file, a field that is not
// a number, a symbol or glyph outside 0..255, or a symbol used twice raises
// the platform's error naming the file and field.
std::vector<int> loadSymbolPool();
std::array<int, kKeyCount> loadKeyTable();

// The symbol text of a puzzle: each hidden letter takes, in text order, a
// clock-seeded entry of the pool other than its last (which is removed from
// it). More hidden letters than the pool can give raises the error.
std::string scrambleText(const std::string& plainText, std::vector<int> pool, int puzzle);

// Where the game places cell k (from 0) of every word, letter label's top
// left; symbol labels stand 26 pixels below.
std::vector<QPoint> cellPositions(const std::vector<int>& wordCells);

// The phrase for a final score.
int verdictPhrase(int score);

std::span<const platform::ControlSpec> wordGameControls();
std::span<const platform::ControlSpec> keyboardControls();
std::span<const platform::ControlSpec> resultControls();

class Tform39;

class Tform38 final : public platform::Screen {
    Q_OBJECT

public:
    Tform38();
    ~Tform38() override;

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    bool onCloseRequest() override;

    // The actions of the controls, for code that runs them without the mouse.
    void newGame();
    void revealLetter();
    void openKeyboard();
    void showHelp();
    void exit();
    void selectCell(int cell);
    // A character as the keyboard's key release delivers it (key: the Qt key
    // released, 0 for the on-screen keyboard), and the space bar.
    void keyReleased(int key, char32_t typed);

    // Screen state; cells count from 0.
    int currentPuzzle() const { return currentPuzzle_; }
    int puzzleCount() const { return puzzleCount_; }
    int cellCount() const { return int(plainText_.size()); }
    const std::string& plainText() const { return plainText_; }
    const std::string& cipherText() const { return cipherText_; }
    const std::string& placedLetters() const { return placed_; }
    unsigned char selectedLetter() const { return selected_; }
    int score() const { return score_; }
    int timeLeft() const { return timeLeft_; }
    bool running() const { return running_; }
    bool keyboardOpen() const { return keyboardOpen_; }
    Tform39* keyboard() const { return keyboard_; }
    const std::array<int, kKeyCount>& keyTable() const { return keys_; }
    platform::Label* letterLabel(int cell) const { return letters_.at(std::size_t(cell)); }
    platform::Label* symbolLabel(int cell) const { return symbols_.at(std::size_t(cell)); }
    bool attached(int cell) const;
    const NoRepeatBag& puzzleBag() const { return bag_; }
    platform::Timer& clockTimer() { return timer2_; }

private:
    void bindControls();
    void setup();
    void createCells();
    void loadPuzzle();
    void layOut(const std::vector<int>& wordCells, int previousCells);
    void showScore();
    void clockTick();
    void placeOnSelected(unsigned char glyph);
    bool solved() const;
    void finish(bool typed);
    void showResult(int phrase);
    void hover(const char* button);
    void leaveButtons();
    void paintSelection();
    bool isRevealed(const platform::Label* l) const;
    void playSound(int n);

    platform::ControlMap controls_;
    std::vector<platform::Label*> letters_;
    std::vector<platform::Label*> symbols_;
    content::RecordFile titles_;
    content::RecordFile texts_;
    std::string titleIndex_;
    std::string textIndex_;
    std::array<int, kKeyCount> keys_{};
    NoRepeatBag bag_;
    platform::Timer timer2_;
    platform::Timer timer3_;
    std::string plainText_;
    std::string cipherText_;
    std::string placed_;
    int currentPuzzle_ = 0;
    int puzzleCount_ = 0;
    int shownCells_ = 0;
    int score_ = 100;
    int timeLeft_ = kWordSeconds;
    unsigned char selected_ = 0;
    char32_t lastTyped_ = 0;
    bool running_ = false;
    bool firstPuzzle_ = true;
    bool keyboardOpen_ = false;
    bool revealing_ = false;
    QString hovered_;
    QPointer<Tform39> keyboard_;
};

// The on-screen keyboard: a key's click hands its Tag to the game as a
// typed character; the space bar clears the selected symbol's letter.
// Closing it (close box, Escape) only hides it.
class Tform39 final : public platform::Screen {
    Q_OBJECT

public:
    Tform39(const std::array<int, kKeyCount>& keys, std::function<void(int key, char32_t typed)> onKey);
    void onEscape() override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    platform::ControlMap controls_;
    std::function<void(int, char32_t)> onKey_;
    char32_t lastTyped_ = 0;
    friend class Tform38;
};

// The result dialog: the puzzle's answer under a verdict phrase.
class Tform40 final : public platform::Screen {
    Q_OBJECT

public:
    Tform40(int puzzle, int verdict);
    void onShow() override;
    int verdict() const { return verdict_; }

private:
    platform::ControlMap controls_;
    int verdict_;
};

}  // namespace games
