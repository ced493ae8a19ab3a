#pragma once
// The search screen's list of topics, from disc/search/topics.tsv: one row a
// topic in list order, naming the text store record whose text it shows and,
// optionally, a title of its own (else the record's title). It becomes
//   data2\ram0001  index of 32-character records: title offset and length
//                  (in ram0002), text offset and length (in ram0003);
//   data2\ram0002  the titles, as stored text;
//   data2\ram0003  the texts, as stored text (the store's wrapped lines).
// A title must fit its row on the screen: 123 pixels of the body font at 29
// pixels (the 128-pixel row less the 5 it starts from its right edge).

#include "discmaker/content.h"
#include "discmaker/layout.h"
#include "discmaker/output.h"

#include <filesystem>
#include <string>
#include <vector>

namespace discmaker {

inline constexpr int kSearchRowPixels = 29;
inline constexpr int kSearchRowBudget = 123;

struct SearchTopic {
    int record = 0;
    std::string title;   // UTF-8
    std::string glyphTitle;
    const ShownText* text = nullptr;
};

// The rows of the table checked against the content: a record without a
// text, an empty table or a title too wide for its row (when rowMetrics are
// given) throws, naming the file and line.
// disc/search/topics.tsv; a source folder without it makes no search list.
std::filesystem::path searchTopicsFile(const std::filesystem::path& sourceDir);

std::vector<SearchTopic> loadSearchTopics(const std::filesystem::path& sourceDir, const DiscContent& content,
                                          const Shaper& shape, const GlyphMetrics* rowMetrics);

std::vector<std::string> searchListOutputs();
void writeSearchList(const std::vector<SearchTopic>& topics, const DiscFolder& disc);

}  // namespace discmaker
