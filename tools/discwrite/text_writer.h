#pragma once
// Writers of the text formats: stored (substituted) text, index texts,
// record files and list files. They refuse what the readers could not give
// back unchanged, so every file they write round-trips.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace discwrite {

// A glyph text as stored: the inverse of the remap-free substitution. Throws
// std::invalid_argument for a text holding 0 (it would end the text) or the
// two remapped codes 250 and 251 (they would read back as 32 and 46).
std::string encodeStoredText(std::string_view glyphText);

// Records of 8-digit zero-padded decimal fields written back to back, with
// one CR LF at the end when trailingBreak. Every record must have the same
// number of fields and every field lie in 0 ... 99999999.
std::string indexText(const std::vector<std::vector<std::int64_t>>& records,
                      bool trailingBreak = true);

struct RecordEntry {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

// Collects stored texts one after another; each add returns where its text
// went, ready for an index.
class RecordFileWriter {
public:
    RecordEntry add(std::string_view glyphText);
    const std::string& bytes() const { return bytes_; }
    // The entries as 2-field records for indexText.
    std::vector<std::vector<std::int64_t>> indexRecords() const;

private:
    std::string bytes_;
    std::vector<RecordEntry> entries_;
};

// Lines with CR LF after each: list files and the line text file. A line
// holding CR, LF or a zero byte throws std::invalid_argument.
std::string listText(const std::vector<std::string>& lines);

// A whole-text file: the lines with CR LF after each, stored as one block.
std::string storedWholeText(const std::vector<std::string>& lines);

// Writes bytes to path, creating its folders; throws std::runtime_error.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace discwrite
