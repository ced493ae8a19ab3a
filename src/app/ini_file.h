#pragma once
// Reading and writing one key of an ini file the way the desktop's
// private-profile calls do: sections and keys are found whatever their case
// and surrounding blanks, a value is read trimmed and without a pair of
// enclosing quotes, and a write changes only the line of that key (adding the
// key, or the section and the key, when they are missing) and keeps the rest
// of the file as it was.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace app::ini {

// Ini files larger than this are not ours to read or rewrite.
inline constexpr std::size_t kMaxIniBytes = 1 << 20;

// The value, or fallback when the file, the section or the key is missing.
std::string readValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::string_view fallback);

// Writes key=value into the section; false when the file could not be read
// or written (the file is then left as it was).
bool writeValue(const std::filesystem::path& file, std::string_view section, std::string_view key,
                std::string_view value);

// The same on text in memory, for the two above.
std::string readValueIn(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view fallback);
std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace app::ini
