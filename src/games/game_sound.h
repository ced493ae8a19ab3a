#pragma once
// The games' sound effects, for every game of this folder: played only while
// gameSoundsOn. A sound that cannot be played is reported in the standard
// error dialog and the game goes on with the rest of its move, so a missing
// wave file never leaves a game half-updated.

namespace games {

void playGameSound(int n);

}  // namespace games
