/*
 * Parses the tab-separated glyph table into a Codepage and answers lookups in it. load reads a
 * file and passes its text to parse, which splits each line, has a RowReader convert and check the
 * columns, and fills three structures together: entries by code, codes by shown characters, and
 * codes by digit. Rules about single rows are checked as they are read, completeness only after
 * the last one. The first violation throws, so a caller never gets a partly filled page.
 */
#include "shaping/codepage.h"

#include "platform/error.h"
#include "shaping/unicode_text.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace shaping {

namespace {

// The one list behind both directions of the name lookup. A form left out could not be read from a
// table, and formName would report it as "unused".
constexpr std::pair<Form, std::string_view> kFormNames[] = {
    {Form::Unused, "unused"},
    {Form::LineBreak, "line-break"},
    {Form::Space, "space"},
    {Form::Isolated, "isolated"},
    {Form::Initial, "initial"},
    {Form::Medial, "medial"},
    {Form::Final, "final"},
    {Form::AllForms, "all-forms"},
    {Form::TwoFormFinal, "two-form-final"},
    {Form::TwoFormIsolated, "two-form-isolated"},
    {Form::LigatureFinal, "ligature-final"},
    {Form::LigatureIsolated, "ligature-isolated"},
    {Form::NonJoining, "non-joining"},
    {Form::Mark, "mark"},
    {Form::Digit, "digit"},
    {Form::Punctuation, "punctuation"},
    {Form::Special, "special"},
};

// Empty columns are kept, so "a", tab, tab, "b" gives three fields and an empty line gives one.
// The views point into the line and are valid only as long as its text.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == line.npos ? line.npos : tab - start));
        if (tab == line.npos) return fields;
        start = tab + 1;
    }
}

// Converts the columns of one row and puts source and line number in front of each error. It holds
// only a view of the source name, so it must not outlive it.
class RowReader {
public:
    RowReader(std::string_view source, int lineNumber) : source_(source), line_(lineNumber) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw platform::Error(platform::ErrorKind::General,
                              std::string(source_) + " line " + std::to_string(line_) + ": " + what);
    }

    int code(std::string_view field) const {
        int value = 0;
        for (char c : field) {
            // The length test keeps the value at 999 or less, so it cannot overflow. Leading zeros
            // are accepted: "007" is 7.
            if (c < '0' || c > '9' || field.size() > 3) fail("'" + std::string(field) + "' is not a byte code");
            value = value * 10 + (c - '0');
        }
        // An empty field never enters the loop and is caught here, as are 256 to 999.
        if (field.empty() || value > 255) fail("'" + std::string(field) + "' is not a byte code");
        return value;
    }

    std::u32string characters(std::string_view field) const {
        auto chars = unicode::parseCodePoints(field);
        if (!chars) fail("'" + std::string(field) + "' is not a list of U+XXXX code points");
        return *chars;
    }

    std::string classes(std::string_view field) const {
        if (field == "-") return {};
        for (char c : field)
            if (c < 'A' || c > 'L') fail("'" + std::string(field) + "' is not a set of glyph classes A..L");
        return std::string(field);
    }

    Form form(std::string_view field) const {
        auto form = formFromName(field);
        if (!form) fail("unknown form '" + std::string(field) + "'");
        return *form;
    }

private:
    std::string_view source_;
    int line_;
};

// These two forms are the ones whose rows must leave the shown characters empty; parse enforces it
// both ways.
bool drawsSomething(Form form) { return form != Form::Unused && form != Form::LineBreak; }

}  // namespace

std::string_view formName(Form form) {
    for (const auto& [f, name] : kFormNames)
        if (f == form) return name;
    return "unused";
}

std::optional<Form> formFromName(std::string_view name) {
    for (const auto& [f, n] : kFormNames)
        if (n == name) return f;
    return std::nullopt;
}

