#include "discmaker/cursor_file.h"

#include "platform/error.h"

#include <cstdint>

namespace discmaker {

namespace {

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string cursorFile(const QImage& source, QPoint hotspot) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    if (w != h || w < 1 || w > 256 || !QRect(0, 0, w, h).contains(hotspot))
        throw platform::Error(platform::ErrorKind::General, "Cursor image must be square, 1..256");

    const int maskRowBytes = ((w + 31) / 32) * 4;  // rows padded to 32 bits
    const auto imageBytes = static_cast<std::uint32_t>(40 + w * h * 4 + maskRowBytes * h);

    std::string out;
    // ICONDIR: reserved, type 2 (cursor), one image.
    put(out, 0, 2);
    put(out, 2, 2);
    put(out, 1, 2);
    // ICONDIRENTRY: a size of 256 is written as 0.
    put(out, static_cast<std::uint32_t>(w % 256), 1);
    put(out, static_cast<std::uint32_t>(h % 256), 1);
    put(out, 0, 1);  // no palette
    put(out, 0, 1);
    put(out, static_cast<std::uint32_t>(hotspot.x()), 2);
    put(out, static_cast<std::uint32_t>(hotspot.y()), 2);
    put(out, imageBytes, 4);
    put(out, 22, 4);  // the image follows the 6 + 16 bytes of directory

    // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
    put(out, 40, 4);
    put(out, static_cast<std::uint32_t>(w), 4);
    put(out, static_cast<std::uint32_t>(2 * h), 4);
    put(out, 1, 2);   // planes
    put(out, 32, 2);  // bits a pixel
    put(out, 0, 4);   // BI_RGB
    put(out, static_cast<std::uint32_t>(w * h * 4 + maskRowBytes * h), 4);
    put(out, 0, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    put(out, 0, 4);

    // Colour rows, bottom-up, BGRA.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = row[x];
            const bool opaque = qAlpha(px) >= 128;
            put(out, static_cast<std::uint32_t>(opaque ? qBlue(px) : 0), 1);
            put(out, static_cast<std::uint32_t>(opaque ? qGreen(px) : 0), 1);
            put(out, static_cast<std::uint32_t>(opaque ? qRed(px) : 0), 1);
            put(out, static_cast<std::uint32_t>(opaque ? 255 : 0), 1);
        }
    }
    // AND mask rows, bottom-up: a set bit lets the screen show through.
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::string bits(static_cast<std::size_t>(maskRowBytes), '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) < 128)
                bits[static_cast<std::size_t>(x / 8)] =
                    static_cast<char>(bits[static_cast<std::size_t>(x / 8)] | (0x80 >> (x % 8)));
        out += bits;
    }
    return out;
}

}  // namespace discmaker
