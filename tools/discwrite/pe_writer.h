#pragma once
// Writer of resource-only libraries: PE files with one .rsrc section and no
// code, holding bitmaps (type 2, DIBs without a file header), resources of
// named types such as "JPG", and string tables. The directory is laid out as
// the platform's resource compiler lays it out (named entries first, sorted
// in upper case, then numbered ones ascending; names stored in upper case),
// so independent readers find everything.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace discwrite {

class PeResourceWriter {
public:
    enum class Format { Pe32, Pe32Plus };

    // Types and names are either names or "#n" for the number n. Adding the
    // same type and name twice throws std::invalid_argument.
    void addResource(std::string_view type, std::string_view name, std::string bytes);
    void addResource(int type, std::string_view name, std::string bytes);
    void addBitmap(std::string_view name, std::string dib);
    // String-table entry id (0 ... 65535), characters taken as Latin-1.
    void addString(int id, std::string_view text);

    std::string build(Format format = Format::Pe32) const;
    void write(const std::filesystem::path& path, Format format = Format::Pe32) const;

private:
    // A type or name as the directory stores it: a number, or an upper-case
    // UTF-16 name; names sort before numbers.
    struct Key {
        bool named = false;
        std::u16string name;
        std::uint32_t id = 0;
        bool operator<(const Key& o) const;
    };
    static Key keyOf(std::string_view text);
    static Key keyOf(int id);
    void add(Key type, Key name, std::string bytes);

    std::map<Key, std::map<Key, std::string>> resources_;
    std::map<int, std::u16string> strings_;
};

}  // namespace discwrite
