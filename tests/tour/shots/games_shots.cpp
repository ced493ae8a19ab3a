// The quiz and the picture puzzle as they look on the sample disc, in play.
#include "tour_fixture.h"

#include "games/puzzle.h"
#include "games/quiz.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

namespace {

using tour::TourTest;

TEST_F(TourTest, GamesShots) {
    runTour([this] {
        shared::state.itemSelector = 1;
        auto* quiz = shared::openScreen<games::Tform37>(menu());
        advance(5100);  // a question, and the countdown under way
        ui::moveOver(ui::findControl(quiz, QStringLiteral("l6")));
        tour::saveShot(quiz, QStringLiteral("Tform37"));
        // A wrong choice: its ring and the right one revealed.
        const int wrong = quiz->rightAnswer() % 3 + 1;
        ui::click(ui::findControl(quiz, QString("l%1").arg(4 + wrong)));
        tour::saveShot(quiz, QStringLiteral("Tform37-answered"));
        ui::click(ui::findControl(quiz, QStringLiteral("out1")));

        shared::state.itemSelector = 2;
        quiz = shared::openScreen<games::Tform37>(menu());
        advance(1100);
        ui::click(ui::findControl(quiz, QString("l%1").arg(4 + quiz->rightAnswer())));
        tour::saveShot(quiz, QStringLiteral("Tform37-right"));
        advance(4000);
        // The set's long question, whole in the popup under the mouse.
        auto* question = ui::findControl(quiz, QStringLiteral("l9"));
        for (int i = 0; i < 2 * quiz->questionCount(); ++i) {
            ui::moveOver(question);
            if (quiz->popupOwnerTag() == 5 && ui::findControl(quiz, QStringLiteral("labcamov"))->y() < 1000) break;
            ui::moveOver(ui::findControl(quiz, QStringLiteral("m1")), QPoint(320, 120));
            ui::click(ui::findControl(quiz, QStringLiteral("Label1")));
        }
        tour::saveShot(quiz, QStringLiteral("Tform37-popup"));
        ui::click(ui::findControl(quiz, QStringLiteral("out1")));

        auto* puzzle = shared::openScreen<games::Tform49>(menu());
        auto* tray = ui::findControl<platform::Picture>(puzzle, QStringLiteral("m22"));
        // Nine pieces in place, one in a wrong cell, and one on its way.
        for (int i = 0; i < 9; ++i) {
            int target = puzzle->trayPiece();
            if (i == 4)
                for (int c = 25; c >= 1; --c)
                    if (!puzzle->cellFilled(c) && c != target) {
                        target = c;
                        break;
                    }
            ui::press(tray);
            ui::release(puzzle->cell(target));
        }
        advance(37000);
        ui::moveOver(ui::findControl(puzzle, QStringLiteral("Label5")));
        ui::press(tray);
        ui::moveOver(ui::findControl(puzzle, QStringLiteral("m1"))->parentWidget(), QPoint(330, 250));
        tour::saveShot(puzzle, QStringLiteral("Tform49"));
        ui::release(tray);
        onModal([](platform::Screen* dialog) {
            tour::saveShot(dialog, QStringLiteral("Tform57"));
            ui::click(dialog, QStringLiteral("Label2"));
        });
        for (int i = 0; i < 25 && puzzle->running(); ++i) {
            // Whatever lies in a wrong cell goes back to the tray's cells.
            int target = puzzle->trayPiece();
            if (puzzle->cellFilled(target))
                for (int c = 1; c <= 25; ++c)
                    if (!puzzle->cellFilled(c)) {
                        target = c;
                        break;
                    }
            ui::press(tray);
            ui::release(puzzle->cell(target));
        }
        tour::saveShot(puzzle, QStringLiteral("Tform49-over"));

        // A new game solved: the whole picture in place of the cells.
        ui::click(ui::findControl(puzzle, QStringLiteral("Label6")));
        for (int i = 0; i < 25 && puzzle->running(); ++i) {
            if (puzzle->unplacedPieces().size() == 1)
                onModal([](platform::Screen* dialog) { ui::click(dialog, QStringLiteral("Label2")); });
            ui::press(tray);
            ui::release(puzzle->cell(puzzle->trayPiece()));
        }
        tour::saveShot(puzzle, QStringLiteral("Tform49-solved"));
        ui::click(ui::findControl(puzzle, QStringLiteral("m6")));
    });
}

}  // namespace
