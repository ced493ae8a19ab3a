// The screen stack decides activation: opening, releasing, hiding, closing,
// modal showing and the backdrop, seen through the handlers small test screens
// log.
#include "platform/screen.h"
#include "platform/screen_stack.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QPointer>
#include <QWindow>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Every handler adds a line made of the screen's name and the event to a log shared by the screens
// of a test, so one comparison checks the order across all of them. The log is held by reference
// and must outlive the screen.
class LoggingScreen : public platform::Screen {
public:
    LoggingScreen(const QString& name, Log& log) : Screen(name), log_(log) { resize(200, 150); }

    std::function<void()> whenActivated;
    bool handlesClose = false;

    void onCreate() override { note("create"); }
    void onShow() override { note("show"); }
    void onActivate() override {
        note("activate");
        // Runs after the note, so whatever the callback sets off is logged behind this activation.
        if (whenActivated) whenActivated();
    }
    void onDeactivate() override { note("deactivate"); }
    bool onCloseRequest() override {
        note("close request");
        // Handling a close means releasing the screen here and returning true; otherwise nothing
        // is released and the false lets Qt close the window itself.
        if (handlesClose) release();
        return handlesClose;
    }
    void onKeyDown(int key, Qt::KeyboardModifiers) override {
        note("key down " + std::to_string(key));
    }
    void onKeyPress(char ch) override { note(std::string("key press ") + ch); }

private:
    void note(const std::string& what) { log_.push_back(objectName().toStdString() + " " + what); }
    Log& log_;
};

// The part that makes screens and sets the modal callback is public because the nested-loop cases
// further down use the fixture from plain lambdas outside the class.
class ScreenStackTest : public ui::ScreenFixture {
public:
    using ui::ScreenFixture::onModal;
    LoggingScreen* make(const QString& name) {
        auto* s = new LoggingScreen(name, log);
        // Creation is a separate call after construction: a virtual function called from the base
        // constructor would not reach the onCreate of this class.
        s->runCreate();
        return s;
    }

protected:
    // A shown with nothing above it, log cleared.
    LoggingScreen* base() {
        auto* a = make("A");
        a->showScreen();
        log.clear();
        return a;
    }
    platform::ScreenStack& stack() { return platform::screenStack(); }
    Log log;
};

TEST_F(ScreenStackTest, OpeningOverAScreenDeactivatesItThenActivatesTheNewOneOnceEach) {
    auto* a = make("A");
    a->showScreen();
    EXPECT_EQ(log, (Log{"A create", "A show", "A activate"}));
    log.clear();

    auto* b = make("B");
    b->showScreen();
    // The new screen is shown first, and only then does the old one lose its activation, so two
    // screens are never active together. The list of screens runs from the bottom to the top.
    EXPECT_EQ(log, (Log{"B create", "B show", "A deactivate", "B activate"}));
    EXPECT_EQ(stack().activeScreen(), b);
    EXPECT_EQ(stack().screens(), (std::vector<platform::Screen*>{a, b}));
    EXPECT_TRUE(a->isVisible());
}

TEST_F(ScreenStackTest, ReleasingTheTopScreenActivatesTheOneBeneathAndDestroysItLater) {
    auto* a = base();
    QPointer<LoggingScreen> b = make("B");
    b->showScreen();
    log.clear();

    // Activation passes on inside this call while the object lives on until deferred deletes run.
    // A handler of the screen can therefore call release() and still finish.
    b->release();
    EXPECT_EQ(log, (Log{"B deactivate", "A activate"}));
    EXPECT_EQ(stack().activeScreen(), a);
    EXPECT_FALSE(b->isVisible());
    ASSERT_FALSE(b.isNull()) << "released inside an event, the screen lives until it ends";
    ui::processDeferredDeletes();
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(stack().screens(), (std::vector<platform::Screen*>{a}));
}

