#pragma once
// The least a page picture can cost: its JPEG bytes decoded, with one
// decoder, into one picture, where its library holds them. A book's pages
// are hundreds of copies in their library, far more than the processor
// keeps; decoding a dozen pictures that stay in its cache instead would lay
// a neighbour's memory traffic on the subject alone.
#include "content/pictures.h"
#include "content/resource_library.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QImage>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavenor::bench {

// Pages 1 to pages of the library, "ak1" onwards, in turn, each decoded
// into a width by height picture. The disc root must be set.
inline void decodeLibraryPages(benchmark::State& state, std::string_view libraryName, int pages, int width,
                               int height) {
    const content::ResourceLibrary library = content::ResourceLibrary::load(libraryName);
    std::vector<std::span<const std::uint8_t>> jpegs;
    for (int page = 1; page <= pages; ++page) {
        const auto jpeg = library.find("JPG", content::resourceName("ak", page));
        if (!jpeg) {
            state.SkipWithError("a page is missing from its library");
            return;
        }
        jpegs.push_back(*jpeg);
    }
    tjhandle decoder = tjInitDecompress();
    QImage target(width, height, QImage::Format_RGB32);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto jpeg = jpegs[next];
        next = (next + 1) % jpegs.size();
        tjDecompress2(decoder, jpeg.data(), jpeg.size(), target.bits(), width, static_cast<int>(target.bytesPerLine()),
                      height, TJPF_BGRX, 0);
        benchmark::ClobberMemory();
    }
    tjDestroy(decoder);
}

}  // namespace tavenor::bench
