#include "content/images.h"

#include "platform/error.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace content {

namespace {

struct DecoderDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Decoder = std::unique_ptr<void, DecoderDeleter>;

[[noreturn]] void fail(tjhandle handle) {
    throw platform::Error(platform::ErrorKind::General,
                          std::string("JPEG error: ") + tjGetErrorStr2(handle));
}

// The byte order of QImage::Format_RGB32 (0xffRRGGBB in a native word).
constexpr int kPixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

}  // namespace

QImage decodeJpeg(std::span<const std::uint8_t> jpeg) {
    Decoder decoder(tjInitDecompress());
    if (!decoder) fail(nullptr);
    tjhandle h = decoder.get();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(h, jpeg.data(), static_cast<unsigned long>(jpeg.size()), &width,
                            &height, &subsampling, &colorspace) != 0)
        fail(h);
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        static_cast<std::int64_t>(width) * height > kMaxPicturePixels)
        throw platform::Error(platform::ErrorKind::General, "JPEG error: picture too large");
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) throw platform::Error(platform::ErrorKind::General, "JPEG error: out of memory");
    // A warning (data ending early, a damaged marker) still leaves the rows
    // it could decode: show those, as a viewer would, rather than nothing.
    if (tjDecompress2(h, jpeg.data(), static_cast<unsigned long>(jpeg.size()), image.bits(), width,
                      static_cast<int>(image.bytesPerLine()), height, kPixelFormat, 0) != 0 &&
        tjGetErrorCode(h) != TJERR_WARNING)
        fail(h);
    return image;
}

}  // namespace content
