/*
 * Turns the texts, narrations and lists of a source folder into one DiscContent, then derives
 * title lists and group index records from it. loadContent runs a Loader once, and the list
 * functions work from the finished content. The loading steps share the content and a record of
 * who claimed each title line, so clashes between different kinds of source are caught. Input that
 * breaks a numbering or membership rule throws, so the caller gets complete content or none.
 */
#include "discmaker/content.h"

#include "discmaker/sources.h"
#include "discmaker/topics.h"

#include "platform/error.h"

#include <algorithm>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw platform::Error(platform::ErrorKind::General, what);
}

// The numbered text files of a folder, in number order.
std::map<int, fs::path> numberedFiles(const fs::path& dir, const std::string& extension) {
    // The map restores number order, since directory iteration promises none. A missing folder
    // gives an empty map, so each numbered folder is optional.
    std::map<int, fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        const auto n = numberedName(entry.path());
        if (!n || *n < 1) fail(entry.path().string() + ": the file name must be a number from 1");
        if (files.count(*n))
            fail(entry.path().string() + ": number " + std::to_string(*n) + " is also " +
                 files[*n].string());
        files[*n] = entry.path();
    }
    return files;
}

// A shown text is heard with its title first; a narration file's title only
// names it for the people who edit it.
std::string spokenText(const TextSource& source, bool withTitle) {
    // The line break goes in only once there is text before it. Title "A" with paragraphs "b" and
    // "c" gives "A\nb\nc"; without the title it is "b\nc".
    std::string text = withTitle ? source.title() : std::string();
    for (const auto& p : source.paragraphs) text += (text.empty() ? "" : "\n") + p;
    return text;
}

// Wrapping works on the source paragraphs, with the shaper and metrics at hand for the budget;
// each finished line is then shaped on its own, so lines and glyphLines run in parallel, index for
// index.
ShownText layOut(const TextSource& source, int record, const Shaper& shape,
                 const GlyphMetrics& metrics, int budget) {
    if (source.paragraphs.empty()) fail(source.file.string() + ": the text is empty");
    ShownText shown;
    shown.source = source.file;
    shown.record = record;
    shown.title = source.title();
    shown.lines = wrapText(source.paragraphs, shape, metrics, budget);
    for (const auto& line : shown.lines) shown.glyphLines.push_back(shape(line));
    // CR LF stands between lines and not after the last: three lines carry two breaks.
    for (std::size_t i = 0; i < shown.glyphLines.size(); ++i)
        shown.glyphs += (i ? "\r\n" : "") + shown.glyphLines[i];
    return shown;
}

// Good for one load: load() moves the content out. The shaper and metrics are held by reference
// and must outlive the object.
class Loader {
public:
    Loader(const fs::path& dir, const Shaper& shape, const GlyphMetrics& metrics)
        : dir_(dir), shape_(shape), metrics_(metrics) {}

    // loadStore must run before loadGroups, which checks members against the store. The order also
    // decides which of two clashing sources is named as the earlier owner.
    DiscContent load() {
        loadStore();
        loadWholeText();
        loadOccasions();
        loadNarrations();
        loadFixedTitles();
        loadGroups();
        loadPhrases();
        // A member is not moved implicitly on return; without std::move the whole content would be
        // copied.
        return std::move(content_);
    }

private:
    void addTitleLine(int line, const std::string& title, const std::string& from) {
        if (line < 1) fail(from + ": title line " + std::to_string(line) + " (lines count from 1)");
        if (title.empty()) fail(from + ": empty title");
        // emplace leaves an existing entry alone, so on a clash the iterator leads to the first
        // owner, which the message names. Store texts, occasions and fixed titles all draw on this
        // one numbering.
        const auto [it, fresh] = titleOwner_.emplace(line, from);
        if (!fresh)
            fail(from + ": title line " + std::to_string(line) + " is already taken by " +
                 it->second);
        content_.titleLines[line] = title;
    }

