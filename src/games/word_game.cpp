/*
 * Runs a substitution puzzle: the letters of a hidden text are replaced by random symbols, and the
 * player picks a symbol and types the letter it stands for. onCreate reads the indexes and starts
 * a short timer; its tick builds the cells and calls newGame, which loads, scrambles and lays out
 * a drawn puzzle. Keys from the hidden field and from the on-screen keyboard Tform39 meet in
 * keyReleased and act on selected_. A solved board or an expired clock ends the game and opens the
 * result dialog Tform40.
 */
#include "games/word_game.h"

#include "content/lists.h"
#include "effects/service.h"
#include "games/disc_errors.h"
#include "games/game_sound.h"
#include "games/quiz_art.h"
#include "games/word_game_art.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <QKeyEvent>

#include <algorithm>
#include <set>

namespace games {

namespace {

using shared::state;

constexpr int kFieldWidth = 8;
constexpr int kCellSize = 25;
// One more than the cell size, which leaves a 1 pixel gap between a letter cell and the symbol
// under it. The pair is 51 high, so a line pitch of 60 leaves 9 pixels between lines.
constexpr int kSymbolDrop = 26;
constexpr int kFirstLineTop = 50;
constexpr int kLinePitch = 60;
constexpr int kRightMargin = 36;
// Over a cell that cannot be selected: a cursor the program never loads, so
// the standard arrow shows.
constexpr int kPlainCursor = 1;
const QColor kCellGround = Qt::yellow;
const QColor kSymbolGround = Qt::white;
// More than a look: isRevealed recognises a revealed letter by this font colour, so no other
// letter cell may be painted with it.
const QColor kRevealed = Qt::blue;
const QColor kSelected = Qt::red;

platform::Error gameError(const std::string& message) {
    return platform::Error(platform::ErrorKind::General, message);
}

std::string puzzleName(int n) { return "Puzzle " + std::to_string(n) + " of " + kWordTextIndex; }

std::string glyph(unsigned char c) { return std::string(1, char(c)); }

// Field k (from 1) of a one-record table of fields, range-checked.
int tableField(const std::string& text, int fields, int k, const char* file, int lowest) {
    // The whole table is treated as record 1 with a width of 8 * fields. The caller picks the
    // lowest legal value: 1 for symbols, 0 for the key table, where 0 marks a key that types
    // nothing.
    int value = 0;
    try {
        value = content::recordField(text, kFieldWidth * fields, 1, k);
    } catch (const std::exception& e) {
        throw namedError("Field " + std::to_string(k) + " of " + file, e);
    }
    if (value < lowest || value > 255)
        throw gameError("Field " + std::to_string(k) + " of " + file + " is " + std::to_string(value) +
                        "; a glyph code is " + std::to_string(lowest) + " to 255.");
    return value;
}

// Line ends at the tail do not count, and an incomplete last field is dropped: 322 characters
// ending in CR LF make 320 / 8 = 40 fields.
int fieldCount(const std::string& text) {
    std::size_t n = text.size();
    while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
    return int(n / kFieldWidth);
}

void openRecords(content::RecordFile& file, const char* name) {
    file.open(name);
    if (!file.isOpen()) throw platform::Error::fileOpen(name);
}

}  // namespace

// Splits the decoded text into its cells and the length of each word; the lengths add up to the
// size of plainText. The bytes A, separator, B, word end, C give "ABC" and the lengths 2 and 1.
WordPuzzle parseWordPuzzle(std::string_view decoded, int n) {
    WordPuzzle puzzle;
    int inWord = 0;
    for (char b : decoded) {
        if (b == kCellSeparator) continue;
        if (b == kWordEnd) {
            // Two word ends in a row, or one at the start, would otherwise add a word of no cells.
            if (inWord) puzzle.wordCells.push_back(inWord);
            inWord = 0;
            continue;
        }
        puzzle.plainText.push_back(b);
        ++inWord;
    }
    // A last word without its end byte still counts.
    if (inWord) puzzle.wordCells.push_back(inWord);
    if (puzzle.plainText.empty()) throw gameError(puzzleName(n) + " holds no cells.");
    // createCells makes kMaxCells pairs of labels, so a longer puzzle would run past them.
    if (puzzle.plainText.size() > std::size_t(kMaxCells))
        throw gameError(puzzleName(n) + " has " + std::to_string(puzzle.plainText.size()) +
                        " cells; the board holds " + std::to_string(kMaxCells) + ".");
    return puzzle;
}

// Lists the letters that need a symbol, without repeats and in the order they first appear.
// Characters shown as they are, such as punctuation, are left out.
std::vector<unsigned char> hiddenLetters(const std::string& plainText) {
    std::vector<unsigned char> letters;
    for (char b : plainText) {
        const auto c = static_cast<unsigned char>(b);
        if (!shownAsIs(c) && std::find(letters.begin(), letters.end(), c) == letters.end()) letters.push_back(c);
    }
    return letters;
}

std::vector<int> loadSymbolPool() {
    const std::string text = content::loadIndexText(kSymbolPoolFile);
    const int fields = fieldCount(text);
    // Extra symbols are allowed but never read, since the loop below stops at kSymbolCount.
    if (fields < kSymbolCount)
        throw gameError(std::string("The symbol pool ") + kSymbolPoolFile + " holds " + std::to_string(fields) +
                        " symbols; the game needs " + std::to_string(kSymbolCount) + ".");
    std::vector<int> pool;
    std::set<int> seen;
    for (int k = 1; k <= kSymbolCount; ++k) {
        const int code = tableField(text, kSymbolCount, k, kSymbolPoolFile, 1);
        if (!seen.insert(code).second)
            throw gameError("Field " + std::to_string(k) + " of " + kSymbolPoolFile + " repeats symbol " +
                            std::to_string(code) + "; two letters would look alike.");
        pool.push_back(code);
    }
    return pool;
}

std::array<int, kKeyCount> loadKeyTable() {
    const std::string text = content::loadIndexText(kKeyTableFile);
    const int fields = fieldCount(text);
    if (fields < kKeyCount)
        throw gameError(std::string("The key table ") + kKeyTableFile + " holds " + std::to_string(fields) +
                        " keys; the game needs " + std::to_string(kKeyCount) + ".");
    std::array<int, kKeyCount> keys{};
    // Entry 0 belongs to character code 1, so keyReleased looks a character up at its code minus
    // 1.
    for (int k = 1; k <= kKeyCount; ++k) keys[std::size_t(k - 1)] = tableField(text, kKeyCount, k, kKeyTableFile, 0);
    return keys;
}

// Gives each hidden letter a symbol of its own. The pool is taken by value because drawn symbols
// are removed from it, which keeps two letters from sharing one.
std::string scrambleText(const std::string& plainText, std::vector<int> pool, int puzzle) {
    const std::vector<unsigned char> letters = hiddenLetters(plainText);
    // With 5 symbols the draws choose among 4, 3, 2 and 1 positions, so at most 4 letters can be
    // served.
    const int usable = int(pool.size()) - 1;
    if (int(letters.size()) > usable)
        throw gameError(puzzleName(puzzle) + " hides " + std::to_string(letters.size()) +
                        " different letters; the symbols of " + kSymbolPoolFile + " stand for at most " +
                        std::to_string(std::max(usable, 0)) + ".");
    std::string cipher = plainText;
    // The salt grows with each draw, so draws made within the same clock reading still get
    // different seeds: puzzle 3 uses 769, 770 and so on.
    std::uint64_t salt = std::uint64_t(puzzle) << 8;
    for (unsigned char letter : letters) {
        // Positions 1 .. n-1 of the pool: its last symbol is never drawn.
        const int k = clockSeededPosition(int(pool.size()) - 1, ++salt);
        const char symbol = char(pool[std::size_t(k - 1)]);
        pool.erase(pool.begin() + (k - 1));
        // The comparison is with plainText, not with cipher: a symbol already written may have the
        // same code as a later letter and would be replaced a second time.
        for (std::size_t i = 0; i < cipher.size(); ++i)
            if (static_cast<unsigned char>(plainText[i]) == letter) cipher[i] = symbol;
    }
    return cipher;
}

// Places cells from right to left. A cell's distance from the right margin is one word gap for
// each word before it on the line plus one cell pitch for each cell before it; lines are 60 apart,
// the first at 50 and the second at 110.
std::vector<QPoint> cellPositions(const std::vector<int>& wordCells) {
    std::vector<QPoint> positions;
    const std::vector<int> lines = wordLines(wordCells);
    int line = -1, words = 0, cells = 0;
    for (std::size_t w = 0; w < wordCells.size(); ++w) {
        if (lines[w] != line) {
            line = lines[w];
            words = 0;
            cells = 0;
        }
        for (int k = 0; k < wordCells[w]; ++k)
            positions.emplace_back(kBoardWidth - kRightMargin - kWordGap * words - kCellPitch * (cells + k),
                                   kFirstLineTop + kLinePitch * line);
        ++words;
        cells += wordCells[w];
    }
    return positions;
}

// A score of 81 gets the good phrase and 49 the poor one; whatever falls outside both tested
// ranges, such as 50 to 80, gets the fair one.
int verdictPhrase(int score) {
    if (score >= 81) return kGoodPhrase;
    if (score >= 1 && score <= 49) return kPoorPhrase;
    return kFairPhrase;
}

// ---- the screen ----

Tform38::Tform38() : platform::Screen(QStringLiteral("Tform38")) {
    resize(640, 480);
    controls_ = platform::buildControls(this, wordGameControls());
    skin::dress(this, wordGameControls());
    const QString cls = className();
    auto picture = [this](const char* n) { return platform::control<platform::Picture>(this, QString::fromLatin1(n)); };
    picture("Image1")->setPicture(gamePicture(
        cls, "Image1", [&] {
            return wordBackground(skin::picture(cls, wordGameControls(), QStringLiteral("Image1")));
        }));
    // Image2 holds the lit buttons; hover copies a button's part out of it.
    picture("Image2")->setPicture(gamePicture(cls, "Image2", [&] { return wordHoverStrip(); }));
    picture("out3")->setPicture(gamePicture(cls, "out3", [&] { return wordHelpIcon(false); }));
    picture("out4")->setPicture(gamePicture(cls, "out4", [&] { return wordHelpIcon(true); }));
    setHandlesKeys(true);
    setExitControl(QStringLiteral("out1"));
    // The cells are pictures to the keyboard: a click on one leaves the keys
    // with the field.
    setFocusProxy(platform::control<QWidget>(this, QStringLiteral("Edit1")));
    timer2_.setInterval(1000);
    timer2_.setOnTick([this] { clockTick(); });
    // Puts off the building of the board until the screen's creation has returned to the event
    // loop. setup stops the timer, so it ticks once.
    timer3_.setInterval(10);
    timer3_.setOnTick([this] { setup(); });
    bindControls();
    // The animation is shared through the effects service, so its frames are set here only when
    // nobody has done so yet.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform38::~Tform38() {
    if (keyboard_) delete keyboard_.data();
}

// A cell is in play while its letter label has the screen as its parent; unused cells have none.
bool Tform38::attached(int cell) const { return letters_.at(std::size_t(cell))->parentWidget() == this; }

void Tform38::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const char* n) { return platform::controlOf(controls_.value(QString::fromLatin1(n))); };
    core("Image5")->setOnClick([this](ControlCore&) { newGame(); });
    core("Image6")->setOnClick([this](ControlCore&) { revealLetter(); });
    core("Image8")->setOnClick([this](ControlCore&) { openKeyboard(); });
    // The pointer b refers to a string literal, so the handler can keep it after the loop ends.
    for (const char* b : {"Image5", "Image6", "Image8"})
        core(b)->setOnMouseMove([this, b](ControlCore&, const MouseInfo&) { hover(b); });
    for (const char* help : {"out3", "out4"}) core(help)->setOnClick([this](ControlCore&) { showHelp(); });
    // out4, the lit help icon, covers out3 until leaveButtons sends it to the back again.
    core("out3")->setOnMouseMove([core](ControlCore&, const MouseInfo&) { core("out4")->bringToFront(); });
    for (const char* ground : {"Image1", "Image2"})
        core(ground)->setOnMouseMove([this](ControlCore&, const MouseInfo&) { leaveButtons(); });
    auto* exitButton = platform::control<platform::Picture>(this, QStringLiteral("out1"));
    core("out1")->setOnMouseMove(
        [exitButton](ControlCore&, const MouseInfo&) { effects::service().exitAnimation.start(exitButton); });
    core("out1")->setOnClick([this](ControlCore&) { exit(); });
    ControlCore* edit = core("Edit1");
    edit->setOnKeyPress([this](ControlCore&, platform::CharInfo& c) {
        // The key-up event brings a key code but no character, so the character is kept here for
        // keyReleased.
        lastTyped_ = c.ch;
        // The field only carries keys; it never keeps what they type. Escape
        // and the other control characters go on to the screen.
        if (c.ch >= 32) c.cancel = true;
    });
    edit->setOnKeyUp([this](ControlCore&, platform::KeyInfo& k) { keyReleased(k.key, lastTyped_); });
}

