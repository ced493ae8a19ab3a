#pragma once
// The probe font the text display tests draw with (make_probe_font.py), and
// its geometry: every glyph is a box on whole pixels, so a test can say which
// pixels a glyph at a pen position inks without asking the font.

#include <QFont>
#include <QImage>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

namespace probe {

inline constexpr int kAscent = 21;

// The probe face at 27 pixels, registered on first use.
QFont font(int pixelHeight = 27);

bool isMark(std::uint8_t c);
// The font's advance of code c; marks have one too (3), which the renderer
// must not use.
int advance(std::uint8_t c);
// The pixels code c inks with its cell's top-left at (x, y); empty for the
// space.
QRect ink(std::uint8_t c, int x, int y);

// One glyph of a line at the place the test expects it.
struct Cell {
    std::uint8_t code;
    int x;
};

// Paints the ink of cells at cell top y in colour onto image.
void paintCells(QImage& image, const std::vector<Cell>& cells, int y, QRgb colour);

// The cells of a right-aligned line from pen startX, placed with the probe's
// own advances: marks stay where the pen is, others move it left first.
std::vector<Cell> placeLine(const std::string& line, int startX);

// The first pixel where two images differ, as text for a failure message;
// empty when they are equal.
std::string firstDifference(const QImage& actual, const QImage& expected);

}  // namespace probe
