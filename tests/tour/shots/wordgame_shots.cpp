// The word game as it looks on the sample disc: a puzzle in play with a
// symbol selected, letters placed and one revealed; the on-screen keyboard;
// the result dialog; the help viewer at both games' topics.
#include "tour_fixture.h"

#include "games/word_game.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"

namespace {

using tour::TourTest;

TEST_F(TourTest, WordGameShots) {
    runTour([this] {
        auto* game = shared::openScreen<games::Tform38>(menu());
        advance(20);
        ASSERT_TRUE(game->running()) << lastError();
        auto keyFor = [game](unsigned char g) {
            for (int c = 1; c <= games::kKeyCount; ++c)
                if (game->keyTable()[std::size_t(c - 1)] == g) return QChar(c);
            return QChar();
        };
        // Three letters typed, one revealed, the next symbol selected.
        int typed = 0;
        int next = -1;
        for (int i = 0; i < game->cellCount(); ++i) {
            const auto letter = static_cast<unsigned char>(game->plainText()[std::size_t(i)]);
            if (games::shownAsIs(letter) || game->placedLetters()[std::size_t(i)]) continue;
            if (typed == 3) {
                next = i;
                break;
            }
            ui::click(game->symbolLabel(i));
            ui::typeText(game, QString(keyFor(letter)));
            ++typed;
        }
        ui::click(ui::findControl(game, QStringLiteral("Image6")));
        if (next >= 0 && !game->placedLetters()[std::size_t(next)]) ui::click(game->symbolLabel(next));
        advance(37000);
        ui::moveOver(ui::findControl(game, QStringLiteral("Image8")));
        tour::saveShot(game, QStringLiteral("Tform38"));

        ui::click(ui::findControl(game, QStringLiteral("Image8")));
        tour::saveShot(game->keyboard(), QStringLiteral("Tform39"));

        // The rest revealed: the result dialog.
        onModal([](platform::Screen* dialog) {
            tour::saveShot(dialog, QStringLiteral("Tform40"));
            ui::click(dialog, QStringLiteral("Label2"));
        });
        for (int i = 0; i < 12 && game->running(); ++i) ui::click(ui::findControl(game, QStringLiteral("Image6")));
        // Out of points for reveals: the clock ends it.
        if (game->running()) advance(301000);
        tour::saveShot(game, QStringLiteral("Tform38-over"));

        // The longest text of the disc, over three lines, and its answer.
        for (int i = 0; i < 2 * game->puzzleCount() && game->cellCount() < 40; ++i)
            ui::click(ui::findControl(game, QStringLiteral("Image5")));
        tour::saveShot(game, QStringLiteral("Tform38-long"));
        onModal([](platform::Screen* dialog) {
            tour::saveShot(dialog, QStringLiteral("Tform40-long"));
            ui::click(dialog, QStringLiteral("Label2"));
        });
        for (int i = 0; i < 12 && game->running(); ++i) ui::click(ui::findControl(game, QStringLiteral("Image6")));
        if (game->running()) advance(301000);

        platform::setHelpHandler({});
        ui::click(ui::findControl(game, QStringLiteral("out3")));
        ASSERT_TRUE(platform::openHelpViewer()) << lastError();
        tour::saveShot(platform::openHelpViewer(), QStringLiteral("HelpViewer"));
        platform::helpJump(games::kWordHelpFile, "cs06");
        tour::saveShot(platform::openHelpViewer(), QStringLiteral("HelpViewer-cs06"));
        platform::openHelpViewer()->close();
        ui::processDeferredDeletes();
        ui::click(ui::findControl(game, QStringLiteral("out1")));
    });
}

}  // namespace
