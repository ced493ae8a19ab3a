#pragma once
// A screen: one top-level window of the program, frameless by default, whose
// objectName is its class name ("TForm1", "Tform26" …). The widget itself is
// the client area; its controls are named child widgets.
//
// The handlers below are what a screen class overrides. Every one of them is
// entered through platform::guard, so an error in one is reported and the
// rest of that handler is skipped. Activation is the screen stack's
// (screen_stack.h): a screen never decides by itself that it is active.
//
// Who owns a screen: the stack, once it is released. release() only hides it
// and hands it over; it is destroyed later, when control is back in an event
// loop and no nested event loop of the program (a modal screen, the error
// dialog, a message box) is running. So a pointer to a screen held across
// showModal(), openModal() or anything that can show an error stays valid
// until the handler holding it returns, even when the screen was released
// meanwhile (by its own timer, say); it then reads isReleased() and showing
// it does nothing. Whatever runs a nested event loop must enter it inside a
// platform::NestedLoopScope, and nothing deletes a live screen directly
// except the end of the run.

#include "platform/timer.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace platform {

// How long the stack waits for a shown screen's window to be exposed before
// it activates the screen all the same (screen_stack.h).
inline constexpr int kScreenExposureWaitMs = 500;

class ScreenStack;

class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(const QString& className);
    ~Screen() override;

    QString className() const { return objectName(); }

    // Life cycle, in the order a screen lives it. onCreate is run by whoever
    // created the screen, once the object is fully built (never from the
    // constructor, so overrides see their own class).
    virtual void onCreate() {}
    virtual void onShow() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    // A close request from the system (close box, Alt+F4, close()). Return
    // true when the screen handles it: the close is then refused and the
    // override performs the screen's exit. False lets the window be hidden,
    // which activates the screen beneath.
    virtual bool onCloseRequest() { return false; }

    // Keys reach these only on screens that handle keys (setHandlesKeys).
    // key is a Qt::Key; onKeyPress gets the character the key typed, when it
    // typed one in the 1..255 range.
    virtual void onKeyDown(int /*key*/, Qt::KeyboardModifiers /*modifiers*/) {}
    virtual void onKeyPress(char /*ch*/) {}
    // Escape on a screen that handles keys: a click on its exit control.
    virtual void onEscape();
    // A click on the screen's own background (not on a control).
    virtual void onClick() {}

    // The screen's own timers that must not run while another screen is on
    // top: what it stops before it opens another screen and on its exit.
    virtual void stopNarrationTimer() {}
    virtual void stopBannerTimers() {}

    void setHandlesKeys(bool on) { handlesKeys_ = on; }
    bool handlesKeys() const { return handlesKeys_; }
    // The control Escape clicks (looked up by name when Escape arrives).
    void setExitControl(const QString& name) { exitControl_ = name; }
    QString exitControl() const { return exitControl_; }

    // Dialogs that stay above every other window.
    void setAlwaysOnTop(bool on);
    bool alwaysOnTop() const;
    // A small dialog with the window system's border instead of none.
    void setFramed(bool on);
    // The black backdrop under everything: never active, never in the stack,
    // kept below the other windows.
    void setBackdrop(bool on);
    bool isBackdrop() const { return backdrop_; }

    // Shown through the screen stack; showModal returns once the screen was
    // hidden or released, with its modal result.
    void showScreen();
    int showModal();
    // Released: destroyed after the current event has been handled.
    void release();
    bool isReleased() const { return released_; }
    // Hides a modal screen with that result (0 leaves it open).
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }

    // Runs the handler of that name inside the guard; for the stack and for
    // creators (runCreate, false when the creation failed).
    bool runCreate();
    void runActivate();
    void runDeactivate();

    // Client coordinates to the desktop's.
    QPoint clientToDesktop(QPoint p) const { return mapToGlobal(p); }

signals:
    // The screen left the stack: hidden, released or being destroyed.
    void leftStack();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class ScreenStack;
    void setFlag(Qt::WindowType flag, bool on);

    QString exitControl_;
    bool handlesKeys_ = false;
    bool backdrop_ = false;
    bool released_ = false;
    bool modal_ = false;
    bool pressed_ = false;
    // Changing window flags hides and re-shows the window; that is not a
    // hide or show of the screen.
    bool changingFlags_ = false;
    // The stack's wait for the window to reach the desktop (screen_stack.h),
    // on the platform clock.
    Timer exposureWait_{kScreenExposureWaitMs};
    bool exposureWaitStarted_ = false;
    bool exposureWaitOver_ = false;
    QObject* exposureWatch_ = nullptr;
    QPointer<QWindow> watchedWindow_;
    void watchExposure();
    int modalResult_ = 0;
};

// A click on a control as the program itself gives one (Escape on the exit
// button): the control's click() when it has one (buttons, controls that
// declare it invokable), otherwise a left press and release at its centre.
void clickControl(QWidget* control);

}  // namespace platform
