// Index texts: any file, loaded as a list and joined, read at every record
// width the title uses, field by field. Only the platform error may come out.
#include "content/lists.h"
#include "content/records.h"
#include "platform/error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = content::joinLines(content::splitListText(bytes));
    for (int width : {8, 16, 24, 32, 48, 64, 72, 96, 112}) {
        const int count = content::recordCount(text, width);
        if (static_cast<std::size_t>(count) * static_cast<std::size_t>(width) > text.size()) __builtin_trap();
        // One record past the count too: callers are meant to stay inside,
        // but a damaged disc must still end in the error, not a bad read.
        for (int n = 0; n <= count + 1 && n < 12; ++n)
            for (int k = 0; k <= width / 8 + 1; ++k) {
                try {
                    content::recordField(text, width, n, k);
                } catch (const platform::Error& e) {
                    if (e.kind() != platform::ErrorKind::Conversion) __builtin_trap();
                }
            }
    }
    return 0;
}