// Makes the labels once for all puzzles, a letter and a symbol for every possible cell. They start
// off the board, and layOut attaches as many as a puzzle needs.
void Tform38::createCells() {
    for (int i = 0; i < kMaxCells; ++i) {
        for (int row = 0; row < 2; ++row) {
            auto* label = new platform::Label(this);
            label->setObjectName(QStringLiteral("%1%2").arg(row ? "sym" : "let").arg(i));
            label->setFont(QStringLiteral("Varo01 Zedad"), 20);
            label->setAlignment(Qt::AlignCenter);
            label->setTransparent(false);
            label->resize(kCellSize, kCellSize);
            platform::ControlCore* c = platform::controlOf(label);
            c->setOnClick([this, label](platform::ControlCore&) {
                if (!running_ || isRevealed(label)) return;
                // The tag is the plain letter behind the symbol, so choosing one cell chooses all
                // cells of that letter. Tag 0 marks a cell that cannot be chosen.
                selected_ = static_cast<unsigned char>(platform::controlOf(label)->tag());
                if (!selected_) return;
                playSound(61);
                paintSelection();
            });
            c->setOnMouseMove([this, label](platform::ControlCore& core, const platform::MouseInfo&) {
                const bool selectable = running_ && core.tag() != 0 && !isRevealed(label);
                // Decided at each move because the same label changes between selectable and not
                // as puzzles load and letters are revealed.
                core.setCursorNumber(selectable ? platform::kHandCursor : kPlainCursor);
            });
            c->changeParent(nullptr);
            (row ? symbols_ : letters_).push_back(label);
        }
    }
}

