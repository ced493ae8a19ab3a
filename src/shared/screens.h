#pragma once
// How every screen places itself, opens another screen and leaves: the one
// piece of code behind each menu item, each reader's exit button and each
// modal dialog.

#include "shared/state.h"
#include "platform/screen.h"

#include <functional>
#include <utility>

namespace shared {

// Caption "tavenor", normal window state, a 640 by 480 client area centred on
// the desktop with integer halves. A desktop smaller than the screen gives
// negative edges, which are kept: what lies beyond the desktop is cut off.
void placeScreen(QWidget* screen);

// The last screen created of a class, by class name (null when none is alive).
QPointer<platform::Screen>& screenSlot(const QString& className);
template <class T>
T* slotScreen(const QString& className) {
    return dynamic_cast<T*>(screenSlot(className).data());
}

// Filled by the parts that own these actions: the exit-button animation of
// the service screen, and the end of the program (default: leave the event
// loop).
struct ScreenHooks {
    std::function<void()> stopExitAnimation;
    std::function<void()> endProgram;
};
ScreenHooks& screenHooks();

// A screen just constructed with no owner: stored in its class's slot, then
// its creation handler runs.
void adoptScreen(platform::Screen* screen);
template <class T, class... Args>
T* createScreen(Args&&... args) {
    T* screen = new T(std::forward<Args>(args)...);
    adoptScreen(screen);
    return screen;
}

// A screen just constructed by an opener: adopted as above, but a creation
// that fails (a file the screen cannot work without) ends the opening. The
// error has been shown; the screen is released, never shown, the caller
// (when given) comes back as if it had been left, and inside a handler the
// rest of that handler is stopped (platform::AlreadyReported), so one fault
// gives one dialog. Outside any handler it returns false.
bool adoptOpenedScreen(platform::Screen* screen, platform::Screen* caller = nullptr);

// The steps of opening around the creation: the caller stops its narration
// timer and the banner timers it uses; the target is shown on top and
// painted at once (the caller is deactivated by the stack).
void leaveCaller(platform::Screen* caller);
void showOpened(platform::Screen* target);

// Opens a screen of class T over the caller. The selectors the target reads
// are written by the caller before this call. A failed creation stops here
// (adoptOpenedScreen); outside a handler the released screen is returned.
template <class T, class... Args>
T* openScreen(platform::Screen* caller, Args&&... args) {
    leaveCaller(caller);
    T* target = new T(std::forward<Args>(args)...);
    if (adoptOpenedScreen(target, caller)) showOpened(target);
    return target;
}

// Creates a dialog of class T and shows it modally: returns once it is hidden
// or released, with its modal result. A dialog that was only hidden goes away
// after the current event, as it is never shown again.
int runModal(platform::Screen* dialog);
template <class T, class... Args>
int openModal(Args&&... args) {
    T* dialog = new T(std::forward<Args>(args)...);
    return adoptOpenedScreen(dialog) ? runModal(dialog) : 0;
}

// A screen's exit: stops its timers and the exit-button animation, closes the
// shared player when a device is open, and releases the screen, so the one
// beneath becomes active again.
void exitScreen(platform::Screen* screen);
// The main menu's exit.
void endProgram();

}  // namespace shared
