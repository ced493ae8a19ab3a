#include "platform/screen_stack.h"

#include "platform/guard.h"
#include "platform/screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// Window stacking among top-level windows; the offscreen platform has none
// and warns on every attempt.
bool windowsStack() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

}  // namespace

ScreenStack& screenStack() {
    static ScreenStack stack;
    return stack;
}

Screen* ScreenStack::activeScreen() const { return active_.data(); }

std::vector<Screen*> ScreenStack::screens() const {
    std::vector<Screen*> out;
    for (const auto& s : stack_)
        if (s) out.push_back(s.data());
    return out;
}

bool ScreenStack::contains(const Screen* screen) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [screen](const QPointer<Screen>& s) { return s.data() == screen; });
}

Screen* ScreenStack::top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (*it) return it->data();
    return nullptr;
}

void ScreenStack::raiseEntry(Screen* screen) {
    std::erase_if(stack_, [screen](const QPointer<Screen>& s) { return !s || s.data() == screen; });
    stack_.emplace_back(screen);
}

void ScreenStack::removeEntry(Screen* screen) {
    const bool was = contains(screen);
    std::erase_if(stack_, [screen](const QPointer<Screen>& s) { return !s || s.data() == screen; });
    if (was) emit screen->leftStack();
}

void ScreenStack::settle() {
    if (settling_) return;  // the running loop below sees the change
    settling_ = true;
    // Handlers may show, hide or release screens themselves; each round
    // looks at the stack afresh. The bound only stops screens that keep
    // bouncing activation between each other.
    for (int round = 0; round < 256; ++round) {
        Screen* want = top();
        Screen* current = active_.data();
        if (want == current) break;
        if (current) {
            active_ = nullptr;
            current->runDeactivate();
        } else {
            if (!readyForActivation(want)) break;  // noteExposed settles again
            active_ = want;
            want->runActivate();
        }
    }
    settling_ = false;
}

// A screen shown while a modal dialog (an error, a message) waits, say by a
// timer ticking inside the dialog's loop, must not bury that dialog: the
// dialog blocks the screen, so it would leave the user with no way on where
// no window manager honours the dialog's stay-on-top hint.
static void keepModalDialogOnTop(const Screen* shown) {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == shown || !dialog->isVisible()) return;
    if (windowsStack()) dialog->raise();
    dialog->activateWindow();
}

void ScreenStack::show(Screen* screen) {
    if (!screen || screen->released_) return;
    if (screen->isBackdrop()) {
        screen->QWidget::show();
        if (windowsStack()) screen->lower();
        return;
    }
    raiseEntry(screen);
    screen->QWidget::show();  // runs the show handler, which may settle already
    if (windowsStack()) screen->raise();
    screen->activateWindow();
    keepModalDialogOnTop(screen);
    settle();
}

int ScreenStack::showModal(Screen* screen) {
    if (!screen || screen->released_ || screen->modal_) return 0;
    QPointer<Screen> alive(screen);
    if (!screen->isVisible()) screen->setWindowModality(Qt::ApplicationModal);
    screen->modal_ = true;
    screen->modalResult_ = 0;
    show(screen);
    if (alive && contains(screen)) {
        QEventLoop loop;
        QObject::connect(screen, &Screen::leftStack, &loop, &QEventLoop::quit);
        if (modalHook_) {
            auto hook = modalHook_;
            QMetaObject::invokeMethod(
                &loop, [hook, alive] { if (alive) guard([&] { hook(alive.data()); }); },
                Qt::QueuedConnection);
        }
        NestedLoopScope nested;
        loop.exec(QEventLoop::DialogExec);
    }
    if (!alive) return 0;
    screen->modal_ = false;
    return screen->modalResult_;
}

void ScreenStack::release(Screen* screen) {
    if (!screen || screen->released_) return;
    screen->released_ = true;
    removeEntry(screen);
    screen->hide();
    settle();
    screen->deleteLater();
}

void ScreenStack::reactivate(Screen* screen) {
    if (!screen || active_.data() != screen || settling_) return;
    active_ = nullptr;
    screen->runDeactivate();
    settle();
}

void ScreenStack::noteShown(Screen* screen) {
    if (screen->isBackdrop() || screen->released_) return;
    if (!contains(screen)) stack_.emplace_back(screen);
    settle();
}

bool ScreenStack::awaitsExposure() const { return awaitExposure_.value_or(windowsStack()); }

bool ScreenStack::readyForActivation(Screen* screen) {
    const QWindow* window = screen->windowHandle();
    // Still inside its show event: the window is not shown yet.
    if (!window || !window->isVisible()) return false;
    if (!awaitsExposure() || window->isExposed() || screen->exposureWaitOver_) return true;
    if (!screen->exposureWaitStarted_) {
        screen->exposureWaitStarted_ = true;
        screen->exposureWait_.setOnTick([this, screen] {
            screen->exposureWait_.stop();
            screen->exposureWaitOver_ = true;
            noteExposed(screen);
        });
        screen->exposureWait_.start();
    }
    return false;
}

void ScreenStack::noteExposed(Screen* screen) {
    if (screen && top() == screen && active_.data() != screen) settle();
}

void ScreenStack::noteHidden(Screen* screen) {
    removeEntry(screen);
    settle();
}

void ScreenStack::forget(Screen* screen) {
    const bool wasActive = active_.data() == screen;
    std::erase_if(stack_, [screen](const QPointer<Screen>& s) { return !s || s.data() == screen; });
    if (!wasActive) return;
    // Destroyed while active, without a release: nothing to deactivate any
    // more, but the screen beneath takes over.
    active_ = nullptr;
    settle();
}

void ScreenStack::reset() {
    stack_.clear();
    active_ = nullptr;
    modalHook_ = {};
    doomed_.clear();
    awaitExposure_.reset();
}

bool ScreenStack::deferDestruction(Screen* screen) {
    if (nestedLoops_ == 0) return false;
    if (std::none_of(doomed_.begin(), doomed_.end(),
                     [screen](const QPointer<Screen>& s) { return s.data() == screen; }))
        doomed_.emplace_back(screen);
    return true;
}

void ScreenStack::leaveNestedLoop() {
    if (--nestedLoops_ > 0) return;
    nestedLoops_ = 0;
    // Posted from here, after the loop has closed: the event loop that
    // destroys them is one whose callers hold no screen across it (or, should
    // another nested loop open first, they are put off again).
    auto doomed = std::move(doomed_);
    doomed_.clear();
    for (const QPointer<Screen>& s : doomed)
        if (s) s->deleteLater();
}

namespace {
std::optional<bool> activeOverride;
}

bool applicationActive() {
    if (activeOverride) return *activeOverride;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void setApplicationActiveOverride(std::optional<bool> active) { activeOverride = active; }

}  // namespace platform
