#include "discwrite/bitmap_file.h"

#include "discwrite/image_writer.h"

#include <cstdint>

namespace discwrite {

std::string bitmapFile(const QImage& image) {
    const std::string dib = encodeDib(image, 24);
    // A 24-bit DIB has no colour table: the pixels follow its 40-byte header.
    const std::uint32_t offset = 14 + 40;
    const auto size = static_cast<std::uint32_t>(14 + dib.size());
    std::string file = "BM";
    for (std::uint32_t v : {size, 0u, offset})
        for (int i = 0; i < 4; ++i) file += static_cast<char>((v >> (8 * i)) & 0xff);
    return file + dib;
}

}  // namespace discwrite
