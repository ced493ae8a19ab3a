// The word game on fixture discs: the layout and scramble of a puzzle,
// selecting a symbol, typing on the keyboard and on the on-screen keyboard,
// clearing with the space bar, a letter already used, the English-keyboard
// message, reveals down to a score of zero, a full board judged right and
// wrong, the time-out, the cycle of puzzles, the capacities and the disc's
// failures.
#include "games_fixture.h"

#include "games/word_game.h"
#include "platform/controls/label.h"

#include <QPointer>

#include <map>
#include <set>

namespace {

using gamestest::GamesFixture;

// Letters of the fixture: key 'A' enters glyph 40, 'B' 48 and so on.
const std::map<char, int> kKeys = {{'A', 40}, {'B', 48}, {'C', 30}, {'D', 132}, {'E', 144},
                                   {'F', 148}, {'G', 156}, {'H', 168}, {'I', 82}, {'J', 90}, {'K', 94}};
// Reverse lookup of kKeys: it scans for the key whose glyph matches, so keyOf(48) gives 'B'. A
// glyph that is not in the map gives 0, which is not a key a test can usefully type, so pass
// glyphs of the fixture.
char keyOf(unsigned char glyph) {
    for (const auto& [k, g] : kKeys)
        if (g == glyph) return k;
    return 0;
}

// A text of words of glyph bytes: byte 5 between cells, 14 after each word.
std::string puzzleText(const std::vector<std::string>& words) {
    // The words {40, 48, 30} and {132, 40, 11} become 40 5 48 5 30 14 132 5 40 5 11 14. The last
    // word gets its 14 too, and the bytes 5 and 14 are separators that do not count as cells.
    std::string out;
    for (const std::string& w : words) {
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (i) out += char(5);
            out += w[i];
        }
        out += char(14);
    }
    return out;
}
// Codes above 127 may turn negative in a char, so code that compares single bytes of such a string
// with an int casts to unsigned char first.
std::string g(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s += char(c);
    return s;
}
// Two words, "ABC" and "DA!", of four different letters and an
// exclamation mark shown as it is.
const std::string kSmall = puzzleText({g({40, 48, 30}), g({132, 40, 11})});

// Holds 33 symbols, exactly the number the game asks for. The order matters to the tests: 242
// stands last, and the layout test checks that the last symbol is not dealt, which leaves 32 for
// the letters.
std::vector<int> standardPool() {
    std::vector<int> pool;
    for (int c : {6, 15, 16, 18, 22, 23, 24, 25, 28, 174, 180, 227, 228, 229, 230, 231, 232, 233, 234, 249, 185, 186,
                  187, 188, 190, 191, 192, 193, 194, 223, 239, 241, 242})
        pool.push_back(c);
    return pool;
}

