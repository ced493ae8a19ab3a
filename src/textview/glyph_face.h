#pragma once
// What the renderer needs of a font, per glyph code: its advance (as a
// one-character string measures) and the one-character string laid out once,
// so a line is placed glyph by glyph without shaping the text again on every
// draw. Faces are cached per font for the run.

#include <QFont>
#include <QStaticText>

#include <array>
#include <bitset>
#include <cstdint>

class QPainter;

namespace textview {

// A set of glyph codes, such as the marks that are drawn without advancing.
using GlyphSet = std::bitset<256>;

// The marks of the title's glyph fonts: codes 195 to 222.
GlyphSet standardMarkGlyphs();

class GlyphFace {
public:
    explicit GlyphFace(const QFont& font);

    // The face of font, built on first use. Fonts registered later with the
    // font database resolve to a new face, so a cached face never goes stale.
    static const GlyphFace& of(const QFont& font);

    const QFont& font() const { return font_; }
    int ascent() const { return ascent_; }
    // Advance of code c alone, as QFontMetrics::horizontalAdvance measures it.
    int advance(std::uint8_t c) const;
    // Draws code c with its cell's top-left corner at (x, y): the baseline
    // is y + ascent. Uses the painter's pen; the painter's font must be this
    // face's font.
    void draw(QPainter& painter, int x, int y, std::uint8_t c) const;

private:
    const QStaticText& text(std::uint8_t c) const;

    QFont font_;
    int ascent_ = 0;
    mutable std::array<int, 256> advances_;
    mutable std::bitset<256> prepared_;
    mutable std::array<QStaticText, 256> texts_;
};

}  // namespace textview
