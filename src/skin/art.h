#pragma once
// The pictures that have the same shape on every screen: banner strips, the
// exit button's three frames and the narration bar's face and pressed look.
// Screen backgrounds and their highlight, pressed and selected looks are
// composed from the control table in scene.h.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace skin::art {

// A banner strip of 750 slices: `size` is the whole strip (750 × slice by
// the band's height, or the column's width by 750 × slice). Slice 0 is never
// shown and slice 749 is followed by slice 1, so the band is drawn on that
// loop of 749 slices and joins without a seam. The phrases run along it with
// a star between each, in the title face.
QImage bannerStrip(QSize size, bool vertical, const QStringList& phrases);

// The exit button: a gilded badge with the word for leaving and a star that
// turns 15 degrees from frame to frame. The star's eight points repeat every
// 45 degrees, so frames 1, 2, 3, 1 … turn it smoothly. Frame 1 is the rest
// look the background shows.
inline constexpr int kExitFrameSize = 48;
std::array<QImage, 3> exitFrames();
QImage exitFrame(int index);  // 0, 1 or 2

// The narration bar: its face (188 by 52: pause and play at rest, two time
// windows and the seek groove) and the pressed look of both buttons at their
// own places (63 by 35, laid at 2,2 of the bar).
inline constexpr QSize kNarrationFaceSize{188, 52};
inline constexpr QSize kNarrationPressedSize{63, 35};
QImage narrationFace();
QImage narrationPressed();

// The buttons of the bar inside the face's and the pressed picture's own
// coordinates (the face lies at 0,1 of the bar, the pressed look at 2,2).
inline constexpr QRect kPauseInBar{6, 4, 29, 28};
inline constexpr QRect kPlayInBar{35, 5, 28, 26};
inline constexpr QPoint kFaceInBar{0, 1};
inline constexpr QPoint kPressedInBar{2, 2};

}  // namespace skin::art