// Fixture that writes a whole set of word-game files, opens the game on them and plays it through
// clicks and keys. Tests write the disc first, then open the game, and read the result back from
// the labels and the counted sounds.
class WordGameTest : public GamesFixture {
protected:
    void SetUp() override {
        GamesFixture::SetUp();
        // The games menu's other games set it; this one only obeys it.
        shared::state.gameSoundsOn = true;
        // Phrases are numbered from 1 and stored from 0, so phrase 8 lands at index 7. Each gets
        // its own glyph four times over (phrase 8 is four bytes of 48), so a dialog showing the
        // wrong phrase is told apart.
        for (int n = 8; n <= 12; ++n) shared::state.phraseTable[std::size_t(n - 1)] = std::string(4, char(40 + n));
    }
    // Writes the records one after another into the data file, and one index row of offset and
    // length for each, in the same order. The index therefore always fits the data unless a test
    // damages it afterwards.
    void writeRecords(const char* index, const char* file, const std::vector<std::string>& records) {
        discwrite::RecordFileWriter w;
        std::vector<std::vector<std::int64_t>> entries;
        for (const std::string& r : records) {
            const auto e = w.add(r);
            entries.push_back({e.offset, e.length});
        }
        discFile(index, discwrite::indexText(entries));
        discFile(file, w.bytes());
    }
    // Writes the five kinds of content the game reads: titles, texts, answers, the symbol pool and
    // the key table. It can be called again within a test to replace the disc, as the capacity and
    // failure tests do.
    void writeDisc(const std::vector<std::string>& texts, std::vector<int> pool = standardPool()) {
        std::vector<std::string> titles, answers;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The last byte marks which puzzle the title belongs to: puzzle 1 gets 227, puzzle 2
            // gets 228. It starts over after nine puzzles, so title and answer tell apart
            // neighbours but not puzzles 1 and 10.
            titles.push_back(g({40, 48}) + char(227 + int(i % 9)));
            answers.push_back(g({90, 90}) + char(227 + int(i % 9)));
        }
        writeRecords(games::kWordTitleIndex, games::kWordTitleFile, titles);
        writeRecords(games::kWordTextIndex, games::kWordTextFile, texts);
        writeRecords(games::kWordAnswerIndex, games::kWordAnswerFile, answers);
        std::vector<std::int64_t> poolFields(pool.begin(), pool.end());
        discFile(games::kSymbolPoolFile, discwrite::indexText({poolFields}));
        // One field for each key code from 1 to 127, with code k at index k - 1, so 'A' (65) is at
        // index 64. A zero field means the key enters no letter. Just the capitals A to K are
        // filled in, so a lower-case key works only if the game folds its case.
        std::vector<std::int64_t> keys(127, 0);
        for (const auto& [k, glyph] : kKeys) keys[std::size_t(k - 1)] = glyph;
        discFile(games::kKeyTableFile, discwrite::indexText({keys}));
    }
    // The board is made by a tick after opening, so time has to move on before cells can be read.
    // The result may be null when the screen does not open, which is why callers assert on it.
    games::Tform38* openGame() {
        auto* game = open<games::Tform38>();
        if (game) advance(10);  // the setup
        return game;
    }
    // The cast is unchecked: use it only while the word game is the fixture's current screen. It
    // reads the screen afresh at each call, so it follows a game that was closed and opened again.
    games::Tform38* game() const { return static_cast<games::Tform38*>(screen.data()); }

    // Gives the first cell of a letter: in kSmall letter 40 stands in cells 0 and 4, and this
    // returns 0. A letter that is not in the puzzle gives -1, which select() would pass on as a
    // cell number, so select letters of the puzzle.
    int cellOf(unsigned char letter) const {
        for (int i = 0; i < game()->cellCount(); ++i)
            if (static_cast<unsigned char>(game()->plainText()[std::size_t(i)]) == letter) return i;
        return -1;
    }
    void select(unsigned char letter) { ui::click(game()->symbolLabel(cellOf(letter))); }
    void type(char key) { ui::typeText(screen, QString(QChar(key))); }
    // Takes the hidden letter whose symbol is clicked, then the glyph to put there. typeLetter(40,
    // 48) clicks A's symbol and presses B, which is how the tests place wrong letters.
    void typeLetter(unsigned char letter, unsigned char as) {
        select(letter);
        type(keyOf(as));
    }
    // The result dialog that opens next: its verdict phrase, closed by its
    // exit or by Escape.
    void expectResult(int phrase, bool byEscape = false) {
        onModal([this, phrase, byEscape](platform::Screen* dialog) {
            EXPECT_EQ(dialog->className(), QStringLiteral("Tform40"));
            auto label = [dialog](const char* n) {
                return ui::findControl<platform::Label>(dialog, QString::fromLatin1(n))->glyphCaption();
            };
            EXPECT_EQ(label("Label3"), shared::state.phraseTable[std::size_t(phrase - 1)]);
            // Phrase 11 stands in this label whatever the verdict is.
            EXPECT_EQ(label("Label4"), shared::state.phraseTable[10]);
            // The answer is the one writeDisc gave this puzzle; currentPuzzle counts from 1 and
            // the written records from 0, hence the subtraction.
            EXPECT_EQ(label("Label1"), g({90, 90}) + char(227 + (game()->currentPuzzle() - 1) % 9));
            if (byEscape)
                ui::pressKey(dialog, Qt::Key_Escape);
            else
                ui::click(dialog, QStringLiteral("Label2"));
        });
    }
    // The typed or revealed letter shown in a cell, empty while the cell is open. It does not give
    // the symbol, which has a label of its own.
    std::string caption(int cell) const { return game()->letterLabel(cell)->glyphCaption(); }
};

