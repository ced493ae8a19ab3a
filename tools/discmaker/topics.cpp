/*
 * Builds the title store, its index, the topic descriptors and the name lists from the loaded
 * content and the tables under topics. Links are loaded and checked against the content before
 * anything is written. The index and the descriptors are then laid out with one row for each topic
 * number, row n - 1 for topic n, and filled first from the texts and then from the links. All
 * displayed strings pass through the shaper on their way into a file. The result maps title names
 * to bytes, and topicFileNames has to give the same names.
 */
#include "discmaker/topics.h"

#include "discmaker/sources.h"

#include "discwrite/text_writer.h"
#include "platform/error.h"

#include <algorithm>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) { throw platform::Error(platform::ErrorKind::General, what); }

constexpr int kDaysInMonth = 30;

// The names are returned without their numbers, so position alone tells which night or day a name
// belongs to.
std::vector<std::string> names(const fs::path& file, const Shaper& shape) {
    const Table table = readTable(file);
    std::vector<std::string> lines;
    for (const auto& row : table.rows) {
        const int line = table.integer(row, 0);
        const std::string where = file.string() + ":" + std::to_string(row.line);
        // After two rows the size is 2, so the next must say 3. This catches gaps, repeats and
        // rows out of order alike.
        if (line != int(lines.size()) + 1) fail(where + ": lines must run 1, 2, 3 … without a gap");
        if (row.cell(1).empty()) fail(where + ": empty name");
        lines.push_back(shape(row.cell(1)));
    }
    if (lines.size() != std::size_t(kDaysInMonth)) fail(file.string() + ": the month has 30 entries");
    return lines;
}

// Reads the source again for the one header that ShownText is not asked for. A "topic-title" that
// is present wins even when its value is empty.
std::string topicTitle(const ShownText& text) {
    const TextSource source = readTextSource(text.source);
    const auto it = source.header.find("topic-title");
    return it != source.header.end() ? it->second : text.title;
}

// Faults are named by topic number, since a LinkTopic keeps no line. Kinds 1 and 4 must lead to a
// text, 2 to a sura, 3 and 5 to a group; for 6 to 8 the target is not checked.
void checkLinks(const std::map<int, LinkTopic>& links, const DiscContent& content, const fs::path& file) {
    for (const auto& [n, link] : links) {
        const std::string where = file.string() + ": topic " + std::to_string(n);
        if (content.store.count(n)) fail(where + " is also a text of texts/store");
        if (link.kind < 1 || link.kind > 8) fail(where + ": kinds of links are 1 to 8");
        const bool text = link.kind == 1 || link.kind == 4;
        const bool group = link.kind == 3 || link.kind == 5;
        if (link.kind == 2 && (link.target < 1 || link.target > 114))
            fail(where + ": target " + std::to_string(link.target) + " is not a sura (1 to 114)");
        if (text && !content.store.count(link.target))
            fail(where + ": target " + std::to_string(link.target) + " is not a text of texts/store");
        if (group) {
            const auto g = content.groups.find(link.target);
            // A group without members is refused just like a missing one.
            if (g == content.groups.end() || g->second.members.empty())
                fail(where + ": target group " + std::to_string(link.target) + " holds no topics");
        }
    }
}

// Narrations 451 … in order, each titled: entry i of the list plays 451 + i.
std::vector<std::string> recordingTitles(const DiscContent& content, const Shaper& shape) {
    std::vector<std::string> titles;
    for (const auto& [n, script] : content.narrations) {
        if (n < kFirstRecording || n > kLastRecording) continue;
        // The next number expected follows from the titles gathered: after two it is 453.
        // Narrations must therefore come in ascending order, and those outside 451 to 501 do not
        // count.
        if (n != kFirstRecording + int(titles.size()))
            fail(script.source.string() + ": recordings are numbered from 451 without a gap");
        const std::string title = readTextSource(script.source).title();
        if (title.empty()) fail(script.source.string() + ": a recording needs a title");
        titles.push_back(shape(title));
    }
    return titles;
}

}  // namespace

