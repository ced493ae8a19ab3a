// Resource libraries loaded as the program loads them: the input written as
// a disc file and mapped from there, then asked for everything the program
// asks a library for. Every byte of what is found is read, so
// AddressSanitizer sees a span reaching past the mapping.
#include "disc_file.h"

#include "content/pictures.h"
#include "content/resource_library.h"

#include <cstdint>
#include <string>

static volatile unsigned sink;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzdisc::write("data1\\data001.dat", std::string(reinterpret_cast<const char*>(data), size));
    auto library = content::ResourceLibrary::load("data1\\data001.dat");
    if (!library.isLoaded()) return 0;
    for (int i = 0; i < 8; ++i) {
        const std::string name = content::resourceName(i % 2 ? "ak" : "l", i);
        for (auto found : {library.find("JPG", name), library.find(content::kBitmapType, name), library.find(i, "#1")}) {
            if (!found) continue;
            unsigned sum = 0;
            for (std::uint8_t b : *found) sum += b;
            sink = sink + sum;
        }
        content::resourceBitmap(library, name);
    }
    for (int id = 0; id < 40; ++id) library.stringEntry(id);
    library.release();
    return 0;
}
