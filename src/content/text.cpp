#include "content/text.h"

#include "content/tables.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

// Remap folded into one table so a text is remapped in one pass.
constexpr std::array<std::uint8_t, 256> remapTable() {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>(b);
    t[tables::remapFirstFrom] = tables::remapFirstTo;
    t[tables::remapSecondFrom] = tables::remapSecondTo;
    return t;
}

constexpr std::array<std::uint8_t, 256> decodeTable() {
    constexpr auto remap = remapTable();
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = remap[tables::substitution[b]];
    return t;
}

constexpr auto kRemap = remapTable();
constexpr auto kDecode = decodeTable();

void mapBytes(std::string& buffer, std::size_t count, const std::array<std::uint8_t, 256>& table) {
    count = std::min(count, buffer.size());
    for (std::size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<char>(table[static_cast<unsigned char>(buffer[i])]);
}

std::string replaceDigits(std::string_view text, bool toGlyphs) {
    std::string out(text);
    for (char& ch : out) {
        const auto b = static_cast<unsigned char>(ch);
        for (int d = 0; d < 10; ++d) {
            const unsigned char digit = static_cast<unsigned char>('0' + d);
            const unsigned char glyph = tables::digitGlyphs[d];
            if (b == (toGlyphs ? digit : glyph)) {
                ch = static_cast<char>(toGlyphs ? glyph : digit);
                break;
            }
        }
    }
    return out;
}

}  // namespace

void decodeRecordText(std::string& buffer, std::size_t count) {
    mapBytes(buffer, count, tables::substitution);
}

void remapDecodedText(std::string& buffer) { mapBytes(buffer, buffer.size(), kRemap); }

void decodeStoredText(std::string& buffer) { mapBytes(buffer, buffer.size(), kDecode); }

std::string_view untilZero(std::string_view text) {
    const auto zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

std::string toGlyphDigits(std::string_view text) { return replaceDigits(text, true); }

std::string fromGlyphDigits(std::string_view text) { return replaceDigits(text, false); }

std::string narrationFileName(int n) {
    std::string digits = std::to_string(n);
    if (n >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "data3\\dat" + digits + ".dat";
}

}  // namespace content
