// The cursor file of the disc is outside input: whatever its bytes, the
// reader returns an image within its bounds or nothing.
#include "platform/cursor.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = platform::parseCursorFile({data, size});
    if (image) {
        const QImage& img = image->image;
        if (img.isNull() || img.width() > 256 || img.height() > 256 ||
            img.format() != QImage::Format_ARGB32 || !img.rect().contains(image->hotspot))
            std::abort();
    }
    return 0;
}