bool Tform38::isRevealed(const platform::Label* l) const { return l->fontColor() == kRevealed; }

// Goes through the label's click handler, so the same conditions apply as for the mouse.
void Tform38::selectCell(int cell) { platform::controlOf(symbolLabel(cell))->fireClick(); }

// First takes the old selection off all labels, then paints the cells of selected_ red. Revealed
// letters keep their blue, which isRevealed depends on.
void Tform38::paintSelection() {
    for (int i = 0; i < kMaxCells; ++i) {
        if (!isRevealed(letters_[std::size_t(i)])) letters_[std::size_t(i)]->setFontColor(Qt::black);
        symbols_[std::size_t(i)]->setFontColor(Qt::black);
    }
    // Stops at cellCount because labels beyond it may still carry tags from a longer puzzle.
    for (int i = 0; i < cellCount(); ++i)
        if (platform::controlOf(symbolLabel(i))->tag() == selected_) {
            letterLabel(i)->setFontColor(kSelected);
            symbolLabel(i)->setFontColor(kSelected);
        }
}

// ---- life cycle ----

void Tform38::onCreate() {
    setWindowTitle(QStringLiteral("selvora"));
    try {
        titleIndex_ = content::loadIndexText(kWordTitleIndex);
        textIndex_ = content::loadIndexText(kWordTextIndex);
        openRecords(titles_, kWordTitleFile);
        openRecords(texts_, kWordTextFile);
        keys_ = loadKeyTable();
        const int records = content::recordCount(textIndex_, 16);
        if (records < 1) throw gameError(std::string("The puzzle index ") + kWordTextIndex + " holds no puzzles.");
        // Puzzles past the limit are left out of the bag. The player is told so, but the game goes
        // on, unlike the failures above, which throw.
        puzzleCount_ = std::min(records, kMaxPuzzles);
        bag_ = NoRepeatBag(range(1, puzzleCount_));
        if (records > kMaxPuzzles)
            platform::reportError(QString::fromStdString(std::string("The puzzle index ") + kWordTextIndex +
                                                         " holds " + std::to_string(records) +
                                                         " puzzles; the game plays the first " +
                                                         std::to_string(kMaxPuzzles) + "."));
    } catch (...) {
        // Without its puzzles the game cannot be played: the error is
        // reported and the games menu stays in front.
        release();
        throw;
    }
    // Reached only when all of the loading succeeded, so setup never runs on a game without
    // puzzles.
    timer3_.start();
}

