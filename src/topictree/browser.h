#pragma once
// The ten-level topic browser. A tree of up to ten levels lies as ten
// columns side by side on a wide strip that scrolls sideways in a viewport;
// Arabic reads from the right, so column 1 (the top-level topics) is the
// rightmost. Each column shows five entries at a time with its own arrows.
// Choosing an entry marks it, lists its subtopics in the next column, writes
// the path of chosen titles above the strip and shows what the entry holds
// below it:
//   Tform33  the topic's text, in a text window with line and page arrows
//            and the screen's narration (TForm9 and TForm10);
//   Tform34  the questions filed under the topic, from which the question
//            book opens (TForm5, topics of kind 7).
// Both are this one class configured by BrowserTraits; each subclass adds
// only its lower area.

#include "topictree/stores.h"
#include "topictree/tree_model.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace topictree {

inline constexpr int kRowsShown = 5;
inline constexpr int kColumnWidth = 171;
inline constexpr int kStripWidth = kColumnWidth * kColumns;
inline constexpr int kFirstStripPosition = 3;

// The files of one tree, by treeSelector.
struct TreeFiles {
    int selector = 0;
    const char* index = "";
    const char* titles = "";
    const char* texts = "";         // Tform33
    const char* groupIndex = "";    // Tform34
    const char* groupMembers = "";
    int sectionOffset = 0;
    int titleLine = 0;  // textTitleList, from 0
};

// What differs between the two browsers.
struct BrowserTraits {
    std::span<const platform::ControlSpec> controls;
    const TreeFormat* format = nullptr;
    std::span<const TreeFiles> trees;
    int viewportWidth = 0;
    int viewportHeight = 0;
    int rowGap = 0;        // row top = (row - 1) * (label height + rowGap) + rowFirstTop
    int rowFirstTop = 0;
    int iconGap = 130;     // icon left = label left + 130 + iconGap in columns 1 to 8
    bool clearCaptionForColumn1 = false;
};

// The number of the column most recently filled with at least one entry,
// kept from one opening of a browser to the next.
int& lastFilledColumn();

class TopicBrowser : public platform::Screen {
    Q_OBJECT

public:
    ~TopicBrowser() override;

    void onCreate() override;
    void onShow() override;
    bool onCloseRequest() override;

    // What the tests and the tour look at.
    const TopicTree& tree() const { return tree_; }
    const TreeFiles* files() const { return files_; }
    int stripPosition() const { return stripPosition_; }
    int columnTop(int k) const { return column(k).top; }
    int columnCount(int k) const { return int(column(k).records.size()); }
    int columnMaxTop(int k) const { return column(k).maxTop; }
    const std::vector<int>& columnRecords(int k) const { return column(k).records; }
    platform::Label* row(int k, int r) const { return column(k).rows.at(std::size_t(r - 1)); }
    platform::Picture* icon(int k, int r) const { return column(k).icons.at(std::size_t(r - 1)); }
    platform::Label* selectedItem(int k) const { return column(k).selected; }
    platform::Label* openItem(int k) const { return column(k).open; }
    platform::Picture* upArrow(int k) const { return column(k).up; }
    platform::Picture* downArrow(int k) const { return column(k).down; }
    platform::Picture* track(int k) const { return column(k).track; }
    platform::Panel* strip() const { return strip_; }
    int hoverRecord() const { return hoverRecord_; }
    platform::Timer& repeatTimer() { return t1_; }
    // The three icon pictures: 1 with children, 2 opened, 3 without children.
    const QImage& iconPicture(int n) const { return icons_.at(std::size_t(n - 1)); }

    // The operations, also run by the tests.
    void showColumn(int k);
    void selectTopic(int k, platform::Label* row);
    void columnUp(int k);
    void columnDown(int k);
    void stripLeft();   // m2: a deeper column comes into view
    void stripRight();  // m3
    void exit();

protected:
    TopicBrowser(const QString& className, const BrowserTraits& traits);

    // The lower area: what a chosen topic shows there, and its clearing
    // when a column is shown.
    virtual void topicChosen(int record) = 0;
    virtual void columnShown() {}
    // Held-arrow codes above 20 belong to the lower area.
    virtual void repeatStep(int code) {}
    virtual void openFiles(const TreeFiles& files) {}
    virtual void closeFiles() {}
    // Leaving: the text browser also closes the shared player.
    virtual void leave() = 0;

    const TreeFiles* files_ = nullptr;
    content::RecordFile titleRecords_;
    platform::ControlMap controls_;

    // The arrow of the lower area held down (21 line up, 22 line down).
    void holdArrow(int code);
    void releaseArrow();
    void hideOverlay();

private:
    struct Column {
        std::vector<int> records;  // record numbers from 1, in tree order
        int top = 0;
        int maxTop = 0;
        std::map<int, int> rowOfRecord;
        QPointer<platform::Label> open, selected;
        QPointer<platform::Picture> track, up, down;
        std::array<platform::Label*, kRowsShown> rows{};
        std::array<platform::Picture*, kRowsShown> icons{};
    };

    const Column& column(int k) const { return columns_.at(std::size_t(k - 1)); }
    Column& column(int k) { return columns_.at(std::size_t(k - 1)); }

    void layOutStrip();
    void createRows();
    void bindControls();
    void loadIcons();
    void setColumnCount(int k, std::vector<int> records);
    void showTrack(int k, bool on);
    void pathCaption(int k);
    void showOverlay(platform::Label* row);
    void pressArrow(platform::Picture* arrow, Qt::MouseButton button);
    void releaseColumnArrow(platform::Picture* arrow, Qt::MouseButton button);
    void tick();
    int rowTop(int r) const;
    int iconLeft(int k, int labelLeft) const;

    BrowserTraits traits_;
    TopicTree tree_;
    std::string treeIndex_;
    bool treeFilesOpen_ = false;
    std::array<Column, kColumns> columns_;
    std::array<QImage, 3> icons_;
    QPointer<platform::Panel> viewport_, strip_;
    QPointer<platform::Label> overlay_, caption_;
    int stripPosition_ = kFirstStripPosition;
    int heldArrowCode_ = 0;
    int hoverRecord_ = 0;
    int labelHeight_ = 0;
    platform::Timer t1_;
};

}  // namespace topictree
