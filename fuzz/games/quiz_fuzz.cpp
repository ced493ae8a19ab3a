// A question set: the input's first byte says where the index ends and the
// stored question texts begin; every question of the set is read. Only the
// platform error may come out, and a question never reaches past the pool.
#include "content/lists.h"
#include "games/quiz_set.h"
#include "platform/error.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = bytes.size() * data[0] / 256;
    games::QuizSet set;
    try {
        set.parse(content::joinLines(content::splitListText(bytes.substr(0, split))), std::string(bytes.substr(split)),
                  "fuzz");
    } catch (const platform::Error&) {
        return 0;
    }
    for (int n = 0; n < set.questionCount(); ++n) {
        try {
            const games::QuizQuestion q = set.question(n);
            if (q.question.size() > set.pool().size()) __builtin_trap();
            for (const auto& a : q.answers)
                if (a.size() > set.pool().size()) __builtin_trap();
        } catch (const platform::Error& e) {
            if (e.kind() != platform::ErrorKind::Conversion) __builtin_trap();
        }
    }
    return 0;
}