TEST_F(ScreenStackTest, CloseRequestsAreExitsOnlyOnScreensThatHandleThem) {
    struct Case {
        bool handles;
        bool destroyed;
        Log log;
    };
    // Both rows expect the same log and differ in what becomes of the screen: the one that handles
    // the request is destroyed, the other is only hidden.
    for (const Case& c : {Case{true, true, {"B close request", "B deactivate", "A activate"}},
                          Case{false, false, {"B close request", "B deactivate", "A activate"}}}) {
        SCOPED_TRACE(c.handles ? "handles close" : "no close handler");
        auto* a = base();
        QPointer<LoggingScreen> b = make("B");
        b->handlesClose = c.handles;
        b->showScreen();
        log.clear();

        // A handled request makes close() return false, because the window did not close by
        // itself; release() took the screen away instead.
        EXPECT_EQ(b->close(), !c.handles) << "close() reports whether the window closed";
        ui::processDeferredDeletes();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(b.isNull(), c.destroyed);
        if (b) {
            EXPECT_FALSE(b->isVisible());
        }
        EXPECT_EQ(stack().activeScreen(), a);
        delete a;
        // In the first row the screen is already gone and the pointer null, which delete accepts.
        // In the second this is what removes the hidden screen before the test ends.
        delete b.data();
        log.clear();
    }
}

TEST_F(ScreenStackTest, AHiddenScreenShownAgainComesBackOnTop) {
    auto* a = base();
    auto* b = make("B");
    b->showScreen();
    b->hide();
    log.clear();

    b->showScreen();
    // Hidden before, so the show handler runs again. The call on A below logs no show, since A was
    // visible all the time and only moves to the top.
    EXPECT_EQ(log, (Log{"B show", "A deactivate", "B activate"}));
    // Showing a screen already beneath brings it up again.
    log.clear();
    a->showScreen();
    EXPECT_EQ(log, (Log{"B deactivate", "A activate"}));
    EXPECT_EQ(stack().screens(), (std::vector<platform::Screen*>{b, a}));
}

TEST_F(ScreenStackTest, TheBackdropNeverTakesPartInActivation) {
    auto* backdrop = make("TForm23");
    // Set before the showing, so that the backdrop is left out of the stack from the start.
    backdrop->setBackdrop(true);
    backdrop->showScreen();
    auto* a = make("A");
    a->showScreen();
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_EQ(stack().activeScreen(), a);
    a->release();
    // The backdrop is still there, but no screen counts as active and the list is empty, since it
    // is never part of it.
    EXPECT_EQ(stack().activeScreen(), nullptr);
    EXPECT_TRUE(stack().screens().empty());
    // The backdrop may log its create and show lines. Searching for activate covers deactivate
    // too, as that word contains it.
    for (const auto& line : log)
        EXPECT_TRUE(line.rfind("TForm23 ", 0) != 0 || line.find("activate") == std::string::npos)
            << line;
}

TEST_F(ScreenStackTest, ScreensShownFromAnActivationHandlerStillPairEveryActivation) {
    // The intro hands over to the main menu from its own handlers: the stack
    // must finish one change before it starts the next.
    auto* a = make("A");
    LoggingScreen* b = nullptr;
    a->whenActivated = [&] {
        // A could be activated again later; the check keeps it from opening a second B. The
        // pointer is set before B is shown, so it already holds during that call.
        if (b) return;
        b = make("B");
        b->showScreen();
    };
    a->showScreen();
    // B is made and shown from inside A's activation, yet A is deactivated exactly once and only
    // after its own activation was logged.
    EXPECT_EQ(log,
              (Log{"A create", "A show", "A activate", "B create", "B show", "A deactivate",
                   "B activate"}));
    EXPECT_EQ(stack().activeScreen(), b);
}

