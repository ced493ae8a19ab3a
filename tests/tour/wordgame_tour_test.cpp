// The word game on the sample disc, opened from the games menu: one puzzle
// solved by typing on the keyboard, one on the on-screen keyboard, a reveal,
// both result dialogs, the help viewer at the game's topic, and the way out.
#include "tour_fixture.h"

#include "games/word_game.h"
#include "platform/controls/label.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "platform/screen_stack.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

// The character whose key enters glyph g, upper case.
QChar keyFor(const games::Tform38& game, unsigned char g) {
    for (int c = 1; c <= games::kKeyCount; ++c)
        if (game.keyTable()[std::size_t(c - 1)] == g) return QChar(c);
    return QChar();
}

class WordGameTour : public TourTest {
protected:
    // Every hidden letter entered on its symbol, by typing or by the
    // on-screen keyboard's keys; the last one brings the result dialog.
    void solve(games::Tform38* game, bool onScreen) {
        // The result dialog, when it opens, is looked at and closed; on a
        // damaged disc it may not open at all, so nothing waits for it.
        bool resultSeen = false;
        platform::screenStack().setModalHook([&](platform::Screen* dialog) {
            EXPECT_EQ(dialog->className(), QStringLiteral("Tform40"));
            EXPECT_FALSE(ui::findControl<platform::Label>(dialog, QStringLiteral("Label1"))->glyphCaption().empty());
            EXPECT_EQ(ui::findControl<platform::Label>(dialog, QStringLiteral("Label3"))->glyphCaption(),
                      shared::state.phraseTable.at(std::size_t(games::verdictPhrase(game->score()) - 1)));
            resultSeen = true;
            ui::click(dialog, QStringLiteral("Label2"));
        });
        for (int i = 0; i < game->cellCount() && game->running(); ++i) {
            const auto letter = static_cast<unsigned char>(game->plainText()[std::size_t(i)]);
            if (games::shownAsIs(letter) || game->placedLetters()[std::size_t(i)]) continue;
            ui::click(game->symbolLabel(i));
            ASSERT_EQ(game->selectedLetter(), letter);
            const QChar key = keyFor(*game, letter);
            ASSERT_FALSE(key.isNull()) << "no key enters glyph " << int(letter);
            if (onScreen)
                ui::click(game->keyboard(), QStringLiteral("k%1").arg(key.unicode()));
            else
                ui::typeText(game, QString(key));
            EXPECT_EQ(game->letterLabel(i)->glyphCaption(), std::string(1, char(letter)));
        }
        platform::screenStack().setModalHook([](platform::Screen* dialog) {
            ADD_FAILURE() << dialog->className().toStdString() << " opened with nothing to close it";
            dialog->release();
        });
        EXPECT_FALSE(game->running());
        EXPECT_TRUE(resultSeen);
    }
};

TEST_F(WordGameTour, APuzzleTypedAndOneOnTheOnScreenKeyboard) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img9"));
        platform::Screen* gamesMenu = active();
        ASSERT_EQ(gamesMenu->className(), QStringLiteral("TForm8"));
        // The picture puzzle turns the games' sounds on; the word game only
        // obeys the flag, so it is heard after a visit there.
        ui::click(ui::findControl(gamesMenu, QStringLiteral("Img4")));
        if (active() != gamesMenu) ui::click(ui::findControl(active(), QStringLiteral("m6")));
        ASSERT_EQ(active(), gamesMenu);
        ui::click(ui::findControl(gamesMenu, QStringLiteral("Img3")));
        auto* game = dynamic_cast<games::Tform38*>(active());
        ASSERT_TRUE(game) << "no word game in front: " << lastError();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
        advance(20);  // the setup lays out the first puzzle
        ASSERT_TRUE(game->running());
        EXPECT_GE(game->puzzleCount(), 30);
        EXPECT_FALSE(ui::findControl<platform::Label>(game, QStringLiteral("lname"))->glyphCaption().empty());
        // A reveal costs ten points and shows a letter.
        ui::moveOver(ui::findControl(game, QStringLiteral("Image6")));
        ui::click(ui::findControl(game, QStringLiteral("Image6")));
        EXPECT_EQ(game->score(), 90);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "wave\\wave90.wav");
        solve(game, false);

        ui::click(ui::findControl(game, QStringLiteral("Image5")));
        ASSERT_TRUE(game->running());
        EXPECT_EQ(game->score(), 100);
        ui::click(ui::findControl(game, QStringLiteral("Image8")));
        ASSERT_TRUE(game->keyboard() && game->keyboardOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game->keyboard()));
        solve(game, true);
        ui::pressKey(game->keyboard(), Qt::Key_Escape);
        EXPECT_FALSE(game->keyboardOpen());

        // The help icon opens the program's own viewer at the game's topic.
        platform::setHelpHandler({});
        ui::moveOver(ui::findControl(game, QStringLiteral("out3")));
        ui::click(ui::findControl(game, QStringLiteral("out4")));
        platform::HelpViewer* help = platform::openHelpViewer();
        ASSERT_TRUE(help) << lastError();
        EXPECT_EQ(help->currentTopic(), "cs01");
        ui::pressKey(help, Qt::Key_Escape);
        ui::processDeferredDeletes();
        EXPECT_FALSE(platform::openHelpViewer());
        EXPECT_EQ(active(), game);

        QPointer<games::Tform38> alive(game);
        ui::click(ui::findControl(game, QStringLiteral("out1")));
        EXPECT_TRUE(!alive || alive->isReleased());
        EXPECT_EQ(active(), gamesMenu);
        ui::click(gamesMenu, QStringLiteral("mout"));
        EXPECT_EQ(active(), menu());
    });
}

}  // namespace
