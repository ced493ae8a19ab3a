/*
 * Reads numbered record files, a category list and picture names from a source folder and turns
 * them into the index, text and picture files of the disc. loadSections does the checking and the
 * text layout, and throws at the first fault; writeSections takes its result and only places and
 * numbers things. The record number ties the outputs together: record n fills position n of each
 * index, and a number with no record leaves a row of zeros or an empty title. Lists of varying
 * length are stored end to end, with a range of positions for each owner.
 */
#include "discmaker/sections.h"

#include "discmaker/sources.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"
#include "platform/error.h"

#include <algorithm>
#include <functional>

namespace discmaker {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) { throw platform::Error(platform::ErrorKind::General, what); }

// "## 3" -> 3; 0 for any other paragraph.
int sectionMark(const std::string& paragraph) {
    // Gives -1 for a mark whose number cannot be read whole, which the caller's range check then
    // refuses. For "## 3x" stoi uses one of the two characters after the prefix, so the result is
    // -1 and not 3.
    if (paragraph.rfind("## ", 0) != 0) return 0;
    try {
        std::size_t used = 0;
        const int k = std::stoi(paragraph.substr(3), &used);
        return used == paragraph.size() - 3 ? k : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

SectionRecord readRecordSource(const fs::path& file, int sectionCount, int budget, const Shaper& shape,
                               const GlyphMetrics& metrics) {
    const TextSource source = readTextSource(file);
    SectionRecord record;
    record.source = file;
    record.title = source.title();
    if (record.title.empty()) fail(file.string() + ": no title");
    if (auto it = source.header.find("gallery"); it != source.header.end()) {
        std::string list = it->second;
        // Commas become spaces, so either one separates names. "a, b" turns into a, two spaces, b;
        // the empty piece between the spaces is dropped by the end > at test. At the last name
        // find returns npos, which min cuts to the list's size so that the loop ends.
        std::replace(list.begin(), list.end(), ',', ' ');
        std::size_t at = 0;
        while (at < list.size()) {
            const std::size_t end = std::min(list.find(' ', at), list.size());
            if (end > at) record.gallery.push_back(list.substr(at, end - at));
            at = end + 1;
        }
    }
    // Names are checked while the source file is still known, so a misspelt one is reported with
    // its file and not later, when the picture is drawn.
    const std::vector<std::string> known = galleryRecipes();
    for (const std::string& name : record.gallery)
        if (std::find(known.begin(), known.end(), name) == known.end())
            fail(file.string() + ": no gallery picture is drawn by the name \"" + name + "\"");
    if (record.gallery.size() > std::size_t(kMaxGalleryPictures))
        fail(file.string() + ": an item holds at most " + std::to_string(kMaxGalleryPictures) + " pictures");
    // One slot for each section from the start, so a section the file leaves out still has its
    // place, as an empty one.
    std::vector<std::vector<std::string>> paragraphs(static_cast<std::size_t>(sectionCount));
    int k = 0;
    for (const std::string& p : source.paragraphs) {
        if (const int mark = sectionMark(p)) {
            if (mark < 1 || mark > sectionCount)
                fail(file.string() + ": \"" + p + "\": sections are numbered 1 to " + std::to_string(sectionCount));
            // Marks may come in any order, since text goes to the slot of the latest mark. A mark
            // that comes twice adds to the same section.
            k = mark;
            continue;
        }
        if (k == 0) fail(file.string() + ": text before the first section mark \"## 1\"");
        paragraphs[std::size_t(k - 1)].push_back(p);
    }
    // An empty section skips the wrapping and is stored as an empty string, which layRecord turns
    // into a start and length of zero.
    for (const auto& section : paragraphs)
        record.sections.push_back(section.empty() ? std::string()
                                                  : glyphText(wrapText(section, shape, metrics, budget), shape));
    return record;
}

std::map<int, SectionRecord> readRecords(const fs::path& dir, int sectionCount, int budget, const Shaper& shape,
                                         const GlyphMetrics& metrics) {
    std::map<int, SectionRecord> records;
    // A folder that is absent means no records and is not a fault.
    if (!fs::is_directory(dir)) return records;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        const auto n = numberedName(entry.path());
        if (!n || *n < 1) fail(entry.path().string() + ": the file name must be a number from 1");
        // The order of a directory listing is unspecified, so without this check the later of two
        // files with one number would replace the other, and which one that is could vary.
        if (records.count(*n)) fail(entry.path().string() + ": record " + std::to_string(*n) + " twice");
        records[*n] = readRecordSource(entry.path(), sectionCount, budget, shape, metrics);
    }
    return records;
}

// An index with a record for every number up to the highest (or up to
// floor), of zeros where there is no row.
template <class Row>
std::string numberedIndex(const std::map<int, Row>& rows, std::size_t fields,
                          const std::function<std::vector<std::int64_t>(const Row&)>& fieldsOf, int floor = 0) {
    // The map is sorted, so its last key is the highest number. Rows 1 and 4 with floor 0 make
    // four records, with 2 and 3 left as zeros. Keys must start at 1, because row n goes to
    // position n - 1.
    const int count = std::max(floor, rows.empty() ? 0 : rows.rbegin()->first);
    std::vector<std::vector<std::int64_t>> records(std::size_t(count), std::vector<std::int64_t>(fields, 0));
    for (const auto& [n, row] : rows) records[std::size_t(n - 1)] = fieldsOf(row);
    return discwrite::indexText(records);
}

void writeReader(const std::map<int, SectionRecord>& records, std::size_t sectionCount, const char* index,
                 const char* table, const char* recordFile, const DiscFolder& disc) {
    discwrite::RecordFileWriter writer;
    // Holds each record's place in the text file beside its section table, so both indexes come
    // from one pass and agree on the numbering.
    std::map<int, std::pair<discwrite::RecordEntry, std::vector<std::int64_t>>> laid;
    for (const auto& [n, record] : records) {
        const LaidRecord r = layRecord(record.sections);
        laid[n] = {writer.add(r.text), r.table};
    }
    using Laid = std::pair<discwrite::RecordEntry, std::vector<std::int64_t>>;
    disc.write(recordFile, writer.bytes());
    disc.write(index, numberedIndex<Laid>(laid, 2, [](const Laid& l) {
                   return std::vector<std::int64_t>{l.first.offset, l.first.length};
               }));
    // Two fields for each section, its start and its length; the width also sets how many zeros
    // fill the row of a missing record.
    disc.write(table, numberedIndex<Laid>(laid, 2 * sectionCount, [](const Laid& l) { return l.second; }));
}

}  // namespace