void Tform38::onShow() {
    shared::placeScreen(this);
    setWindowTitle(QString::fromLatin1(platform::kProductCaption));
    auto* edit = platform::control<QWidget>(this, QStringLiteral("Edit1"));
    // Moves the field below the 480 pixel high screen instead of hiding it, because a hidden
    // widget cannot take the keyboard focus.
    edit->move(edit->x(), 1000);
    edit->setFocus();
}

// Back in front (after the result, the keyboard or the help), the keys go
// to the field again.
void Tform38::onActivate() { platform::control<QWidget>(this, QStringLiteral("Edit1"))->setFocus(); }

// Closing the window takes the same way out as the exit button, so files and timers are shut down
// there too.
bool Tform38::onCloseRequest() {
    exit();
    return true;
}

void Tform38::exit() {
    titles_.close();
    texts_.close();
    timer2_.stop();
    timer3_.stop();
    // The hook may be unset, so it is tested before the call.
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    if (keyboard_) keyboard_->release();
    release();
}

// Stopping the timer first makes this a single run, even though newGame may take longer than the
// 10 ms interval.
void Tform38::setup() {
    timer3_.stop();
    if (letters_.empty()) createCells();
    newGame();
}

void Tform38::showHelp() { platform::helpJump(kWordHelpFile, kWordHelpTopic); }

