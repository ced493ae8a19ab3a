#pragma once
// Which screen is active is decided here, not by the window manager: showing
// a screen puts it on top and makes it the active one, hiding or releasing it
// hands activation to the one beneath. Each change runs the old screen's
// deactivation handler first, then the new one's activation, once each; a
// screen that was activated is always deactivated before it is activated
// again or leaves the stack. Backdrop screens never take part. A screen is
// activated only once its window is on the desktop: shown, and where a window
// system maps windows, exposed. So what its activation does with the pointer
// (the readers centre it) happens over that screen, not over the one beneath;
// until then none is active. A window the system never reports as exposed is
// activated after kExposureWaitMs.
//
// Released screens are destroyed by the stack, and never while a nested event
// loop of the program runs (a modal screen, the error dialog, a message box):
// the code that entered that loop may still hold any screen, so every release
// made meanwhile waits until the last of those loops has closed. Each nested
// loop is entered inside a NestedLoopScope for that reason.

#include "platform/screen.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Screen;

class ScreenStack {
public:
    static constexpr int kExposureWaitMs = kScreenExposureWaitMs;

    // Shows the screen on top of the others (or moves it there) and makes it
    // the active one.
    void show(Screen* screen);
    // As show, then runs a nested event loop until the screen is hidden or
    // released; returns its modal result.
    int showModal(Screen* screen);
    // Hides the screen and destroys it once the current event is handled.
    void release(Screen* screen);

    // The active screen left and back at once (deactivated, then activated
    // again): for a caller whose opening of another screen came to nothing.
    void reactivate(Screen* screen);

    Screen* activeScreen() const;
    // The shown screens, bottom first; the last one is the active one.
    std::vector<Screen*> screens() const;
    bool contains(const Screen* screen) const;

    // Runs inside every nested modal loop once it has started, with the modal
    // screen; tests drive their dialogs from here. Empty for none.
    void setModalHook(std::function<void(Screen*)> hook) { modalHook_ = std::move(hook); }

    // For Screen: its window was shown or hidden outside show()/release(),
    // or it is being destroyed.
    void noteShown(Screen* screen);
    void noteHidden(Screen* screen);
    // Its window reached the desktop, or the wait for that ended.
    void noteExposed(Screen* screen);
    // Whether activation waits for the window system's exposure as well:
    // by default where there is a window system (not on the offscreen
    // platform, whose windows are on no desktop). Tests may set it.
    void setAwaitExposure(std::optional<bool> on) { awaitExposure_ = on; }
    bool awaitsExposure() const;
    void forget(Screen* screen);

    // Drops every entry without running handlers (and any exposure setting):
    // for shutdown and between tests, before the remaining screens are
    // destroyed.
    void reset();

    // Nested event loops (NestedLoopScope): while one runs, a deferred
    // destruction of a screen is put off (deferDestruction answers true) and
    // carried out after the last loop has closed.
    void enterNestedLoop() { ++nestedLoops_; }
    void leaveNestedLoop();
    bool insideNestedLoop() const { return nestedLoops_ > 0; }
    bool deferDestruction(Screen* screen);

private:
    void raiseEntry(Screen* screen);
    void removeEntry(Screen* screen);
    Screen* top() const;
    // Brings the active screen in line with the top of the stack.
    void settle();
    // Whether the screen's window is on the desktop; starts the bounded
    // wait for it when it is not.
    bool readyForActivation(Screen* screen);

    std::vector<QPointer<Screen>> stack_;
    QPointer<Screen> active_;
    bool settling_ = false;
    std::function<void(Screen*)> modalHook_;
    int nestedLoops_ = 0;
    std::optional<bool> awaitExposure_;
    std::vector<QPointer<Screen>> doomed_;
};

ScreenStack& screenStack();

// Held for as long as a nested event loop runs; see the stack's paragraph.
class NestedLoopScope {
public:
    NestedLoopScope() { screenStack().enterNestedLoop(); }
    ~NestedLoopScope() { screenStack().leaveNestedLoop(); }
    NestedLoopScope(const NestedLoopScope&) = delete;
    NestedLoopScope& operator=(const NestedLoopScope&) = delete;
};

// Whether this application is the one the user works in, for the readers'
// polls that restart their text after the user came back. Backed by
// QGuiApplication::applicationState(); tests set a value (nullopt: real).
bool applicationActive();
void setApplicationActiveOverride(std::optional<bool> active);

}  // namespace platform
