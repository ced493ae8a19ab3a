/*
 * Turns the editable sources into structures: a file is read whole, checked as UTF-8 and split
 * into lines, then parsed either as a header with paragraphs or as tab-separated rows. Header
 * values and cells stay strings, and become numbers only when an accessor asks, so a bad number is
 * reported at its use and not while parsing. Each result therefore keeps its file path, and each
 * table row its line, for those later messages. Headers, lists, cells and file names share one
 * strict integer parser.
 */
#include "discmaker/sources.h"

#include "platform/error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace discmaker {

namespace {

[[noreturn]] void fail(const std::filesystem::path& file, int line, const std::string& what) {
    std::string where = file.string();
    if (line > 0) where += ":" + std::to_string(line);
    throw platform::Error(platform::ErrorKind::General, where + ": " + what);
}

// The whole string must be the number: "0047" gives 47 and "-3" gives -3, but "12a", "+5", " 7",
// an empty string or a value too big for int give nothing. Callers trim first.
std::optional<int> parseInt(const std::string& s) {
    int value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || s.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::string trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// A final newline adds no extra line: "a\n\nb\n" gives "a", "" and "b". The parsers rely on blank
// lines staying in, both as separators and for counting lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string TextSource::title() const {
    const auto it = header.find("title");
    return it == header.end() ? std::string() : it->second;
}

// Only a missing key gives nothing. A key that is present with an empty value throws like any
// other non-number.
std::optional<int> TextSource::number(const std::string& key) const {
    const auto it = header.find(key);
    if (it == header.end()) return std::nullopt;
    if (auto n = parseInt(it->second)) return n;
    fail(file, 0, "header '" + key + "' is not a number: " + it->second);
}

std::vector<int> TextSource::numbers(const std::string& key) const {
    const auto it = header.find(key);
    if (it == header.end()) return {};
    return numberList(it->second, file.string() + ": header '" + key + "'");
}

std::vector<int> numberList(const std::string& text, const std::string& where) {
    std::string value = text;
    // Commas count as spaces, so "641,,642" gives two numbers. Order and repeats are kept.
    std::replace(value.begin(), value.end(), ',', ' ');
    std::istringstream in(value);
    std::vector<int> out;
    std::string word;
    while (in >> word) {
        const auto n = parseInt(word);
        if (!n) throw platform::Error(platform::ErrorKind::General, where + " holds a non-number: " + word);
        out.push_back(*n);
    }
    return out;
}

bool TextSource::flag(const std::string& key, bool otherwise) const {
    const auto it = header.find(key);
    if (it == header.end()) return otherwise;
    // The match is exact, so "Yes" or an empty value throws and does not fall back to the default.
    if (it->second == "yes") return true;
    if (it->second == "no") return false;
    fail(file, 0, "header '" + key + "' must be yes or no");
}

// One index runs through three stages: leading blanks and comments, the header, then the body.
TextSource parseTextSource(const std::string& text, const std::filesystem::path& file) {
    if (!isValidUtf8(text)) fail(file, 0, "not valid UTF-8");
    TextSource source;
    source.file = file;
    const auto lines = splitLines(text);
    std::size_t i = 0;
    while (i < lines.size() && (trim(lines[i]).empty() || lines[i][0] == '#')) ++i;
    // From the first header line on, '#' no longer marks a comment; such a line is read as a
    // header or, later, as body text.
    for (; i < lines.size() && !trim(lines[i]).empty(); ++i) {
        // Only the first colon splits, so "title: a: b" has the value "a: b".
        const auto colon = lines[i].find(':');
        if (colon == std::string::npos || colon == 0)
            fail(file, static_cast<int>(i + 1), "header line without 'key: value'");
        const std::string key = trim(lines[i].substr(0, colon));
        // Without this check the later value would silently replace the earlier one.
        if (source.header.count(key)) fail(file, static_cast<int>(i + 1), "repeated header " + key);
        source.header[key] = trim(lines[i].substr(colon + 1));
    }
    std::string paragraph;
    // This starts on the blank line that ended the header. Blank lines with no paragraph gathered
    // add nothing, so runs of them are harmless.
    for (; i < lines.size(); ++i) {
        const std::string line = trim(lines[i]);
        if (line.empty()) {
            if (!paragraph.empty()) source.paragraphs.push_back(paragraph);
            paragraph.clear();
        } else {
            paragraph += paragraph.empty() ? line : " " + line;
        }
    }
    // The last paragraph need not be followed by a blank line.
    if (!paragraph.empty()) source.paragraphs.push_back(paragraph);
    return source;
}

TextSource readTextSource(const std::filesystem::path& file) {
    return parseTextSource(readFileBytes(file), file);
}

const std::string& TableRow::cell(std::size_t i) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    return i < cells.size() ? cells[i] : empty;
}

int Table::integer(const TableRow& row, std::size_t i) const {
    // A missing or empty cell is not zero: it fails here as a non-number. Cells count from 0, the
    // message's columns from 1.
    if (auto n = parseInt(trim(row.cell(i)))) return *n;
    fail(file, row.line, "column " + std::to_string(i + 1) + " is not a number");
}

Table parseTable(const std::string& text, const std::filesystem::path& file) {
    if (!isValidUtf8(text)) fail(file, 0, "not valid UTF-8");
    Table table;
    table.file = file;
    const auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trim(lines[i]).empty() || lines[i][0] == '#') continue;
        TableRow row;
        // Skipped lines are counted too, so the number matches what an editor shows.
        row.line = static_cast<int>(i + 1);
        std::size_t start = 0;
        for (;;) {
            const auto tab = lines[i].find('\t', start);
            // For the last cell tab is npos, and substr cuts the oversized count at the end of the
            // line. Two tabs in a row give an empty cell, which keeps later columns in place.
            row.cells.push_back(trim(lines[i].substr(start, tab - start)));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table readTable(const std::filesystem::path& file) { return parseTable(readFileBytes(file), file); }

std::string readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::Error::fileOpen(file.string());
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool isValidUtf8(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
        else return false;
        // The last byte of the sequence would lie at i + extra, so a character cut off by the end
        // of the text is refused before it is read.
        if (i + static_cast<std::size_t>(extra) >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        // The smallest code point that needs each length. C0 80 decodes to 0, below 0x80, and is
        // refused as overlong.
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::optional<int> numberedName(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    // The digit test keeps out names like "-5", which parseInt alone would take. The unsigned char
    // matters because isdigit is undefined for negative values.
    if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return parseInt(stem);
}

}  // namespace discmaker
