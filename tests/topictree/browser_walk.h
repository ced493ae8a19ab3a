#pragma once
// Walking a topic browser with the mouse, for its screen tests and for the
// tour: which row shows a record, and choosing a record as a user does.

#include "support/ui.h"
#include "topictree/browser.h"

#include <gtest/gtest.h>

#include <vector>

namespace treewalk {

// The visible row of column k that shows record n, if any.
inline platform::Label* rowOf(topictree::TopicBrowser* b, int k, int n) {
    for (int r = 1; r <= topictree::kRowsShown; ++r)
        if (b->row(k, r)->isVisible() && b->row(k, r)->tag() == n) return b->row(k, r);
    return nullptr;
}

inline std::vector<int> shownRecords(topictree::TopicBrowser* b, int k) {
    std::vector<int> shown;
    for (int r = 1; r <= topictree::kRowsShown; ++r)
        if (b->row(k, r)->isVisible()) shown.push_back(b->row(k, r)->tag());
    return shown;
}

// Chooses record n in column k: the strip arrow brings the column into view,
// the column's own arrow scrolls it to the record, and the row is clicked.
inline void choose(topictree::TopicBrowser* b, int k, int n) {
    for (int guard = 0; b->stripPosition() < k && guard < topictree::kColumns; ++guard)
        ui::click(b, QStringLiteral("m2"));
    for (int guard = 0; !rowOf(b, k, n) && guard < 60 && b->downArrow(k)->isVisible(); ++guard)
        ui::click(b->downArrow(k));
    platform::Label* row = rowOf(b, k, n);
    ASSERT_TRUE(row) << "record " << n << " is not shown in column " << k;
    ui::click(row);
}

// Chooses each record of a path from column 1 on.
inline void descend(topictree::TopicBrowser* b, const std::vector<int>& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        choose(b, int(i) + 1, path[i]);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace treewalk
