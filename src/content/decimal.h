#pragma once
// Numbers in content files are decimal text.

#include <optional>
#include <string_view>

namespace content {

// An optional sign followed by digits only, within the range of int;
// nothing for anything else (empty text, spaces, other characters).
std::optional<int> parseDecimal(std::string_view text);

}  // namespace content
