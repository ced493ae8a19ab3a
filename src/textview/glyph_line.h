#pragma once
// One line of glyph codes, stored in visual order (the first code is the
// leftmost glyph), drawn right-aligned: from the last code to the first and
// from the starting x leftwards. A mark takes no room; it is drawn at the
// left edge of the glyph drawn just before it, which is the letter that
// follows the mark in the string.

#include "textview/glyph_face.h"

#include <string_view>

class QPainter;

namespace textview {

// Draws line on painter (its pen is the text colour; the painter's font is
// the face's font) with the pen starting at startX and the glyph cells' tops
// at y. Nothing is drawn for an empty line.
void drawGlyphLine(QPainter& painter, const GlyphFace& face, std::string_view line, int startX,
                   int y, const GlyphSet& marks);

// The same with the painter's own font.
void drawGlyphLine(QPainter& painter, std::string_view line, int startX, int y,
                   const GlyphSet& marks);

}  // namespace textview
