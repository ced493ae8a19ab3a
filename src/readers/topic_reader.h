#pragma once
// The topic readers: one topic group of the text store shown as a short
// list of titles beside a text window. A click on a title shows that
// topic's text with its narration, or opens the screen the topic points to
// (topic_kinds.h). Five screens share the design and differ only in the
// rows of their table (TopicReaderTraits):
//   Tform26  three mode buttons over groups groupSelector, +1 and +2, titled
//            with the group's title;
//   Tform19  group 5, its own narration, yellow titles;
//   Tform20  group 10, likewise;
//   Tform47  group listSelector, titled;
//   Tform51  two mode buttons over groups 414 and 415, its own narration,
//            acting on topics of their own text only.
//
// A group's titles come from the title store, its topics' kinds and targets
// from the topic descriptors; the list shows three titles at a time and the
// topic arrows move it. A group may hold more topics than the original
// screens' lists did: every topic of the group is listed and reachable by
// the arrows, since leaving any out would hide content the disc holds.

#include "content/records.h"
#include "readers/readers.h"
#include "readers/text_reader.h"
#include "readers/topic_labels.h"

#include <QColor>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace readers {

inline constexpr const char* kTitleStoreIndex = "data2\\ram0076";
inline constexpr const char* kTitleStoreRecords = "data2\\ram0075";
inline constexpr const char* kTopicDescriptors = "data2\\ram0077";
// Base group of Tform51's two mode buttons.
inline constexpr int kForm51Groups = 414;

struct TopicReaderTraits {
    ReaderTraits reader;
    // The groups: modeButtons > 0 reads group base + Tag - 1 for mode button
    // Tag; 0 builds the one group at show.
    int modeButtons = 0;
    int fixedGroup = 0;           // when selector is null
    int* selector = nullptr;      // the shared variable naming the group
    bool titleLabel = false;      // Label3 shows the group's title
    QColor normal;                // the titles' colour
    std::vector<BannerUse> banners;
    const char* screenNarration = nullptr;
    // The differences between the family's members.
    bool clickBlanksFirst = false;     // a click empties the window before anything
    // A refill of the labels (a new list, the topic arrows): a store that
    // holds text is cleared and the window blanked; or the window is always
    // blanked; or both.
    bool refillClearsStore = true;
    bool refillAlwaysBlanks = false;
    bool refillStopsNarration = true;
    bool overflowCheck = true;
    bool clickChecksBusy = false;
    bool arrowCover = false;           // Imgee2 hides the topic arrows of a short list
    bool ownTextOnly = false;          // topics of kind 0 only are acted on
    bool coverStopsNarration = true;   // a screen on top ends the narration
    bool refusesClose = false;         // only the exit button leaves
    int stripRestTop = 1000;
};

class TopicReader : public TextReader {
    Q_OBJECT

public:
    void onCreate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;

    // The mode buttons' action (Tag 1 …), and the list built from a group.
    void chooseMode(int tag);
    // A click on a topic label showing text record n.
    void topicClick(platform::Label& label, int n);

    int group() const { return group_; }  // the group listed now, 0 before the first
    const std::vector<TopicEntry>& topics() const { return topics_; }
    int topicTop() { return scroll().topicTop(); }
    int maxTopicTop() { return scroll().maxTopicTop(); }
    TopicLabels& labels() { return *labels_; }
    platform::Picture* activeMode() const { return activeMode_; }
    bool arrowsCovered() const { return covered_; }

protected:
    TopicReader(const QString& className, const TopicReaderTraits& traits);
    void loadText() override;
    void closeFiles() override;
    void refillTopics() override;

private:
    void buildList(int group);
    void blankWindow();
    void stopNarration();
    bool barVisible();
    void coverArrows(bool cover);
    void hideEmptyModes();
    std::string title(int n) const;
    int descriptorField(int n, int k) const;

    TopicReaderTraits traits_;
    std::unique_ptr<TopicLabels> labels_;
    std::string groupIndex_, members_, titleIndex_, descriptors_;
    TextStore store_;
    content::RecordFile titles_;
    std::vector<TopicEntry> topics_;
    QPointer<platform::Picture> activeMode_;
    int base_ = 0;
    int group_ = 0;
    bool covered_ = false;
};

// A field of a disc index; its error names the file and the record.
int discField(std::string_view text, const char* file, int width, int n, int k);

class Tform19 final : public TopicReader {
    Q_OBJECT
public:
    Tform19();
};

class Tform20 final : public TopicReader {
    Q_OBJECT
public:
    Tform20();
};

class Tform26 final : public TopicReader {
    Q_OBJECT
public:
    Tform26();
};

class Tform47 final : public TopicReader {
    Q_OBJECT
public:
    Tform47();
};

class Tform51 final : public TopicReader {
    Q_OBJECT
public:
    Tform51();
};

}  // namespace readers
