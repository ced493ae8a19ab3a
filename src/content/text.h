#pragma once
// Stored glyph text: the byte substitution and remap every reader applies,
// the digit glyphs and narration file names. Glyph text stays bytes
// (std::string of glyph codes) until it is drawn.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace content {

// Substitutes the first count bytes of buffer in place (never past its end).
void decodeRecordText(std::string& buffer, std::size_t count);

// The two-byte remap that follows the substitution, over the whole buffer.
void remapDecodedText(std::string& buffer);

// Substitution and remap of a whole stored text (whole-text and quiz files).
void decodeStoredText(std::string& buffer);

// decodeStoredText up to the first byte that decodes to zero, which is
// where a record's text ends; returns that position (the size when there is
// none). The bytes from there on are left as stored.
std::size_t decodeStoredTextUntilZero(std::string& buffer);

// The text up to its first zero byte.
std::string_view untilZero(std::string_view text);

// Every '0'..'9' replaced by the body font's digit glyph, and back. Other
// bytes are left alone.
std::string toGlyphDigits(std::string_view text);
std::string fromGlyphDigits(std::string_view text);

namespace detail {
// The byte mapping behind the decoders, each way it is done (tests check
// that they agree): the portable loop, and the AVX-512 one, which does
// nothing and gives nullopt on a processor without it. With stopAtZero they
// stop at the first byte that maps to zero, leaving it and the rest as they
// were; both return where they stopped (count when they did not).
std::size_t mapBytesPortable(unsigned char* bytes, std::size_t count, const std::uint8_t* map, bool stopAtZero);
std::optional<std::size_t> mapBytesWide(unsigned char* bytes, std::size_t count, const std::uint8_t* map,
                                        bool stopAtZero);
}  // namespace detail

// "data3\dat" + n with zeros in front to three digits + ".dat".
std::string narrationFileName(int n);

}  // namespace content
