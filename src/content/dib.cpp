/*
 * Turns an uncompressed bitmap held in memory into a 32-bit QImage. The header is read and bounded
 * first, then the places of the colour table and the rows are worked out and checked against the
 * size of the data. Only after that are pixels read, so the copying loops index without checks of
 * their own. A refusal at any stage gives a null image.
 */
#include "content/images.h"

#include <vector>

namespace content {

namespace {

// Unchecked: the caller must know that four bytes lie at this offset. readHeader makes sure of 40
// before its first call.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

struct DibHeader {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows stored top-down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
};

bool readHeader(std::span<const std::uint8_t> dib, DibHeader& h) {
    if (dib.size() < 40) return false;
    h.headerSize = le32(dib, 0);
    // The information header and its later, longer versions share the first
    // 40 bytes.
    if (h.headerSize < 40 || h.headerSize > dib.size()) return false;
    // Width and height are signed in the file: 0xFFFFFFFE as height becomes -2, two rows stored
    // top-down.
    h.width = static_cast<std::int32_t>(le32(dib, 4));
    h.height = static_cast<std::int32_t>(le32(dib, 8));
    h.bitCount = le16(dib, 14);
    h.compression = le32(dib, 16);
    h.colorsUsed = le32(dib, 32);
    // Negated in 64 bits, where even the lowest 32-bit height has a positive counterpart.
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    constexpr std::uint32_t kUncompressed = 0;
    return h.compression == kUncompressed &&
           (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24) &&
           h.width > 0 && rows > 0 && h.width <= kMaxPictureSide && rows <= kMaxPictureSide &&
           h.width * rows <= kMaxPicturePixels;
}

}  // namespace

QImage decodeDib(std::span<const std::uint8_t> dib) {
    DibHeader h;
    if (!readHeader(dib, h)) return {};
    const bool indexed = h.bitCount <= 8;
    const std::uint64_t maxColors = indexed ? (1u << h.bitCount) : 0;
    // The colour table holds colorsUsed entries, or the full table of the
    // depth when that is 0; a 24-bit bitmap may carry an (unused) table too.
    const std::uint64_t tableEntries = h.colorsUsed ? h.colorsUsed : maxColors;
    const std::uint64_t tableAt = h.headerSize;
    const std::uint64_t pixelsAt = tableAt + 4 * tableEntries;
    const std::int64_t rows = h.height < 0 ? -h.height : h.height;
    // Each stored row is padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits,
    // (120 + 31) / 32 = 4 words, so 16 bytes for 15 of data.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32) * 4;
    // The order matters: pixelsAt is compared with the size first, so the subtraction cannot wrap
    // below zero.
    if (tableEntries > 0x10000 || pixelsAt > dib.size() ||
        stride * static_cast<std::uint64_t>(rows) > dib.size() - pixelsAt)
        return {};

    // Indices past the table draw black.
    std::vector<QRgb> palette(maxColors, qRgb(0, 0, 0));
    // A table may claim more entries than the depth can index; the extra ones only move the start
    // of the pixels.
    for (std::uint64_t i = 0; i < std::min(tableEntries, maxColors); ++i) {
        const std::size_t at = static_cast<std::size_t>(tableAt + 4 * i);
        palette[i] = qRgb(dib[at + 2], dib[at + 1], dib[at]);
    }

    QImage image(static_cast<int>(h.width), static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (std::int64_t y = 0; y < rows; ++y) {
        // With three rows stored bottom-up, output row 0 comes from stored row 2.
        const std::int64_t stored = h.height < 0 ? y : rows - 1 - y;
        const std::uint8_t* row = dib.data() + pixelsAt + stride * static_cast<std::uint64_t>(stored);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::int64_t x = 0; x < h.width; ++x) {
            if (!indexed) {
                const std::uint8_t* p = row + 3 * x;
                out[x] = qRgb(p[2], p[1], p[0]);
                continue;
            }
            const std::uint64_t bit = static_cast<std::uint64_t>(x) * h.bitCount;
            // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8: byte
            // 1, shift 4, the high half; x = 3 gets shift 0, the low half.
            const unsigned shift = 8 - h.bitCount - static_cast<unsigned>(bit % 8);
            const unsigned index = (row[bit / 8] >> shift) & ((1u << h.bitCount) - 1);
            out[x] = palette[index];
        }
    }
    return image;
}

}  // namespace content