TEST_F(WordGameTest, APuzzleIsLaidOutFromTheRightAndScrambled) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame()) << lastError();
    EXPECT_TRUE(game()->running());
    EXPECT_EQ(heard(3), 0);  // the first puzzle starts quietly
    // The separators are gone and the two words run on as six cells, the exclamation mark being
    // one of them.
    EXPECT_EQ(game()->plainText(), g({40, 48, 30, 132, 40, 11}));
    EXPECT_EQ(ui::findControl<platform::Label>(screen, QStringLiteral("lname"))->glyphCaption(), g({40, 48, 227}));
    // Cell 0 at the right edge, 26 apart, the second word 10 further on.
    const std::vector<QPoint> at = {{604, 50}, {578, 50}, {552, 50}, {516, 50}, {490, 50}, {464, 50}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(game()->letterLabel(i)->pos(), at[std::size_t(i)]);
        EXPECT_TRUE(game()->attached(i));
    }
    EXPECT_EQ(game()->symbolLabel(0)->pos(), QPoint(604, 76));
    // The same letter has the same symbol, different letters different
    // ones, none of them the pool's last; the mark shows as it is.
    const std::string& cipher = game()->cipherText();
    // Cells 0 and 4 both hide letter 40. Cells 0 to 3 hide four different letters, so the set
    // built from them must have four members.
    EXPECT_EQ(cipher[0], cipher[4]);
    EXPECT_EQ(std::set<char>({cipher[0], cipher[1], cipher[2], cipher[3]}).size(), 4u);
    for (int i = 0; i < 5; ++i) EXPECT_NE(static_cast<unsigned char>(cipher[std::size_t(i)]), 242);
    EXPECT_EQ(caption(5), g({11}));
    // A mark has nothing to guess, so its symbol label is taken off the board and the mark stands
    // in the letter row from the start.
    EXPECT_EQ(game()->symbolLabel(5)->parentWidget(), nullptr);
    EXPECT_EQ(game()->symbolLabel(0)->glyphCaption(), std::string(1, cipher[0]));
    EXPECT_TRUE(caption(0).empty());
}

// The monkey found it: "new game" pressed (here twice, as a double click
// gives) before the setup tick had made the board read cells that did not
// exist yet and gave two error dialogs.
TEST_F(WordGameTest, NewGameBeforeTheSetupTickMakesTheBoardFirst) {
    writeDisc({kSmall});
    // Uses open() and not openGame(), because openGame() would let the setup tick pass, and the
    // clicks have to come before it.
    auto* opened = open<games::Tform38>();
    ASSERT_TRUE(opened) << lastError();
    ui::click(screen, QStringLiteral("Image5"));
    ui::click(screen, QStringLiteral("Image5"));
    EXPECT_TRUE(errors.shown.empty()) << lastError();
    EXPECT_TRUE(game()->running());
    EXPECT_EQ(game()->plainText(), g({40, 48, 30, 132, 40, 11}));
    advance(10);  // the setup tick comes after all: the board stays one board
    EXPECT_TRUE(errors.shown.empty()) << lastError();
    EXPECT_TRUE(game()->attached(0));
}

