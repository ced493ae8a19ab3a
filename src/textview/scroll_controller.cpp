/*
 * Moves a text window and a topic list in bounded steps and asks the screen to redraw when a step
 * succeeds. attach records the screen in which controls are looked up by name, so none can be
 * found before it; it also routes mouse, key and pointer events here. textLoaded and topicsBuilt
 * set the bounds that the steps check. The repeat timer and the keyboard walk share code_, so an
 * arrow press also changes the walk's position, and a walk key changes what the next tick finds.
 */
#include "textview/scroll_controller.h"

#include "platform/controls/control.h"
#include "platform/guard.h"
#include "platform/pointer.h"
#include "platform/screen.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace textview {

namespace {

// repeatTick takes the first arrow in this order whose code matches, so a line arrow would win
// over a topic arrow with the same code in one row.
constexpr std::array kArrows{Arrow::LineUp, Arrow::LineDown, Arrow::TopicUp, Arrow::TopicDown};

// The enum values 0 to 3 index the four places of pressed_; a further Arrow needs a larger array
// and an entry in kArrows.
std::size_t slot(Arrow arrow) { return static_cast<std::size_t>(arrow); }

// A string_view need not end in a zero byte, so the length is passed explicitly.
QString qName(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

Step stepOf(Arrow arrow) {
    switch (arrow) {
    case Arrow::LineUp: return Step::LineUp;
    case Arrow::LineDown: return Step::LineDown;
    case Arrow::TopicUp: return Step::TopicUp;
    case Arrow::TopicDown: break;
    }
    return Step::TopicDown;
}

// Points on the left and top edges are outside. With left 10 and width 20, x from 11 to 29 counts,
// while 10 and 30 do not.
bool strictlyContains(const QRect& r, QPoint p) {
    return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
           p.y() < r.top() + r.height();
}

// Screen controls keep their painting layers apart; plain widgets only stack.
void bringToFront(QWidget* w) {
    if (auto* c = platform::controlOf(w)) c->bringToFront();
    else w->raise();
}

void sendToBack(QWidget* w) {
    if (auto* c = platform::controlOf(w)) c->sendToBack();
    else w->lower();
}

void setHint(QWidget* w, const QString& text) {
    if (auto* c = platform::controlOf(w)) {
        c->setHint(text);
        c->setShowHint(true);
    } else {
        w->setToolTip(text);
    }
}

}  // namespace

// params_ is a reference, so the row must outlive the controller; the rows of the scrolling table
// do.
ScrollController::ScrollController(const ScrollParams& params, Hooks hooks)
    : params_(params), hooks_(std::move(hooks)), t2_(kRepeatIntervalMs, [this] { repeatTick(); }) {
    // The pointer hooks are filled here because they are later called without a check. redrawText
    // and refillTopics may stay empty and are tested before use.
    if (!hooks_.pointerPos) hooks_.pointerPos = platform::pointerPos;
    if (!hooks_.movePointer) hooks_.movePointer = platform::setPointerPos;
    if (!hooks_.pressExit)
        hooks_.pressExit = [this] {
            // The button is looked up at the time of the call, because the screen is not known
            // until attach.
            if (QWidget* exit = control(params_.exitButton)) platform::clickControl(exit);
        };
    if (!hooks_.clickControl)
        hooks_.clickControl = [this](std::string_view name) {
            if (QWidget* w = control(name)) platform::clickControl(w);
        };
}

// The controls may outlive the controller: they must not call back into it.
ScrollController::~ScrollController() {
    // An entry turns null when its widget is destroyed first, and is then skipped. Event filters
    // need no removal here: Qt drops them with the filter object.
    for (const auto& w : wired_)
        if (auto* c = w ? platform::controlOf(w) : nullptr) {
            c->setOnMouseDown({});
            c->setOnClick({});
            c->setOnMouseUp({});
        }
}

const ArrowSpec& ScrollController::spec(Arrow arrow) const {
    switch (arrow) {
    case Arrow::LineUp: return params_.lineUp;
    case Arrow::LineDown: return params_.lineDown;
    case Arrow::TopicUp: return params_.topicUp;
    case Arrow::TopicDown: break;
    }
    return params_.topicDown;
}

void ScrollController::textLoaded(int lineCount) { textLoaded(lineCount, params_.textK); }

// With 20 lines and k 9 the bound is 11. With 5 lines it is -4, which becomes 0 where
// raiseTextBound is set.
void ScrollController::textLoaded(int lineCount, int k) {
    lineCount_ = lineCount;
    topLine_ = 0;
    maxTopLine_ = lineCount - k;
    if (params_.raiseTextBound) maxTopLine_ = std::max(maxTopLine_, 0);
}

void ScrollController::topicsBuilt(int count) {
    *topicTop_ = 0;
    // Since topicDown allows one position past this bound, raising it matters: 3 topics with K 4
    // give -1, raised to 0, and one step down is possible. Left negative, the bound refuses the
    // first step.
    maxTopicTop_ = count - params_.topicK;
    if (params_.raiseTopicBound) maxTopicTop_ = std::max(maxTopicTop_, 0);
}

// The screens that check screenBusy refuse a step while another handler of
// theirs runs. The flag is cleared however the step ends, so a failed redraw
// cannot leave the screen deaf.
template <class F>
bool ScrollController::busyChecked(F step) {
    // Page steps do not come through here, so they run even while the flag is set.
    if (!params_.checksBusy) return step();
    // A redraw or refill hook that asks for another line or topic step is refused here instead of
    // nesting. The screen can also hold the flag itself through screenBusy().
    if (busy_) return false;
    busy_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{busy_};
    return step();
}

bool ScrollController::lineUp() {
    return busyChecked([this] {
        if (topLine_ - 1 < 0) return false;
        // The position changes before the hook runs, because a redraw that reads topLine() must
        // see the new value.
        --topLine_;
        if (hooks_.redrawText) hooks_.redrawText();
        return true;
    });
}

bool ScrollController::lineDown() {
    return busyChecked([this] {
        if (topLine_ + 1 > maxTopLine_) return false;
        ++topLine_;
        if (hooks_.redrawText) hooks_.redrawText();
        return true;
    });
}

bool ScrollController::pageUp() {
    if (topLine_ == 0) return false;
    topLine_ = std::max(topLine_ - kPageLines, 0);
    if (hooks_.redrawText) hooks_.redrawText();
    return true;
}

// A page down that overshoots lands one line past the last line-down
// position, not on it; that is how the readers have always paged.
bool ScrollController::pageDown() {
    if (topLine_ == maxTopLine_) return false;
    // With a bound of 11, paging from 0 gives 8, then 16, which is cut back to 12. A line up from
    // there reaches 11.
    topLine_ += kPageLines;
    if (topLine_ > maxTopLine_) topLine_ = maxTopLine_ + 1;
    if (hooks_.redrawText) hooks_.redrawText();
    return true;
}

bool ScrollController::topicUp() {
    return busyChecked([this] {
        if (*topicTop_ - 1 < 0) return false;
        --*topicTop_;
        if (hooks_.refillTopics) hooks_.refillTopics();
        return true;
    });
}

bool ScrollController::topicDown() {
    return busyChecked([this] {
        // The limit is one higher than the one lineDown uses: 10 topics with K 4 give a bound of
        // 6, and the last position is 7.
        if (*topicTop_ + 1 > maxTopicTop_ + 1) return false;
        ++*topicTop_;
        if (hooks_.refillTopics) hooks_.refillTopics();
        return true;
    });
}

// The control name matters only for Step::Click. The results of the steps are dropped, so a caller
// that needs to know whether something moved must call the step method directly.
void ScrollController::run(Step step, std::string_view control) {
    switch (step) {
    case Step::None: return;
    case Step::LineUp: lineUp(); return;
    case Step::LineDown: lineDown(); return;
    case Step::PageUp: pageUp(); return;
    case Step::PageDown: pageDown(); return;
    case Step::TopicUp: topicUp(); return;
    case Step::TopicDown: topicDown(); return;
    case Step::Exit:
        if (hooks_.pressExit) hooks_.pressExit();
        return;
    case Step::Click:
        if (hooks_.clickControl) hooks_.clickControl(control);
        return;
    }
}

void ScrollController::press(Arrow arrow, Qt::MouseButton button) {
    if (button != Qt::LeftButton || !spec(arrow).present()) return;
    // The code is set before the timer starts, so that a tick finds this arrow and not the
    // previous one. The press itself takes no step; the ticks and the click do.
    code_ = spec(arrow).code;
    t2_.start();
    if (QWidget* picture = pressed_[slot(arrow)]) bringToFront(picture);
}

void ScrollController::click(Arrow arrow) {
    if (spec(arrow).present()) run(stepOf(arrow));
}

void ScrollController::release(Arrow arrow, Qt::MouseButton button) {
    // Where the row allows it, releasing the right button over the topic-up arrow also ends its
    // repeat.
    const bool anyButton = arrow == Arrow::TopicUp && params_.topicUpReleasesAnyButton;
    if ((button != Qt::LeftButton && !anyButton) || !spec(arrow).present()) return;
    t2_.stop();
    if (QWidget* picture = pressed_[slot(arrow)]) sendToBack(picture);
}

void ScrollController::repeatTick() {
    for (Arrow arrow : kArrows) {
        // Codes are compared only for arrows the screen has, since codes can repeat between rows.
        // A code_ that belongs to no arrow, such as 0, makes the tick do nothing.
        if (spec(arrow).present() && spec(arrow).code == code_) {
            run(stepOf(arrow));
            return;
        }
    }
}

// The walk has gaps, so null is an ordinary answer. A found stop points into the row's own data
// and is not owned by the caller.
const KeyStop* ScrollController::stopAt(int index) const {
    for (const KeyStop& stop : params_.keyWalk)
        if (stop.index == index) return &stop;
    return nullptr;
}

QWidget* ScrollController::control(std::string_view name) const {
    // Absent controls have an empty name in the row. It must not reach findChild, where a null
    // name matches any widget.
    if (!screen_ || name.empty()) return nullptr;
    return screen_->findChild<QWidget*>(qName(name));
}

QPoint ScrollController::pointer() const { return hooks_.pointerPos(); }

// The pointer goes to the control's centre (integer halves), on the display
// where the control is.
void ScrollController::movePointerTo(const KeyStop& stop) {
    QWidget* target = control(stop.control);
    if (!target || !target->parentWidget()) return;
    const QRect g = target->geometry();
    // geometry() is relative to the parent, hence the mapping through the parent below. A left of
    // 100 and a width of 25 give x 112.
    const QPoint centre(g.left() + g.width() / 2, g.top() + g.height() / 2);
    hooks_.movePointer(target->parentWidget()->mapToGlobal(centre));
}

// Enter looks for the control under the pointer among the screen's own
// controls, in their stacking order. Any control that strictly contains the
// pointer resets the walk; the first one that is a stop of the walk sets it
// and ends the search. The step is then the one of the walk's position, so
// a pointer outside every control repeats the last keyboard position.
void ScrollController::enter() {
    if (screen_) {
        // The geometries of the screen's direct children are in the screen's coordinates, so the
        // pointer is converted to them once.
        const QPoint p = screen_->mapFromGlobal(pointer());
        for (QObject* child : screen_->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || !strictlyContains(w->geometry(), p)) continue;
            // Over a full-screen background and then lupmts, code_ becomes 0 and then 14, and
            // Enter runs a line up. Over the background alone it stays 0, which is no stop, and
            // nothing runs.
            code_ = 0;
            const auto name = w->objectName().toStdString();
            const auto it = std::find_if(params_.keyWalk.begin(), params_.keyWalk.end(),
                                         [&](const KeyStop& s) { return s.control == name; });
            if (it != params_.keyWalk.end()) {
                code_ = it->index;
                // Without the break, a later control that also contains the pointer would reset
                // the position just found.
                break;
            }
        }
    }
    if (const KeyStop* stop = stopAt(code_)) run(stop->action, stop->control);
}