// ---- puzzles ----

void Tform38::newGame() {
    // A click on "new game" can come before the setup tick has made the
    // board: the board is made here then, once.
    if (letters_.empty()) {
        // Otherwise the pending tick would call newGame again and replace the puzzle just started.
        timer3_.stop();
        createCells();
    }
    timeLeft_ = kWordSeconds;
    timer2_.start();
    const int drawn = bag_.draw();
    score_ = 100;
    try {
        currentPuzzle_ = drawn;
        selected_ = 0;
        loadPuzzle();
    } catch (...) {
        // The board keeps the puzzle it had, which is over.
        running_ = false;
        timer2_.stop();
        // The error still travels on to the caller; the handler only makes sure that no clock runs
        // and no input is taken for a puzzle that did not load.
        throw;
    }
    // Clicks, keys and clock ticks are ignored while this is false, so it is set after the board
    // is complete.
    running_ = true;
}

// Works in two halves: read, parse and scramble into local variables, then change the board. A
// failure in the first half leaves the old puzzle's text and labels in place.
void Tform38::loadPuzzle() {
    const std::vector<int> pool = loadSymbolPool();
    std::string title;
    std::string text;
    try {
        title = content::readRecord(titleIndex_, titles_, currentPuzzle_);
    } catch (const std::exception& e) {
        throw namedError("Title " + std::to_string(currentPuzzle_) + " of " + kWordTitleIndex, e);
    }
    try {
        text = content::readRecord(textIndex_, texts_, currentPuzzle_);
    } catch (const std::exception& e) {
        throw namedError(puzzleName(currentPuzzle_), e);
    }
    WordPuzzle puzzle = parseWordPuzzle(text, currentPuzzle_);
    const std::string cipher = scrambleText(puzzle.plainText, pool, currentPuzzle_);
    // Everything read: the board changes only now.
    platform::control<platform::Label>(this, QStringLiteral("lname"))->setGlyphCaption(title);
    // Taken before the board changes, because layOut needs the last puzzle's size to detach the
    // cells the new one leaves over.
    const int previous = shownCells_;
    plainText_ = std::move(puzzle.plainText);
    cipherText_ = cipher;
    // One byte per cell, where zero means that no letter has been placed.
    placed_.assign(plainText_.size(), '\0');
    layOut(puzzle.wordCells, previous);
    if (!firstPuzzle_) playSound(3);
    firstPuzzle_ = false;
    for (int i = 0; i < cellCount(); ++i)
        if (!shownAsIs(static_cast<unsigned char>(plainText_[std::size_t(i)])))
            symbolLabel(i)->setGlyphCaption(glyph(static_cast<unsigned char>(cipherText_[std::size_t(i)])));
    showScore();
    shownCells_ = cellCount();
}