TEST_F(WordGameTest, TypingTheRightLettersSolvesThePuzzle) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    // One click selects the letter, not just the cell: the colour checks that follow look at a
    // label of cell 0 and one of cell 4.
    select(40);
    EXPECT_EQ(heard(61), 1);
    EXPECT_EQ(game()->selectedLetter(), 40);
    // Both cells of the symbol turn red.
    EXPECT_EQ(game()->letterLabel(0)->fontColor(), QColor(Qt::red));
    EXPECT_EQ(game()->symbolLabel(4)->fontColor(), QColor(Qt::red));
    EXPECT_EQ(game()->symbolLabel(1)->fontColor(), QColor(Qt::black));
    type('a');  // lower case as upper case
    EXPECT_EQ(heard(62), 1);
    // One key fills both cells of the symbol, so four typed letters are enough for the five hidden
    // cells.
    EXPECT_EQ(caption(0), g({40}));
    EXPECT_EQ(caption(4), g({40}));
    typeLetter(48, 48);
    typeLetter(30, 30);
    EXPECT_TRUE(game()->running());
    // Set up here because the next letter is the last one: three of the four are placed, and the
    // dialog opens while the fourth key is being handled.
    expectResult(games::kGoodPhrase);
    typeLetter(132, 132);
    EXPECT_FALSE(game()->running());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(heard(411), 1);
    EXPECT_EQ(ui::findControl<platform::Label>(screen, QStringLiteral("Label1"))->caption(), QStringLiteral("END"));
    // Over: clicks and keys do nothing.
    select(48);
    type('C');
    // Had the game still listened, the C key would have put 30 in this cell.
    EXPECT_EQ(caption(1), g({48}));
    // The four selections made while playing, of A, B, C and D; the click after the end adds no
    // fifth.
    EXPECT_EQ(heard(61), 4);
}

TEST_F(WordGameTest, AWrongLetterOnTheLastSymbolLeavesThePuzzleOpen) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    typeLetter(40, 40);
    typeLetter(48, 48);
    typeLetter(30, 30);
    // Glyph 144 is not in the puzzle. No result is prepared before this line, since a full board
    // that does not match the text opens no dialog.
    typeLetter(132, 144);  // the board is full, and wrong
    EXPECT_TRUE(game()->running());
    EXPECT_EQ(caption(3), g({144}));
    EXPECT_EQ(heard(411), 0);
    // The space bar clears it; the right letter ends the puzzle.
    select(132);
    ui::pressKey(screen, Qt::Key_Space);
    EXPECT_TRUE(caption(3).empty());
    // The clearing reaches the stored letter as well as the label; the byte 0 stands for an open
    // cell.
    EXPECT_EQ(game()->placedLetters()[3], '\0');
    expectResult(games::kGoodPhrase, true);
    // Typed without a new click: clearing a cell leaves its symbol selected.
    type(keyOf(132));
    EXPECT_FALSE(game()->running());
}

TEST_F(WordGameTest, ALetterAlreadyPlacedElsewherePlaysItsSoundAndChangesNothing) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    typeLetter(40, 48);  // B on A's symbol
    // Counted here, after the first B, so that the check below shows that the refused B made no
    // placing sound.
    const int placedSounds = heard(62);
    typeLetter(48, 48);  // B again, on B's own symbol
    EXPECT_EQ(heard(55), 1);
    EXPECT_EQ(heard(62), placedSounds);
    EXPECT_TRUE(caption(1).empty());
    // Keys without a letter do nothing at all.
    type('Z');
    EXPECT_TRUE(caption(1).empty());
    EXPECT_EQ(heard(55), 1);
}

TEST_F(WordGameTest, ALetterOfAnotherLayoutAsksForTheEnglishKeyboard) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    ui::typeText(screen, QString::fromUtf8("ب"));  // nothing selected: nothing happens
    EXPECT_TRUE(messages.shown.empty());
    select(40);
    ui::typeText(screen, QString::fromUtf8("ب"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("change keyboard language"));
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("please change to english language"));
    EXPECT_TRUE(caption(0).empty());
}