    void addNarration(int number, std::string text, const fs::path& from) {
        if (number < 1 || number > 999)
            fail(from.string() + ": narration " + std::to_string(number) + " is outside 1..999");
        const auto [it, fresh] = content_.narrations.emplace(number, NarrationScript{from, std::move(text)});
        if (!fresh)
            fail(from.string() + ": narration " + std::to_string(number) + " is already spoken by " +
                 it->second.source.string());
    }

    // Each number gets the same spoken text. Store text 12 listing 40 and 41 is narrated as 12, 40
    // and 41; with its narration flag off, as 40 and 41 only. Listing 12 there as well would fail
    // as a duplicate.
    void addNarrations(const TextSource& source, std::optional<int> own) {
        std::vector<int> numbers = source.numbers("narrations");
        if (own && source.flag("narration", true)) numbers.insert(numbers.begin(), *own);
        for (int n : numbers) addNarration(n, spokenText(source, true), source.file);
    }

    void loadStore() {
        for (const auto& [n, file] : numberedFiles(dir_ / "texts" / "store", ".txt")) {
            const TextSource source = readTextSource(file);
            // The file number serves as store key, record, title line and, by default, narration
            // number.
            content_.store[n] = layOut(source, n, shape_, metrics_, kReaderLineBudget);
            addTitleLine(n, source.title(), file.string());
            addNarrations(source, n);
        }
    }

    void loadWholeText() {
        const fs::path file = dir_ / "texts" / "ram0004.txt";
        if (!fs::exists(file)) return;
        const TextSource source = readTextSource(file);
        // There is a single whole text, so its record is 0; it claims no title line and is
        // narrated only under the numbers it lists.
        content_.wholeText = layOut(source, 0, shape_, metrics_, kWholeTextLineBudget);
        addNarrations(source, std::nullopt);
    }

    void loadOccasions() {
        for (const auto& [n, file] : numberedFiles(dir_ / "texts" / "ram0008", ".txt")) {
            const TextSource source = readTextSource(file);
            content_.occasions[n] = layOut(source, n, shape_, metrics_, kReaderLineBudget);
            // An occasion's own number is not a title line; it takes one only when the source
            // names it.
            if (const auto line = source.number("title-line"))
                addTitleLine(*line, source.title(), file.string());
            addNarrations(source, std::nullopt);
        }
    }

    void loadNarrations() {
        // These numbers share one range with the narrations of texts, so file 12 here clashes with
        // store text 12 unless that text's narration flag is off.
        for (const auto& [n, file] : numberedFiles(dir_ / "narrations", ".txt")) {
            const TextSource source = readTextSource(file);
            if (source.paragraphs.empty()) fail(file.string() + ": nothing to say");
            addNarration(n, spokenText(source, false), file);
        }
    }

    void loadFixedTitles() {
        const fs::path file = dir_ / "lists" / "ram00511.tsv";
        if (!fs::exists(file)) return;
        const Table table = readTable(file);
        for (const auto& row : table.rows)
            addTitleLine(table.integer(row, 0), row.cell(1),
                         file.string() + ":" + std::to_string(row.line));
    }

    void loadGroups() {
        const fs::path file = dir_ / "lists" / "groups.tsv";
        if (!fs::exists(file)) return;
        const Table table = readTable(file);
        const auto links = loadLinkTopics(dir_);
        for (const auto& row : table.rows) {
            const std::string where = file.string() + ":" + std::to_string(row.line);
            const int g = table.integer(row, 0);
            if (g < 1) fail(where + ": groups count from 1");
            if (content_.groups.count(g)) fail(where + ": group " + std::to_string(g) + " twice");
            TopicGroup group;
            group.title = row.cell(1);
            for (int n : numberList(row.cell(2), where)) {
                if (!content_.store.count(n) && !links.count(n))
                    fail(where + ": member " + std::to_string(n) + " is neither a text of texts/store nor a link of topics/links.tsv");
                group.members.push_back(n);
            }
            // The topic readers keep at most 11 topics of a group.
            if (group.members.size() > 11) fail(where + ": a group holds at most 11 topics");
            content_.groups[g] = std::move(group);
        }
    }

