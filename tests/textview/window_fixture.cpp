/*
 * Draws a text window with the real renderer and works out separately which pixels and bands it
 * should give, so that tests can compare the two. Both sides start from the same patterned
 * background and the same style. render() fills surface and bands, while expected() and
 * expectedBands() leave the object unchanged and can be called without a render first.
 */
#include "window_fixture.h"

#include <algorithm>

namespace probe {

QImage patternedBackground() {
    QImage image(640, 480, QImage::Format_RGB32);
    // Red and green hold the low bytes of x and y, blue their high bits: (300, 260) gives red 44,
    // green 4 and blue 64 + 16 + 3 = 83.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) << 6) | ((y >> 8) << 4) | 3));
    return image;
}

std::string testLine(int i) {
    std::string line;
    line.push_back(static_cast<char>('A' + i % 20));
    line.push_back(' ');
    line.push_back(static_cast<char>(195 + i % 28));
    line.push_back(static_cast<char>('a' + i % 7));
    line.push_back(static_cast<char>('0' + i % 10));
    return line;
}

std::vector<std::string> testText(int lineCount) {
    std::vector<std::string> lines;
    for (int i = 0; i < lineCount; ++i) lines.push_back(testLine(i));
    return lines;
}

Window::Window(const textview::TextWindowParams& p)
    : params(p), style(textview::windowStyle(p)), background(patternedBackground()),
      surface(p.labelRect.size(), QImage::Format_ARGB32_Premultiplied) {
    style.font = font();
    // Pixels the renderer leaves alone keep this colour, so a missed band shows.
    surface.fill(kStale);
}

void Window::render(const std::vector<std::string>& lines, int topLine) {
    bands.clear();
    const textview::WindowCanvas canvas{&surface, params.labelRect.topLeft(), &background,
                                        QPoint(0, 0), &bands};
    textview::renderTextWindow(canvas, style, lines, topLine, textview::standardMarkGlyphs());
}

QImage Window::expected(const std::vector<std::string>& lines, int topLine, QRgb before) const {
    QImage image(surface.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(before);
    const QPoint origin = params.labelRect.topLeft();
    // Slot windowLines, one past the last text slot, is restored too, cut off at the label's
    // bottom.
    const int restoredEnd = std::min(image.height(), textview::slotTop(style.windowLines) + 30);
    for (int y = 0; y < restoredEnd; ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, background.pixel(origin.x() + x, origin.y() + y));
    int slot = 0;
    for (int i = topLine; i < topLine + style.windowLines; ++i) {
        if (i < 0 || i >= static_cast<int>(lines.size())) continue;
        paintCells(image, placeLine(lines[static_cast<std::size_t>(i)],
                                    image.width() - style.rightMargin),
                   textview::slotTop(slot++), style.colour.rgba());
    }
    return image;
}

std::vector<QRect> Window::expectedBands(int drawn) const {
    const int width = surface.width();
    std::vector<QRect> out{QRect(0, 0, width, textview::kFirstSlotTop)};
    for (int j = 0; j < drawn; ++j) out.emplace_back(0, textview::slotTop(j), width, style.drawnBand);
    // The bound is inclusive: with 9 window lines and 3 drawn, slots 3 to 9 give seven more bands.
    for (int j = drawn; j <= style.windowLines; ++j)
        out.emplace_back(0, textview::slotTop(j), width, 30);
    return out;
}

}  // namespace probe
