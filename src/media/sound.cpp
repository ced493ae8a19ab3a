/*
 * Turns a sound number into a file name and plays it on the shared player, doing nothing when
 * there is none.
 */
#include "media/sound.h"

#include "shared/state.h"
#include "platform/media_player.h"

namespace media {

std::string soundFileName(int n) { return "wave\\wave" + std::to_string(n) + ".wav"; }

void playSound(int n) {
    platform::MediaPlayer* player = shared::state.sharedPlayer;
    if (!player) return;
    player->setFileName(soundFileName(n));
    player->open();
    player->play();
}

}  // namespace media
