/*
 * Plays a numbered sound when shared state allows it, and reports a playback exception instead of
 * passing it on.
 */
#include "games/game_sound.h"

#include "media/sound.h"
#include "platform/guard.h"
#include "shared/state.h"

#include <exception>

namespace games {

void playGameSound(int n) {
    if (!shared::state.gameSoundsOn) return;
    try {
        media::playSound(n);
    } catch (const std::exception& e) {
        platform::reportError(QString::fromUtf8(e.what()));
    }
}

}  // namespace games
