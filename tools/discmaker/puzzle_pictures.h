#pragma once
// The picture puzzle's pictures and its board: 50 pictures of 400 by 400
// drawn here on the title's themes (mosques at dusk, lanterns, the crescent,
// dates, star rosettes, arches, palms), each a pure function of its number,
// held as JPEG resources "l001" … "l050" of data1\data004.dat with their byte
// counts in the string table; and data2\ram0090, the 25 cell positions.

#include "discmaker/output.h"

#include <QImage>
#include <QPoint>

#include <array>

namespace discmaker {

inline constexpr int kPuzzlePictureCount = 50;
inline constexpr int kPuzzlePictureSize = 400;

// Picture n, 1 to kPuzzlePictureCount.
QImage puzzlePicture(int n);

// Cell n (from 1) of the 5 by 5 board: 78-pixel cells two pixels apart.
std::array<QPoint, 25> puzzleCellPositions();

void writePuzzle(const DiscFolder& disc);

}  // namespace discmaker