// A screen that moves the pointer on activation (the readers centre it)
// must be on the desktop by then, or the move lands on the screen beneath.
TEST_F(ScreenStackTest, ActivationRunsOnceTheScreensWindowIsOnTheDesktop) {
    auto* a = base();
    auto* b = make("B");
    bool shownAtActivation = false, exposedAtActivation = false;
    // Samples the window at the moment of activation. windowHandle() is null until the native
    // window exists, so it is tested before use.
    b->whenActivated = [&] {
        shownAtActivation = b->windowHandle() && b->windowHandle()->isVisible();
        exposedAtActivation = b->windowHandle() && b->windowHandle()->isExposed();
    };
    b->showScreen();
    EXPECT_TRUE(shownAtActivation) << "activated inside its show event, before its window was shown";
    EXPECT_EQ(stack().activeScreen(), b);
    EXPECT_EQ(log, (Log{"B create", "B show", "A deactivate", "B activate"}));

    // Where the window system maps windows, the exposure is waited for too;
    // meanwhile no screen is active.
    b->hide();
    // Hiding B has handed the activation back to A, which the next part needs in order to see A
    // lose it.
    ASSERT_EQ(stack().activeScreen(), a);
    // Makes the stack wait for the exposure here, whatever it would choose for this platform.
    stack().setAwaitExposure(true);
    log.clear();
    exposedAtActivation = false;
    b->showScreen();
    // The offscreen platform reports the exposure through the event loop.
    ASSERT_FALSE(b->windowHandle()->isExposed());
    // The showing has split in two: A is deactivated at once, while B stays inactive until its
    // window is exposed.
    EXPECT_EQ(stack().activeScreen(), nullptr);
    EXPECT_EQ(log, (Log{"B show", "A deactivate"}));
    // Waiting runs the event loop, which delivers the exposure and with it the activation.
    EXPECT_TRUE(ui::waitFor([&] { return stack().activeScreen() == b; }, 2000));
    EXPECT_TRUE(exposedAtActivation);
    EXPECT_EQ(log, (Log{"B show", "A deactivate", "B activate"}));

    // A window the system never reports exposed is activated after a while.
    b->hide();
    QCoreApplication::processEvents();  // the hidden window is no longer exposed
    log.clear();
    b->showScreen();
    ASSERT_FALSE(b->windowHandle()->isExposed());
    // One millisecond before the limit there is still no active screen; the next one must activate
    // B without any exposure.
    advance(platform::ScreenStack::kExposureWaitMs - 1);
    EXPECT_EQ(stack().activeScreen(), nullptr);
    advance(1);
    EXPECT_EQ(stack().activeScreen(), b);
    EXPECT_EQ(log, (Log{"B show", "A deactivate", "B activate"}));
    // Gives the choice back to the stack, which the other tests reach through the same function.
    stack().setAwaitExposure(std::nullopt);
}

