#pragma once
// The picture puzzle's own artwork: the board panel (a light ground with
// the 25 cell seats, the tray's seat and the change button), the change
// button's and the help icon's looks, the covered cell, the left column's
// captions over the skin's ground, and the message dialog's picture. A PNG
// at skin/<Class>/<control>.png on the disc replaces any of them.

#include <QImage>

namespace games {

// The skin's background with the title, the thumbnail's frame and the
// time's caption painted over it.
QImage puzzleBackground(const QImage& ground);
// The 512 by 404 board panel; lit: the 97 by 58 look of the change button.
QImage puzzleBoard();
QImage puzzleChangeLook();
// The 30 by 30 help icon at rest and lit.
QImage puzzleHelpIcon(bool lit);
// The help icon of the games over that 30 by 30 piece of their ground.
QImage helpIcon(QImage ground, bool lit);
// A covered cell: a question mark on a light square, 78 by 78.
QImage puzzleCoveredCell();
// The 299 by 100 picture of the message dialog.
QImage puzzleMessagePicture();

}  // namespace games