bool ScrollController::keyDown(int key) {
    bool handled = false;
    if (key == Qt::Key_Escape && params_.escapeExits) {
        run(Step::Exit);
        handled = true;
    }
    // Escape works without a walk, as form30's row needs; the other keys are then left to the
    // widget.
    if (params_.keyWalk.empty()) return handled;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (key == Qt::Key_Up) --code_;
        if (key == Qt::Key_Down) ++code_;
        // Tab and Backtab change no index themselves and return the pointer to the current stop.
        // From the reset value 0, Up and Tab both land on 19, while Down goes to 1.
        if (code_ < kKeyWalkFirst) code_ = kKeyWalkLast;
        if (code_ > kKeyWalkLast) code_ = kKeyWalkFirst;
        // An index without a stop leaves the pointer where it is, but the key is still consumed.
        // In a walk with stops 14 and 17, Down from 14 moves the pointer only at the third press.
        if (const KeyStop* stop = stopAt(code_)) movePointerTo(*stop);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    default:
        return handled;
    }
}

void ScrollController::attach(QWidget* screen, QWidget* keySource) {
    // This must precede the lookups below, which search inside screen_. screen must not be null;
    // keySource may be.
    screen_ = screen;
    keySource_ = keySource;
    for (Arrow arrow : kArrows) {
        const ArrowSpec& s = spec(arrow);
        pressed_[slot(arrow)] = s.present() ? control(s.pressed) : nullptr;
        auto* c = s.present() ? platform::controlOf(control(s.button)) : nullptr;
        if (!c) continue;
        // Each control whose handlers are set is recorded, so that the destructor can clear them.
        wired_.emplace_back(c->widget());
        c->setOnMouseDown([this, arrow](platform::ControlCore&, const platform::MouseInfo& m) {
            press(arrow, m.button);
        });
        c->setOnClick([this, arrow](platform::ControlCore&) { click(arrow); });
        c->setOnMouseUp([this, arrow](platform::ControlCore&, const platform::MouseInfo& m) {
            release(arrow, m.button);
        });
    }
    if (auto* c = platform::controlOf(control(params_.pageUp))) {
        wired_.emplace_back(c->widget());
        c->setOnClick([this](platform::ControlCore&) { pageUp(); });
    }
    if (auto* c = platform::controlOf(control(params_.pageDown))) {
        wired_.emplace_back(c->widget());
        c->setOnClick([this](platform::ControlCore&) { pageDown(); });
    }
    background_ = control(kBackgroundPicture);
    if (background_) {
        // Without tracking, Qt reports moves only while a mouse button is held, and plain pointer
        // movement would not reset the walk.
        background_->setMouseTracking(true);
        background_->installEventFilter(this);
    }
    // The keys are the walk's wherever the focus is: on the key source, or
    // on the screen, which takes the focus when a control without one is
    // clicked.
    if (keySource_) keySource_->installEventFilter(this);
    // A key that the filter does not handle can travel from the key source to the screen and be
    // offered again. That is harmless to the position, as keyDown changes nothing when it returns
    // false.
    if (!params_.keyWalk.empty() || params_.escapeExits) screen_->installEventFilter(this);
    for (const HintSpec& hint : params_.hints)
        if (QWidget* w = control(hint.control)) setHint(w, qName(hint.text));
    restPressedPictures();
}

void ScrollController::restPressedPictures() {
    for (const auto& picture : pressed_)
        if (picture) sendToBack(picture);
}

// The background and the key source keep their own handlers: the walk only
// listens in.
bool ScrollController::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == keySource_ || watched == screen_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        bool handled = false;
        // handled starts as false, so a keyDown that throws does not mark the key as consumed.
        platform::guard([&] { handled = keyDown(key); });
        return handled;
    }
    if (watched == background_ && event->type() == QEvent::MouseMove) resetKeyFocus();
    return false;
}

}  // namespace textview
