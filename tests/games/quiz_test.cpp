// The quiz on fixture discs: the draw without repeats, the countdown, the
// scores, the pause after an answer, the ordinal, the wrapping and the
// popup, its looks, its failures and its way out.
#include "games_fixture.h"

#include "content/text.h"
#include "games/quiz.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

#include <set>

namespace {

using gamestest::GamesFixture;

struct Question {
    std::string text;  // glyph bytes, without the end byte
    std::string answers[3];
    // The place of the right answer counted from 1; it goes to the index as it is, so a test can
    // also store a place that has no ring, such as 7.
    int right = 1;
};

// A short glyph word that differs for every i.
std::string word(int i) { return {char(40 + i % 30), char(100 + (i / 30) % 30), char(70)}; }

// Question i takes words i and i + 1 and its answers start at 500, 600 and 700, so a shown answer
// tells which question it came from: numbered(3) has word(503) as its first answer.
Question numbered(int i, int right = 1) {
    return {word(i) + ' ' + word(i + 1), {word(500 + i), word(600 + i), word(700 + i)}, right};
}

class QuizTest : public GamesFixture {
protected:
    // Writes a question set as the quiz reads it: one file of texts and one index of where they
    // lie. Each index record holds nine numbers: offset and length of the question, the same for
    // its three answers, then the right place. The defaults are the files of selector 1.
    void writeSet(const std::vector<Question>& questions, const char* index = "data2\\ram0041",
                  const char* texts = "data2\\ram0042") {
        discwrite::RecordFileWriter writer;
        std::vector<std::vector<std::int64_t>> records;
        for (const Question& q : questions) {
            std::vector<std::int64_t> r;
            // The end byte goes on the question here and not on the answers, so callers give plain
            // glyph text for both.
            const auto e = writer.add(q.text + char(245));
            r.insert(r.end(), {e.offset, e.length});
            for (const auto& a : q.answers) {
                const auto ae = writer.add(a);
                r.insert(r.end(), {ae.offset, ae.length});
            }
            r.push_back(q.right);
            records.push_back(r);
        }
        discFile(texts, writer.bytes());
        discFile(index, discwrite::indexText(records));
    }
    void writeNumbered(int count) {
        std::vector<Question> qs;
        // The right places run 1, 2, 3, 1 and so on, so a test that answers must ask the quiz for
        // the right place. A count of 0 writes a set without records.
        for (int i = 0; i < count; ++i) qs.push_back(numbered(i, i % 3 + 1));
        writeSet(qs);
    }
    // The selector is set before the form opens because it decides which set is loaded. The result
    // is null when the quiz refuses to open, and callers check it before using quiz().
    games::Tform37* openQuiz(int selector = 1) {
        shared::state.itemSelector = selector;
        auto* quiz = open<games::Tform37>();
        if (quiz) advance(50);  // the first question shows
        return quiz;
    }
    // The cast is unchecked, so this may be called only while the quiz is the fixture's open
    // screen.
    games::Tform37* quiz() const { return static_cast<games::Tform37*>(screen.data()); }
    QString caption(const char* name) { return control<platform::Label>(name)->caption(); }
    const std::string& glyphs(const char* name) { return control<platform::Label>(name)->glyphCaption(); }
    // The ordinal the question label ends with.
    std::string shownOrdinal() {
        std::string text = glyphs("l9");
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.back(), 'R');
        // The search runs from the end, so the last byte 189 is found even if the question's own
        // text holds one.
        const auto sep = text.rfind(char(189));
        // Skips byte 189 and the byte after it, and drops the closing R. With the separator at 10
        // in a text of 15 bytes, the digits are the two bytes at 12 and 13.
        return content::fromGlyphDigits(text.substr(sep + 2, text.size() - sep - 3));
    }
    // The total in l14 must be the right answers in l15 plus the wrong ones in l16. The captions
    // are printed on failure because toInt turns unreadable text into 0.
    void expectTotals() {
        EXPECT_EQ(caption("l14").toInt(), caption("l15").toInt() + caption("l16").toInt())
            << caption("l14").toStdString() << " = " << caption("l15").toStdString() << " + "
            << caption("l16").toStdString();
    }
    // Passes over the question. The quiz counts it as wrong and draws the next one at once,
    // without the pause that follows an answer; during that pause the click does nothing.
    void skip() { ui::click(control("Label1")); }
};

