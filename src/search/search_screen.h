#pragma once
// Tform24, the search screen: a list of topic titles six at a time, drawn
// glyph by glyph into the title rows Label2 to Label7, and the text of the
// topic chosen from it in a text window whose line arrows are hidden (the
// keyboard reaches them). Its search button opens the search dialog Tsear,
// which finds a title holding a typed word, scrolls the list to it and
// opens it.
//
// Files: data2\ram0001, an index of 32-character records (title offset and
// length in data2\ram0002, text offset and length in data2\ram0003), one a
// topic in list order; topic i of the list (from 0) is record i + 1. The
// list's first row shows topic topicListTop (shared).

#include "readers/text_reader.h"

#include "content/records.h"
#include "platform/controls/list_box.h"

#include <QPointer>

#include <string>
#include <vector>

namespace search {

inline constexpr const char* kTopicIndex = "data2\\ram0001";
inline constexpr const char* kTopicTitles = "data2\\ram0002";
inline constexpr const char* kTopicTexts = "data2\\ram0003";
inline constexpr const char* kForm24Narration = "data3\\dat660.dat";
inline constexpr int kTopicRecordWidth = 32;

// The first title at or after start that holds word byte for byte; -1 when
// none does (an empty word or a start past the end finds nothing).
int findTitle(const std::vector<std::string>& titles, const std::string& word, int start);

class Tform24 final : public readers::TextReader {
    Q_OBJECT

public:
    Tform24();
    void onCreate() override;
    void onActivate() override;

    // The hidden list of every title, in list order (what the search reads).
    const std::vector<std::string>& titles() const;
    int topicCount() const { return count_; }
    int topicListTop() const;
    int maxTopicTop() { return scroll().maxTopicTop(); }

    // Rows 1 to 6 show topics topicListTop to topicListTop + 5: a shown row
    // has its title drawn (red when it is the selected row) and Tag i + 1;
    // the rows past the last topic are hidden.
    void refillRows();
    // The topic of row r (0 for Label2): the row turns red and its text
    // shows from its first line. A hidden row opens nothing.
    void openRow(int r);
    platform::Label* row(int r) const;
    platform::Label* selectedRow() const { return selected_; }

protected:
    void loadText() override;
    void closeFiles() override;
    void refillTopics() override;

private:
    void openTopic(platform::Label* row);
    // Field k of topic record n of the index.
    int field(int n, int k) const;
    void drawRow(platform::Label* row, const std::string& title, bool selected);
    void openSearch();

    std::string index_;
    content::RecordFile titleFile_;
    content::RecordFile textFile_;
    int count_ = 0;
    QPointer<platform::Label> selected_;
};

}  // namespace search