SectionContent loadSections(const fs::path& dir, const Shaper& shape, const GlyphMetrics& metrics) {
    SectionContent content;
    // The seven-section records must be read before the categories, whose entries are checked
    // against them.
    content.seven = readRecords(dir / "ram0015", 7, kSevenSectionBudget, shape, metrics);
    content.four = readRecords(dir / "ram0018", 4, kFourSectionBudget, shape, metrics);
    for (const auto& [n, record] : content.four)
        if (!record.gallery.empty()) fail(record.source.string() + ": the four-section reader shows no pictures");
    const fs::path file = dir / "categories.tsv";
    // Without a category table the records already read are still returned, with no categories.
    if (!fs::exists(file)) return content;
    const Table table = readTable(file);
    for (const auto& row : table.rows) {
        const std::string where = file.string() + ":" + std::to_string(row.line);
        const int c = table.integer(row, 0);
        if (c < 1 || c > 3) fail(where + ": categories are numbered 1 to 3");
        if (content.categories.count(c)) fail(where + ": category " + std::to_string(c) + " twice");
        const std::vector<int> entries = numberList(row.cell(1), where);
        if (entries.size() > std::size_t(kMaxCategoryEntries))
            fail(where + ": a category lists at most " + std::to_string(kMaxCategoryEntries) + " entries");
        for (int e : entries)
            if (!content.seven.count(e)) fail(where + ": entry " + std::to_string(e) + " has no ram0015 record");
        content.categories[c] = entries;
    }
    return content;
}

// Starts count from the beginning of the record's own text. For "abc", an empty section and "de"
// the text is "abc", two line breaks and "de", nine bytes, and the table is 0, 3, 0, 0, 7, 2.
LaidRecord layRecord(const std::vector<std::string>& sections) {
    LaidRecord r;
    for (const std::string& s : sections) {
        // The separator goes in before the start is taken, so it belongs to neither section. Empty
        // sections add none, so gaps do not pile up blank lines.
        if (!s.empty() && !r.text.empty()) r.text += "\r\n\r\n";
        r.table.push_back(s.empty() ? 0 : std::int64_t(r.text.size()));
        r.table.push_back(std::int64_t(s.size()));
        r.text += s;
    }
    return r;
}