TEST_F(WordGameTest, RevealsCostTenPointsAndStopAtNine) {
    // Eleven different letters: ten reveals leave one to type.
    writeDisc({puzzleText({g({40, 48, 30, 132, 144, 148}), g({156, 168, 82, 90}), g({94})})});
    ASSERT_TRUE(openGame());
    ui::click(screen, QStringLiteral("Image6"));
    EXPECT_EQ(heard(90), 1);
    EXPECT_EQ(game()->score(), 90);
    EXPECT_EQ(ui::findControl<platform::Label>(screen, QStringLiteral("Label7"))->caption(), QStringLiteral("90"));
    EXPECT_EQ(caption(0), g({40}));
    EXPECT_EQ(game()->letterLabel(0)->fontColor(), QColor(Qt::blue));
    EXPECT_EQ(game()->symbolLabel(0)->parentWidget(), nullptr);
    // A revealed cell cannot be selected.
    ui::click(game()->letterLabel(0));
    // Zero means that nothing is selected.
    EXPECT_EQ(game()->selectedLetter(), 0);
    // With the reveal above this makes ten, at ten points each: 100 - 10 * 10 = 0.
    for (int i = 0; i < 9; ++i) ui::click(screen, QStringLiteral("Image6"));
    EXPECT_EQ(game()->score(), 0);
    // At zero the button does nothing.
    ui::click(screen, QStringLiteral("Image6"));
    // One sound for each reveal that took place; the eleventh press made none and left cell 10
    // open for the last letter.
    EXPECT_EQ(heard(90), 10);
    EXPECT_TRUE(caption(10).empty());
    // Finished at zero: phrase 8.
    expectResult(games::kFairPhrase);
    typeLetter(94, 94);
    EXPECT_FALSE(game()->running());
}

// Letter B is opened by the reveal and completes the board. The ten points are taken before the
// verdict: 90 is still above 80, so the good phrase comes.
TEST_F(WordGameTest, AReveal_ThatCompletesTheBoardEndsItWithoutTheSolvedSound) {
    writeDisc({puzzleText({g({40, 48})})});
    ASSERT_TRUE(openGame());
    typeLetter(40, 40);
    expectResult(games::kGoodPhrase);
    ui::click(screen, QStringLiteral("Image6"));
    EXPECT_FALSE(game()->running());
    EXPECT_EQ(game()->score(), 90);
    EXPECT_EQ(heard(411), 0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(game()->letterLabel(1)->fontColor(), QColor(Qt::black));  // blue no more
}

TEST_F(WordGameTest, NothingToRevealWhenEveryHiddenLetterIsPlacedSomewhere) {
    writeDisc({puzzleText({g({40, 48})})});
    ASSERT_TRUE(openGame());
    typeLetter(40, 48);  // B stands on A's symbol: both letters are placed
    ui::click(screen, QStringLiteral("Image6"));
    // A press that finds nothing to reveal costs nothing. A's cell is filled, though wrongly, and
    // B counts as used, so neither qualifies.
    EXPECT_EQ(game()->score(), 100);
    EXPECT_TRUE(caption(1).empty());
}

TEST_F(WordGameTest, TheClockRunsOutWithPhraseTwelveWhateverTheScore) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    advance(1000);
    // The first second shows the full time, five minutes and no seconds, so the time runs out one
    // second later than a plain count of 300 would suggest.
    EXPECT_EQ(ui::findControl<platform::Label>(screen, QStringLiteral("tl1"))->caption(), QStringLiteral("5:"));
    EXPECT_EQ(ui::findControl<platform::Label>(screen, QStringLiteral("tl2"))->caption(), QStringLiteral("0"));
    // 291 seconds have now passed, and sound 4 has been heard once. The nine seconds after it
    // bring the clock to 300, with sound 5 heard and the game still running.
    advance(290000);
    EXPECT_EQ(heard(4), 1);
    advance(9000);
    EXPECT_EQ(heard(5), 1);
    // The score is still 100, which verdictPhrase alone would rate with phrase 10, so this shows
    // that running out of time overrides the score.
    expectResult(games::kWordTimeUpPhrase);
    advance(1000);
    EXPECT_FALSE(game()->running());
    EXPECT_EQ(heard(411), 1);
    advance(5000);  // the clock has stopped
    EXPECT_EQ(heard(411), 1);
}

