#pragma once
// What every control of a screen has in common: a name (its objectName), a
// Tag, a hint, a cursor number, and handlers for the mouse and the keyboard
// that run inside platform::guard.
//
// Two layers, as the title's screens were laid out: "graphic" controls
// (pictures, labels, shapes) are painted on their parent and always lie
// beneath the "windowed" controls (panels, scroll bars, lists, edits …) of the
// same parent. Within a layer the order is Qt's stacking order;
// bringToFront() and sendToBack() keep the layers apart, so use them instead
// of raise() and lower().
//
// Mouse events follow the order the screens expect: a press fires
// onMouseDown; a left release over the control that was pressed fires onClick
// and then onMouseUp; a double click fires onDoubleClick and then onMouseDown
// again (with doubleClick set). A graphic control with no onDoubleClick (the
// screens' picture and label buttons) takes each press as a press: the second
// press of a double click fires onMouseDown, and its release onClick. A
// standard widget (scroll bar, list, edit)
// acts on the event first. No mouse event passes on to the parent. Moves
// arrive without a button held.
//
// A control made with a parent is visible at once, as on the title's screens.
//
// Keys: onKeyDown sees every key before the control acts on it; cancelling it
// stops the control's own action for that key, yet the character the key
// types still arrives at onKeyPress, which may change or cancel it. Delete
// types no character. onKeyUp sees releases.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QString>

#include <functional>
#include <type_traits>

namespace platform {

struct ControlSpec;

struct MouseInfo {
    Qt::MouseButton button = Qt::NoButton;  // the button pressed or released; none on a move
    Qt::MouseButtons buttons;               // buttons held
    Qt::KeyboardModifiers modifiers;
    QPoint pos;  // in the control's own coordinates
    bool doubleClick = false;
};

struct KeyInfo {
    int key = 0;  // a Qt::Key
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat = false;
    bool cancel = false;  // set by a handler: the control does not act on the key
};

struct CharInfo {
    char32_t ch = 0;      // the character typed; a handler may change it
    bool cancel = false;  // set by a handler: the character is not used
};

class ControlCore {
public:
    using Handler = std::function<void(ControlCore& sender)>;
    using MouseHandler = std::function<void(ControlCore& sender, const MouseInfo&)>;
    using KeyHandler = std::function<void(ControlCore& sender, KeyInfo&)>;
    using CharHandler = std::function<void(ControlCore& sender, CharInfo&)>;

    enum class Layer { Graphic, Windowed };

    ControlCore(QWidget* self, Layer layer);
    virtual ~ControlCore();
    ControlCore(const ControlCore&) = delete;
    ControlCore& operator=(const ControlCore&) = delete;

