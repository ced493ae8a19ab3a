// The help file the games' help buttons open: parsed whole. Only the
// platform error may come out, and a file that parses has topics, each with
// a context string.
#include "platform/error.h"
#include "platform/help_viewer.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto topics = platform::parseHelpFile(bytes, "fuzz");
        if (topics.empty()) __builtin_trap();
        for (const auto& t : topics)
            if (t.context.empty()) __builtin_trap();
    } catch (const platform::Error&) {
    }
    return 0;
}