Codepage Codepage::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw platform::Error::fileOpen(file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Error messages carry just the file name, not its folder.
    return parse(text.str(), file.filename().string());
}

Codepage Codepage::parse(std::string_view text, std::string_view sourceName) {
    Codepage page;
    // Entries start out as valid-looking unused codes and digit codes as 0, so these flags are
    // needed to tell a row that was read from one that is absent.
    std::array<bool, 256> seen{};
    std::array<bool, 10> digitSeen{};
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == text.npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and # lines are skipped, so the numbers in messages match an
        // editor's.
        ++lineNumber;
        // The text is read in binary, so a file with CR LF endings still has its CR here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        const RowReader reader(sourceName, lineNumber);
        const auto fields = splitFields(line);
        if (fields.size() < 5 || fields.size() > 6) reader.fail("expected 5 or 6 tab-separated columns");
        const int code = reader.code(fields[0]);
        if (seen[code]) reader.fail("code " + std::to_string(code) + " appears twice");
        seen[code] = true;

        GlyphEntry& entry = page.entries_[code];
        entry.code = static_cast<std::uint8_t>(code);
        entry.shows = reader.characters(fields[1]);
        entry.name = std::string(fields[2]);
        entry.classes = reader.classes(fields[3]);
        entry.form = reader.form(fields[4]);
        // The sixth column is optional; without it the letter stays empty.
        if (fields.size() == 6) entry.letter = reader.characters(fields[5]);

        // Equality catches both mistakes at once: a drawn form with no characters (true, true) and
        // an undrawn one with some (false, false).
        if (drawsSomething(entry.form) == entry.shows.empty())
            reader.fail(drawsSomething(entry.form) ? "a drawn glyph needs the characters it shows"
                                                   : "an unused code shows nothing");
        if (entry.shows.size() > 1 && entry.form != Form::Mark)
            reader.fail("only a mark may show more than one character");
        // Lookup by characters must have one answer, so a second code for the same characters is
        // refused.
        if (!entry.shows.empty() && !page.byShape_.emplace(entry.shows, entry.code).second)
            reader.fail(unicode::codePointNames(entry.shows) + " is shown by two codes");
        if (entry.form == Form::Digit) {
            // A digit is a drawn form and not a mark, so the checks above leave it exactly one
            // character. U+0663 fills slot 3.
            const char32_t c = entry.shows.front();
            if (c < 0x0660 || c > 0x0669) reader.fail("a digit shows one of U+0660..U+0669");
            digitSeen[c - 0x0660] = true;
            page.digitCodes_[c - 0x0660] = entry.code;
        }
    }
    // A letter that joins nothing has one shape, so the letter itself is
    // shown by its form's code too (Arabic shaping leaves hamza unchanged).
    for (const GlyphEntry& entry : page.entries_)
        if (entry.form == Form::NonJoining && entry.letter.size() == 1) page.byShape_.emplace(entry.letter, entry.code);
    // Every code needs a row, unused ones included, and the lowest absent one is named. This loop
    // follows the pass that adds bare letters, where emplace lets a row that already shows the
    // letter keep precedence.
    for (int code = 0; code < 256; ++code)
        if (!seen[code])
            throw platform::Error(platform::ErrorKind::General,
                                  std::string(sourceName) + ": no row for code " + std::to_string(code));
    // digitCode returns a plain byte with no way to say "none", so all ten must be known before
    // the page is handed out.
    for (int d = 0; d < 10; ++d)
        if (!digitSeen[d])
            throw platform::Error(platform::ErrorKind::General,
                                  std::string(sourceName) + ": no glyph for digit " + std::to_string(d));
    return page;
}

std::optional<std::uint8_t> Codepage::codeFor(std::u32string_view shows) const {
    // The map's transparent comparison lets a view be looked up without building a string.
    const auto it = byShape_.find(shows);
    if (it == byShape_.end()) return std::nullopt;
    return it->second;
}

}  // namespace shaping
