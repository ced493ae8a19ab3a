// The picture path: a JPEG resource and its byte-count entry, both from the
// input, through the look-up, the count and the decoder. The first byte says
// how long the count text is; any error must be the platform's.
#include "content/pictures.h"
#include "discwrite/pe_writer.h"
#include "platform/error.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t countLength = std::min<std::size_t>(data[0] % 16, size - 1);
    const std::string count(reinterpret_cast<const char*>(data + 1), countLength);
    const std::string jpeg(reinterpret_cast<const char*>(data + 1 + countLength), size - 1 - countLength);
    discwrite::PeResourceWriter writer;
    writer.addResource("JPG", "ak5", jpeg);
    writer.addString(5, count);
    const auto library = content::ResourceLibrary::fromBytes(writer.build());
    try {
        const QImage image = content::libraryPicture(library, "ak", 5, content::DecodeMode::AsBitmap);
        if (image.isNull()) __builtin_trap();
    } catch (const platform::Error&) {
    }
    return 0;
}
