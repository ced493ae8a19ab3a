#pragma once
// Glyph text is bytes: one byte a glyph of the title's fonts, stored in visual
// order. It becomes a QString only to be drawn, and only here: byte b is the
// code point U+F000 + b, which the glyph fonts map, so Qt draws the glyphs
// left to right as stored, unshaped. CR, LF and the pair CR LF are line
// breaks.

#include <QChar>
#include <QFont>
#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace platform {

inline constexpr char16_t kGlyphBase = 0xF000;

constexpr QChar glyphChar(unsigned char b) { return QChar(char16_t(kGlyphBase + b)); }

QString glyphsToQString(std::string_view bytes);

// The way back, for what the user typed into a glyph field: U+F000..U+F0FF
// are their bytes, other characters below 256 stand for the byte of the same
// code, line breaks become CR LF; anything else is dropped.
std::string glyphsFromQString(QStringView text);

// Advance of a string in a font, one character at a time, as the text
// renderer measures it (no kerning between characters).
int textAdvance(const QFont& font, QStringView text);
int glyphTextAdvance(const QFont& font, std::string_view bytes);

}  // namespace platform
