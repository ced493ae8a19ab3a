/*
 * Supplies the probe font and, in plain arithmetic, the boxes its glyphs should ink, so expected
 * images are built without the font's own rendering. placeLine turns a string into cells,
 * paintCells fills the ink of those cells, and firstDifference compares the result with what was
 * really drawn. The formulas in advance and ink must agree with the loaded font, or correct
 * drawings would be reported as wrong.
 */
#include "probe_font.h"

#include <QFontDatabase>
#include <QPainter>

#include <gtest/gtest.h>

namespace probe {

QFont font(int pixelHeight) {
    // Loaded once per process; if that fails, the test failure is recorded and value(0) yields an
    // empty name instead of indexing an empty list.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(TEXTVIEW_PROBE_FONT));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        EXPECT_FALSE(families.isEmpty()) << "probe font not loaded from " << TEXTVIEW_PROBE_FONT;
        return families.value(0);
    }();
    QFont f(family);
    f.setPixelSize(pixelHeight);
    return f;
}

bool isMark(std::uint8_t c) { return c >= 195 && c <= 222; }

int advance(std::uint8_t c) {
    if (isMark(c)) return 3;
    if (c == 32) return 4;
    return 4 + c % 5;
}

QRect ink(std::uint8_t c, int x, int y) {
    const int baseline = y + kAscent;
    if (isMark(c)) {
        // Marks sit at least 15 above the baseline while letters reach at most 14, so a mark never
        // overlaps its letter.
        const int bottom = 15 + 2 * (c % 3);
        return QRect(x + 1, baseline - bottom - 2, 3, 2);
    }
    if (c == 32) return {};
    const int height = 4 + c % 11;
    return QRect(x + 1, baseline - height, advance(c) - 2, height);
}

void paintCells(QImage& image, const std::vector<Cell>& cells, int y, QRgb colour) {
    for (const Cell& cell : cells) {
        // Clipped because setPixel needs coordinates inside the image; an empty box skips both
        // loops.
        const QRect r = ink(cell.code, cell.x, y) & image.rect();
        for (int py = r.top(); py <= r.bottom(); ++py)
            for (int px = r.left(); px <= r.right(); ++px) image.setPixel(px, py, colour);
    }
}

std::vector<Cell> placeLine(const std::string& line, int startX) {
    std::vector<Cell> cells;
    int x = startX;
    // Goes from the last character to the first: "AB" from 95 gives B at 90, then A at 86.
    for (auto it = line.rbegin(); it != line.rend(); ++it) {
        const auto c = static_cast<std::uint8_t>(*it);
        if (!isMark(c)) x -= advance(c);
        cells.push_back({c, x});
    }
    return cells;
}

std::string firstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) return "sizes differ";
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != e.pixel(x, y))
                return "pixel (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                       QString::number(a.pixel(x, y), 16).toStdString() + ", expected " +
                       QString::number(e.pixel(x, y), 16).toStdString();
    return {};
}

}  // namespace probe
