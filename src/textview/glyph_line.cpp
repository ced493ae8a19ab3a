#include "textview/glyph_line.h"

#include <QPainter>

namespace textview {

void drawGlyphLine(QPainter& painter, const GlyphFace& face, std::string_view line, int startX,
                   int y, const GlyphSet& marks) {
    // The glyphs are laid out in the face's font; drawing them in another
    // would make every one-character layout be redone.
    if (painter.font() != face.font()) painter.setFont(face.font());
    painter.setBackgroundMode(Qt::TransparentMode);
    int x = startX;
    for (auto k = line.size(); k > 0; --k) {
        const auto c = static_cast<std::uint8_t>(line[k - 1]);
        if (!marks.test(c)) x -= face.advance(c);
        face.draw(painter, x, y, c);
    }
}

void drawGlyphLine(QPainter& painter, std::string_view line, int startX, int y,
                   const GlyphSet& marks) {
    drawGlyphLine(painter, GlyphFace::of(painter.font()), line, startX, y, marks);
}

}  // namespace textview
