#pragma once
// The sources of the disc as people edit them: UTF-8 text files and
// tab-separated tables under disc/.
//
// A text file starts with a header of "key: value" lines, ended by the first
// blank line; the rest is the body, paragraphs separated by blank lines (the
// lines of one paragraph are joined with a space, since the disc maker wraps
// them itself). Lines starting with '#' before the header are comments.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace discmaker {

struct TextSource {
    std::filesystem::path file;
    std::map<std::string, std::string> header;
    std::vector<std::string> paragraphs;  // logical order, UTF-8

    std::string title() const;  // the "title" header, or empty
    // An integer header; nothing when it is absent. A value that is not a
    // number throws, naming the file.
    std::optional<int> number(const std::string& key) const;
    // A list of numbers ("641, 642"); empty when absent.
    std::vector<int> numbers(const std::string& key) const;
    bool flag(const std::string& key, bool otherwise) const;  // yes / no
};

// Parses the text; file is only used in error messages. Throws
// platform::Error for malformed headers or text that is not valid UTF-8.
TextSource parseTextSource(const std::string& text, const std::filesystem::path& file);
TextSource readTextSource(const std::filesystem::path& file);

// A tab-separated table: rows of cells, comment lines ('#') and blank lines
// skipped. Each row remembers its line number for error messages.
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
    const std::string& cell(std::size_t i) const;  // empty past the end
};
struct Table {
    std::filesystem::path file;
    std::vector<TableRow> rows;
    // The integer in cell i of a row; throws naming the file and line.
    int integer(const TableRow& row, std::size_t i) const;
};
Table parseTable(const std::string& text, const std::filesystem::path& file);
Table readTable(const std::filesystem::path& file);

// Numbers separated by spaces or commas ("641, 642"); a word that is not a
// number throws, naming `where`.
std::vector<int> numberList(const std::string& text, const std::string& where);

// The text without spaces, tabs and CRs at either end.
std::string trim(const std::string& s);
// The lines of a text, each without its CR.
std::vector<std::string> splitLines(const std::string& text);

// The whole file; throws platform::Error::fileOpen when it cannot be read.
std::string readFileBytes(const std::filesystem::path& file);

// Strict UTF-8 validity (no overlongs, no surrogates).
bool isValidUtf8(const std::string& text);

// A number in a file name such as "0047.txt" or "640.txt"; nothing for
// other names.
std::optional<int> numberedName(const std::filesystem::path& file);

}  // namespace discmaker
