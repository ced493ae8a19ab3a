// Resource libraries: any bytes taken as a PE file, indexed, and asked for
// everything the program asks a library for. The input is also decoded as a
// bitmap resource, the other half of what the main menu's frames go through.
#include "content/images.h"
#include "content/pictures.h"
#include "content/resource_library.h"

#include <cstdint>
#include <string>

static volatile unsigned sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto library = content::ResourceLibrary::fromBytes(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < 8; ++i) {
        const std::string name = content::resourceName(i % 2 ? "ak" : "l", i);
        // Every byte of what is found is read, so AddressSanitizer sees any
        // span reaching past the library's buffer.
        if (auto jpeg = library.find("JPG", name)) {
            unsigned sum = 0;
            for (std::uint8_t b : *jpeg) sum += b;
            sink = sink + sum;
        }
        content::resourceBitmap(library, name);
        library.find(i, "#1");
    }
    for (int id = 0; id < 40; ++id) library.stringEntry(id);
    library.stringEntry(65535);
    content::decodeDib({data, size});
    return 0;
}
