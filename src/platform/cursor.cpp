/*
 * Keeps a table of cursors by number and fills it from .cur files. loadCursor() runs the whole
 * path: it resolves the name, reads the file into memory, parses the directory, decodes one image
 * as PNG or DIB, scales it and hands it to setCursor(), which stores it and refreshes the
 * controls. A failed step gives an empty optional, so the load ends before the table is touched.
 * cursorFor() is the reading side and falls back to a standard shape for a number without an
 * entry.
 */
#include "platform/cursor.h"

#include "platform/controls/control.h"
#include "platform/files.h"
#include "platform/scale.h"

#include <QGuiApplication>
#include <QPixmap>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>
#include <vector>

namespace platform {

namespace {

// Built on first use, so the table is ready even for a call made while other static objects are
// still being initialised.
std::map<int, QCursor>& table() {
    static std::map<int, QCursor> cursors;
    return cursors;
}

std::optional<Qt::CursorShape> standardShape(int number) {
    switch (number) {
    case -2: return Qt::ArrowCursor;
    case -3: return Qt::CrossCursor;
    case -4: return Qt::IBeamCursor;
    case -11: return Qt::WaitCursor;
    case -18: return Qt::ForbiddenCursor;
    case -21: return Qt::PointingHandCursor;
    default: return std::nullopt;
    }
}

// Little-endian reads that never pass the end of what was read.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Subtracting instead of adding keeps a huge length from wrapping round: with 100 bytes,
    // offset 90 and length 20 compare 20 with 10 and fail. The read methods below check nothing
    // themselves, so a caller must first ask has() for the whole range.
    bool has(std::size_t offset, std::size_t length) const {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    // Widened to 32 bits unsigned, so that the shifts in u16() and u32() can fill the top bit.
    std::uint32_t u8(std::size_t at) const { return bytes_[at]; }
    std::uint32_t u16(std::size_t at) const { return u8(at) | u8(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    std::span<const std::uint8_t> part(std::size_t offset, std::size_t length) const {
        return bytes_.subspan(offset, length);
    }

private:
    std::span<const std::uint8_t> bytes_;
};

constexpr std::size_t kDirHeader = 6;
constexpr std::size_t kDirEntry = 16;
// Bounds the memory an image can take; both decoders test it before they allocate or decode
// pixels.
constexpr int kMaxSide = 256;

// Width and height serve only to order the entries; the decoders take the real size from the
// image's own header.
struct Entry {
    int width;   // from the directory; 0 there means 256
    int height;
    QPoint hotspot;
    std::size_t offset;
    std::size_t size;
};

// An empty result also means "not a PNG", after which decodeEntry() tries the same bytes as a DIB.
std::optional<QImage> decodePng(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk whose size is checked before decoding.
    if (data.size() < 24 || !std::equal(kSig, kSig + 8, data.begin())) return std::nullopt;
    // PNG numbers are big-endian, unlike those Reader handles. The width is at 16 and the height
    // at 20, hence the minimum of 24 bytes above.
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 |
               std::uint32_t(data[at + 2]) << 8 | std::uint32_t(data[at + 3]);
    };
    if (data[12] != 'I' || data[13] != 'H' || data[14] != 'D' || data[15] != 'R') return std::nullopt;
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return std::nullopt;
    QImage image;
    if (!image.loadFromData(data.data(), int(data.size()), "PNG")) return std::nullopt;
    if (image.width() != int(w) || image.height() != int(h)) return std::nullopt;
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Lays out header, palette, colour rows and mask rows one after the other and checks their extents
// before reading a pixel. A 32 by 32 image with 1 bit per pixel and a 40-byte header has its
// palette at 40, colours at 48 and mask at 176, and ends at 304.
std::optional<QImage> decodeDib(std::span<const std::uint8_t> data) {
    const Reader r(data);
    if (!r.has(0, 40)) return std::nullopt;
    const std::uint32_t headerSize = r.u32(0);
    const std::int32_t width = r.i32(4);
    const std::int32_t doubleHeight = r.i32(8);
    const std::uint32_t planes = r.u16(12), bits = r.u16(14), compression = r.u32(16);
    const std::uint32_t colorsUsed = r.u32(32);
    // The height covers the colour image and the mask below it.
    if (headerSize < 40 || !r.has(0, headerSize)) return std::nullopt;
    if (width <= 0 || width > kMaxSide || doubleHeight <= 0 || doubleHeight % 2 ||
        doubleHeight / 2 > kMaxSide)
        return std::nullopt;
    if (planes != 1 || compression != 0) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
    const int height = doubleHeight / 2;

    std::size_t paletteCount = 0;
    if (bits <= 8) {
        const std::size_t full = std::size_t(1) << bits;
        // A count of 0 stands for the full palette, such as 16 colours at 4 bits.
        paletteCount = colorsUsed ? colorsUsed : full;
        if (paletteCount > full) return std::nullopt;
    }
    const std::size_t paletteAt = headerSize;
    const std::size_t colorAt = paletteAt + 4 * paletteCount;
    // Rows are padded to whole 32-bit units: 33 pixels at 1 bit take 8 bytes.
    const std::size_t colorStride = ((std::size_t(width) * bits + 31) / 32) * 4;
    const std::size_t maskStride = ((std::size_t(width) + 31) / 32) * 4;
    const std::size_t maskAt = colorAt + colorStride * std::size_t(height);
    // 32-bit images carry alpha and may leave the mask out.
    const bool hasMask = r.has(maskAt, maskStride * std::size_t(height));
    if (!r.has(colorAt, colorStride * std::size_t(height)) || (!hasMask && bits != 32))
        return std::nullopt;

    auto paletteColor = [&](std::size_t index) -> QRgb {
        // A palette may be shorter than the pixel bits can address; an index past its end gives
        // black instead of reading pixel data as a colour.
        if (index >= paletteCount) return qRgb(0, 0, 0);
        const std::size_t at = paletteAt + 4 * index;
        return qRgb(int(r.u8(at + 2)), int(r.u8(at + 1)), int(r.u8(at)));
    };
    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up.
        const std::size_t row = colorAt + colorStride * std::size_t(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::size_t bit = std::size_t(x) * bits;
            QRgb c;
            if (bits == 32) {
                const std::size_t at = row + 4 * std::size_t(x);
                c = qRgba(int(r.u8(at + 2)), int(r.u8(at + 1)), int(r.u8(at)), int(r.u8(at + 3)));
                anyAlpha |= qAlpha(c) != 0;
            } else if (bits == 24) {
                const std::size_t at = row + 3 * std::size_t(x);
                c = qRgb(int(r.u8(at + 2)), int(r.u8(at + 1)), int(r.u8(at)));
            } else {
                const std::uint32_t byte = r.u8(row + bit / 8);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8
                // and shifts by 4, while x = 3 starts at bit 12 and shifts by 0.
                const std::uint32_t shift = 8 - bits - (bit % 8);
                c = paletteColor((byte >> shift) & ((1u << bits) - 1));
            }
            out[x] = c;
        }
    }
    // Alpha that is zero throughout counts as not filled in, so the mask decides instead; without
    // a mask such an image is refused.
    if (bits == 32 && anyAlpha) return image;
    if (!hasMask) return std::nullopt;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = maskAt + maskStride * std::size_t(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool masked = (r.u8(row + std::size_t(x) / 8) >> (7 - x % 8)) & 1;
            if (!masked) {
                out[x] |= 0xff000000u;
            } else {
                // A masked black pixel is transparent; a masked coloured one
                // inverts the screen, which an image cannot do: it shows black.
                out[x] = (out[x] & 0x00ffffffu) ? qRgb(0, 0, 0) : 0u;
            }
        }
    }
    return image;
}

std::optional<CursorImage> decodeEntry(const Reader& r, const Entry& e,
                                       std::span<const std::uint8_t> bytes) {
    if (!r.has(e.offset, e.size)) return std::nullopt;
    const std::span<const std::uint8_t> data = bytes.subspan(e.offset, e.size);
    std::optional<QImage> image = decodePng(data);
    if (!image) image = decodeDib(data);
    if (!image) return std::nullopt;
    // The hot spot comes from the directory and may lie outside the image: x = 40 in an image 32
    // wide becomes 31.
    const QPoint hot(std::clamp(e.hotspot.x(), 0, image->width() - 1),
                     std::clamp(e.hotspot.y(), 0, image->height() - 1));
    return CursorImage{*image, hot};
}

}  // namespace

// Stored before the refresh, so a control that asks cursorFor() during it gets the new cursor.
void setCursor(int number, const QCursor& cursor) {
    table()[number] = cursor;
    refreshControlCursors(number);
}

QCursor cursorFor(int number) {
    const auto it = table().find(number);
    if (it != table().end()) return it->second;
    return QCursor(standardShape(number).value_or(Qt::ArrowCursor));
}

bool cursorIsSet(int number) { return table().count(number) != 0; }

// The numbers are gathered before the table is emptied and refreshed after it, so lookups made
// during the refresh find the fallbacks.
void resetCursorTable() {
    std::vector<int> numbers;
    for (const auto& [n, c] : table()) numbers.push_back(n);
    table().clear();
    for (int n : numbers) refreshControlCursors(n);
}

std::optional<CursorImage> parseCursorFile(std::span<const std::uint8_t> bytes) {
    const Reader r(bytes);
    // The first word must be 0 and the second 2, the type of a cursor; an icon has 1 there.
    if (!r.has(0, kDirHeader) || r.u16(0) != 0 || r.u16(2) != 2) return std::nullopt;
    const std::size_t count = r.u16(4);
    if (count == 0 || !r.has(kDirHeader, kDirEntry * count)) return std::nullopt;
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kDirHeader + kDirEntry * i;
        const int w = int(r.u8(at)), h = int(r.u8(at + 1));
        // Entry takes the offset before the size, while the file stores the size at 8 and the
        // offset at 12.
        entries.push_back({w ? w : 256, h ? h : 256, QPoint(int(r.u16(at + 4)), int(r.u16(at + 6))),
                           r.u32(at + 12), r.u32(at + 8)});
    }
    // The size the desktop shows cursors at comes first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // True sorts ahead of false here, and the stable sort keeps file order within both groups.
        // If no 32 by 32 entry decodes, the loop below goes on to the others.
        return (a.width == 32 && a.height == 32) > (b.width == 32 && b.height == 32);
    });
    for (const Entry& e : entries)
        if (auto image = decodeEntry(r, e, bytes)) return image;
    return std::nullopt;
}

