#pragma once
// The quiz's own artwork, drawn over the skin's ground: the wells the
// question and the answers are read in, the three answer rings at rest, the
// score captions and the clock; the four look strips of the rings (hover,
// right choice, wrong choice, right answer revealed) and the two set titles.
// A PNG at skin/Tform37/<control>.png on the disc replaces any of them.

#include <QImage>
#include <QString>

namespace games {

enum class RingLook { Hover, Right, Wrong, Revealed };

// The skin's background (the ground and the buttons) with the quiz's own
// parts painted over it.
QImage quizBackground(const QImage& ground);
// A 64 by 217 strip of the three rings in one look over the background, at
// their places relative to the strip's corner (564, 116).
QImage quizLookStrip(RingLook look, const QImage& background);
// The next-question button lit, over the background under Image1.
QImage quizNextButtonLook(const QImage& background);
// The 214 by 64 title picture of a set: 1 jurisprudence, 2 Quran.
QImage quizTitlePicture(int set);

// The disc's replacement for a drawn game picture, when there is one.
QImage gamePicture(const QString& screenClass, const QString& control, const QImage& drawn);

}  // namespace games
