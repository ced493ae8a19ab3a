#include "support/ui.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/screen_stack.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <typeinfo>

namespace ui {

namespace {

QString describe(const QWidget* w) {
    if (!w) return QStringLiteral("(null)");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                           w->objectName());
}

// The failure is recorded before the throw, so the test still fails when the exception is caught,
// as runModalStep does.
[[noreturn]] void fail(const QString& what) {
    ADD_FAILURE() << what.toStdString();
    throw ControlMissing(what.toStdString());
}

struct WindowPoint {
    QWindow* window;
    QPoint pos;
};

// Where a point of a control is in its window, for events that the window
// system delivers.
WindowPoint locate(QWidget* control, QPoint at) {
    // Checked before anything else because the next line already dereferences the control.
    if (!control) fail(QStringLiteral("no control to act on"));
    QWidget* top = control->window();
    if (!top->isVisible() || !top->windowHandle())
        fail(QStringLiteral("%1 is not on a shown window").arg(describe(control)));
    if (!control->isVisible()) fail(QStringLiteral("%1 is hidden").arg(describe(control)));
    // The point (-1, -1) stands for the middle: a control 80 wide and 21 high is hit at (40, 10).
    // Other points count from the control's own top left corner.
    const QPoint local =
        at == QPoint(-1, -1) ? QPoint(control->width() / 2, control->height() / 2) : at;
    return {top->windowHandle(), control->mapTo(top, local)};
}

}  // namespace

namespace detail {

// Searches children at every depth, not just direct ones, and does not return null: a missing
// screen or name ends in fail().
QWidget* findNamed(const QWidget* screen, const QString& name) {
    if (!screen) fail(QStringLiteral("no screen to look for control \"%1\" in").arg(name));
    QWidget* found = screen->findChild<QWidget*>(name);
    if (!found)
        fail(QStringLiteral("%1 has no control named \"%2\"").arg(describe(screen), name));
    return found;
}

void wrongKind(const QWidget* screen, const QString& name, const QWidget* found,
               const char* wanted) {
    fail(QStringLiteral("control \"%1\" of %2 is a %3, not the kind asked for (%4)")
             .arg(name, describe(screen), QString::fromLatin1(found->metaObject()->className()),
                  QString::fromLatin1(wanted)));
}

}  // namespace detail

ProbeButton::ProbeButton(QWidget* parent, const QString& name, QRect geometry, QColor colour)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Without this the widget would not fill itself with the palette's Window colour, and the
    // colour given would not show.
    setAutoFillBackground(true);
}

// A press of another button clears the flag, so only a left press can start a click.
void ProbeButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ProbeButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position must be tested. Pressing inside and releasing outside counts no click.
    const bool inside = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (!inside) return;
    ++clicks;
    // The count is raised first, so the handler already sees its own click included.
    if (onClick) platform::guard(onClick);
}

// Objects given to deleteLater() normally go when control returns to the event loop, which a test
// body calling straight through does not do. The null receiver means the pending deletions of all
// objects in this thread.
void processDeferredDeletes() {
    // Destroying a screen may release another; two rounds let both go.
    for (int round = 0; round < 2; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* control, QPoint at) {
    // The window and position are worked out before the event, since the click may close the
    // screen. The control must not be touched after this call without knowing that it survived.
    const auto target = locate(control, at);
    QTest::mouseClick(target.window, Qt::LeftButton, Qt::NoModifier, target.pos);
    processDeferredDeletes();
}

void click(const QWidget* screen, const QString& name) { click(findControl(screen, name)); }

void doubleClick(QWidget* control, QPoint at) {
    const auto target = locate(control, at);
    QTest::mouseDClick(target.window, Qt::LeftButton, Qt::NoModifier, target.pos);
    processDeferredDeletes();
}

// Leaves the button down until release() is called, so a test can move or look at the screen in
// between.
void press(QWidget* control, QPoint at, Qt::MouseButton button) {
    const auto target = locate(control, at);
    QTest::mousePress(target.window, button, Qt::NoModifier, target.pos);
    processDeferredDeletes();
}

void release(QWidget* control, QPoint at, Qt::MouseButton button) {
    const auto target = locate(control, at);
    QTest::mouseRelease(target.window, button, Qt::NoModifier, target.pos);
    processDeferredDeletes();
}

void moveOver(QWidget* control, QPoint at) {
    const auto target = locate(control, at);
    QTest::mouseMove(target.window, target.pos);
    processDeferredDeletes();
}

namespace {
QWidget* keyTarget(QWidget* screen) {
    if (!screen) fail(QStringLiteral("no screen to send keys to"));
    // This is the child that last took focus within the screen, even if its window is not active.
    // When it is hidden or there is none, the screen itself gets the keys.
    QWidget* focused = screen->focusWidget();
    return focused && focused->isVisible() ? focused : screen;
}
}  // namespace

void pressKey(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyTarget(screen), key, modifiers);
    processDeferredDeletes();
}