TEST_F(WordGameTest, TheOnScreenKeyboardTypesAndClears) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    ui::click(screen, QStringLiteral("Image8"));
    EXPECT_EQ(heard(3), 1);
    games::Tform39* keyboard = game()->keyboard();
    ASSERT_TRUE(keyboard);
    EXPECT_TRUE(game()->keyboardOpen());
    EXPECT_TRUE(keyboard->alwaysOnTop());
    EXPECT_EQ(keyboard->windowTitle(), QStringLiteral("salvora"));
    // A second click while it is open does nothing.
    ui::click(screen, QStringLiteral("Image8"));
    EXPECT_EQ(heard(3), 1);
    EXPECT_EQ(game()->keyboard(), keyboard);
    select(40);
    // The keys are named after their character codes: k65 is 'A' and k67 is 'C'.
    ui::click(keyboard, QStringLiteral("k65"));
    EXPECT_EQ(caption(0), g({40}));
    ui::click(keyboard, QStringLiteral("kspace"));
    EXPECT_TRUE(caption(0).empty());
    ui::click(keyboard, QStringLiteral("k67"));
    // Symbol 40 stayed selected through the clearing, so C goes into cells 0 and 4 both.
    EXPECT_EQ(caption(4), g({30}));
    // Escape hides it; the icon opens a new one.
    ui::pressKey(keyboard, Qt::Key_Escape);
    EXPECT_FALSE(game()->keyboardOpen());
    ui::click(screen, QStringLiteral("Image8"));
    EXPECT_TRUE(game()->keyboardOpen());
    EXPECT_EQ(heard(3), 2);
    // The game's exit takes the keyboard with it.
    QPointer<games::Tform39> kb(game()->keyboard());
    ui::click(screen, QStringLiteral("out1"));
    ui::processDeferredDeletes();
    EXPECT_TRUE(!kb || kb->isReleased());
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(WordGameTest, APuzzleOfFewerCellsLeavesNoneOfTheLastOnScreen) {
    writeDisc({puzzleText({g({40, 48, 30, 132}), g({144, 148, 156})}), puzzleText({g({40, 48})})});
    ASSERT_TRUE(openGame());
    std::set<int> seen = {game()->currentPuzzle()};
    // The first puzzle is drawn at random, so the loop asks for new ones until the seven-cell
    // puzzle is up. The guard ends it after ten clicks, so that a game that does not deal it fails
    // the next check and does not hang the test.
    int guard = 0;
    while (game()->cellCount() != 7 && guard++ < 10) ui::click(screen, QStringLiteral("Image5"));
    ASSERT_EQ(game()->cellCount(), 7);
    ui::click(screen, QStringLiteral("Image5"));
    ASSERT_EQ(game()->cellCount(), 2);
    EXPECT_GE(heard(3), 1);
    // Cells 2 to 6 were in use a moment ago and have no place in a puzzle of two cells; both the
    // letter and the symbol label of each must be gone.
    for (int i = 2; i < 7; ++i) {
        EXPECT_FALSE(game()->attached(i)) << i;
        EXPECT_EQ(game()->symbolLabel(i)->parentWidget(), nullptr) << i;
    }
    EXPECT_EQ(game()->score(), 100);
    EXPECT_EQ(game()->timeLeft(), games::kWordSeconds);
}