void Tform38::layOut(const std::vector<int>& wordCells, int previousCells) {
    const std::vector<QPoint> at = cellPositions(wordCells);
    for (int i = 0; i < cellCount(); ++i) {
        const auto letter = static_cast<unsigned char>(plainText_[std::size_t(i)]);
        platform::Label* l = letterLabel(i);
        platform::Label* s = symbolLabel(i);
        for (platform::Label* label : {l, s}) {
            label->setFontColor(Qt::black);
            if (label->parentWidget() != this) platform::controlOf(label)->changeParent(this);
            // A Qt widget given a new parent stays hidden until it is shown.
            label->show();
        }
        l->move(at[std::size_t(i)]);
        s->move(at[std::size_t(i)] + QPoint(0, kSymbolDrop));
        l->setColor(kCellGround);
        if (shownAsIs(letter)) {
            l->setGlyphCaption(glyph(letter));
            platform::controlOf(l)->setTag(0);
            // A Tag left from the last puzzle would let this cell be chosen
            // with a symbol, and typing would overwrite its punctuation.
            platform::controlOf(s)->setTag(0);
            // Punctuation shows in the letter cell itself, so the symbol cell below it is taken
            // off the board.
            platform::controlOf(s)->changeParent(nullptr);
        } else {
            l->setGlyphCaption({});
            // Letter and symbol label both carry the plain letter as tag; selection, typing and
            // revealing find their cells by it.
            platform::controlOf(l)->setTag(letter);
            s->setColor(kSymbolGround);
            platform::controlOf(s)->setTag(letter);
        }
    }
    // Going from 40 cells to 30 detaches cells 30 to 39. When the new puzzle is longer, the upper
    // bound equals the start and nothing is detached.
    for (int i = cellCount(); i < std::max(previousCells, cellCount()); ++i) {
        platform::controlOf(letterLabel(i))->changeParent(nullptr);
        platform::controlOf(symbolLabel(i))->changeParent(nullptr);
    }
}

void Tform38::showScore() {
    platform::control<platform::Label>(this, QStringLiteral("Label7"))->setCaption(QString::number(score_));
}

void Tform38::clockTick() {
    if (!running_) return;
    --timeLeft_;
    // Minutes and seconds are separate labels: 130 seconds left show as "2:" and "10".
    platform::control<platform::Label>(this, QStringLiteral("tl1"))->setCaption(QString::number(timeLeft_ / 60) + ':');
    platform::control<platform::Label>(this, QStringLiteral("tl2"))->setCaption(QString::number(timeLeft_ % 60));
    if (timeLeft_ == 10) playSound(4);
    if (timeLeft_ == 1) playSound(5);
    if (timeLeft_ >= 1) return;
    playSound(411);
    timer2_.stop();
    // Cleared before the modal dialog opens, so that keys and clicks arriving meanwhile change
    // nothing.
    running_ = false;
    showResult(kWordTimeUpPhrase);
}

// Common end of both keyboards. The key code recognises the space bar, and the character decides
// everything else; the on-screen keyboard therefore sends key 0 for its letters.
void Tform38::keyReleased(int key, char32_t typed) {
    if (!running_ || !selected_) return;
    if (key == Qt::Key_Space) {
        playSound(62);
        for (int i = 0; i < cellCount(); ++i)
            if (platform::controlOf(symbolLabel(i))->tag() == selected_) {
                // Space takes the guess back from all cells of the selected letter, which frees
                // the guessed letter for another symbol.
                letterLabel(i)->setGlyphCaption({});
                placed_[std::size_t(i)] = '\0';
            }
        return;
    }
    // Characters outside ASCII have no entry in the key table. The hint appears only for key codes
    // above 32, so the on-screen keyboard's 0 never raises it.
    if (typed >= 128) {
        if (key > 32)
            platform::messageBox(QStringLiteral("change keyboard language"),
                                 QStringLiteral("please change to english language"));
        return;
    }
    if (typed < 1) return;
    // The table is looked up by capitals: 'a' (97) becomes 65 and reads entry 64.
    if (typed >= U'a' && typed <= U'z') typed -= U'a' - U'A';
    const int g = keys_[std::size_t(typed - 1)];
    if (g == 0) return;
    placeOnSelected(static_cast<unsigned char>(g));
}

// Writes a letter under all cells of the selected symbol. A letter already on the board is
// refused, since one letter cannot stand for two symbols; an earlier guess on the selected cells
// is overwritten and becomes free again.
void Tform38::placeOnSelected(unsigned char g) {
    if (placed_.find(char(g)) != std::string::npos) {
        playSound(55);
        return;
    }
    playSound(62);
    for (int i = 0; i < cellCount(); ++i)
        if (platform::controlOf(symbolLabel(i))->tag() == selected_) {
            letterLabel(i)->setGlyphCaption(glyph(g));
            placed_[std::size_t(i)] = char(g);
        }
    if (solved()) finish(true);
}

