/*
 * Turns a QImage into the bytes of a device-independent bitmap or a JPEG, returned in a string.
 * encodeDib first brings the image to 32-bit pixels; for depths up to 8 it has indexColors build
 * the colour table and one index per pixel, then writes header, table and rows in that order.
 * encodeJpeg hands converted pixels to TurboJPEG in one call. No state is kept between calls.
 */
#include "discwrite/image_writer.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace discwrite {

namespace {

void put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The colour table of an indexed DIB and every pixel's entry in it.
struct Indexed {
    std::vector<QRgb> table;
    // Row by row from the top without padding: pixel (x, y) is at y * width + x.
    std::vector<int> indices;
};

Indexed indexColors(const QImage& image, int bitCount) {
    Indexed out;
    std::unordered_map<QRgb, int> seen;
    out.indices.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The top byte is forced to opaque so that pixels differing only there share one table
            // entry.
            const QRgb c = row[x] | 0xFF000000u;
            // A known colour keeps its first index; a new one gets the current table size, which
            // is its position once pushed.
            auto [it, added] = seen.emplace(c, static_cast<int>(out.table.size()));
            if (added) {
                if (out.table.size() == (1u << bitCount))
                    throw std::invalid_argument("image has more colours than the bitmap depth holds");
                out.table.push_back(c);
            }
            out.indices.push_back(it->second);
        }
    }
    return out;
}

}  // namespace

std::string encodeDib(const QImage& source, int bitCount, bool topDown) {
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
        throw std::invalid_argument("unsupported bitmap depth " + std::to_string(bitCount));
    if (source.isNull()) throw std::invalid_argument("empty image");
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const bool indexed = bitCount <= 8;
    const Indexed colors = indexed ? indexColors(image, bitCount) : Indexed{};
    // Rounds each row up to whole 32-bit words: three 24-bit pixels are 72 bits, (72 + 31) / 32 =
    // 3 words, so 12 bytes of which 9 are used.
    const std::size_t stride = ((static_cast<std::size_t>(w) * bitCount + 31) / 32) * 4;

    std::string out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    // A negative height is how the format marks rows stored top first.
    put32(out, static_cast<std::uint32_t>(topDown ? -h : h));
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bitCount));
    put32(out, 0);  // uncompressed
    put32(out, static_cast<std::uint32_t>(stride * h));
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    // The table may be shorter than the depth allows, and the pixels follow it directly, so
    // readers need the real count.
    put32(out, static_cast<std::uint32_t>(colors.table.size()));
    put32(out, 0);
    for (QRgb c : colors.table) {
        out.push_back(static_cast<char>(qBlue(c)));
        out.push_back(static_cast<char>(qGreen(c)));
        out.push_back(static_cast<char>(qRed(c)));
        out.push_back('\0');
    }
    const std::size_t pixelsAt = out.size();
    // The zero fill supplies the row padding and is what lets the indexed depths OR their bits in.
    out.append(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const int stored = topDown ? y : h - 1 - y;
        auto* row = reinterpret_cast<unsigned char*>(out.data() + pixelsAt + stride * stored);
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!indexed) {
                row[3 * x] = static_cast<unsigned char>(qBlue(src[x]));
                row[3 * x + 1] = static_cast<unsigned char>(qGreen(src[x]));
                row[3 * x + 2] = static_cast<unsigned char>(qRed(src[x]));
                continue;
            }
            const std::size_t bit = static_cast<std::size_t>(x) * bitCount;
            const int index = colors.indices[static_cast<std::size_t>(y) * w + x];
            // The leftmost pixel takes the highest bits: at 4 bits, pixel 3 starts at bit 12, so
            // it goes to byte 1 with shift 8 - 4 - 4 = 0, the low half.
            row[bit / 8] |= static_cast<unsigned char>(index << (8 - bitCount - bit % 8));
        }
    }
    return out;
}

std::string encodeJpeg(const QImage& source, int quality) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
    if (!encoder) throw std::runtime_error(tjGetErrorStr2(nullptr));
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // QImage pads its rows, so the real row length is passed. With a null buffer the library
    // allocates the output itself, which is why both paths below release it with tjFree.
    if (tjCompress2(encoder.get(), image.constBits(), image.width(),
                    static_cast<int>(image.bytesPerLine()), image.height(), TJPF_RGB, &jpeg, &size,
                    TJSAMP_420, quality, 0) != 0) {
        tjFree(jpeg);
        throw std::runtime_error(tjGetErrorStr2(encoder.get()));
    }
    std::string out(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    return out;
}

}  // namespace discwrite
