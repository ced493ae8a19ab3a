// Stored answers: any bytes split into the answer and its reference list.
// At most ten references come out, each naming a source record or the
// platform error.
#include "platform/error.h"
#include "topictree/answers.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const topictree::Answer answer = topictree::parseAnswer(bytes);
    if (answer.references.size() > topictree::kMaxReferences) __builtin_trap();
    if (answer.text.size() > bytes.size()) __builtin_trap();
    for (const auto& reference : answer.references) {
        if (reference.entry < 0 || reference.book < 0) __builtin_trap();
        try {
            if (topictree::sourceRecord(reference) < reference.entry) __builtin_trap();
        } catch (const platform::Error&) {
            if (topictree::isKnownBook(reference.book)) __builtin_trap();
        }
    }
    return 0;
}
