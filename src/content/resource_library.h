#pragma once
// Resource-only libraries (32- and 64-bit PE files holding nothing but
// resources): the container of the title's picture libraries. Loading reads
// the type level of the resource directory; a look-up walks the name
// directory of its type and reads a one-entry language directory, so a
// library opened for one picture costs one walk, not an index of every name.
// Every offset and size in the file is checked against the file, so a
// damaged library yields missing resources, never a read outside it.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace content {

// Numbered resource types.
inline constexpr int kBitmapType = 2;
inline constexpr int kStringType = 6;

class ResourceLibrary {
public:
    ResourceLibrary();
    ~ResourceLibrary();
    ResourceLibrary(ResourceLibrary&&) noexcept;
    ResourceLibrary& operator=(ResourceLibrary&&) noexcept;

    // The library file of a title name, mapped for as long as the object
    // lives; not loaded when it is missing or not a PE file.
    static ResourceLibrary load(std::string_view titleName);
    // A library held in memory (tests and fuzzing).
    static ResourceLibrary fromBytes(std::string bytes);

    bool isLoaded() const;
    void release();

    // The bytes of a resource. Types and names compare ignoring ASCII case;
    // "#6" stands for the numbered type or name 6, as on the platform the
    // title was made for.
    std::optional<std::span<const std::uint8_t>> find(std::string_view type,
                                                      std::string_view name) const;
    std::optional<std::span<const std::uint8_t>> find(int type, std::string_view name) const;

    // Entry id of the string tables (characters past 0xFF read as '?').
    std::optional<std::string> stringEntry(int id) const;

    // How many named or numbered resources the directory held (all types).
    std::size_t resourceCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace content