// Compares what the cells show with the plain text. Punctuation was set by layOut and matches from
// the start, so empty or wrong letters decide.
bool Tform38::solved() const {
    for (int i = 0; i < cellCount(); ++i)
        if (letterLabel(i)->glyphCaption() != glyph(static_cast<unsigned char>(plainText_[std::size_t(i)])))
            return false;
    return true;
}

// Uncovers the first letter that is still missing, in all its cells, and charges for it once. When
// no letter qualifies, the score stays as it was.
void Tform38::revealLetter() {
    if (!running_ || score_ <= 9 || revealing_) return;
    revealing_ = true;
    // The destructor clears the flag on each way out, exceptions included, so a failure cannot
    // block later reveals.
    struct Finished {
        bool& flag;
        ~Finished() { flag = false; }
    } finished{revealing_};
    playSound(90);
    for (int i = 0; i < cellCount(); ++i) {
        const char letter = plainText_[std::size_t(i)];
        // A letter the player has already placed somewhere, rightly or wrongly, is passed over.
        if (!letterLabel(i)->glyphCaption().empty() || placed_.find(letter) != std::string::npos) continue;
        score_ -= kRevealCost;
        showScore();
        for (int j = 0; j < cellCount(); ++j) {
            if (platform::controlOf(letterLabel(j))->tag() != static_cast<unsigned char>(letter)) continue;
            letterLabel(j)->setGlyphCaption(glyph(static_cast<unsigned char>(letter)));
            // The blue colour locks the cell: paintSelection leaves it alone and a click on it
            // does nothing.
            letterLabel(j)->setFontColor(kRevealed);
            placed_[std::size_t(j)] = letter;
            platform::controlOf(symbolLabel(j))->setTag(static_cast<unsigned char>(letter));
            platform::controlOf(symbolLabel(j))->changeParent(nullptr);
        }
        // Without this the next key would write over the letter just revealed, as its cells still
        // carry the selected tag.
        if (selected_ == static_cast<unsigned char>(letter)) selected_ = 0;
        break;
    }
    if (solved()) finish(false);
}

void Tform38::finish(bool typed) {
    running_ = false;
    timer2_.stop();
    platform::control<platform::Label>(this, QStringLiteral("Label1"))->setCaption(QStringLiteral("END"));
    platform::beep();
    for (int i = 0; i < kMaxCells; ++i) {
        // After a typed solution the revealed letters stay blue, so the player sees which ones
        // were given; after a reveal that completes the board all turn black.
        if (!typed || !isRevealed(letters_[std::size_t(i)])) letters_[std::size_t(i)]->setFontColor(Qt::black);
        symbols_[std::size_t(i)]->setFontColor(Qt::black);
    }
    if (typed) playSound(411);
    showResult(verdictPhrase(score_));
}

void Tform38::showResult(int phrase) { shared::openModal<Tform40>(currentPuzzle_, phrase); }

// ---- the keyboard ----

void Tform38::openKeyboard() {
    // Set below when a keyboard opens and cleared when it leaves the stack, so a second click does
    // not open another.
    if (keyboardOpen_) return;
    playSound(3);
    if (keyboard_) {
        // The hidden one goes; its leaving says nothing about the new one.
        keyboard_->disconnect(this);
        keyboard_->release();
    }
    keyboardOpen_ = true;
    // The callback holds a guarded pointer, which turns null when the game is destroyed, so a late
    // key press is dropped instead of reaching a dead object.
    QPointer<Tform38> self(this);
    keyboard_ = shared::createScreen<Tform39>(keys_, [self](int key, char32_t typed) {
        if (self) self->keyReleased(key, typed);
    });
    connect(keyboard_, &platform::Screen::leftStack, this, [this] { keyboardOpen_ = false; });
    // Gives the client point (309, 246): 20 pixels from the right edge and 110 from the bottom of
    // the 640 by 480 screen.
    keyboard_->move(clientToDesktop(QPoint(640 - 311 - 20, 480 - 124 - 110)));
    keyboard_->showScreen();
}

// ---- hover looks ----

void Tform38::hover(const char* button) {
    const QString name = QString::fromLatin1(button);
    // Mouse moves arrive continuously; the picture is copied once, on entering the button.
    if (hovered_ == name) return;
    if (!hovered_.isEmpty()) platform::control<platform::Picture>(this, hovered_)->clear();
    auto* target = platform::control<platform::Picture>(this, name);
    target->copyRect(QRect(QPoint(0, 0), target->size()),
                     *platform::control<platform::Picture>(this, QStringLiteral("Image2")),
                     QRect(QPoint(target->x() - 9, target->y() - 384), target->size()));
    hovered_ = name;
}