std::optional<CursorImage> readCursorFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized to the file (a cursor is a few hundred bytes), not to the most a
    // cursor file may hold: the reading is on the way to the first paint.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // The error is tested first because file_size() then returns the largest value, and adding 1
    // would wrap to 0. Reading stops at the cap, so entries reaching past it fail their range
    // check.
    std::vector<std::uint8_t> bytes(ec ? kMaxCursorFileBytes : std::min<std::uintmax_t>(size + 1, kMaxCursorFileBytes));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // A read that hits the end of the file sets the stream's fail state, yet gcount() still tells
    // how many bytes arrived.
    bytes.resize(std::size_t(in.gcount()));
    return parseCursorFile(bytes);
}

bool loadCursor(int number, std::string_view titleName) {
    const std::optional<std::filesystem::path> file = resolveDiscPath(titleName);
    if (!file) return false;
    const std::optional<CursorImage> image = readCursorFile(*file);
    if (!image) return false;
    // The scale is applied once, here; the stored cursor keeps the factor in force at loading.
    setCursor(number, scaledCursor(*image, screenScale()));
    return true;
}

QCursor scaledCursor(const CursorImage& image, int factor) {
    // Factors of 1 and below, zero and negatives included, leave the image unscaled.
    if (factor <= 1) return QCursor(QPixmap::fromImage(image.image), image.hotspot.x(), image.hotspot.y());
    // Each pixel an N by N block, like the screens' pictures; the pixmap's
    // ratio tells Qt it already has the display's pixels. The hot spot is in
    // design pixels, except on X11, where Qt hands it to the server as it
    // stands, beside the image's own pixels.
    QPixmap pixmap = QPixmap::fromImage(image.image.scaled(image.image.size() * factor, Qt::IgnoreAspectRatio,
                                                           Qt::FastTransformation));
    pixmap.setDevicePixelRatio(factor);
    // At factor 2 a 32 by 32 image becomes 64 by 64 pixels, and a hot spot of (5, 3) stays as it
    // is, or becomes (10, 6) on X11.
    const QPoint hot = QGuiApplication::platformName() == QLatin1String("xcb") ? image.hotspot * factor
                                                                                : image.hotspot;
    return QCursor(pixmap, hot.x(), hot.y());
}

}  // namespace platform