// Reads the question number after each of 28 draws, in groups of seven. A set drops duplicates, so
// a size of 7 means that no question came twice within a cycle.
TEST_F(QuizTest, EveryCycleOfNDrawsShowsEachQuestionOnce) {
    writeNumbered(7);
    ASSERT_TRUE(openQuiz());
    EXPECT_TRUE(shared::state.gameSoundsOn);
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 7; ++i) {
            // Opening the quiz made the first draw already, so the very first pass must not skip
            // or question one would be missed.
            if (cycle > 0 || i > 0) skip();
            seen.insert(quiz()->currentQuestion());
        }
        EXPECT_EQ(seen.size(), 7u) << "cycle " << cycle;
    }
    // The bag is full again right after the 28th draw: it refills when its last question is taken,
    // not when the next one is asked for.
    EXPECT_EQ(quiz()->questionBag().remaining(), 7);
}

// With one question the bag empties and refills on each draw. The number is the place in the set,
// counted from 0, so it is 0 although the texts are those of numbered(3).
TEST_F(QuizTest, ASetOfOneQuestionShowsItOnEveryDraw) {
    writeSet({numbered(3)});
    ASSERT_TRUE(openQuiz());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(quiz()->currentQuestion(), 0);
        EXPECT_EQ(glyphs("l10"), word(503));
        skip();
    }
}

TEST_F(QuizTest, TheCountdownRunsFrom45To0AndShows45AgainAtTheTimeOut) {
    writeNumbered(4);
    ASSERT_TRUE(openQuiz());
    EXPECT_EQ(caption("l17"), "45");
    player.clearLog();
    // The log is cleared once before the loop, so the counts add up over the ticks: sound 4 plays
    // at 5 and is not repeated down to 0, and sound 5 plays at 0.
    for (int s = 44; s >= 0; --s) {
        advance(1000);
        EXPECT_EQ(caption("l17"), QString::number(s));
        EXPECT_EQ(heard(4), s <= 5 ? 1 : 0) << s;
        EXPECT_EQ(heard(5), s == 0 ? 1 : 0) << s;
    }
    // Reaching 0 scores nothing yet; the player still has the last second, and the time-out comes
    // with the tick after it.
    EXPECT_EQ(caption("l14"), "0");
    advance(1000);  // the time-out: never -1
    EXPECT_EQ(caption("l17"), "45");
    EXPECT_EQ(quiz()->wrongCount(), 1);
    EXPECT_EQ(caption("l16"), "1");
    EXPECT_EQ(caption("l14"), "1");
    EXPECT_EQ(caption("l15"), "0");
    EXPECT_EQ(shownOrdinal(), "2");
}

TEST_F(QuizTest, TotalsAreRightPlusWrongAfterEveryMove) {
    writeNumbered(6);
    ASSERT_TRUE(openQuiz());
    EXPECT_EQ(caption("l14"), "0");
    EXPECT_EQ(caption("l15"), "0");
    EXPECT_EQ(caption("l16"), "0");
    enum Move { Right, Wrong, Skip, TimeOut };
    // The order puts different moves next to each other and repeats some, so a score left over
    // from one kind of move would show in the next. It ends at 3 right and 6 wrong.
    const Move moves[] = {Right, Wrong, Skip, TimeOut, Right, Right, Skip, Wrong, TimeOut};
    int right = 0, wrong = 0;
    for (Move m : moves) {
        // Read anew for each move, since the move before it has brought another question with its
        // own right place.
        const int answer = quiz()->rightAnswer();
        switch (m) {
        case Right:
            // The rings l5, l6 and l7 belong to answers 1, 2 and 3, whose labels are l10, l11 and
            // l12.
            ui::click(control(answer == 1 ? "l5" : answer == 2 ? "l6" : "l7"));
            ++right;
            break;
        case Wrong:
            // The answer label acts as its ring.
            ui::click(control(answer == 1 ? "l11" : "l10"));
            ++wrong;
            break;
        case Skip:
            skip();
            ++wrong;
            break;
        case TimeOut:
            // 45 ticks bring the countdown from 45 to 0 and one more is the time-out, so 46
            // seconds make exactly one such move.
            advance(46000);
            ++wrong;
            break;
        }
        EXPECT_EQ(caption("l15").toInt(), right);
        EXPECT_EQ(caption("l16").toInt(), wrong);
        expectTotals();
        // A clicked answer locks the quiz for four seconds. Without this wait the next move in the
        // list would be ignored and the counts would fall behind.
        if (m == Right || m == Wrong) advance(4000);  // the pause ends
    }
}