TEST_F(ScreenStackTest, AModalScreenHoldsTheCallerUntilItIsHiddenAndGivesItsResult) {
    auto* a = base();
    auto* dialog = make("Tform57");
    std::vector<platform::Screen*> activeInside;
    // The callback runs inside the modal loop, where the dialog must be the active screen. Setting
    // a result is what hides the dialog and lets showModal return.
    onModal([&](platform::Screen* d) {
        activeInside.push_back(stack().activeScreen());
        log.push_back("inside");
        d->setModalResult(7);
    });
    const int result = dialog->showModal();
    log.push_back("returned");

    EXPECT_EQ(result, 7);
    EXPECT_EQ(activeInside, (std::vector<platform::Screen*>{dialog}));
    // A is active again before the caller goes on: its activation comes ahead of the returned
    // line.
    EXPECT_EQ(log, (Log{"Tform57 create", "Tform57 show", "A deactivate", "Tform57 activate", "inside",
                        "Tform57 deactivate", "A activate", "returned"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stack().activeScreen(), a);
}

TEST_F(ScreenStackTest, AModalScreenReleasedFromItsOwnExitEndsItsLoop) {
    auto* a = base();
    QPointer<LoggingScreen> dialog = make("Tfrm22");
    auto* exit = new ui::ProbeButton(dialog, "out1", QRect(10, 10, 40, 40));
    // The control releases the very screen that is waiting in its modal loop, so release() has to
    // end that loop too.
    exit->onClick = [&] { dialog->release(); };
    onModal([&](platform::Screen*) { ui::click(exit); });
    // No result was set, so the caller gets 0.
    EXPECT_EQ(dialog->showModal(), 0);
    EXPECT_EQ(stack().activeScreen(), a);
    ui::processDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
}

// Each of the program's nested loops: a modal screen, the error dialog, a
// message box. What runs inside is given as a callback.
struct NestedLoopCase {
    const char* name;
    // A plain function pointer is enough because the case lambdas capture nothing; they get the
    // fixture and the callback as arguments.
    void (*run)(ScreenStackTest& test, const std::function<void()>& inside);
};

// GoogleTest finds this overload by the argument's type and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const NestedLoopCase& c, std::ostream* os) { *os << c.name; }

// Runs the callback at the point where the error dialog would be waiting for the user, so no
// window is needed.
struct CallbackErrorPresenter final : platform::ErrorPresenter {
    std::function<void()> inside;
    void present(const QString&, const QString&) override { inside(); }
};

struct CallbackMessagePresenter final : platform::MessagePresenter {
    std::function<void()> inside;
    platform::MessageResult present(const QString&, const QString&, platform::MessageButtons) override {
        inside();
        // Any answer would do, since the message box case ignores it.
        return platform::MessageResult::Ok;
    }
};

// ScreenStackTest is already a test fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NestedLoopRelease : public ScreenStackTest, public ::testing::WithParamInterface<NestedLoopCase> {};

// Whoever waits in a nested loop may hold any screen: one released meanwhile
// (by a timer ticking in the loop, say) must outlive the loop, and showing
// it afterwards must do nothing.
TEST_P(NestedLoopRelease, AScreenReleasedInsideLivesUntilTheLoopHasClosed) {
    auto* a = base();
    QPointer<LoggingScreen> b = make("B");
    b->showScreen();
    bool aliveInside = false;
    GetParam().run(*this, [&] {
        b->release();
        // Tries hard to destroy B while the loop is still open, by way of the deferred deletes and
        // then the event queue. B has to survive both.
        ui::processDeferredDeletes();
        QCoreApplication::processEvents();
        aliveInside = !b.isNull();
    });
    EXPECT_TRUE(aliveInside) << "destroyed inside the loop";
    ASSERT_FALSE(b.isNull()) << "destroyed before the caller got control back";
    EXPECT_TRUE(b->isReleased());
    // B still exists but is released, so this call must leave it hidden and A active.
    b->showScreen();
    EXPECT_FALSE(b->isVisible()) << "a released screen is never shown again";
    EXPECT_EQ(stack().activeScreen(), a);
    // The same call that had no effect inside the loop now destroys the screen.
    ui::processDeferredDeletes();
    EXPECT_TRUE(b.isNull()) << "destroyed once the loop has closed";
}

INSTANTIATE_TEST_SUITE_P(
    Loops, NestedLoopRelease,
    ::testing::Values(
        NestedLoopCase{"ModalScreen",
                       [](ScreenStackTest& t, const std::function<void()>& inside) {
                           QPointer<platform::Screen> dialog = t.make("Tform57");
                           // The callback is captured by copy, so the stored handler does not
                           // depend on a parameter of this lambda.
                           t.onModal([inside](platform::Screen* d) {
                               inside();
                               // Ends the modal loop. Released inside its own loop, the dialog
                               // must still exist when showModal returns, which the check below
                               // looks at.
                               d->release();
                           });
                           dialog->showModal();
                           EXPECT_FALSE(dialog.isNull()) << "the modal screen outlives its own loop too";
                       }},
        NestedLoopCase{"ErrorDialog",
                       [](ScreenStackTest&, const std::function<void()>& inside) {
                           CallbackErrorPresenter presenter;
                           presenter.inside = inside;
                           // The presenter is a local object and is registered by address, so it
                           // is taken out again before this lambda ends.
                           platform::setErrorPresenter(&presenter);
                           platform::reportError("Cannot open file data2\\ram00511");
                           platform::setErrorPresenter(nullptr);
                       }},
        NestedLoopCase{"MessageBox",
                       [](ScreenStackTest&, const std::function<void()>& inside) {
                           CallbackMessagePresenter presenter;
                           presenter.inside = inside;
                           platform::setMessagePresenter(&presenter);
                           platform::messageBox("tavenor", "question");
                           platform::setMessagePresenter(nullptr);
                       }}),
    [](const ::testing::TestParamInfo<NestedLoopCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenStackTest, EscapeClicksTheExitControlOnlyOnScreensThatHandleKeys) {
    // The same key is sent to a screen that handles keys and to one that does not; only the first
    // may click its exit.
    for (bool handles : {true, false}) {
        SCOPED_TRACE(handles ? "handles keys" : "ignores keys");
        auto* a = make("A");
        a->setHandlesKeys(handles);
        // The exit is given by name before the control exists, so it can only be looked up later,
        // when Escape is pressed.
        a->setExitControl("mout");
        auto* mout = new ui::ProbeButton(a, "mout", QRect(582, 423, 50, 50));
        a->showScreen();
        log.clear();

        ui::pressKey(a, Qt::Key_Escape);
        EXPECT_EQ(mout->clicks, handles ? 1 : 0);
        EXPECT_TRUE(log.empty()) << "Escape is the exit's, not the key handlers'";
        // Takes the button with it as its child, and keeps this screen from staying in the stack
        // for the second pass.
        delete a;
    }
}

TEST_F(ScreenStackTest, KeysReachTheKeyHandlersAsKeyDownThenTheTypedCharacter) {
    auto* a = base();
    a->setHandlesKeys(true);
    ui::pressKey(a, Qt::Key_A);
    ui::pressKey(a, Qt::Key_Up);
    ui::pressKey(a, Qt::Key_Return);
    // A key without a character, such as Up, gives only the key down. Return types a carriage
    // return, and A without Shift a lower-case a.
    EXPECT_EQ(log, (Log{"A key down " + std::to_string(Qt::Key_A), "A key press a",
                        "A key down " + std::to_string(Qt::Key_Up),
                        "A key down " + std::to_string(Qt::Key_Return), "A key press \r"}));
}

TEST_F(ScreenStackTest, ApplicationActiveFollowsTheOverrideThenTheRealState) {
    platform::setApplicationActiveOverride(false);
    EXPECT_FALSE(platform::applicationActive());
    platform::setApplicationActiveOverride(true);
    EXPECT_TRUE(platform::applicationActive());
    // An empty override goes back to Qt's own application state. It also keeps the forced value
    // from reaching later tests.
    platform::setApplicationActiveOverride(std::nullopt);
    EXPECT_EQ(platform::applicationActive(),
              QGuiApplication::applicationState() == Qt::ApplicationActive);
}

}  // namespace

namespace {

// An error shown from a timer (the intro's, say) waits in its own loop while
// the timer shows the next screen; the dialog blocks that screen, so it must
// stay the window the user can reach.
TEST_F(ScreenStackTest, AScreenShownUnderAWaitingModalDialogLeavesTheDialogActive) {
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    // The dialog has to be the active window before the screen appears; otherwise the last check
    // could not tell whether it kept that place.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* a = make("A");
    a->showScreen();
    // Activation requests can still be waiting in the event queue; they are handled first, so the
    // checks see the settled state.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    dialog.hide();
}

}  // namespace
