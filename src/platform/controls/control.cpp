/*
 * Turns Qt mouse and key events into calls of a control's handlers, and keeps siblings stacked
 * with graphic controls beneath windowed ones. The event methods fill a small info struct, pass it
 * to a handler through run(), and report whether the control survived or what is left of a key. A
 * handler may delete its own control, so survival is checked before members are used again. A
 * shared set of controls with a non-default cursor lets a change in the cursor table reach them.
 */
#include "platform/controls/control.h"

#include "platform/cursor.h"
#include "platform/guard.h"

#include <QAbstractScrollArea>

#include <unordered_set>

namespace platform {

namespace {

// Controls whose cursor comes from the table, to re-apply when it changes.
std::unordered_set<ControlCore*>& cursorUsers() {
    // Holds raw pointers: the destructor takes its control out, so refreshControlCursors() does
    // not meet a dead one.
    static std::unordered_set<ControlCore*> users;
    return users;
}

}  // namespace

// A widget for which controlOf() gives null counts as windowed, so a plain Qt widget among the
// siblings also bounds the graphic layer from above.
bool isWindowedWidget(QWidget* w) {
    ControlCore* c = controlOf(w);
    return !c || c->layer() == ControlCore::Layer::Windowed;
}

QFont controlFont(const QString& face, int pixelHeight, bool bold) {
    QFont f(face);
    // Qt refuses a pixel size of zero or less, so such a height leaves the font at its default
    // size.
    if (pixelHeight > 0) f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

ControlCore* controlOf(QWidget* w) { return dynamic_cast<ControlCore*>(w); }

void refreshControlCursors(int number) {
    // applyCursor() leaves the set alone, which keeps this loop valid; calling setCursorNumber()
    // here could insert or erase during the iteration.
    for (ControlCore* c : cursorUsers())
        if (c->cursorNumber() == number) c->applyCursor();
}

ControlCore::ControlCore(QWidget* self, Layer layer) : self_(self), layer_(layer) {
    self_->setMouseTracking(true);
    // A scroll area gets its mouse events through the viewport, a child widget with a tracking
    // flag of its own.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(self_)) area->viewport()->setMouseTracking(true);
}

ControlCore::~ControlCore() { cursorUsers().erase(this); }

void ControlCore::setHint(const QString& hint) {
    hint_ = hint;
    self_->setToolTip(showHint_ ? hint_ : QString());
}

void ControlCore::setShowHint(bool on) {
    showHint_ = on;
    self_->setToolTip(showHint_ ? hint_ : QString());
}

void ControlCore::setCursorNumber(int number) {
    cursorNumber_ = number;
    // The set holds a control once, so going from number 3 to 5 needs no erase first.
    if (number == kDefaultCursor)
        cursorUsers().erase(this);
    else
        cursorUsers().insert(this);
    applyCursor();
}

void ControlCore::applyCursor() {
    auto* area = qobject_cast<QAbstractScrollArea*>(self_);
    if (cursorNumber_ == kDefaultCursor) {
        self_->unsetCursor();
        if (area) area->viewport()->unsetCursor();
        return;
    }
    const QCursor c = cursorFor(cursorNumber_);
    self_->setCursor(c);
    if (area) area->viewport()->setCursor(c);
}

QWidget* ControlCore::lowestWindowedSibling() const {
    QWidget* parent = self_->parentWidget();
    if (!parent) return nullptr;
    // Qt keeps child widgets in stacking order, bottom first, so the first match is the lowest.
    // The control itself is skipped, as are child windows such as dialogs, which are not stacked
    // among the siblings.
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != self_ && !w->isWindow() && isWindowedWidget(w)) return w;
    }
    return nullptr;
}

void ControlCore::bringToFront() { bringToFrontUnder(lowestWindowedSibling()); }

void ControlCore::bringToFrontUnder(QWidget* lowestWindowed) {
    self_->raise();
    // After raise() a graphic control lies above the windowed ones too; this puts it back directly
    // beneath the lowest of them.
    if (layer_ == Layer::Graphic && lowestWindowed) self_->stackUnder(lowestWindowed);
}

void ControlCore::sendToBack() {
    self_->lower();
    if (layer_ == Layer::Windowed) {
        // Just above the last graphic control: under the lowest other windowed one.
        self_->raise();
        // With G1, G2, W1, W2 from the bottom up, sending W2 back gives G1, G2, W2, W1. With no
        // other windowed sibling the raised position is already right.
        if (QWidget* above = lowestWindowedSibling()) self_->stackUnder(above);
    }
}

void ControlCore::changeParent(QWidget* parent) {
    // isHidden() is the control's own state, so a control on a parent not yet shown still counts
    // as shown. While detached the remembered value counts instead, because setParent(nullptr)
    // hides the widget.
    const bool wasShown = detached_ ? detachedVisible_ : !self_->isHidden();
    if (!parent) {
        // A control without a parent is out of the display but still belongs
        // to its screen: it goes when the screen goes.
        if (!ownerLinked_) {
            // window() has to be asked before setParent(nullptr), after which the control would be
            // its own window. Naming self_ as the receiver drops the connection if the control
            // dies first.
            QWidget* owner = self_->window();
            if (owner && owner != self_)
                QObject::connect(owner, &QObject::destroyed, self_, [w = self_] { delete w; });
            ownerLinked_ = true;
        }
        detached_ = true;
        detachedVisible_ = wasShown;
        self_->setParent(nullptr);
        return;
    }
    detached_ = false;
    self_->setParent(parent);
    bringToFront();
    if (wasShown) self_->show();
}