void typeText(QWidget* screen, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            // The target is looked up anew for each character, because a key may move the focus or
            // close the focused control.
            QTest::keyClick(keyTarget(screen), ch.toLatin1());
        } else {
            // Qt's key helpers know ASCII only; a letter of another script
            // arrives as the window system gives it: its code point as the
            // key, the letter as the text.
            const int key = ch.toUpper().unicode();
            // For é (U+00E9) the key is 0xC9, its capital, while the text stays é.
            QTest::sendKeyEvent(QTest::Press, keyTarget(screen), Qt::Key(key), QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, keyTarget(screen), Qt::Key(key), QString(ch), Qt::NoModifier);
        }
        processDeferredDeletes();
    }
}

void advance(std::int64_t ms) {
    // The cast gives null when some other kind of clock is installed; time is moved by hand only
    // on a virtual one.
    auto* clock = dynamic_cast<platform::VirtualClock*>(&platform::clock());
    if (!clock) fail(QStringLiteral("advance() needs a virtual clock installed"));
    clock->advance(ms);
    processDeferredDeletes();
}

QImage grab(QWidget* widget) {
    // One fixed format lets pictures from different grabs be compared pixel by pixel.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

std::string pngFile(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) fail(QStringLiteral("the picture could not be saved as PNG"));
    // PNG data contains zero bytes, so the length is passed; built from the pointer alone, the
    // string would stop at the first.
    return std::string(png.constData(), std::size_t(png.size()));
}

platform::MessageResult RecordingMessagePresenter::present(const QString& caption,
                                                           const QString& text,
                                                           platform::MessageButtons buttons) {
    using platform::MessageButtons;
    using platform::MessageResult;
    // Recorded before the answer is chosen, so answered and defaulted messages both appear in the
    // list. With one queued answer of No, the first YesNo question gets No and a second one gets
    // Yes.
    shown.push_back({caption, text, buttons});
    if (!answers.empty()) {
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageResult::Yes;
    case MessageButtons::RetryCancel: return MessageResult::Retry;
    default: return MessageResult::Ok;
    }
}

// ---- fixture ----

void ScreenFixture::SetUp() {
    ASSERT_TRUE(disc_.isValid());
    previousDiscRoot_ = platform::discRoot();
    platform::setDiscRoot(disc_.path().toStdString());

    platform::setClock(&clock);
    clock.setAfterFire([] { processDeferredDeletes(); });
    platform::setErrorPresenter(&errors);
    platform::forgetShownMediaErrors();
    platform::setMessagePresenter(&messages);
    platform::setBeepHandler([this] { ++beeps; });
    platform::resetHelp();
    platform::setHelpHandler([this](const platform::HelpJump& jump) { helpJumps.push_back(jump); });
    platform::setPointer(&pointer);
    platform::setDesktopSizeOverride(QSize(1024, 768));
    platform::setApplicationActiveOverride(true);

    shared::resetState();
    // Set after the reset, as are the hooks below, so that the reset cannot undo them.
    shared::state.sharedPlayer = &player;
    shared::screenHooks() = {};
    shared::screenHooks().endProgram = [this] { ++programEnds; };

    platform::screenStack().reset();
    // Opening a modal screen runs the next queued step in place of a user.
    platform::screenStack().setModalHook([this](platform::Screen* dialog) { runModalStep(dialog); });
}

