#pragma once
// A Windows cursor file (.cur): one 32-bit image with its AND mask and the
// hotspot, the format the title's cursor loader reads.

#include <QImage>
#include <QPoint>

#include <string>

namespace discmaker {

// The .cur bytes of a square image of at most 256 pixels (ARGB). Pixels with
// alpha below one half are transparent in the AND mask as well.
std::string cursorFile(const QImage& image, QPoint hotspot);

}  // namespace discmaker
