// The games' sound effects: only while gameSoundsOn, each opening its file
// in the shared player and replacing what played before.
#include "games_fixture.h"

#include "games/game_sound.h"

namespace {

using gamestest::GamesFixture;

TEST_F(GamesFixture, SoundsPlayOnlyWhileGameSoundsAreOn) {
    shared::state.gameSoundsOn = false;
    games::playGameSound(3);
    EXPECT_TRUE(player.log().empty());
    shared::state.gameSoundsOn = true;
    games::playGameSound(3);
    games::playGameSound(421);
    const std::vector<std::string> expected = {"open wave\\wave3.wav", "play", "close", "open wave\\wave421.wav",
                                               "play"};
    EXPECT_EQ(player.log(), expected);
    EXPECT_EQ(player.fileName(), "wave\\wave421.wav");
    EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
