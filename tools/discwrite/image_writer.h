#pragma once
// Writers of the picture formats the resource libraries hold.

#include <QImage>

#include <string>

namespace discwrite {

// A DIB as a bitmap resource stores it: information header, colour table
// (for 1, 4 and 8 bits) and rows padded to four bytes, bottom-up unless
// topDown. For the indexed depths the table is made of the image's colours
// in order of first appearance; more colours than the depth holds throws
// std::invalid_argument, as does any other bitCount than 1, 4, 8 or 24.
std::string encodeDib(const QImage& image, int bitCount, bool topDown = false);

// Baseline JPEG of the image at the given quality (1-100); throws
// std::runtime_error when the encoder fails.
std::string encodeJpeg(const QImage& image, int quality = 85);

}  // namespace discwrite
