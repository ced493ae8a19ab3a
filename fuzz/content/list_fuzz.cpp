// List files and the line text file: any bytes split into lines, which must
// hold no line break (and, for lists, no zero byte), joined and decoded.
#include "content/lists.h"
#include "content/text.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const content::List list = content::splitListText(bytes);
    for (const auto& line : list)
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) __builtin_trap();
    const content::List phrases = content::splitLineText(bytes, 120);
    if (phrases.size() > 120) __builtin_trap();
    for (const auto& line : phrases)
        if (line.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    // Joined with CR LF and split again, a list is what it was.
    std::string whole = content::joinLines(list);
    if (content::splitListText(whole) != list) __builtin_trap();
    content::decodeStoredText(whole);
    content::fromGlyphDigits(content::toGlyphDigits(whole));
    return 0;
}
