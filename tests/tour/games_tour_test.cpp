// The quiz and the picture puzzle on the sample disc, opened from the games
// menu: a round of the quiz played with the mouse in both sets, and one
// whole puzzle placed piece by piece by drag and drop.
#include "tour_fixture.h"

#include "games/puzzle.h"
#include "games/quiz.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

using tour::TourTest;

class GamesTour : public TourTest {
protected:
    // The games as the games menu opens them: a click on its button.
    template <class T>
    T* openGame(const QString& button) {
        ui::click(ui::findControl(active(), button));
        return dynamic_cast<T*>(active());
    }

    // Item 1 opens the Quran set, item 2 the jurisprudence set.
    void quizRound(const QString& button, int selector) {
        SCOPED_TRACE("quiz set " + std::to_string(selector));
        platform::Screen* gamesMenu = active();
        auto* quiz = openGame<games::Tform37>(button);
        ASSERT_TRUE(quiz) << "no quiz in front: " << lastError();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(quiz));
        advance(100);  // the first question shows
        EXPECT_EQ(shared::state.itemSelector, selector);
        EXPECT_TRUE(ui::findControl(quiz, selector == 1 ? QStringLiteral("Image4") : QStringLiteral("Image3"))
                        ->isVisible());
        EXPECT_GE(quiz->questionCount(), 30);
        EXPECT_FALSE(ui::findControl<platform::Label>(quiz, QStringLiteral("l9"))->glyphCaption().empty());
        // The right answer by its ring, then a wrong one by its label, then a
        // skip: three questions, one right.
        // A damaged disc may name no ring at all.
        const int right = std::clamp(quiz->rightAnswer(), 1, 3);
        ui::moveOver(ui::findControl(quiz, QString("l%1").arg(4 + right)));
        ui::click(ui::findControl(quiz, QString("l%1").arg(4 + right)));
        EXPECT_EQ(quiz->correctCount(), 1);
        advance(4000);
        const int wrong = quiz->rightAnswer() % 3 + 1;
        ui::click(ui::findControl(quiz, QString("l%1").arg(9 + wrong)));
        EXPECT_EQ(quiz->wrongCount(), 1);
        advance(4000);
        ui::moveOver(ui::findControl(quiz, QStringLiteral("Label1")));
        ui::click(ui::findControl(quiz, QStringLiteral("Label1")));
        EXPECT_EQ(quiz->wrongCount(), 2);
        EXPECT_EQ(ui::findControl<platform::Label>(quiz, QStringLiteral("l14"))->caption(), "3");
        // The countdown's warning at 5 seconds, then the time-out.
        advance(40000);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "wave\\wave4.wav");
        advance(6000);
        EXPECT_EQ(quiz->wrongCount(), 3);
        QPointer<games::Tform37> alive(quiz);
        ui::click(ui::findControl(quiz, QStringLiteral("out1")));
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(active(), gamesMenu);
    }
};

TEST_F(GamesTour, TheQuizAndThePuzzleOnTheSampleDisc) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img9"));
        platform::Screen* gamesMenu = active();
        ASSERT_EQ(gamesMenu->className(), QStringLiteral("TForm8"));
        quizRound(QStringLiteral("Img1"), 2);
        quizRound(QStringLiteral("Img2"), 1);

        auto* puzzle = openGame<games::Tform49>(QStringLiteral("Img4"));
        ASSERT_TRUE(puzzle) << "no puzzle in front: " << lastError();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(puzzle));
        auto* tray = ui::findControl<platform::Picture>(puzzle, QStringLiteral("m22"));
        // A piece dropped off the board goes back to the tray.
        const int first = puzzle->trayPiece();
        ui::press(tray);
        ui::release(tray);
        EXPECT_EQ(puzzle->trayPiece(), first);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "wave\\wave78.wav");
        for (int i = 0; i < 25 && puzzle->running(); ++i) {
            // The last piece brings the message.
            if (puzzle->unplacedPieces().size() == 1)
                onModal([this](platform::Screen* dialog) {
                    EXPECT_EQ(dialog->className(), QStringLiteral("Tform57"));
                    EXPECT_EQ(ui::findControl<platform::Label>(dialog, QStringLiteral("Label1"))->glyphCaption(),
                              shared::state.phraseTable.at(games::kSolvedPhrase - 1));
                    ui::click(dialog, QStringLiteral("Label2"));
                });
            QWidget* cell = puzzle->cell(puzzle->trayPiece());
            ui::press(tray);
            ui::moveOver(cell);
            ui::release(cell);
            advance(100);
        }
        EXPECT_FALSE(puzzle->running());
        EXPECT_TRUE(ui::findControl(puzzle, QStringLiteral("m1"))->isVisible()) << "the whole picture shows";
        ui::click(ui::findControl(puzzle, QStringLiteral("Label6")));  // a new game
        EXPECT_TRUE(puzzle->running());
        QPointer<games::Tform49> alive(puzzle);
        ui::click(ui::findControl(puzzle, QStringLiteral("m6")));
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(active(), gamesMenu);
        ui::click(gamesMenu, QStringLiteral("mout"));
        EXPECT_EQ(active(), menu());
    });
}

}  // namespace
