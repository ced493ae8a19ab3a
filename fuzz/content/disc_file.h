#pragma once
// A disc of one file for fuzz targets that read through the disc root: a
// temporary folder made once per process, set as the root, and the input
// written under a title name for each run.
#include "platform/files.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzzdisc {

inline const std::filesystem::path& root() {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/tavenor-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        platform::setDiscRoot(made);
        return std::filesystem::path(made);
    }();
    return dir;
}

// Writes bytes as the file of titleName (folders made), replacing it.
inline void write(std::string_view titleName, std::string_view bytes) {
    root();
    const auto path = platform::discPathForWriting(titleName);
    if (!path) std::abort();
    std::filesystem::create_directories(path->parent_path());
    std::ofstream(*path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace fuzzdisc