// Follows the lock through its four one-second ticks: the clicks after the first tick must leave
// scores, question and countdown alone, and the fourth tick must release everything together.
TEST_F(QuizTest, NothingChangesDuringThePauseAfterAnAnswer) {
    writeNumbered(5);
    ASSERT_TRUE(openQuiz());
    const int answer = quiz()->rightAnswer();
    const int question = quiz()->currentQuestion();
    player.clearLog();
    ui::click(control(answer == 1 ? "l5" : answer == 2 ? "l6" : "l7"));
    EXPECT_EQ(heard(411), 1);
    EXPECT_TRUE(quiz()->answerLocked());
    EXPECT_FALSE(quiz()->countdownTimer().enabled());
    EXPECT_TRUE(quiz()->pauseTimer().enabled());
    advance(1000);
    // A different ring from the one just chosen, followed by a skip: either would add a wrong
    // answer if the lock let it through.
    ui::click(control(answer == 1 ? "l6" : "l5"));
    skip();
    advance(2000);
    EXPECT_EQ(quiz()->correctCount(), 1);
    EXPECT_EQ(quiz()->wrongCount(), 0);
    EXPECT_EQ(quiz()->currentQuestion(), question);
    // Sound 43 belongs to a skip, so its absence shows that the skip was dropped and not just left
    // out of the score.
    EXPECT_EQ(heard(43), 0);
    EXPECT_EQ(caption("l17"), "45");  // the countdown stood still
    advance(1000);                    // the fourth tick: the next question
    EXPECT_EQ(heard(56), 1);
    EXPECT_FALSE(quiz()->answerLocked());
    EXPECT_TRUE(quiz()->countdownTimer().enabled());
    EXPECT_FALSE(quiz()->pauseTimer().enabled());
    EXPECT_EQ(shownOrdinal(), "2");
    EXPECT_FALSE(control<platform::Picture>("l5")->hasPicture());
}

