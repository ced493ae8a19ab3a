#pragma once
// Pictures for the picture tests: smooth enough for JPEG to keep them close,
// varied enough that a wrong row order or offset shows.

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace contenttest {

inline QImage testPicture(int width, int height, int seed = 0) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 255) / std::max(1, width - 1), (y * 255) / std::max(1, height - 1),
                                      (seed * 40 + (x + y) / 4) % 256));
    return image;
}

// The largest difference of one colour channel between two images of the
// same size; 256 when the sizes differ.
inline int maxChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

}  // namespace contenttest