// Watches the widget through a QPointer while f runs. After the guard call only locals are read,
// since the members may be gone with the control.
ControlCore::Outcome ControlCore::run(const std::function<void()>& f) {
    QPointer<QWidget> alive(self_);
    const bool ok = guard(f);
    return {!alive.isNull(), ok};
}

// Reports whether the handler succeeded, not whether the control survived, so a caller cannot take
// true as leave to touch the control. A missing handler counts as success.
bool ControlCore::fireClick() {
    if (!onClick_) return true;
    return run([this] { onClick_(*this); }).ok;
}

bool ControlCore::fireDoubleClick() {
    if (!onDoubleClick_) return true;
    return run([this] { onDoubleClick_(*this); }).ok;
}

MouseInfo ControlCore::mouseInfo(QMouseEvent* e) const {
    MouseInfo info;
    info.button = e->button();
    info.buttons = e->buttons();
    info.modifiers = e->modifiers();
    info.pos = e->position().toPoint();
    return info;
}

// Reports survival, not success: a handler that raised an error does not stop the rest of the
// event.
bool ControlCore::fireMouse(const MouseHandler& h, const MouseInfo& info) {
    if (!h) return true;
    return run([&] { h(*this, info); }).alive;
}

bool ControlCore::mousePressed(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressedInside_ = true;
    return fireMouse(onMouseDown_, mouseInfo(e));
}

bool ControlCore::mouseReleased(QMouseEvent* e) {
    const MouseInfo info = mouseInfo(e);
    if (e->button() == Qt::LeftButton) {
        // A press inside the control released at x = -3 is no click. The flag is read and cleared
        // before onClick runs, because that handler may destroy the control.
        const bool clicked = pressedInside_ && self_->rect().contains(info.pos);
        pressedInside_ = false;
        if (clicked && clicksFromMouse_ && onClick_ && !run([this] { onClick_(*this); }).alive)
            return false;
    }
    return fireMouse(onMouseUp_, info);
}

bool ControlCore::mouseDoubleClicked(QMouseEvent* e) {
    // A picture or label that takes no double click is a button: the second
    // of two quick presses is a press of its own, and its release a click
    // (two quick clicks on an arrow are two steps).
    if (layer_ == Layer::Graphic && !onDoubleClick_) return mousePressed(e);
    // The release that follows a double click is no click of its own.
    pressedInside_ = false;
    if (onDoubleClick_ && !run([this] { onDoubleClick_(*this); }).alive) return false;
    MouseInfo info = mouseInfo(e);
    info.doubleClick = true;
    if (!fireMouse(onMouseDown_, info)) return false;
    return true;
}

bool ControlCore::mouseMoved(QMouseEvent* e) { return fireMouse(onMouseMove_, mouseInfo(e)); }

// Key and character are cancelled separately, and the route combines both results. An untouched
// "a" stays Original; "a" changed to "b", or left alone while the key was cancelled, becomes
// Replacement; a cancelled "a" is Consumed. Of the KeyInfo only cancel is read back, so changing
// its other fields has no effect.
ControlCore::KeyOutcome ControlCore::keyPressed(QKeyEvent* e) {
    KeyInfo key;
    key.key = e->key();
    key.modifiers = e->modifiers();
    key.autoRepeat = e->isAutoRepeat();
    if (onKeyDown_) {
        const Outcome o = run([&] { onKeyDown_(*this, key); });
        if (!o.alive) return {KeyRoute::Destroyed, {}};
        // A key whose handler failed is not acted on.
        if (!o.ok) key.cancel = true;
    }
    const QString text = e->text();
    // Delete can carry a control character as its text, which must not reach onKeyPress as typing.
    if (text.isEmpty() || e->key() == Qt::Key_Delete)
        return {key.cancel ? KeyRoute::Consumed : KeyRoute::Original, {}};

    QString typed;
    bool changed = false;
    // Going through UCS-4 hands the handler a character outside the basic plane once, not as two
    // surrogate halves.
    for (char32_t c : text.toUcs4()) {
        CharInfo ch;
        ch.ch = c;
        if (onKeyPress_) {
            const Outcome o = run([&] { onKeyPress_(*this, ch); });
            if (!o.alive) return {KeyRoute::Destroyed, {}};
            if (!o.ok) ch.cancel = true;
        }
        // Setting the character to 0 drops it just as cancel does.
        if (ch.cancel || ch.ch == 0) {
            changed = true;
            continue;
        }
        if (ch.ch != c) changed = true;
        typed += QString::fromUcs4(&ch.ch, 1);
    }
    if (!key.cancel && !changed) return {KeyRoute::Original, {}};
    if (typed.isEmpty()) return {KeyRoute::Consumed, {}};
    return {KeyRoute::Replacement, typed};
}

// True lets the widget's own release handling follow; a destroyed control, a failed handler or a
// cancelled key stops it.
bool ControlCore::keyReleased(QKeyEvent* e) {
    if (!onKeyUp_) return true;
    KeyInfo key;
    key.key = e->key();
    key.modifiers = e->modifiers();
    key.autoRepeat = e->isAutoRepeat();
    const Outcome o = run([&] { onKeyUp_(*this, key); });
    return o.alive && o.ok && !key.cancel;
}

}  // namespace platform
