/*
 * Converts text between UTF-8, UTF-32 and the "U+0628" notation, keeping no state between calls.
 * The two parsing directions read left to right and give up with nullopt at the first bad
 * sequence, dropping what they had collected; empty input is valid and gives an empty string. The
 * opposite directions have no failure result.
 */
#include "shaping/unicode_text.h"

#include <charconv>
#include <cstdio>

namespace shaping::unicode {

namespace {

bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room for the result.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        // Must come before the loop below, which reads text[i + k] without a bounds check of its
        // own.
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (!continuation(b)) return std::nullopt;
            // Each continuation byte adds six bits: D8 A8 starts as 0x18 and becomes 0x628.
            c = (c << 6) | (b & 0x3F);
        }
        // The minimum catches overlong forms: C0 AF decodes to 0x2F, which is below 0x80.
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string codePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string codePointNames(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // The space goes only between names, a form parseCodePoints can read back.
        if (!out.empty()) out += ' ';
        out += codePointName(c);
    }
    return out;
}

std::optional<std::u32string> parseCodePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // Spaces may lead, trail or repeat, so a text of spaces alone gives an empty string, not
        // nullopt.
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        if (text.substr(i, 2) != "U+") return std::nullopt;
        i += 2;
        const std::size_t end = text.find(' ', i);
        const std::string_view digits = text.substr(i, end == std::string_view::npos ? text.npos : end - i);
        unsigned value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        // from_chars succeeds on a valid prefix, so the ptr test is what rejects "U+062G".
        if (ec != std::errc{} || ptr != digits.data() + digits.size() || digits.size() < 4 ||
            digits.size() > 6 || value > 0x10FFFF)
            return std::nullopt;
        out.push_back(static_cast<char32_t>(value));
        i += digits.size();
    }
    return out;
}

}  // namespace shaping::unicode