std::map<int, LinkTopic> loadLinkTopics(const fs::path& sourceDir) {
    std::map<int, LinkTopic> links;
    const fs::path file = sourceDir / "topics" / "links.tsv";
    if (!fs::exists(file)) return links;
    const Table table = readTable(file);
    for (const auto& row : table.rows) {
        const std::string where = file.string() + ":" + std::to_string(row.line);
        const int n = table.integer(row, 0);
        // The upper bound keeps links clear of the numbers where the recordings begin.
        if (n < 1 || n >= kFirstRecording) fail(where + ": topics are numbered 1 to 450");
        // Has to come before the assignment below, which would replace the earlier row without a
        // word.
        if (links.count(n)) fail(where + ": topic " + std::to_string(n) + " twice");
        // Kind and target are only read as integers here; checkLinks judges their values, as that
        // needs the content.
        LinkTopic link{table.integer(row, 1), table.integer(row, 2), row.cell(3)};
        if (link.title.empty()) fail(where + ": empty title");
        links[n] = std::move(link);
    }
    return links;
}

// Keep this in step with topicFiles: the same names, and the same existence tests for nights and
// days.
std::vector<std::string> topicFileNames(const fs::path& sourceDir) {
    std::vector<std::string> names = {"data2\\ram0075", "data2\\ram0076", "data2\\ram0077", "data2\\ram0103"};
    if (fs::exists(sourceDir / "topics" / "nights.tsv")) names.push_back("data2\\ram0069");
    if (fs::exists(sourceDir / "topics" / "days.tsv")) names.push_back("data2\\ram0070");
    return names;
}

std::map<std::string, std::string> topicFiles(const fs::path& sourceDir, const DiscContent& content,
                                              const Shaper& shape) {
    const std::map<int, LinkTopic> links = loadLinkTopics(sourceDir);
    checkLinks(links, content, sourceDir / "topics" / "links.tsv");

    // The highest number in use, but at least kIndexFloor. If the texts end at 430 and the links
    // at 440, the count is 440 unless the floor is higher.
    int count = kIndexFloor;
    if (!content.store.empty()) count = std::max(count, content.store.rbegin()->first);
    if (!links.empty()) count = std::max(count, links.rbegin()->first);
    // A number without a title keeps 0, 0, so the rows after it stay in their places.
    std::vector<std::vector<std::int64_t>> titleIndex(std::size_t(count), {0, 0});
    std::vector<std::vector<std::int64_t>> descriptors;
    // Texts keep this row with kind and target 0; only links replace theirs.
    for (int n = 1; n <= count; ++n) descriptors.push_back({n, 0, 0});
    discwrite::RecordFileWriter titles;
    auto addTitle = [&](int n, const std::string& utf8) {
        const auto e = titles.add(shape(utf8));
        // The row takes the offset and length that the writer reported, so titles may be added in
        // any order of topics.
        titleIndex[std::size_t(n - 1)] = {e.offset, e.length};
    };
    for (const auto& [n, text] : content.store) addTitle(n, topicTitle(text));
    // checkLinks has refused links that share a number with a text, so no title set above is
    // replaced here.
    for (const auto& [n, link] : links) {
        addTitle(n, link.title);
        descriptors[std::size_t(n - 1)] = {n, link.kind, link.target};
    }

    std::map<std::string, std::string> files;
    // Taken only now, after the last title has been added.
    files["data2\\ram0075"] = titles.bytes();
    files["data2\\ram0076"] = discwrite::indexText(titleIndex);
    files["data2\\ram0077"] = discwrite::indexText(descriptors);
    // A disc without the deeds screen's lists has no such files.
    for (const auto& [file, name] : {std::pair{"nights.tsv", "data2\\ram0069"}, std::pair{"days.tsv", "data2\\ram0070"}})
        if (fs::exists(sourceDir / "topics" / file))
            files[name] = discwrite::listText(names(sourceDir / "topics" / file, shape));
    // Made for every disc; without recordings the list of titles is simply empty.
    files["data2\\ram0103"] = discwrite::listText(recordingTitles(content, shape));
    return files;
}

}  // namespace discmaker
