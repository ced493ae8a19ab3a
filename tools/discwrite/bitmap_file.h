#pragma once
// A bitmap file as the screens load one from the disc (the browsers' row
// icons): the 14-byte file header, then the DIB of encodeDib.

#include <QImage>

#include <string>

namespace discwrite {

// A 24-bit bitmap file of the image.
std::string bitmapFile(const QImage& image);

}  // namespace discwrite