    void loadPhrases() {
        const fs::path file = dir_ / "lists" / "ram0051.tsv";
        if (!fs::exists(file)) return;
        const Table table = readTable(file);
        for (const auto& row : table.rows) {
            const std::string where = file.string() + ":" + std::to_string(row.line);
            const int n = table.integer(row, 0);
            // The phrase table holds 120 lines; more would not be read.
            if (n < 1 || n > 120) fail(where + ": phrases are numbered 1 to 120");
            if (content_.phrases.count(n)) fail(where + ": phrase " + std::to_string(n) + " twice");
            content_.phrases[n] = row.cell(1);
        }
    }

    fs::path dir_;
    const Shaper& shape_;
    const GlyphMetrics& metrics_;
    DiscContent content_;
    // Title line to the file, or file and row, that claimed it; kept only to detect and report
    // clashes.
    std::map<int, std::string> titleOwner_;
};

// Entry n lands at index n - 1, and gaps stay as empty lines. With floor 0, phrases 2 and 5 give
// five lines, of which 1, 3 and 4 are empty. Keys must be 1 or more, which the loader enforces.
template <class Map, class Text>
std::vector<std::string> numberedLines(const Map& map, int floor, const Shaper& shape, Text text) {
    int count = floor;
    if (!map.empty()) count = std::max(count, map.rbegin()->first);
    std::vector<std::string> lines(static_cast<std::size_t>(count));
    for (const auto& [n, value] : map) {
        const std::string& utf8 = text(value);
        if (!utf8.empty()) lines[static_cast<std::size_t>(n - 1)] = shape(utf8);
    }
    return lines;
}

}  // namespace

DiscContent loadContent(const fs::path& sourceDir, const Shaper& shape, const GlyphMetrics& metrics) {
    // Missing subfolders and lists count as empty further on, so without this check a mistyped
    // path would yield empty content instead of an error.
    if (!fs::is_directory(sourceDir)) throw platform::Error::fileOpen(sourceDir.string());
    return Loader(sourceDir, shape, metrics).load();
}

std::vector<std::string> textTitleList(const DiscContent& content, const Shaper& shape) {
    return numberedLines(content.titleLines, kIndexFloor, shape,
                         [](const std::string& s) -> const std::string& { return s; });
}

std::vector<std::string> groupTitleList(const DiscContent& content, const Shaper& shape) {
    return numberedLines(content.groups, kIndexFloor, shape,
                         [](const TopicGroup& g) -> const std::string& { return g.title; });
}

std::vector<std::string> phraseList(const DiscContent& content, const Shaper& shape) {
    // Floor 0 means no padding: the list ends at the highest phrase number and is empty when there
    // are none.
    return numberedLines(content.phrases, 0, shape,
                         [](const std::string& s) -> const std::string& { return s; });
}

// Each group record is an inclusive range of positions in memberRecords. With group 1 holding 5
// and 9 and group 2 holding 7, the members are 5, 5, 9, 7 and the ranges {1, 2} and {3, 3}.
GroupFiles groupFiles(const DiscContent& content) {
    GroupFiles files;
    const auto first = content.groups.find(1);
    const std::int64_t pad =
        first != content.groups.end() && !first->second.members.empty() ? first->second.members.front() : 0;
    // Filling position 0 makes real members start at 1, which leaves {0, 0} free to mean a group
    // without members.
    files.memberRecords.push_back({pad});

    // Sized by the same rule as groupTitleList, so record g and title line g stay in step.
    int count = kIndexFloor;
    if (!content.groups.empty()) count = std::max(count, content.groups.rbegin()->first);
    files.groupRecords.assign(static_cast<std::size_t>(count), {0, 0});
    for (const auto& [g, group] : content.groups) {
        // An empty group keeps {0, 0}; going on would store a range whose end lies before its
        // start.
        if (group.members.empty()) continue;
        const auto firstPosition = static_cast<std::int64_t>(files.memberRecords.size());
        for (int n : group.members) files.memberRecords.push_back({n});
        files.groupRecords[static_cast<std::size_t>(g - 1)] = {
            firstPosition, static_cast<std::int64_t>(files.memberRecords.size()) - 1};
    }
    return files;
}

}  // namespace discmaker
