/*
 * Builds a topic tree in memory from a fixed-width index text and works out which topics each
 * browser column lists. Loading walks the records once in order, checks levels and capacities, and
 * fills two parallel vectors of levels and titles; the column queries then need the levels alone.
 * Vector positions count from 0 while the record numbers handed out count from 1, so record 5 sits
 * at position 4. A tree beyond a limit is refused by an exception, and no partial tree is
 * returned.
 */
#include "topictree/tree_model.h"

#include "platform/error.h"

#include <algorithm>

namespace topictree {

// form33: not used, title offset, title length, text offset, text length, level.
const TreeFormat kTextTreeFormat{.recordWidth = 48,
                                 .titleOffsetField = 2,
                                 .titleLengthField = 3,
                                 .levelField = 6,
                                 .textOffsetField = 4,
                                 .textLengthField = 5,
                                 .maxRecords = 600,
                                 .maxTopLevel = 99,
                                 .maxChildren = 69};

// form34: title offset, title length, level, question group.
const TreeFormat kQuestionTreeFormat{.recordWidth = 32,
                                     .titleOffsetField = 1,
                                     .titleLengthField = 2,
                                     .levelField = 3,
                                     .groupField = 4,
                                     .maxRecords = 500,
                                     .maxTopLevel = 49,
                                     .maxChildren = 49};

namespace {

[[noreturn]] void refuse(std::string_view indexName, const std::string& what) {
    throw platform::Error(platform::ErrorKind::General,
                          std::string(indexName) + ": " + what + "; the tree cannot be shown");
}

}  // namespace

// Wraps the plain field read so that a failure names the index and the record. The record count is
// worked out again only on failure, to tell a missing record from a bad field: record 41 of a
// 40-record index is reported as not there.
int indexField(std::string_view indexText, std::string_view indexName, int width, int record, int field) {
    try {
        return content::recordField(indexText, width, record, field);
    } catch (const platform::Error& e) {
        // What stands there may be any bytes of a damaged disc: the message
        // says where, not what.
        const bool outside = content::recordCount(indexText, width) < record;
        // The error kind is passed on unchanged; only the message is replaced.
        throw platform::Error(e.kind(), std::string(indexName) + ", record " + std::to_string(record) + ": " +
                                            (outside ? "there is no such record"
                                                     : "field " + std::to_string(field) + " is not a number"));
    }
}

TopicTree TopicTree::load(std::string indexText, std::string_view indexName, const TreeFormat& format,
                          const TitleReader& readTitle) {
    TopicTree tree;
    tree.index_ = std::move(indexText);
    tree.indexName_ = std::string(indexName);
    // Only the address is kept, so the format must outlive the tree; both formats above are
    // globals.
    tree.format_ = &format;
    // Counts from tree.index_, because indexText has already been moved from.
    const int count = content::recordCount(tree.index_, format.recordWidth);
    if (count > format.maxRecords)
        refuse(indexName, "it holds " + std::to_string(count) + " topics, more than the " +
                              std::to_string(format.maxRecords) + " a tree may hold");
    tree.levels_.reserve(std::size_t(count));
    tree.titles_.reserve(std::size_t(count));
    int topLevel = 0;
    // open[l]: the last topic of level l is still open (no shallower or
    // equal topic came after it), so a topic of level l + 1 is its child.
    std::vector<bool> open(kMaxLevel + 1, false);
    // childCount[l] is the number of children met so far under the last topic of level l.
    std::vector<int> childCount(kMaxLevel + 1, 0);
    for (int n = 1; n <= count; ++n) {
        const int level = tree.field(n, format.levelField);
        if (level < 1 || level > kMaxLevel)
            refuse(indexName, "topic " + std::to_string(n) + " is at level " + std::to_string(level) +
                                  ", outside 1 to " + std::to_string(kMaxLevel));
        // The increment runs for level-1 topics only, since the left side is tested first. In the
        // text tree the 100th such topic is refused.
        if (level == 1 && ++topLevel > format.maxTopLevel)
            refuse(indexName, "more than " + std::to_string(format.maxTopLevel) + " top-level topics");
        if (level > 1 && open[std::size_t(level - 1)] &&
            ++childCount[std::size_t(level - 1)] > format.maxChildren)
            refuse(indexName, "topic " + std::to_string(n) + " makes more than " +
                                  std::to_string(format.maxChildren) + " entries under one topic");
        // A topic ends every open topic at its own level or deeper. With levels 1, 2, 3, 2, the
        // fourth record closes the second and third, counts as the second child of the first, and
        // starts its own child count at 0.
        for (int l = level; l <= kMaxLevel; ++l) open[std::size_t(l)] = false;
        open[std::size_t(level)] = true;
        childCount[std::size_t(level)] = 0;
        tree.levels_.push_back(level);
        tree.titles_.push_back(readTitle(tree.field(n, format.titleOffsetField),
                                         tree.field(n, format.titleLengthField)));
    }
    return tree;
}

int TopicTree::level(int index) const {
    if (index < 0 || index >= count()) return 0;
    return levels_[std::size_t(index)];
}

// Unlike level(), an index out of range throws std::out_of_range here.
const std::string& TopicTree::title(int index) const { return titles_.at(std::size_t(index)); }

std::vector<int> TopicTree::topLevel() const {
    std::vector<int> records;
    for (int i = 0; i < count(); ++i)
        if (levels_[std::size_t(i)] == 1) records.push_back(i + 1);
    return records;
}

// For levels 1, 2, 3, 2, 1, children(1, 1) takes records 2 and 4, passes over 3 and stops at 5.
// Column 10 yields an empty list, as load admits no level 11.
std::vector<int> TopicTree::children(int record, int column) const {
    std::vector<int> records;
    // The 0-based index of the record after `record` is `record` itself.
    for (int d = record; d < count(); ++d) {
        const int level = levels_[std::size_t(d)];
        if (level < column + 1) break;
        if (level == column + 1) records.push_back(d + 1);
    }
    return records;
}

int TopicTree::field(int record, int field) const {
    return indexField(index_, indexName_, format_->recordWidth, record, field);
}

}  // namespace topictree