void Tform38::leaveButtons() {
    effects::service().exitAnimation.stop();
    if (!hovered_.isEmpty()) platform::control<platform::Picture>(this, hovered_)->clear();
    // Must be emptied too, or hover would take a return to the same button for no change and leave
    // it unlit.
    hovered_.clear();
    platform::controlOf(controls_.value(QStringLiteral("out4")))->sendToBack();
}

void Tform38::playSound(int n) { playGameSound(n); }

// ---- the on-screen keyboard ----

Tform39::Tform39(const std::array<int, kKeyCount>& keys, std::function<void(int, char32_t)> onKey)
    : platform::Screen(QStringLiteral("Tform39")), onKey_(std::move(onKey)) {
    // The key table serves for the drawn picture of the keyboard. What a click sends comes from
    // the tags of the label rows, where 0 stands for the space bar.
    resize(311, 124);
    setFramed(true);
    setAlwaysOnTop(true);
    setWindowTitle(QStringLiteral("salvora"));
    controls_ = platform::buildControls(this, keyboardControls());
    platform::control<platform::Picture>(this, QStringLiteral("Image1"))
        ->setPicture(skin::discPicture(className(), QStringLiteral("Image1")).value_or(keyboardPicture(keys)));
    for (const platform::ControlSpec& row : keyboardControls()) {
        if (row.kind != platform::ControlKind::Label) continue;
        const bool space = row.tag == 0;
        platform::controlOf(controls_.value(QString::fromLatin1(row.name)))
            ->setOnClick([this, space, tag = row.tag](platform::ControlCore&) {
                if (onKey_) onKey_(space ? int(Qt::Key_Space) : 0, space ? U' ' : char32_t(tag));
            });
    }
    setHandlesKeys(true);
}

void Tform39::onEscape() { close(); }

// Keys typed while the keyboard is in front still reach the game.
void Tform39::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    const QString text = event->text();
    // Takes the first full code point of the text. A key that produces no text leaves the last
    // character in place.
    if (!text.isEmpty()) lastTyped_ = text.toUcs4().value(0);
    // Qt does not support exceptions leaving an event handler, and the callback can throw, for
    // example when a solved puzzle opens the result and its answer cannot be read.
    platform::guard([&] {
        if (onKey_) onKey_(event->key(), lastTyped_);
    });
}

// ---- the result dialog ----

Tform40::Tform40(int puzzle, int verdict) : platform::Screen(QStringLiteral("Tform40")), verdict_(verdict) {
    resize(398, 251);
    setFramed(true);
    setAlwaysOnTop(true);
    setWindowTitle(QStringLiteral("selvora"));
    controls_ = platform::buildControls(this, resultControls());
    platform::control<platform::Picture>(this, QStringLiteral("Image1"))
        ->setPicture(gamePicture(className(), QStringLiteral("Image1"), [&] { return resultPicture(); }));
    std::string answer;
    {
        // The answer is read while the dialog is being constructed, so a failed read throws before
        // the dialog can be shown.
        const std::string index = content::loadIndexText(kWordAnswerIndex);
        content::RecordFile file;
        openRecords(file, kWordAnswerFile);
        try {
            answer = content::readRecord(index, file, puzzle);
        } catch (const std::exception& e) {
            throw namedError("Answer " + std::to_string(puzzle) + " of " + kWordAnswerIndex, e);
        }
    }
    auto label = [this](const char* n) { return platform::control<platform::Label>(this, QString::fromLatin1(n)); };
    label("Label1")->setGlyphCaption(answer);
    // Phrase numbers count from 1 and list lines from 0.
    label("Label3")->setGlyphCaption(content::listLine(state.phraseTable, verdict - 1));
    label("Label4")->setGlyphCaption(content::listLine(state.phraseTable, kAnswerCaptionPhrase - 1));
    platform::controlOf(controls_.value(QStringLiteral("Label2")))->setOnClick([this](platform::ControlCore&) {
        release();
    });
    setHandlesKeys(true);
    setExitControl(QStringLiteral("Label2"));
}

void Tform40::onShow() {
    const QSize desktop = platform::desktopSize();
    // Centres the dialog: on a 1024 by 768 desktop a 398 by 251 window goes to (313, 258).
    move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    setWindowTitle(QString::fromLatin1(platform::kProductCaption));
}

}  // namespace games
