#include "platform/screen.h"

#include "platform/guard.h"
#include "platform/screen_stack.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <optional>

namespace platform {

Screen::Screen(const QString& className) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(className);
    // Ending the program is the main menu's business, not a window's.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
}

Screen::~Screen() {
    screenStack().forget(this);
    emit leftStack();
}

void Screen::setFlag(Qt::WindowType flag, bool on) {
    if (windowFlags().testFlag(flag) == on) return;
    const bool wasVisible = isVisible();
    changingFlags_ = true;
    setWindowFlag(flag, on);
    if (wasVisible) QWidget::show();
    changingFlags_ = false;
}

void Screen::setAlwaysOnTop(bool on) { setFlag(Qt::WindowStaysOnTopHint, on); }

bool Screen::alwaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Screen::setFramed(bool on) { setFlag(Qt::FramelessWindowHint, !on); }

void Screen::setBackdrop(bool on) {
    if (on == backdrop_) return;
    if (on) screenStack().forget(this);
    backdrop_ = on;
    // Clicks on the backdrop must not bring it over the screens.
    setFlag(Qt::WindowStaysOnBottomHint, on);
    setFlag(Qt::WindowDoesNotAcceptFocus, on);
    if (!on && isVisible()) screenStack().noteShown(this);
}

void Screen::showScreen() { screenStack().show(this); }

int Screen::showModal() { return screenStack().showModal(this); }

void Screen::release() { screenStack().release(this); }

void Screen::setModalResult(int result) {
    modalResult_ = result;
    if (result != 0 && modal_) hide();
}

bool Screen::runCreate() {
    return guard([this] { onCreate(); });
}

void Screen::runActivate() {
    guard([this] { onActivate(); });
}

void Screen::runDeactivate() {
    guard([this] { onDeactivate(); });
}

void Screen::onEscape() {
    if (exitControl_.isEmpty()) return;
    clickControl(findChild<QWidget*>(exitControl_));
}

bool Screen::event(QEvent* event) {
    // The one way a screen is destroyed while the program runs: a deferred
    // delete, which the stack puts off while a nested loop is running.
    if (event->type() == QEvent::DeferredDelete && screenStack().deferDestruction(this)) return true;
    return QWidget::event(event);
}

namespace {

// Tells the stack when the screen's window has reached the desktop: shown
// (at once, inside show()), then exposed (when the window system says so). A
// child of its own so that screens keep eventFilter() for themselves.
class ExposureWatch final : public QObject {
public:
    explicit ExposureWatch(Screen* screen) : QObject(screen), screen_(screen) {}

    void watch(QWindow* window) {
        window->installEventFilter(this);
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible) screenStack().noteExposed(screen_);
        });
    }
    void unwatch(QWindow* window) {
        window->removeEventFilter(this);
        disconnect(window, nullptr, this, nullptr);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) screenStack().noteExposed(screen_);
        }
        return false;
    }

private:
    Screen* screen_;
};

}  // namespace

void Screen::watchExposure() {
    QWindow* window = windowHandle();
    if (!window || window == watchedWindow_) return;
    if (!exposureWatch_) exposureWatch_ = new ExposureWatch(this);
    auto* watch = static_cast<ExposureWatch*>(exposureWatch_);
    if (watchedWindow_) watch->unwatch(watchedWindow_);
    watchedWindow_ = window;
    watch->watch(window);
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || changingFlags_) return;
    watchExposure();
    guard([this] { onShow(); });
    screenStack().noteShown(this);
}

void Screen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || changingFlags_) return;
    // Shown again, the window has to reach the desktop again.
    exposureWait_.stop();
    exposureWaitStarted_ = exposureWaitOver_ = false;
    screenStack().noteHidden(this);
}

void Screen::closeEvent(QCloseEvent* event) {
    // A handler that failed half way must not leave a half-exited screen
    // hidden as well: its close stays refused.
    bool handled = true;
    guard([&] { handled = onCloseRequest(); });
    if (handled) {
        event->ignore();
    } else {
        event->accept();
    }
}

namespace {

// The character a key typed, in the range the screens' key handlers take.
std::optional<char> typedChar(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.size() != 1) return std::nullopt;
    const char16_t u = text.front().unicode();
    if (u == 0 || u > 255) return std::nullopt;
    return static_cast<char>(static_cast<unsigned char>(u));
}

}  // namespace

void Screen::keyPressEvent(QKeyEvent* event) {
    if (!handlesKeys_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        guard([this] { onEscape(); });
        return;
    }
    const int key = event->key();
    const auto modifiers = event->modifiers();
    guard([&] { onKeyDown(key, modifiers); });
    // A key-down handler that left the screen has used the key up.
    if (released_) return;
    if (const auto ch = typedChar(*event)) guard([&] { onKeyPress(*ch); });
}

void Screen::mousePressEvent(QMouseEvent* event) {
    // Only presses on the screen itself; controls that pass a press on are
    // not the background.
    pressed_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void Screen::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       !childAt(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click) guard([this] { onClick(); });
}

void clickControl(QWidget* control) {
    if (!control) return;
    if (control->metaObject()->indexOfMethod("click()") >= 0) {
        QMetaObject::invokeMethod(control, "click", Qt::DirectConnection);
        return;
    }
    QPointer<QWidget> target(control);
    const QPointF local(control->width() / 2, control->height() / 2);
    const QPointF global = control->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    if (!target) return;
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace platform
