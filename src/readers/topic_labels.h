#pragma once
// The list labels of the topic readers and the recording list: a few
// transparent labels that show a window of a longer list of titles, each
// label remembering the number of the entry it shows in its Tag; the label
// last clicked drawn red; and the overflow strip that shows a title in full
// when it is wider than its label.
//
// The screen owns the entries and the window's top (its scroll controller's
// topicTop); this piece only shows them. Titles are glyph bytes.

#include "platform/controls/label.h"

#include <QColor>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace readers {

struct TopicEntry {
    std::string title;  // glyph bytes
    int number = 0;     // a text record, a recording's entry …
};

struct TopicLabelOptions {
    QColor normal;               // the title colour of a label not selected
    bool overflowCheck = true;   // the strip follows the pointer over long titles
    int stripRestTop = 1000;     // where the strip waits, below the screen
};

class TopicLabels {
public:
    // labelNames are the screen's list labels in order; strip names the
    // overflow label (empty: the screen has none). The labels' clicks go to onClick, with the number of
    // the entry the label shows.
    TopicLabels(QWidget* screen, const std::vector<QString>& labelNames, const QString& strip,
                TopicLabelOptions options, std::function<void(platform::Label&, int number)> onClick);

    int size() const { return int(labels_.size()); }
    platform::Label* label(int i) const { return labels_.at(std::size_t(i)); }

    // Shows entries[top] … in the labels, hides the labels left over, and
    // gives the selected label back its normal colour.
    void fill(const std::vector<TopicEntry>& entries, int top);

    // The label clicked: red, and the one before back to normal.
    void select(platform::Label* label);
    void deselect();
    platform::Label* selected() const { return selected_; }

    // The pointer over a label (when the screen has the check), and over the
    // background: the strip shows a long title whole, or goes.
    void overflowCheck(platform::Label* label);
    void hideStrip();
    platform::Label* strip() const { return strip_; }
    // The label whose title the strip shows now, or null.
    platform::Label* stripShows() const { return stripShows_; }

private:
    TopicLabelOptions options_;
    std::vector<QPointer<platform::Label>> labels_;
    QPointer<platform::Label> strip_;
    QPointer<platform::Label> selected_;
    QPointer<platform::Label> stripShows_;
};

}  // namespace readers
