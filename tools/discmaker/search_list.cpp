/*
 * Turns the table of search topics into the three files of the search list. Loading pairs each row
 * with a text already in the content store, shapes its title and checks it, so a bad row throws
 * before anything is written. Writing then packs titles and texts into two byte files and records
 * where each one landed. The topics only point into the content store, so the content must stay
 * alive and in place until writing is done.
 */
#include "discmaker/search_list.h"

#include "discmaker/sources.h"
#include "discwrite/text_writer.h"
#include "platform/error.h"

namespace discmaker {

std::filesystem::path searchTopicsFile(const std::filesystem::path& sourceDir) {
    return sourceDir / "search" / "topics.tsv";
}

std::vector<SearchTopic> loadSearchTopics(const std::filesystem::path& sourceDir, const DiscContent& content,
                                          const Shaper& shape, const GlyphMetrics* rowMetrics) {
    const std::filesystem::path file = searchTopicsFile(sourceDir);
    const Table table = readTable(file);
    auto where = [&](const TableRow& row) { return file.string() + ":" + std::to_string(row.line) + ": "; };
    std::vector<SearchTopic> topics;
    for (const TableRow& row : table.rows) {
        SearchTopic topic;
        topic.record = table.integer(row, 0);
        const auto it = content.store.find(topic.record);
        if (it == content.store.end())
            throw platform::Error(platform::ErrorKind::General,
                                  where(row) + "text store record " + std::to_string(topic.record) + " has no text");
        topic.text = &it->second;
        // An empty second cell falls back to the title of the text store record.
        topic.title = row.cell(1).empty() ? it->second.title : row.cell(1);
        topic.glyphTitle = shape(topic.title);
        // Null metrics skip the width check. With metrics, a title of 123 pixels passes and one of
        // 124 throws.
        if (rowMetrics) {
            const int width = rowMetrics->width(topic.glyphTitle);
            if (width > kSearchRowBudget)
                throw platform::Error(platform::ErrorKind::General,
                                      where(row) + "the title \"" + topic.title + "\" is " + std::to_string(width) +
                                          " pixels wide; its row shows " + std::to_string(kSearchRowBudget));
        }
        topics.push_back(std::move(topic));
    }
    if (topics.empty()) throw platform::Error(platform::ErrorKind::General, file.string() + ": no topics");
    return topics;
}

// These names must match the files writeSearchList writes.
std::vector<std::string> searchListOutputs() { return {"data2\\ram0001", "data2\\ram0002", "data2\\ram0003"}; }

void writeSearchList(const std::vector<SearchTopic>& topics, const DiscFolder& disc) {
    discwrite::RecordFileWriter titles, texts;
    std::vector<std::vector<std::int64_t>> index;
    // One index row is added for each topic, so row order is the table's order.
    for (const SearchTopic& topic : topics) {
        const auto title = titles.add(topic.glyphTitle);
        const auto text = texts.add(topic.text->glyphs);
        index.push_back({title.offset, title.length, text.offset, text.length});
    }
    disc.write("data2\\ram0001", discwrite::indexText(index));
    disc.write("data2\\ram0002", titles.bytes());
    disc.write("data2\\ram0003", texts.bytes());
}

}  // namespace discmaker
