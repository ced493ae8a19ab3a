#pragma once
// The word game's own artwork: the board's ground and the panel of buttons
// at the foot of the screen (new game, time, points, reveal, keyboard,
// help), the panel with its buttons lit for the hover looks, the on-screen
// keyboard drawn from the disc's key table, and the result dialog's framed
// picture with its exclamation badge. A PNG at skin/<Class>/<control>.png on
// the disc replaces any of them.

#include <QImage>

#include <array>

namespace games {

// The skin's ground with the board and the button panel over it.
QImage wordBackground(const QImage& ground);
// The 424 by 87 panel at (9, 384) with every button lit.
QImage wordHoverStrip();
// The 30 by 30 help icon, at rest and lit.
QImage wordHelpIcon(bool lit);
// The 311 by 124 keyboard: each key shows the glyph its Tag enters.
QImage keyboardPicture(const std::array<int, 127>& keys);
// The 398 by 251 result dialog picture.
QImage resultPicture();

}  // namespace games
