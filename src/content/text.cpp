/*
 * Turns stored bytes into glyph text in place by looking each one up in a 256-entry table, and
 * converts digits and builds narration file names on new strings. The decoders differ in the table
 * they pass, the span they cover and whether they stop at zero. They share one path, which limits
 * the count to the buffer, tries the AVX-512 routine and otherwise runs the portable loop. The
 * tables are built at compile time from the shared header, and the only state kept at run time is
 * the processor check.
 */
#include "content/text.h"

#include "content/tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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
    // Substitution comes first and remap second, as in the two-step decoders: stored byte 130
    // becomes 250 and then 32, and 39 becomes 251 and then 46.
    for (int b = 0; b < 256; ++b) t[b] = remap[tables::substitution[b]];
    return t;
}

constexpr auto kRemap = remapTable();
constexpr auto kDecode = decodeTable();

std::size_t mapBytes(std::string& buffer, std::size_t count, const std::array<std::uint8_t, 256>& table,
                     bool stopAtZero = false) {
    count = std::min(count, buffer.size());
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    // This tests whether a result is present, not its value: a returned 0 is a valid stop position
    // and must not start a second mapping.
    if (const auto done = detail::mapBytesWide(bytes, count, table.data(), stopAtZero)) return *done;
    return detail::mapBytesPortable(bytes, count, table.data(), stopAtZero);
}

std::string replaceDigits(std::string_view text, bool toGlyphs) {
    std::string out(text);
    for (char& ch : out) {
        const auto b = static_cast<unsigned char>(ch);
        for (int d = 0; d < 10; ++d) {
            const unsigned char digit = static_cast<unsigned char>('0' + d);
            const unsigned char glyph = tables::digitGlyphs[d];
            // The digit glyphs are not one continuous range ('8' is 234 but '9' is 237), so a
            // fixed offset cannot replace this search.
            if (b == (toGlyphs ? digit : glyph)) {
                ch = static_cast<char>(toGlyphs ? glyph : digit);
                break;
            }
        }
    }
    return out;
}

}  // namespace

namespace detail {

std::size_t mapBytesPortable(unsigned char* bytes, std::size_t count, const std::uint8_t* map, bool stopAtZero) {
    // Eight bytes are read and written as one word; through plain pointers,
    // as a store through a string's char would make the compiler fetch the
    // string's data pointer again for every byte.
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t in;
        std::memcpy(&in, bytes + i, 8);
        std::uint64_t out = 0;
        // Each byte returns to the position it was taken from, so the result does not depend on
        // the machine's byte order.
        for (int k = 0; k < 8; ++k) out |= std::uint64_t(map[(in >> (8 * k)) & 0xff]) << (8 * k);
        // A zero byte in the word: the bytes up to it go one by one below.
        if (stopAtZero && ((out - 0x0101010101010101u) & ~out & 0x8080808080808080u)) break;
        // The store follows the zero test, so after a break the loop below still reads unmapped
        // bytes. Storing first would map them twice.
        std::memcpy(bytes + i, &out, 8);
    }
    // Also takes the tail shorter than a word: with a count of 20, two words go above and four
    // bytes here.
    for (; i < count; ++i) {
        const std::uint8_t b = map[bytes[i]];
        if (stopAtZero && b == 0) return i;
        bytes[i] = b;
    }
    return count;
}

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

// 64 bytes a step: each half of the table is one two-register byte permute,
// and the byte's top bit picks the half. The last step loads and stores
// only the bytes there are.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) std::size_t mapBytesVbmi(unsigned char* bytes,
                                                                                 std::size_t count,
                                                                                 const std::uint8_t* map,
                                                                                 bool stopAtZero) {
    const __m512i t0 = _mm512_loadu_si512(map), t1 = _mm512_loadu_si512(map + 64);
    const __m512i t2 = _mm512_loadu_si512(map + 128), t3 = _mm512_loadu_si512(map + 192);
    for (std::size_t i = 0; i < count; i += 64) {
        const std::size_t n = std::min<std::size_t>(64, count - i);
        // A shift by 64 is undefined, so a full step has its own mask. With 5 bytes left the mask
        // is 0x1f.
        __mmask64 present = n == 64 ? ~__mmask64(0) : (__mmask64(1) << n) - 1;
        const __m512i in = _mm512_maskz_loadu_epi8(present, bytes + i);
        // The permute uses only the low seven bits of each index. Byte 200 gives 72 in both
        // halves, and its set top bit later selects the upper one, entry 128 + 72.
        const __m512i below = _mm512_permutex2var_epi8(t0, in, t1);
        const __m512i above = _mm512_permutex2var_epi8(t2, in, t3);
        const __m512i out = _mm512_mask_blend_epi8(_mm512_movepi8_mask(in), below, above);
        // Absent lanes were loaded as zero and may map to zero, so they are masked out or the stop
        // position could lie past count.
        const __mmask64 zeros = stopAtZero ? _mm512_testn_epi8_mask(out, out) & present : 0;
        if (zeros) {
            const std::size_t first = std::size_t(__builtin_ctzll(zeros));
            // Stores only the bytes before the zero. If it is the first byte, the mask is empty
            // and nothing is written.
            _mm512_mask_storeu_epi8(bytes + i, (__mmask64(1) << first) - 1, out);
            return i + first;
        }
        _mm512_mask_storeu_epi8(bytes + i, present, out);
    }
    return count;
}

}  // namespace

std::optional<std::size_t> mapBytesWide(unsigned char* bytes, std::size_t count, const std::uint8_t* map,
                                        bool stopAtZero) {
    // Tested once and kept. All three features are required, because running the routine without
    // them would raise an illegal instruction.
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    if (!has) return std::nullopt;
    return mapBytesVbmi(bytes, count, map, stopAtZero);
}
#else
std::optional<std::size_t> mapBytesWide(unsigned char*, std::size_t, const std::uint8_t*, bool) {
    return std::nullopt;
}
#endif

}  // namespace detail

// Values 250 and 251 stay in the text until remapDecodedText runs. A second call would substitute
// the bytes again and garble them.
void decodeRecordText(std::string& buffer, std::size_t count) {
    mapBytes(buffer, count, tables::substitution);
}

void remapDecodedText(std::string& buffer) { mapBytes(buffer, buffer.size(), kRemap); }

void decodeStoredText(std::string& buffer) { mapBytes(buffer, buffer.size(), kDecode); }

std::size_t decodeStoredTextUntilZero(std::string& buffer) {
    return mapBytes(buffer, buffer.size(), kDecode, true);
}

// The result points into the caller's characters, so it is valid only as long as they are.
std::string_view untilZero(std::string_view text) {
    const auto zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

std::string toGlyphDigits(std::string_view text) { return replaceDigits(text, true); }

std::string fromGlyphDigits(std::string_view text) { return replaceDigits(text, false); }

std::string narrationFileName(int n) {
    std::string digits = std::to_string(n);
    // 7 becomes "007" and 1234 stays whole. Negative numbers are not padded, as zeros would land
    // before the minus sign.
    if (n >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "data3\\dat" + digits + ".dat";
}

}  // namespace content
