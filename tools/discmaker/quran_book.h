#pragma once
// The book's part of the disc build: the products that make the page
// library, the viewer's and pickers' tables and the recitations.

#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace discmaker {

struct BookInputs {
    std::filesystem::path source;       // disc/
    std::filesystem::path cache;        // where scripts/fetch-quran unpacks the data sets
    std::filesystem::path recitations;  // a folder of SSSVVV.mp3 files; empty: tones
    bool media = true;                  // encode the recitations
    int jobs = 1;                       // pages drawn at once
    std::string fingerprint;            // the disc maker's own bytes
    Shaper shape;                       // UTF-8 -> glyph codes
    DiscFolder disc;
    std::function<void(const std::string&)> log;
};

// The same fields as the builder's own products.
struct BookProduct {
    std::string id;
    std::vector<std::string> outputs;
    std::string key;
    bool slow = false;
    std::function<void()> make;
    bool enabled = true;
};

// The book's products. Without the data sets in the cache (a warning saying
// what to run), or when they or the recitation folder cannot be read (a
// failure naming the file), the products are left out of the build and keep
// what an earlier build made.
std::vector<BookProduct> bookProducts(const BookInputs& in, std::vector<std::string>& warnings,
                                      std::vector<std::string>& failures);

// The disc's size in bytes, every file under the root.
std::uintmax_t folderBytes(const std::filesystem::path& root);

}  // namespace discmaker