    QWidget* widget() const { return self_; }
    QString name() const { return self_->objectName(); }
    Layer layer() const { return layer_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The hint shows as a tooltip only while showHint is on.
    QString hint() const { return hint_; }
    void setHint(const QString& hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on);

    // A number of the cursor table (cursor.h); 0 is the control's own default.
    int cursorNumber() const { return cursorNumber_; }
    void setCursorNumber(int number);

    void bringToFront();
    // bringToFront() for a caller that knows the lowest windowed sibling
    // already (nullptr: there is none), as a table being built does.
    void bringToFrontUnder(QWidget* lowestWindowedSibling);
    void sendToBack();
    // A new parent keeps the control's visibility and places it on top of its
    // layer there (Qt alone would hide it).
    void changeParent(QWidget* parent);

    // The table row the control was built from, if any (layout.h).
    const ControlSpec* spec() const { return spec_; }
    void setSpec(const ControlSpec* spec) { spec_ = spec; }

    void setOnClick(Handler h) { onClick_ = std::move(h); }
    void setOnDoubleClick(Handler h) { onDoubleClick_ = std::move(h); }
    void setOnMouseDown(MouseHandler h) { onMouseDown_ = std::move(h); }
    void setOnMouseUp(MouseHandler h) { onMouseUp_ = std::move(h); }
    void setOnMouseMove(MouseHandler h) { onMouseMove_ = std::move(h); }
    void setOnKeyDown(KeyHandler h) { onKeyDown_ = std::move(h); }
    void setOnKeyPress(CharHandler h) { onKeyPress_ = std::move(h); }
    void setOnKeyUp(KeyHandler h) { onKeyUp_ = std::move(h); }

    // Runs the handler as if the event had happened (the screens run hidden
    // labels' operations this way). Returns false when it raised an error.
    bool fireClick();
    bool fireDoubleClick();

    // The event plumbing the Control template calls; each returns false when
    // the control was destroyed by a handler, so nothing more may touch it.
    bool mousePressed(QMouseEvent* e);
    bool mouseReleased(QMouseEvent* e);
    bool mouseDoubleClicked(QMouseEvent* e);
    bool mouseMoved(QMouseEvent* e);

    enum class KeyRoute { Original, Replacement, Consumed, Destroyed };
    struct KeyOutcome {
        KeyRoute route = KeyRoute::Original;
        QString text;  // the characters left to type, for Replacement
    };
    KeyOutcome keyPressed(QKeyEvent* e);
    bool keyReleased(QKeyEvent* e);

    // Re-applies the cursor after the cursor table changed.
    void applyCursor();

protected:
    // Standard widgets that report their own clicks (check box, radio
    // button, combo box) turn the mouse-made click off and call fireClick().
    void setClicksFromMouse(bool on) { clicksFromMouse_ = on; }
    bool insideDoubleClick() const { return inDoubleClick_; }
    void beginDoubleClick() { inDoubleClick_ = true; }
    void endDoubleClick() { inDoubleClick_ = false; }

private:
    struct Outcome {
        bool alive = true;  // the control still exists
        bool ok = true;     // the handler raised no error
    };
    Outcome run(const std::function<void()>& f);
    bool fireMouse(const MouseHandler& h, const MouseInfo& info);
    MouseInfo mouseInfo(QMouseEvent* e) const;
    QWidget* lowestWindowedSibling() const;

    QWidget* self_;
    Layer layer_;
    int tag_ = 0;
    QString hint_;
    bool showHint_ = false;
    int cursorNumber_ = 0;
    const ControlSpec* spec_ = nullptr;
    bool clicksFromMouse_ = true;
    bool pressedInside_ = false;
    bool inDoubleClick_ = false;
    bool detached_ = false;
    bool detachedVisible_ = false;
    bool ownerLinked_ = false;

    Handler onClick_, onDoubleClick_;
    MouseHandler onMouseDown_, onMouseUp_, onMouseMove_;
    KeyHandler onKeyDown_, onKeyUp_;
    CharHandler onKeyPress_;
};

// A font as the screens name one: face, character height in pixels, bold.
QFont controlFont(const QString& face, int pixelHeight, bool bold = false);

// The control of a widget, if it is one.
ControlCore* controlOf(QWidget* w);

// Whether a widget lies in the windowed layer: a windowed control, or any
// widget that is no control (a standard widget lies with the windowed ones).
bool isWindowedWidget(QWidget* w);

// Re-applies cursor number `number` to every control that uses it (the
// cursor table calls this when an entry changes).
void refreshControlCursors(int number);

// A Qt widget class made a control. Plain QWidget bases take every mouse
// event for themselves (a click on a label never reaches the panel under it);
// standard widgets keep their own behaviour as well.
template <class Base>
class Control : public Base, public ControlCore {
public:
    // Visible from the start, as the screens' controls are: a control made
    // on a shown screen appears without a show() of its own.
    explicit Control(QWidget* parent, Layer layer) : Base(parent), ControlCore(this, layer) {
        if (parent) this->setVisible(true);
    }

protected:
    static constexpr bool kPlain = std::is_same_v<Base, QWidget>;

    // What a key that got through the handlers does to the widget; the memo
    // maps typed characters to glyphs here.
    virtual void deliverKey(QKeyEvent* e) { Base::keyPressEvent(e); }

    // A standard widget acts on the mouse first, then the handlers run, as
    // the title's windowed controls did; every mouse event stops at the
    // control, never reaching the parent beneath.
    void mousePressEvent(QMouseEvent* e) override {
        if constexpr (!kPlain) Base::mousePressEvent(e);
        e->accept();
        // The standard double click re-enters here as a press.
        if (!insideDoubleClick()) mousePressed(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if constexpr (!kPlain) Base::mouseReleaseEvent(e);
        e->accept();
        mouseReleased(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        beginDoubleClick();
        QPointer<QWidget> alive(this);
        if constexpr (!kPlain) Base::mouseDoubleClickEvent(e);
        e->accept();
        if (alive && mouseDoubleClicked(e)) endDoubleClick();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if constexpr (!kPlain) Base::mouseMoveEvent(e);
        e->accept();
        mouseMoved(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        KeyOutcome out = keyPressed(e);
        switch (out.route) {
        case KeyRoute::Original:
            deliverKey(e);
            break;
        case KeyRoute::Replacement: {
            // Only the characters are left: the key itself does nothing more.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, e->modifiers(), out.text,
                            e->isAutoRepeat());
            deliverKey(&typed);
            e->setAccepted(typed.isAccepted());
            break;
        }
        case KeyRoute::Consumed:
            e->accept();
            break;
        case KeyRoute::Destroyed:
            break;
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (keyReleased(e)) Base::keyReleaseEvent(e);
    }
};

}  // namespace platform
