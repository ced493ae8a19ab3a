#pragma once
// The games' sound effects: numbered wave files on the disc, played through
// the shared player, so a sound ends whatever narration or sound was playing.

#include <string>

namespace media {

// "wave\wave<n>.wav", n in decimal without leading zeros.
std::string soundFileName(int n);

// Opens sound n in the shared player and starts it, returning at once. A
// missing or unplayable file raises the player's media error (the games call
// it from their handlers, whose guard reports it and goes on). The caller
// tests gameSoundsOn first.
void playSound(int n);

}  // namespace media
