/*
 * Builds the magnitude digit by digit and applies the sign only at the return, so both signs share
 * one loop.
 */
#include "content/decimal.h"

#include <limits>

namespace content {

std::optional<int> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // One larger for negatives: "-2147483648" passes, "2147483648" does not.
    const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int>::min())
                                     : std::numeric_limits<int>::max();
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
        // Tested at each digit, so v cannot overflow however long the text.
        if (v > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -v : v);
}

}  // namespace content
