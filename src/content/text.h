#pragma once
// Stored glyph text: the byte substitution and remap every reader applies,
// the digit glyphs and narration file names. Glyph text stays bytes
// (std::string of glyph codes) until it is drawn.

#include <cstddef>
#include <string>
#include <string_view>

namespace content {

// Substitutes the first count bytes of buffer in place (never past its end).
void decodeRecordText(std::string& buffer, std::size_t count);

// The two-byte remap that follows the substitution, over the whole buffer.
void remapDecodedText(std::string& buffer);

// Substitution and remap of a whole stored text (whole-text and quiz files).
void decodeStoredText(std::string& buffer);

// The text up to its first zero byte.
std::string_view untilZero(std::string_view text);

// Every '0'..'9' replaced by the body font's digit glyph, and back. Other
// bytes are left alone.
std::string toGlyphDigits(std::string_view text);
std::string fromGlyphDigits(std::string_view text);

// "data3\dat" + n with zeros in front to three digits + ".dat".
std::string narrationFileName(int n);

}  // namespace content
