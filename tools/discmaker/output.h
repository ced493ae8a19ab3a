#pragma once
// The disc folder being built and the record of what it holds.
//
// Every file of the disc is made by one product: a recipe with a key, the
// hash of everything it is made from. The manifest keeps each product's key
// and outputs, so a later build remakes only the products whose key changed
// or whose outputs went missing, and removes the files no product makes
// any more.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace discmaker {

// A SHA-256 over everything added, each part framed by its length so that
// ("ab", "c") and ("a", "bc") differ.
class KeyBuilder {
public:
    KeyBuilder& add(std::string_view part);
    KeyBuilder& add(long long number);
    KeyBuilder& addFile(const std::filesystem::path& file);  // its bytes
    std::string hex() const;

private:
    std::string data_;
};

class DiscFolder {
public:
    explicit DiscFolder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }

    // "data2\ram0060" -> <root>/data2/ram0060. Names are the title's own,
    // written in lower case; anything leading outside the root throws.
    std::filesystem::path pathOf(std::string_view titleName) const;
    // Writes through a temporary file and a rename, so an interrupted build
    // never leaves a half-written file that looks finished.
    void write(std::string_view titleName, std::string_view bytes) const;
    bool exists(std::string_view titleName) const;

private:
    std::filesystem::path root_;
};

class Manifest {
public:
    struct Entry {
        std::string key;
        std::vector<std::string> outputs;
    };

    // A missing or unreadable manifest is an empty one: everything is built.
    static Manifest load(const std::filesystem::path& file);
    void save(const std::filesystem::path& file) const;

    bool upToDate(const std::string& product, const std::string& key, const DiscFolder& disc) const;
    void record(const std::string& product, Entry entry) { entries_[product] = std::move(entry); }
    void forget(const std::string& product) { entries_.erase(product); }

    // Outputs listed for products other than those named: files an earlier
    // build made that nothing makes now.
    std::set<std::string> outputsNotIn(const std::set<std::string>& products) const;
    const std::map<std::string, Entry>& entries() const { return entries_; }

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace discmaker
