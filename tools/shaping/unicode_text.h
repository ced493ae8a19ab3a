#pragma once
// Small Unicode helpers of the shaping tools.

#include <optional>
#include <string>
#include <string_view>

namespace shaping::unicode {

// Strict UTF-8 decoding: nullopt on any malformed, overlong or surrogate
// sequence, since a text that cannot be read must not be shaped silently.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// "U+0628"
std::string codePointName(char32_t c);
// "U+0651 U+064E" -> the characters; nullopt when malformed.
std::optional<std::u32string> parseCodePoints(std::string_view text);
std::string codePointNames(std::u32string_view text);

}  // namespace shaping::unicode