TEST_F(WordGameTest, EveryPuzzleComesOnceACycle) {
    std::vector<std::string> texts;
    // Five short puzzles whose first letters are 40, 48, 56, 64 and 72.
    for (int i = 0; i < 5; ++i) texts.push_back(puzzleText({g({40 + 8 * i, 48})}));
    writeDisc(texts);
    ASSERT_TRUE(openGame());
    EXPECT_EQ(game()->puzzleCount(), 5);
    // The puzzle dealt on opening is part of the cycle, so four more clicks make up the five.
    std::set<int> cycle = {game()->currentPuzzle()};
    for (int i = 0; i < 4; ++i) {
        ui::click(screen, QStringLiteral("Image5"));
        cycle.insert(game()->currentPuzzle());
    }
    EXPECT_EQ(cycle, (std::set<int>{1, 2, 3, 4, 5}));
    // The bag fills again as soon as the last puzzle is drawn, so it holds 5 here and not 0.
    EXPECT_EQ(game()->puzzleBag().remaining(), 5);  // refilled
}

// Each refused disc goes over one limit and keeps within the others, so the message can be matched
// to its cause. The second half then plays discs that reach the limits exactly.
TEST_F(WordGameTest, CapacitiesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::vector<int> pool;
        const char* error;
    };
    // 151 words of one and the same letter: too many cells, but just one letter to give a symbol
    // to.
    std::vector<std::string> tooMany(151, g({40}));
    std::string manyLetters;
    std::vector<std::string> words;
    // Glyphs 40 to 72, each a word of its own: 33 different letters in 33 cells, well below the
    // limit on cells.
    for (int c = 40; c < 40 + 33; ++c) words.push_back(g({c}));
    std::vector<int> fewSymbols = standardPool();
    fewSymbols.resize(20);
    const Case cases[] = {
        {"151 cells", {puzzleText(tooMany)}, standardPool(), "has 151 cells; the board holds 150"},
        {"33 letters", {puzzleText(words)}, standardPool(), "hides 33 different letters"},
        {"no cells", {g({5, 14})}, standardPool(), "holds no cells"},
        {"a short pool", {kSmall}, fewSymbols, "holds 20 symbols; the game needs 33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this an error left by the case before could satisfy the check for this one.
        errors.shown.clear();
        writeDisc(c.texts, c.pool);
        auto* g38 = openGame();
        ASSERT_FALSE(errors.shown.empty());
        EXPECT_NE(lastError().find(c.error), std::string::npos) << lastError();
        // The game screen may stay open without a puzzle after the error. It has to be left before
        // the next case writes its disc and opens another.
        if (g38) {
            EXPECT_FALSE(g38->running());
            ui::click(screen, QStringLiteral("out1"));
            ui::processDeferredDeletes();
        }
    }
    // 150 cells and 32 letters are played.
    std::vector<std::string> full(150, g({40}));
    // Takes the last letter away, leaving 32. That is all the pool can serve, as the last of its
    // 33 symbols is not dealt.
    words.pop_back();
    for (const auto& texts : {std::vector<std::string>{puzzleText(full)}, std::vector<std::string>{puzzleText(words)}}) {
        errors.shown.clear();
        writeDisc(texts);
        ASSERT_TRUE(openGame());
        EXPECT_TRUE(game()->running()) << lastError();
        EXPECT_TRUE(errors.shown.empty());
        ui::click(screen, QStringLiteral("out1"));
        ui::processDeferredDeletes();
    }
}

TEST_F(WordGameTest, MoreThanTwoHundredPuzzlesAreCappedWithAMessage) {
    writeDisc(std::vector<std::string>(205, kSmall));
    ASSERT_TRUE(openGame());
    EXPECT_EQ(game()->puzzleCount(), 200);
    // Too many puzzles is a warning, unlike the limits of a single puzzle: one message, and the
    // game runs on the first 200.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(lastError().find("holds 205 puzzles; the game plays the first 200"), std::string::npos);
    EXPECT_TRUE(game()->running());
    EXPECT_LE(game()->currentPuzzle(), 200);
}

