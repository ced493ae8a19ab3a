/*
 * Produces the text formats as byte strings and writes finished bytes to disk. Glyph text goes
 * through a byte-for-byte substitution, either singly in RecordFileWriter, which notes offset and
 * length of each text, or as a whole list. The entries noted there become records that indexText
 * prints as fixed-width digits.
 */
#include "discwrite/text_writer.h"

#include "content/tables.h"

#include <fstream>
#include <stdexcept>

namespace discwrite {

namespace {

constexpr std::int64_t kMaxField = 99999999;

void appendField(std::string& out, std::int64_t value) {
    // The check must come first: a ninth digit would make the padding count below wrap around.
    // 1234 becomes "00001234".
    if (value < 0 || value > kMaxField)
        throw std::invalid_argument("index field out of range: " + std::to_string(value));
    const std::string digits = std::to_string(value);
    out.append(8 - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string encodeStoredText(std::string_view glyphText) {
    std::string out(glyphText.size(), '\0');
    for (std::size_t i = 0; i < glyphText.size(); ++i) {
        const auto b = static_cast<unsigned char>(glyphText[i]);
        if (b == 0 || b == content::tables::remapFirstFrom || b == content::tables::remapSecondFrom)
            throw std::invalid_argument("glyph text holds code " + std::to_string(b) +
                                        ", which cannot be stored");
        out[i] = static_cast<char>(content::tables::inverseSubstitution[b]);
    }
    return out;
}

std::string indexText(const std::vector<std::vector<std::int64_t>>& records, bool trailingBreak) {
    std::string out;
    for (const auto& record : records) {
        // Fields have no separators, so a reader can find a record only if all are equally wide.
        if (record.empty() || record.size() != records.front().size())
            throw std::invalid_argument("index records differ in width");
        for (std::int64_t field : record) appendField(out, field);
    }
    if (trailingBreak) out += "\r\n";
    return out;
}

RecordEntry RecordFileWriter::add(std::string_view glyphText) {
    // Offset and length can be taken before encoding because the substitution keeps the length:
    // texts of 5 and 7 bytes give {0, 5} and {5, 7}. If encoding throws, nothing has been added.
    const RecordEntry entry{static_cast<std::int64_t>(bytes_.size()),
                            static_cast<std::int64_t>(glyphText.size())};
    bytes_ += encodeStoredText(glyphText);
    entries_.push_back(entry);
    return entry;
}

std::vector<std::vector<std::int64_t>> RecordFileWriter::indexRecords() const {
    std::vector<std::vector<std::int64_t>> records;
    records.reserve(entries_.size());
    for (const RecordEntry& e : entries_) records.push_back({e.offset, e.length});
    return records;
}

std::string listText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        // The explicit length 3 keeps the zero byte in the search set.
        if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw std::invalid_argument("list line holds a line break or zero byte");
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string storedWholeText(const std::vector<std::string>& lines) {
    // The line breaks are substituted along with the text.
    return encodeStoredText(listText(lines));
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // A failure here is not reported by itself; it surfaces when the stream cannot be opened.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test lets errors from the final flush count too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace discwrite
