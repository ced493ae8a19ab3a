#pragma once
// The book viewer's own pictures: the pointer that blinks over the selected
// verse, and the index pickers' plates.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace skin::bookart {

// 20 by 17, transparent around a small red and gold pointer whose tip, at the
// bottom, rests on the verse-end sign below it.
inline constexpr QSize kPointerSize{20, 17};
QImage versePointer();

// One plate of a picker: where it lies on the picture and what it reads.
// Glyph text (the disc's own names) is drawn in the body face as it is
// stored; other text is Arabic in the title face.
struct Plate {
    QRect rect;
    QString text;
    bool glyphText = false;
};

// The picker's picture: a leaf with a gilded rule, a plate over each cell.
QImage indexPlates(QSize size, const std::vector<Plate>& plates);

// Arabic-Indic digits of n.
QString arabicNumber(int n);

}  // namespace skin::bookart