TEST_F(QuizTest, AWrongChoiceShowsItsLookAndRevealsTheRightRing) {
    // Both questions have their right answer in place 3, so whichever is drawn first, a click on
    // answer 1 is wrong and the third ring must be revealed.
    writeSet({numbered(0, 3), numbered(1, 3)});
    ASSERT_TRUE(openQuiz());
    player.clearLog();
    ui::click(control("l10"));
    EXPECT_EQ(heard(421), 1);
    auto* chosen = control<platform::Picture>("l5");
    auto* right = control<platform::Picture>("l7");
    // The expected look is the 60 by 45 piece of mm3 at (2, 19), where the first ring lies inside
    // that picture. The third ring's look comes from mm4 at (2, 142).
    const QImage wrongLook = control<platform::Picture>("mm3")->picture().copy(566 - 564, 135 - 116, 60, 45);
    const QImage rightLook = control<platform::Picture>("mm4")->picture().copy(566 - 564, 258 - 116, 60, 45);
    // Both images are brought to one pixel format first, so that the comparison is about their
    // pixels and not about how they are stored.
    EXPECT_EQ(chosen->picture().convertToFormat(QImage::Format_RGB32), wrongLook.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(right->picture().convertToFormat(QImage::Format_RGB32), rightLook.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(control<platform::Picture>("l6")->hasPicture());
    advance(4000);
    EXPECT_FALSE(chosen->hasPicture());
    EXPECT_FALSE(right->hasPicture());
}

TEST_F(QuizTest, ARightAnswerThatIsNoRingRevealsNone) {
    // Place 7 matches no ring, so any choice is wrong and there is none to reveal. The chosen ring
    // still gets its wrong look and the other two stay bare.
    writeSet({numbered(0, 7)});
    ASSERT_TRUE(openQuiz());
    ui::click(control("l10"));
    EXPECT_EQ(quiz()->wrongCount(), 1);
    const QImage wrongLook = control<platform::Picture>("mm3")->picture().copy(2, 19, 60, 45);
    EXPECT_EQ(control<platform::Picture>("l5")->picture().convertToFormat(QImage::Format_RGB32),
              wrongLook.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(control<platform::Picture>("l6")->hasPicture());
    EXPECT_FALSE(control<platform::Picture>("l7")->hasPicture());
}

TEST_F(QuizTest, HoverGivesARingItsLookUntilTheMouseLeavesForTheBackground) {
    writeNumbered(3);
    ASSERT_TRUE(openQuiz());
    auto* ring = control<platform::Picture>("l6");
    ui::moveOver(ring);
    EXPECT_TRUE(ring->hasPicture());
    // Going straight to another ring must clear the first as well, without passing over the
    // background in between.
    ui::moveOver(control("l7"));
    EXPECT_FALSE(ring->hasPicture());
    ui::moveOver(control("m1"), QPoint(300, 330));
    EXPECT_FALSE(control<platform::Picture>("l7")->hasPicture());
    ui::moveOver(control("Label1"));
    EXPECT_TRUE(control("Image1")->isVisible());
    ui::moveOver(control("m1"), QPoint(300, 330));
    EXPECT_FALSE(control("Image1")->isVisible());
}

// A time-out is the one move that starts the ordinal again, and only when
// it is the move that brings it to 348.
TEST_F(QuizTest, TheOrdinalStartsAgainAt348OnlyThroughTimeOuts) {
    struct Case {
        const char* what;
        bool timeOuts;
        const char* after348;
    } cases[] = {{"time-outs", true, "1"}, {"skips", false, "349"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeNumbered(5);
        ASSERT_TRUE(openQuiz());
        // One move of the case's kind. No wait is needed after a skip, because it brings the next
        // question at once.
        auto move = [&] { c.timeOuts ? advance(46000) : skip(); };
        // The ordinal starts at 1, so 347 moves bring it to 348. The next time-out shows 1 and the
        // one after it 2, while skips go on to 349 and 350.
        for (int i = 1; i < 348; ++i) move();
        EXPECT_EQ(shownOrdinal(), "348");
        move();
        EXPECT_EQ(shownOrdinal(), c.after348);
        move();
        EXPECT_EQ(shownOrdinal(), std::string(c.after348) == "1" ? "2" : "350");
        // The quiz must be gone before the next case opens its own, or the ordinal would not be
        // starting from a new form.
        quiz()->exit();
        ui::processDeferredDeletes();
    }
}

TEST_F(QuizTest, MarksAreRemovedFromQuestionsAndAnswers) {
    Question q = numbered(2);
    // Two mark bytes stand between two words with no space, so once they are removed the words
    // must touch.
    q.text = word(1) + char(200) + char(201) + word(2);
    q.answers[1] = word(3) + char(222) + char(195) + word(4);
    writeSet({q});
    ASSERT_TRUE(openQuiz());
    const std::string& shown = glyphs("l9");
    // Two words of three bytes make the first six. The rest is not compared because the ordinal
    // follows the question in the same label.
    EXPECT_EQ(shown.substr(0, 6), word(1) + word(2));
    EXPECT_EQ(glyphs("l11"), word(3) + word(4));
}

TEST_F(QuizTest, AWideAnswerWrapsOnlyItsOwnWords) {
    Question q = numbered(0);
    std::string wide;
    // Sixty words of three bytes with spaces between them give 239 bytes, far too wide for one
    // line of the label.
    for (int i = 0; i < 60; ++i) wide += word(i) + ' ';
    wide.pop_back();
    q.answers[0] = wide;
    q.answers[2] = word(900);
    writeSet({q});
    ASSERT_TRUE(openQuiz());
    const std::string shown = glyphs("l10");
    const auto br = shown.find("\r\n");
    ASSERT_NE(br, std::string::npos) << "no second line";
    // The first line fits the label and is the end of the stored (visual)
    // text; the second holds the words moved from its start, and nothing of
    // the other answers.
    auto* label = control<platform::Label>("l10");
    EXPECT_LE(label->glyphTextWidth(shown.substr(0, br)), label->width());
    // The break's position is also the length of the first line, so this takes that many bytes
    // from the end of the stored text.
    EXPECT_EQ(wide.substr(wide.size() - br), shown.substr(0, br));
    // Joining the lines the other way round with one space must give the stored text back. That
    // proves that no word was lost or repeated and that there is no third line.
    EXPECT_EQ(shown.substr(br + 2) + ' ' + shown.substr(0, br), wide);
    EXPECT_EQ(glyphs("l12"), word(900));
}

TEST_F(QuizTest, ALongQuestionShowsWholeInThePopup) {
    Question q = numbered(0);
    q.text.clear();
    for (int i = 0; i < 90; ++i) q.text += word(i) + ' ';
    q.text.pop_back();
    writeSet({q, numbered(1)});
    ASSERT_TRUE(openQuiz());
    auto* popup = control<platform::Label>("labcamov");
    // A height of 1000 is where the popup is parked while it is down; the tests read it as hidden.
    EXPECT_EQ(popup->y(), 1000);
    ui::moveOver(control("l9"));
    EXPECT_EQ(quiz()->popupOwnerTag(), 5);
    EXPECT_EQ(popup->y(), control("l9")->y());
    EXPECT_EQ(popup->height(), 84);
    EXPECT_FALSE(popup->transparent());
    // Every word of the question is on one of the popup's lines.
    std::string joined;
    // Line breaks are taken out before the search. Since wrapping may reorder the words, the check
    // below looks for each word by itself and not for the question as a whole.
    for (char ch : popup->glyphCaption())
        if (ch != '\r' && ch != '\n') joined += ch;
    for (int i = 0; i < 90; ++i) EXPECT_NE(joined.find(word(i)), std::string::npos) << i;
    ui::moveOver(control("l11"));
    EXPECT_EQ(popup->y(), 1000);
    EXPECT_EQ(quiz()->popupOwnerTag(), 0);
}

TEST_F(QuizTest, AShortQuestionNeverRaisesThePopup) {
    writeNumbered(2);
    ASSERT_TRUE(openQuiz());
    ui::moveOver(control("l9"));
    EXPECT_EQ(quiz()->popupOwnerTag(), 0);
    EXPECT_EQ(control("labcamov")->y(), 1000);
}

TEST_F(QuizTest, TheSelectorChoosesTheSetAndItsTitle) {
    writeSet({numbered(1)}, "data2\\ram0041", "data2\\ram0042");
    // The sets differ in size, so the question count alone tells which pair of files was loaded.
    writeSet({numbered(2), numbered(3)}, "data2\\ram0056", "data2\\ram0057");
    ASSERT_TRUE(openQuiz(1));
    EXPECT_EQ(quiz()->questionCount(), 1);
    EXPECT_TRUE(control("Image4")->isVisible());
    EXPECT_FALSE(control("Image3")->isVisible());
    quiz()->exit();
    ui::processDeferredDeletes();
    ASSERT_TRUE(openQuiz(2));
    EXPECT_EQ(quiz()->questionCount(), 2);
    EXPECT_TRUE(control("Image3")->isVisible());
    EXPECT_FALSE(control("Image4")->isVisible());
}

TEST_F(QuizTest, ASetThatCannotBeReadIsReportedAndTheQuizStaysClosed) {
    struct Case {
        const char* what;
        int questions;
        bool textFile;
        const char* message;
    } cases[] = {
        {"more than the bag holds", 901, true, "at most 900"},
        {"no question", 0, true, "holds no questions"},
        {"no text file", 3, false, "data2\\ram0042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.shown.clear();
        // Each case writes both files anew, so the text file removed by one case cannot affect
        // another.
        writeNumbered(c.questions);
        if (!c.textFile) std::filesystem::remove(discFile("data2\\ram0042"));
        // A refusal must do three things: return no quiz, report one error, and leave the menu as
        // the active screen.
        EXPECT_EQ(openQuiz(), nullptr);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(lastError().find(c.message), std::string::npos) << lastError();
        EXPECT_EQ(platform::screenStack().activeScreen(), menu.data());
    }
    // 900 questions fit.
    errors.shown.clear();
    // The other side of the limit: 900 is accepted where 901 was refused.
    writeNumbered(900);
    ASSERT_TRUE(openQuiz());
    EXPECT_EQ(quiz()->questionCount(), 900);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(QuizTest, ADamagedRecordIsReportedByNumberInReadableWords) {
    writeSet({numbered(0)});
    // The layout of numbered(0): a question of 7 bytes at 0, its end byte at 7, answers of 3 bytes
    // at 8, 11 and 14, and right place 1.
    std::string index = discwrite::indexText({{0, 7, 8, 3, 11, 3, 14, 3, 1}});
    // One control byte and one byte above ASCII go inside the same field, so the report has to
    // make both kinds readable.
    index[10] = char(1);  // field 2, the question's length
    index[12] = char(0xE9);
    discFile("data2\\ram0041", index);
    // Unlike a set that cannot be loaded, a damaged record does not stop the quiz from opening; it
    // is reported when its question is drawn.
    ASSERT_TRUE(openQuiz());
    ASSERT_EQ(errors.shown.size(), 1u);
    const QString message = errors.shown[0].message;
    EXPECT_TRUE(message.startsWith("Question 1 of data2\\ram0041, field 2: '")) << message.toStdString();
    for (QChar c : message) EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f) << message.toStdString();
    // The quiz goes on: the next question is drawn, and reported again.
    skip();
    EXPECT_EQ(errors.shown.size(), 2u);
    EXPECT_EQ(quiz()->wrongCount(), 1);
}

TEST_F(QuizTest, AMissingSoundIsReportedAndTheMoveStillCounts) {
    writeNumbered(3);
    // Sound 43 is the one a skip plays. The failure has to be reported without cutting the move
    // short: score, total and ordinal must all have moved on.
    std::filesystem::remove(discFile(media::soundFileName(43)));
    ASSERT_TRUE(openQuiz());
    skip();
    EXPECT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(lastError().find("wave43"), std::string::npos) << lastError();
    EXPECT_EQ(quiz()->wrongCount(), 1);
    EXPECT_EQ(caption("l14"), "1");
    EXPECT_EQ(shownOrdinal(), "2");
}

TEST_F(QuizTest, EscapeAndTheCloseBoxLeaveForTheMenu) {
    writeNumbered(3);
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(openQuiz());
        // The guarded pointer turns null when the form is deleted, so the check below accepts a
        // form that is gone as well as one that is still there but released.
        QPointer<games::Tform37> alive(quiz());
        if (way == 0) ui::pressKey(quiz(), Qt::Key_Escape);
        if (way == 1) quiz()->close();
        if (way == 2) ui::click(control("out1"));
        ui::processDeferredDeletes();
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(platform::screenStack().activeScreen(), menu.data());
        // Two seconds are enough for a one-second timer left running to tick and raise an error.
        advance(2000);  // no timer of the quiz is left to tick
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
}

}  // namespace
