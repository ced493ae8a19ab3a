// system.Ini as the start-up reads and rewrites it: any text, read for the
// decoder's key and for keys the input itself names, then rewritten with a
// value that must read back as written, in memory and through a file.
#include "app/ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path& iniFile() {
    static const std::filesystem::path file = [] {
        char pattern[] = "/tmp/tavenor-ini-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();
        return std::filesystem::path(made) / "system.Ini";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A section and a key taken from the input's first line, as a damaged
    // file might name them.
    const std::string_view first = text.substr(0, std::min<std::size_t>(text.find('\n'), 40));
    const std::string_view section = first.substr(0, first.size() / 2);
    const std::string_view key = first.substr(first.size() / 2);

    app::ini::readValueIn(text, "drivers32", "msacm.l3codec", "0");
    app::ini::readValueIn(text, section, key, "");

    const std::string value = "/media/disc/l3codecp.acm";
    const std::string written = app::ini::withValue(text, "drivers32", "msacm.l3codec", value);
    if (app::ini::readValueIn(written, "drivers32", "msacm.l3codec", "0") != value) __builtin_trap();

    std::ofstream(iniFile(), std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    if (app::ini::writeValue(iniFile(), "drivers32", "msacm.l3codec", value) &&
        app::ini::readValue(iniFile(), "drivers32", "msacm.l3codec", "0") != value)
        __builtin_trap();
    return 0;
}
