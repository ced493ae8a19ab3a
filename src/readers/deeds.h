#pragma once
// Tform46, the deeds by night and by day: three buttons choose the list
// (the thirty nights, the thirty days, or three special nights), ten rows
// show it and two arrows scroll it; a row and then one of the chooser's two
// choices open a topic reader on the deeds common to every night (or day)
// or on those of that one.

#include "content/lists.h"
#include "readers/list_screen.h"
#include "readers/topic_labels.h"
#include "textview/scroll_controller.h"

#include <memory>
#include <vector>

namespace readers {

inline constexpr const char* kNightsList = "data2\\ram0069";
inline constexpr const char* kDaysList = "data2\\ram0070";
inline constexpr const char* kForm46Narration = "data3\\dat652.dat";

// What each list opens: the group of the entry with index i is base + 6 i,
// the common deeds group the chooser's first choice.
inline constexpr int kNightsBase = 31, kDaysBase = 211;
inline constexpr int kCommonNights = 28, kCommonDays = 208;
inline constexpr int kDeedsRows = 10;
// The special nights are lines 19, 21 and 23 of the nights, with the
// groups of those nights.
inline constexpr int kSpecialNights[] = {19, 21, 23};

class Tform46 final : public ListScreen {
    Q_OBJECT

public:
    Tform46();
    ~Tform46() override;

    void onShow() override;

    void chooseMode(int tag);
    void rowClick(platform::Label& row, int tag);
    // The chooser: Tag 1 the common deeds, Tag 2 those of the row.
    void choose(int tag);

    int deedsMode() const { return mode_; }
    int listTop() { return scroll_->topicTop(); }
    int groupBase() const { return groupBase_; }
    bool chooserShown() const;
    TopicLabels& rows() { return *rows_; }
    textview::ScrollController& scroll() { return *scroll_; }

private:
    void fillRows();
    void hideChooser();

    std::unique_ptr<TopicLabels> rows_;
    std::unique_ptr<textview::ScrollController> scroll_;
    std::vector<TopicEntry> entries_;
    QPointer<platform::Label> selectedButton_;
    int mode_ = 0;
    int groupBase_ = 0;
};

}  // namespace readers