void ScreenFixture::TearDown() {
    platform::screenStack().reset();
    // Deleting one screen may destroy another in this list. QPointer then turns null, and deleting
    // null does nothing; plain pointers would be deleted twice.
    std::vector<QPointer<QWidget>> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<platform::Screen*>(w)) screens.emplace_back(w);
    for (auto& s : screens) delete s.data();
    processDeferredDeletes();
    // Looked at once the screens are gone; a step left over means that a dialog the test expected
    // was not opened.
    if (!modalSteps_.empty())
        ADD_FAILURE() << modalSteps_.size() << " modal step(s) queued but no modal screen opened";

    shared::resetState();
    shared::screenHooks() = {};
    platform::setApplicationActiveOverride(std::nullopt);
    platform::setDesktopSizeOverride(std::nullopt);
    // The pointer, presenters and clock belong to this fixture, and the beep handler captures it,
    // so the globals must let go of them before it is destroyed.
    platform::setPointer(nullptr);
    platform::setBeepHandler({});
    platform::resetHelp();
    platform::setMessagePresenter(nullptr);
    platform::setErrorPresenter(nullptr);
    clock.setAfterFire({});
    platform::setClock(nullptr);
    platform::setDiscRoot(previousDiscRoot_);
}

// Steps are used up in the order queued, one for each modal screen, and must be queued before the
// action that opens it.
void ScreenFixture::onModal(std::function<void(platform::Screen*)> step) {
    modalSteps_.push_back(std::move(step));
}

void ScreenFixture::runModalStep(platform::Screen* dialog) {
    if (modalSteps_.empty()) {
        ADD_FAILURE() << "modal screen " << dialog->className().toStdString()
                      << " opened with nothing to close it";
        dialog->release();
        return;
    }
    // Taken off the queue before it runs, so a second modal screen opened from within this step
    // gets the next step rather than this one again.
    auto step = std::move(modalSteps_.front());
    modalSteps_.pop_front();
    try {
        step(dialog);
    } catch (const ControlMissing&) {
        // Already recorded; the dialog must still close for the test to end.
        dialog->release();
    }
}

// Creates the folders on the way and replaces an existing file's content; empty bytes leave an
// empty file. A name outside the root records a failure and returns an empty path without
// throwing, so the test goes on.
std::filesystem::path ScreenFixture::discFile(std::string_view titleName, std::string_view bytes) {
    auto path = platform::discPathForWriting(titleName);
    if (!path) {
        ADD_FAILURE() << "disc name outside the root: " << titleName;
        return {};
    }
    std::filesystem::create_directories(path->parent_path());
    std::ofstream(*path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return *path;
}

bool waitFor(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition is tried before any waiting, so one that already holds returns at once.
    // Between tries the event loop runs for about 5 ms of real time, not the virtual clock's; with
    // a limit of 20, the first false answer after more than 20 ms gives up.
    while (!cond()) {
        if (elapsed.elapsed() > timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void registerBuiltFonts() {
    // Application fonts stay registered for the whole process, so one pass serves all tests in it.
    // Font files that do not exist are passed over silently.
    static bool done = false;
    if (done) return;
    done = true;
    const char* binary = std::getenv("TAVENOR_BINARY_DIR");
    if (!binary) return;
    for (const char* file : {"dera01.ttf", "dera01b.ttf", "read02.fon", "zere09.fon", "dera01.fon"}) {
        const auto path = std::filesystem::path(binary) / "fonts" / file;
        if (std::filesystem::exists(path)) QFontDatabase::addApplicationFont(QString::fromStdString(path.string()));
    }
}

}  // namespace ui
