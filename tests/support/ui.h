#pragma once
// Driving screens from tests: find a control by name, click, move and press
// keys through Qt's own event delivery (so stacking and hit-testing decide who
// receives a click), advance the virtual clock, grab pixels, and a fixture that
// gives every test a fresh clock, player, pointer, desktop and shared state.

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/guard.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "platform/simulated_player.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Thrown, after the failure is recorded, when a test names a control the
// screen does not have: the test stops there instead of touching a null.
class ControlMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
QWidget* findNamed(const QWidget* screen, const QString& name);
[[noreturn]] void wrongKind(const QWidget* screen, const QString& name, const QWidget* found,
                            const char* wanted);
}  // namespace detail

// The child of screen named name, as a T. Fails the test when there is none
// or when it is of another kind.
template <class T = QWidget>
T* findControl(const QWidget* screen, const QString& name) {
    QWidget* found = detail::findNamed(screen, name);
    T* typed = dynamic_cast<T*>(found);
    if (!typed) detail::wrongKind(screen, name, found, typeid(T).name());
    return typed;
}

// A bare clickable control for tests of the screen side: counts its clicks
// (press and release inside it) and runs onClick inside the guard, as every
// control's handlers do.
class ProbeButton final : public QWidget {
public:
    ProbeButton(QWidget* parent, const QString& name, QRect geometry,
                QColor colour = Qt::darkGray);
    std::function<void()> onClick;
    int clicks = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// Mouse actions on a control, at its centre unless a point (in the control's
// own coordinates) is given. They go to the control's window as real mouse
// events; whoever is on top at that point receives them.
void click(QWidget* control, QPoint at = QPoint(-1, -1));
void doubleClick(QWidget* control, QPoint at = QPoint(-1, -1));
void press(QWidget* control, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* control, QPoint at = QPoint(-1, -1),
             Qt::MouseButton button = Qt::LeftButton);
void moveOver(QWidget* control, QPoint at = QPoint(-1, -1));
// By name: findControl, then the action.
void click(const QWidget* screen, const QString& name);

// A key as the keyboard gives it (key down with the character it types) to
// the screen's focused control, or the screen itself; unhandled keys pass on
// to the parents.
void pressKey(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void typeText(QWidget* screen, const QString& text);

// Releases queued with deleteLater happen now.
void processDeferredDeletes();
// Advances the installed virtual clock, letting released screens go after
// every tick and at the end.
void advance(std::int64_t ms);

// The pixels of a widget and its children as they are painted now.
QImage grab(QWidget* widget);
// The bytes of a PNG file of the image, to write as a disc's skin picture.
std::string pngFile(const QImage& image);

// Runs the real event loop (libmpv reports through it) until cond holds or
// timeoutMs of real time have passed; returns whether cond came to hold.
bool waitFor(const std::function<bool()>& cond, int timeoutMs);

// Registers the title's glyph fonts built in this build tree, once per
// process, so screens draw in their real faces.
void registerBuiltFonts();

struct RecordingErrorPresenter final : platform::ErrorPresenter {
    struct Shown {
        QString caption;
        QString message;
    };
    std::vector<Shown> shown;
    void present(const QString& caption, const QString& message) override {
        shown.push_back({caption, message});
    }
};

struct RecordingMessagePresenter final : platform::MessagePresenter {
    struct Shown {
        QString caption;
        QString text;
        platform::MessageButtons buttons;
    };
    std::vector<Shown> shown;
    // Answers given in turn; with none left, the first button of the box.
    std::deque<platform::MessageResult> answers;
    platform::MessageResult present(const QString& caption, const QString& text,
                                    platform::MessageButtons buttons) override;
};

// The base of every screen test.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void advance(std::int64_t ms) { ui::advance(ms); }
    // The next modal screen that opens runs step (inside its own loop); it
    // must close the dialog. A modal screen with no step queued fails the
    // test and is released.
    void onModal(std::function<void(platform::Screen*)> step);
    // Writes a file under the test's own disc root (a title name such as
    // "data3\dat651.dat"; folders are created).
    std::filesystem::path discFile(std::string_view titleName, std::string_view bytes = "x");

    platform::VirtualClock clock;
    platform::SimulatedPlayer player;
    platform::VirtualPointer pointer;
    RecordingErrorPresenter errors;
    RecordingMessagePresenter messages;
    std::vector<platform::HelpJump> helpJumps;
    int beeps = 0;
    int programEnds = 0;

private:
    void runModalStep(platform::Screen* dialog);

    QTemporaryDir disc_;
    std::filesystem::path previousDiscRoot_;
    std::deque<std::function<void(platform::Screen*)>> modalSteps_;
};

}  // namespace ui