TEST_F(WordGameTest, AMissingOrBrokenFileGivesTheStandardErrorAndNoGame) {
    // Pairs of a file and its new content. Empty content means that the file is removed; anything
    // else replaces the file with text that the game must refuse.
    const std::vector<std::pair<std::string, std::string>> damage = {
        {games::kWordTextIndex, ""},  {games::kWordTitleFile, ""}, {games::kKeyTableFile, "0000x001"},
        {games::kWordTextIndex, "-"}, {games::kSymbolPoolFile, ""}};
    for (const auto& [file, bytes] : damage) {
        SCOPED_TRACE(file + " = '" + bytes + "'");
        errors.shown.clear();
        writeDisc({kSmall});
        const auto path = discFile(file, bytes);
        // discFile has just written the file and returned its path, so an empty entry is deleted
        // again here to make it a missing file.
        if (bytes.empty()) std::filesystem::remove(path);
        auto* g38 = openGame();
        ASSERT_EQ(errors.shown.size(), 1u);
        // The first six characters of the name are cut off, so the message has to contain just the
        // rest of it.
        EXPECT_NE(lastError().find(file.substr(6)), std::string::npos) << lastError();
        if (g38) {
            EXPECT_FALSE(g38->running());
            ui::click(screen, QStringLiteral("out1"));
        }
        ui::processDeferredDeletes();
    }
    // A missing answer file: the error, no dialog, the game goes on to the
    // next puzzle.
    errors.shown.clear();
    writeDisc({puzzleText({g({40})})});
    // The answers are read when a puzzle ends and not on opening, so the game still starts without
    // this file.
    std::filesystem::remove(discFile(games::kWordAnswerFile));
    ASSERT_TRUE(openGame());
    // A puzzle of a single cell, so one letter finishes it. No result is prepared, because the
    // error takes the dialog's place.
    typeLetter(40, 40);
    EXPECT_FALSE(game()->running());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(lastError().find("ram0048"), std::string::npos);
    ui::click(screen, QStringLiteral("Image5"));
    EXPECT_TRUE(game()->running());
}

TEST_F(WordGameTest, HelpJumpsToItsTopicAndEscapeLeaves) {
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    EXPECT_EQ(game()->windowTitle(), QString::fromLatin1(platform::kProductCaption));
    ui::moveOver(control("out3"));
    ui::click(control("out4"));
    ASSERT_EQ(helpJumps.size(), 1u);
    EXPECT_EQ(helpJumps[0].helpFile, "tavenor.HLP");
    EXPECT_EQ(helpJumps[0].topic, "cs01");
    // Escape may delete the screen, so the check after it goes through a guarded pointer.
    QPointer<platform::Screen> alive(screen);
    ui::pressKey(screen, Qt::Key_Escape);
    EXPECT_TRUE(!alive || alive->isReleased());
    EXPECT_EQ(platform::screenStack().activeScreen(), menu.data());
}

TEST_F(WordGameTest, WithGameSoundsOffItPlaysNone) {
    // Set after SetUp, which turns the sounds on, and before the game opens.
    shared::state.gameSoundsOn = false;
    writeDisc({kSmall});
    ASSERT_TRUE(openGame());
    // Selecting, placing, revealing and dealing a new puzzle each play a sound when sounds are on,
    // so silence here comes from the setting.
    typeLetter(40, 40);
    ui::click(screen, QStringLiteral("Image6"));
    ui::click(screen, QStringLiteral("Image5"));
    EXPECT_FALSE(shared::state.gameSoundsOn);
    for (int n : gamestest::kSoundNumbers) EXPECT_EQ(heard(n), 0) << n;
}

TEST_F(WordGameTest, VerdictsByScore) {
    // Both sides of each boundary: above 80 gives phrase 10, from 50 to 80 phrase 8, from 1 to 49
    // phrase 9. Zero and below go back to phrase 8 and not to 9, so the ranges cannot be merged
    // into a simple falling scale.
    const std::pair<int, int> cases[] = {{100, 10}, {81, 10}, {80, 8}, {50, 8}, {49, 9}, {1, 9}, {0, 8}, {-10, 8}};
    for (const auto& [score, phrase] : cases) EXPECT_EQ(games::verdictPhrase(score), phrase) << score;
}

}  // namespace
