#pragma once
// Line, page and topic steps with their bounds, the auto-repeat of held
// arrows, and the keyboard walk, as one piece a screen configures with its
// row of the scrolling table and its controls. The screen owns what is
// drawn: the controller calls back to redraw the text or refill the topics.
//
// A reader wires it once, on creation:
//
//   view_ = std::make_unique<TextView>(this, "form17");
//   view_->bindTrigger([this] { return scroll_->topLine(); });
//   scroll_ = std::make_unique<ScrollController>(scrollParams("form17"),
//       ScrollController::Hooks{.redrawText = [this] { fireClick("labmtn"); }});
//   scroll_->attach(this, &view_->store());
//
// and then: on loading a text, view_->load(text), scroll_->textLoaded(
// view_->lineCount()) and the trigger's click; on show, restPressedPictures();
// on activation, resetKeyFocus() and the trigger's click again.

#include "textview/scroll_table.h"

#include "platform/timer.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace textview {

enum class Arrow { LineUp, LineDown, TopicUp, TopicDown };

class ScrollController : public QObject {
public:
    struct Hooks {
        std::function<void()> redrawText;                        // renderTextWindow
        std::function<void()> refillTopics;                      // the topic labels
        // The exit button's click; by default a click on the row's exit button.
        std::function<void()> pressExit;
        // Enter on a walk stop that is clicked (form29's list rows); by
        // default a click on the control of that name.
        std::function<void(std::string_view control)> clickControl;
        // The mouse pointer in desktop coordinates; by default the platform's.
        std::function<QPoint()> pointerPos;
        std::function<void(QPoint)> movePointer;
    };

    ScrollController(const ScrollParams& params, Hooks hooks);
    ~ScrollController() override;

    const ScrollParams& params() const { return params_; }

    // A text was loaded: topLine 0 and maxTopLine = lineCount - K (the row's
    // K unless given), raised to 0 on the screens that do so. No redraw.
    void textLoaded(int lineCount);
    void textLoaded(int lineCount, int k);
    int topLine() const { return topLine_; }
    int maxTopLine() const { return maxTopLine_; }
    int lineCount() const { return lineCount_; }

    // A topic list was built: topicTop 0 and maxTopicTop = count - K'.
    void topicsBuilt(int count);
    int topicTop() const { return *topicTop_; }
    int maxTopicTop() const { return maxTopicTop_; }
    // Keeps topicTop in a variable the screen shares with others.
    void bindTopicTop(int& storage) { topicTop_ = &storage; }

    // The steps. Each returns whether it moved; a refused step changes
    // nothing and redraws nothing.
    bool lineUp();
    bool lineDown();
    bool pageUp();
    bool pageDown();
    bool topicUp();
    bool topicDown();
    void run(Step step, std::string_view control = {});

    // The arrows: a press (left button) starts the repeat and shows the
    // pressed picture, the click of a release over the arrow takes one more
    // step, and the release stops the repeat and hides the picture.
    void press(Arrow arrow, Qt::MouseButton button);
    void click(Arrow arrow);
    void release(Arrow arrow, Qt::MouseButton button);
    // The repeat timer's tick: the step of the code of the last press.
    void repeatTick();
    platform::Timer& repeatTimer() { return t2_; }

    // One variable is the repeat code and, on the screens with a keyboard
    // walk, the walk's position.
    int repeatAction() const { return code_; }
    int keyFocusIndex() const { return code_; }
    // On activation and when the pointer moves over the background.
    void resetKeyFocus() { code_ = 0; }
    // Esc, Up, Down, Tab and Enter; returns whether the key was the walk's.
    bool keyDown(int key);

    // Set while a line or topic step runs on the screens that check it.
    bool& screenBusy() { return busy_; }

    // Finds the screen's arrows, page buttons, pressed pictures and
    // background by name and wires them: the arrows' press, click and release
    // and the page buttons' click (their handlers are the controller's from
    // now on), the hints, the pointer over the background, and the keys of
    // keySource (the widget that has the keyboard focus, such as the hidden
    // line store). The pressed pictures are sent behind at once.
    void attach(QWidget* screen, QWidget* keySource = nullptr);
    // Sends every pressed picture back behind the background (on show).
    void restPressedPictures();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ArrowSpec& spec(Arrow arrow) const;
    template <class F>
    bool busyChecked(F step);
    void enter();
    void movePointerTo(const KeyStop& stop);
    const KeyStop* stopAt(int index) const;
    QWidget* control(std::string_view name) const;
    QPoint pointer() const;

    const ScrollParams& params_;
    Hooks hooks_;
    int topLine_ = 0, maxTopLine_ = 0, lineCount_ = 0;
    int ownTopicTop_ = 0;
    int* topicTop_ = &ownTopicTop_;
    int maxTopicTop_ = 0;
    int code_ = 0;
    bool busy_ = false;
    platform::Timer t2_;

    QPointer<QWidget> screen_;
    QPointer<QWidget> keySource_;
    QPointer<QWidget> background_;
    std::array<QPointer<QWidget>, 4> pressed_;
    std::vector<QPointer<QWidget>> wired_;
};

}  // namespace textview
