/*
 * Reads or rewrites one key by splitting the text into lines that remember their own breaks,
 * finding the section, then the key inside it, and for a write joining the lines again. The file
 * functions wrap the in-memory ones: readValue hands the loaded text to readValueIn, and
 * writeValue passes it through withValue and puts the result in place by a rename. Nothing is
 * cached between calls. Where names repeat, the first matching section and the first matching key
 * in it count.
 */
#include "app/ini_file.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace app::ini {

namespace {

// Text and end of all lines, put together in order, give back the input byte for byte; a write
// relies on this to keep the other lines unchanged.
struct Line {
    std::string text;  // without its line break
    std::string end;   // "\r\n", "\n", "\r" or "" for a last line without one
};

// "a=1\r\nb=2" gives "a=1" ending in "\r\n" and "b=2" ending in nothing. Empty text gives no
// lines, and a final break adds no empty line after it.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n') ++stop;
        Line line{std::string(text.substr(start, stop - start)), {}};
        if (stop < text.size()) {
            // The pair counts as one break; taken singly, its "\n" would become an extra blank
            // line.
            const bool crlf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
            line.end = crlf ? "\r\n" : std::string(1, text[stop]);
        }
        start = stop + line.end.size();
        lines.push_back(std::move(line));
    }
    return lines;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds A to Z alone, independent of the locale; other bytes, such as accented letters, must match
// exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The name of a section header line, if the line is one.
std::optional<std::string_view> sectionName(std::string_view line) {
    line = trim(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    line.remove_prefix(1);
    const auto close = line.find(']');
    // A header without its closing bracket still counts: "[Main" names Main. Text after the
    // bracket is ignored.
    return trim(close == std::string_view::npos ? line : line.substr(0, close));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// Splits at the first '=', so "a = b=c" gives key "a" and value "b=c". Both views point into the
// line passed in and last no longer than its text.
std::optional<KeyLine> keyLine(std::string_view line) {
    const std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyLine{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

// Takes off one pair, and only when both ends are the same quote. The size test keeps a lone quote
// from being read as both ends.
std::string_view unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Where the section starts (its header line) and ends (one past its last
// line), or nothing.
struct SectionSpan {
    std::size_t header;
    std::size_t end;
};

// The section runs to the next header of whatever name, or to the end of the lines. Without a
// match the result is empty, which withValue takes as the sign to add the section.
std::optional<SectionSpan> findSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name || !sameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end].text)) ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line>& lines, SectionSpan span, std::string_view key) {
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto kv = keyLine(lines[i].text);
        if (kv && sameName(kv->key, key)) return i;
    }
    return std::nullopt;
}

// The file's own line break, so what we add matches what is there.
std::string lineBreakOf(const std::vector<Line>& lines) {
    for (const auto& line : lines)
        if (!line.end.empty()) return line.end;
    return "\n";
}

std::string join(const std::vector<Line>& lines) {
    std::string out;
    for (const auto& line : lines) out += line.text + line.end;
    return out;
}

// A file that does not exist reads as empty text, so a first write can create it. Nothing is
// returned for a folder, a file over the limit or one that will not open, and writeValue then
// refuses to go on.
std::optional<std::string> readSmallFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::string();
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    const auto size = fs::file_size(file, ec);
    if (ec || size > kMaxIniBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(size, '\0');
    in.read(text.data(), std::streamsize(size));
    // Keeps just the bytes that arrived, so a short read leaves no zero padding at the end.
    text.resize(std::size_t(in.gcount()));
    return text;
}

}  // namespace

std::string readValueIn(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view fallback) {
    const auto lines = splitLines(text);
    const auto span = findSection(lines, section);
    if (!span) return std::string(fallback);
    const auto at = findKey(lines, *span, key);
    if (!at) return std::string(fallback);
    // findKey only returns lines that keyLine accepts, so the second parse here always has a
    // value.
    return std::string(unquoted(keyLine(lines[*at].text)->value));
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
    auto lines = splitLines(text);
    const std::string eol = lineBreakOf(lines);
    const std::string entry = std::string(key) + "=" + std::string(value);
    const auto span = findSection(lines, section);
    if (!span) {
        // Without this break the new header would run on from the last line's text.
        if (!lines.empty() && lines.back().end.empty()) lines.back().end = eol;
        lines.push_back({"[" + std::string(section) + "]", eol});
        lines.push_back({entry, eol});
        return join(lines);
    }
    if (const auto at = findKey(lines, *span, key)) {
        // The line keeps its own break, but its text is replaced whole: the caller's spelling of
        // the key goes in, and old spacing and quotes go.
        lines[*at].text = entry;
        return join(lines);
    }
    // After the section's last line that is not blank.
    std::size_t after = span->end;
    while (after > span->header + 1 && trim(lines[after - 1].text).empty()) --after;
    if (lines[after - 1].end.empty()) lines[after - 1].end = eol;
    lines.insert(lines.begin() + std::ptrdiff_t(after), Line{entry, eol});
    return join(lines);
}

std::string readValue(const fs::path& file, std::string_view section, std::string_view key,
                      std::string_view fallback) {
    const auto text = readSmallFile(file);
    if (!text) return std::string(fallback);
    return readValueIn(*text, section, key, fallback);
}

bool writeValue(const fs::path& file, std::string_view section, std::string_view key, std::string_view value) {
    const auto text = readSmallFile(file);
    if (!text) return false;
    const std::string updated = withValue(*text, section, key, value);
    // Written beside it and renamed over it: a failed write leaves the old
    // file whole.
    fs::path temporary = file;
    // Appends to the whole name, so "x.ini" becomes "x.ini.new" in the same folder, which the
    // rename can then swap in without copying.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(updated.data(), std::streamsize(updated.size()));
        // Closing flushes the buffer, so a late failure such as a full disk shows in the test
        // below, before the old file is replaced.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace app::ini
