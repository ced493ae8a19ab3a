#pragma once
// Tform21, the recording list: the titles of data2\ram0103 six at a time;
// a click plays entry i's recording, data3\dat(451 + i).dat, in the
// narration bar. The list labels, their colours and the overflow strip are
// the topic readers' (topic_labels.h).

#include "readers/list_screen.h"
#include "readers/topic_labels.h"
#include "textview/scroll_controller.h"

#include <memory>
#include <string>
#include <vector>

namespace readers {

inline constexpr const char* kRecordingList = "data2\\ram0103";
inline constexpr const char* kForm21Narration = "data3\\dat661.dat";
// Entry i plays recording 451 + i; the list numbers entries 0 to 50.
inline constexpr int kFirstRecording = 451;
inline constexpr int kMaxRecordings = 51;

// "data3\dat451.dat" for entry 0.
std::string recordingFileName(int entry);

class Tform21 final : public ListScreen {
    Q_OBJECT

public:
    Tform21();
    ~Tform21() override;

    void onCreate() override;
    void onShow() override;
    // A recording belongs to this screen: it ends when another comes on top.
    void onDeactivate() override;

    void entryClick(platform::Label& label, int entry);

    const std::vector<TopicEntry>& entries() const { return entries_; }
    textview::ScrollController& scroll() { return *scroll_; }
    TopicLabels& labels() { return *labels_; }

private:
    void refill();

    std::unique_ptr<TopicLabels> labels_;
    std::unique_ptr<textview::ScrollController> scroll_;
    std::vector<TopicEntry> entries_;
};

}  // namespace readers
