#pragma once
// A topic tree as its index lays it out: one record a topic, in pre-order,
// each topic followed at once by all of its descendants. The tree is read
// whole when a browser is shown (every title with one positioned read) and
// held in memory; the browser's columns are lists of record numbers taken
// from it.
//
// The two browsers read different record layouts (TreeFormat). Both refuse
// a tree beyond what they can show (records, top-level topics, children of
// one topic, levels) with an error that names the index, instead of showing
// part of it.

#include "content/records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace topictree {

inline constexpr int kColumns = 10;
inline constexpr int kMaxLevel = kColumns;

struct TreeFormat {
    int recordWidth = 0;
    int titleOffsetField = 0;
    int titleLengthField = 0;
    int levelField = 0;
    int textOffsetField = 0;  // 0: the tree has no texts
    int textLengthField = 0;
    int groupField = 0;       // 0: the tree has no question groups
    int maxRecords = 0;
    int maxTopLevel = 0;      // level-1 topics
    int maxChildren = 0;      // children of one topic
};

// The text tree of Tform33 and the question tree of Tform34.
extern const TreeFormat kTextTreeFormat;
extern const TreeFormat kQuestionTreeFormat;

// The field of an index record as a number; a field that is not one raises
// the platform's conversion error naming the index and the record.
int indexField(std::string_view indexText, std::string_view indexName, int width, int record, int field);

class TopicTree {
public:
    using TitleReader = std::function<std::string(std::int64_t offset, std::int64_t length)>;

    TopicTree() = default;
    // Reads every record of the index: its level and, through readTitle,
    // its title. Throws platform::Error naming indexName for a field that is
    // not a number and for a tree beyond the format's capacities.
    static TopicTree load(std::string indexText, std::string_view indexName, const TreeFormat& format,
                          const TitleReader& readTitle);

    int count() const { return int(levels_.size()); }
    // By 0-based record index; past the last record the level is 0, so the
    // last record never has children.
    int level(int index) const;
    const std::string& title(int index) const;
    const std::vector<std::string>& titles() const { return titles_; }
    // The very next record is one level deeper.
    bool hasChildren(int index) const { return level(index + 1) == level(index) + 1; }

    // Record numbers (from 1) of the level-1 topics, in tree order.
    std::vector<int> topLevel() const;
    // The entries of column column + 1 when record `record` (from 1) of
    // column `column` is chosen: the later records of level column + 1 up to
    // the first one shallower than that; deeper ones are passed over.
    std::vector<int> children(int record, int column) const;

    // A field of record `record` (from 1), for the text and the question group.
    int field(int record, int field) const;
    const TreeFormat& format() const { return *format_; }

private:
    std::string index_;
    std::string indexName_;
    const TreeFormat* format_ = nullptr;
    std::vector<std::string> titles_;
    std::vector<int> levels_;
};

}  // namespace topictree
