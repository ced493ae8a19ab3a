#pragma once
// The topic screens:
//   Tform33  the topic browser over a text tree: the chosen topic's text
//            below the strip (treeSelector 1 or 2);
//   Tform34  the topic browser over a question tree: the questions filed
//            under the chosen topic (treeSelector 1 to 3);
//   Tform35  a fixed range of the question store as one list
//            (treeSelector 1 or 2);
//   Tform36  the question book: one question of the list that opened it,
//            its three answers and the sources each cites.

#include "topictree/browser.h"

#include "media/narration_bar.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "textview/reactivation_poll.h"
#include "textview/text_view.h"

#include <array>
#include <memory>

namespace topictree {

class Tform33 final : public TopicBrowser {
    Q_OBJECT

public:
    Tform33();
    ~Tform33() override;

    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override;
    void stopNarrationTimer() override;

    int topLine() const { return topLine_; }
    int maxTopLine() const { return maxTopLine_; }
    int lineCount() const { return lineCount_; }
    textview::TextView& view() { return *view_; }
    media::NarrationBar& narration() { return *bar_; }
    textview::ReactivationPoll& poll() { return poll_; }

    void lineUp();
    void lineDown();
    void pageUp();
    void pageDown();
    void clearTreeText();

protected:
    void topicChosen(int record) override;
    void columnShown() override { clearTreeText(); }
    void repeatStep(int code) override;
    void openFiles(const TreeFiles& files) override;
    void closeFiles() override { textRecords_.close(); }
    void leave() override;

private:
    void bindTextControls();
    void redraw();
    void loadText(std::string_view text);

    std::unique_ptr<textview::TextView> view_;
    std::unique_ptr<media::NarrationBar> bar_;
    textview::ReactivationPoll poll_;
    content::RecordFile textRecords_;
    int topLine_ = 0, maxTopLine_ = 0, lineCount_ = 0;
};

class Tform34 final : public TopicBrowser {
    Q_OBJECT

public:
    Tform34();

    void onShow() override;
    void onActivate() override;
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    platform::ListBox* list() const { return list_; }
    // Double click or Enter in the list: the question book on the selected
    // entry; nothing without one.
    void openQuestion();

protected:
    void topicChosen(int record) override;
    void openFiles(const TreeFiles& files) override;
    void closeFiles() override { closeQuestionStores(); }
    void leave() override;

private:
    QPointer<platform::ListBox> list_;
    std::string groupIndex_;
    std::string groupMembers_;
};

class Tform35 final : public platform::Screen {
    Q_OBJECT

public:
    Tform35();

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    void onKeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    bool onCloseRequest() override;

    platform::ListBox* list() const { return list_; }
    void openQuestion();
    void exit();

private:
    platform::ControlMap controls_;
    QPointer<platform::ListBox> list_;
};

class Tform36 final : public platform::Screen {
    Q_OBJECT

public:
    Tform36();

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    bool onCloseRequest() override;

    int questionIndex() const { return questionIndex_; }
    int currentTab() const { return currentTab_; }
    int currentCount() const { return currentCount_; }
    int currentReference() const { return currentReference_; }
    const std::array<Answer, 3>& answers() const { return answers_; }

    void loadQuestion();
    void selectTab(int tab);
    void showReference();
    void bookUp();
    void bookDown();
    void questionUp();
    void questionDown();
    void exit();

private:
    platform::ListBox* openingList() const;
    void bindControls();
    void setTabLook(int tab);

    platform::ControlMap controls_;
    int questionIndex_ = 0;
    std::array<Answer, 3> answers_;
    int currentTab_ = 0;
    int currentCount_ = 0;
    int currentReference_ = 0;
};

}  // namespace topictree