// Must name the same files as writeSections and its two writeReader calls.
std::vector<std::string> sectionOutputs() {
    return {"data2\\ram0010", "data2\\ram0011", "data2\\ram0012", "data2\\ram0013", "data2\\ram0014",
            "data2\\ram0015", "data2\\ram0016", "data2\\ram0017", "data2\\ram0018", "data2\\ram0067",
            "data2\\ram0068", "data1\\data003.dat"};
}

void writeSections(const SectionContent& content, const Shaper& shape, const DiscFolder& disc) {
    writeReader(content.seven, 7, "data2\\ram0013", "data2\\ram0014", "data2\\ram0015", disc);
    writeReader(content.four, 4, "data2\\ram0016", "data2\\ram0017", "data2\\ram0018", disc);

    // The list: every category's positions in the entry numbers, in order.
    std::vector<std::vector<std::int64_t>> categories(3, {0, 0});
    std::vector<std::vector<std::int64_t>> numbers;
    // Ranges are inclusive and count from 0. If category 1 lists 5 and 9 and category 2 lists 7,
    // the numbers are 5, 9, 7 and the ranges are 0 to 1 and 2 to 2.
    for (const auto& [c, entries] : content.categories) {
        // With no entries the end would fall one below the start, so the row keeps its zeros.
        if (entries.empty()) continue;
        categories[std::size_t(c - 1)] = {std::int64_t(numbers.size()),
                                          std::int64_t(numbers.size() + entries.size() - 1)};
        for (int e : entries) numbers.push_back({e});
    }
    disc.write("data2\\ram0010", discwrite::indexText(categories));
    disc.write("data2\\ram0011", discwrite::indexText(numbers));
    // The highest record number, used for the length of both the title list and the gallery index.
    const int titles = content.seven.empty() ? 0 : content.seven.rbegin()->first;
    std::vector<std::string> titleLines(static_cast<std::size_t>(titles));
    for (const auto& [n, record] : content.seven) titleLines[std::size_t(n - 1)] = shape(record.title);
    disc.write("data2\\ram0012", discwrite::listText(titleLines));

    // The galleries: each recipe is drawn once and numbered in order of
    // first use; an item's pictures lie side by side in the number list.
    std::map<std::string, int> pictureNumber;
    std::vector<std::vector<std::int64_t>> pictureList;
    std::map<int, std::vector<std::int64_t>> galleries;
    discwrite::PeResourceWriter library;
    for (const auto& [n, record] : content.seven) {
        if (record.gallery.empty()) continue;
        // The range must be taken before the pictures are added. With two pictures already listed,
        // an item with three gets 2 to 4.
        galleries[n] = {std::int64_t(pictureList.size()), std::int64_t(pictureList.size() + record.gallery.size() - 1)};
        for (const std::string& recipe : record.gallery) {
            // emplace leaves an existing entry alone, so a recipe used again keeps its first
            // number and is not encoded again. New numbers run from 1.
            auto [it, fresh] = pictureNumber.emplace(recipe, int(pictureNumber.size()) + 1);
            if (fresh) {
                const std::string jpeg = discwrite::encodeJpeg(galleryPicture(recipe), 88);
                library.addResource("JPG", "ak" + std::to_string(it->second), jpeg);
                // The string with the picture's number holds the JPEG's size in bytes, as decimal
                // text.
                library.addString(it->second, std::to_string(jpeg.size()));
            }
            // Added for repeated pictures too, or the item's range would not cover its whole
            // gallery.
            pictureList.push_back({it->second});
        }
    }
    disc.write("data2\\ram0067", discwrite::indexText(pictureList));
    // The floor adds zero rows for items after the last one with a gallery, so this index is as
    // long as the title list.
    disc.write("data2\\ram0068", numberedIndex<std::vector<std::int64_t>>(
                                     galleries, 2, [](const std::vector<std::int64_t>& g) { return g; }, titles));
    disc.write("data1\\data003.dat", library.build());
}

}  // namespace discmaker
