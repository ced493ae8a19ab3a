#pragma once
// Decoding the pictures held in resource libraries: device-independent
// bitmaps (the frames of the rotating picture) and JPEG pictures.

#include <QImage>

#include <cstdint>
#include <span>

namespace content {

// Pictures larger than this are refused: no screen of the program is bigger
// than 640 by 480, and a damaged header must not make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 4096 * 4096;

// A DIB as a bitmap resource holds it (information header, palette, rows;
// no file header): 1, 4, 8 and 24 bits per pixel, uncompressed, rows bottom-up
// or top-down. A null image for anything else or anything short.
QImage decodeDib(std::span<const std::uint8_t> dib);

// JPEG data decoded from memory. A picture that cannot be decoded raises the
// platform's general error; a truncated one decodes as far as its data goes.
QImage decodeJpeg(std::span<const std::uint8_t> jpeg);

}  // namespace content
