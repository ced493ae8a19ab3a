// Opening and leaving screens the way every menu and reader does: what the
// caller stops, what the slots hold, what happens to the shared player, and
// the modal dialogs.
#include "shared/screens.h"
#include "shared/state.h"
#include "platform/files.h"
#include "platform/screen_stack.h"
#include "platform/timer.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using shared::state;

// A narrated screen as the menus are: a narration tick that opens its file a
// second after activation (when it exists), the title banner while active,
// an exit button and optionally a close handler and keys.
class NarratedScreen : public platform::Screen {
public:
    // Tests override just the fields they name, as in {.narration = "data3\\dat999.dat"}, and the
    // other field keeps its default.
    struct Options {
        std::string narration = "data3\\dat651.dat";
        bool handlesClose = true;
    };

    // The log is held by reference, so it must outlive the screen; the fixture passes its own log
    // to the screens it opens.
    NarratedScreen(const QString& name, Log& log, Options options)
        : Screen(name), log_(log), options_(std::move(options)) {
        exit = new ui::ProbeButton(this, "mout", QRect(582, 423, 50, 50));
        exit->onClick = [this] { shared::exitScreen(this); };
        item = new ui::ProbeButton(this, "Img5", QRect(100, 100, 80, 60));
        tr1.setOnTick([this] { narrationTick(); });
    }

    // Takes its samples during creation, because the selector and the slot may change later and a
    // check after opening could not tell when each was written.
    void onCreate() override {
        note("create");
        seenSelector = state.groupSelector;
        slotWasSelf = shared::screenSlot(className()) == this;
    }
    void onShow() override { shared::placeScreen(this); }
    // Clearing narrationOpened before starting tr1 matters on a return to this screen: with the
    // flag still set, narrationTick would give up and the narration would not restart.
    void onActivate() override {
        note("activate");
        state.titleBanner.timer->start();
        if (state.narrationOn) {
            state.narrationOpened = false;
            tr1.start();
        }
    }
    void onDeactivate() override {
        note("deactivate");
        tr1.stop();
        state.titleBanner.stop();
    }
    // The result tells the caller whether the request was dealt with. options_ is read again after
    // exitScreen, so that call must leave the object alive and its deletion must come later.
    bool onCloseRequest() override {
        if (options_.handlesClose) shared::exitScreen(this);
        return options_.handlesClose;
    }
    // This hook and the next log under their own names, apart from onDeactivate, so the tests can
    // check the order in which shared code calls them: narration first on opening, banners first
    // on leaving.
    void stopNarrationTimer() override {
        note("stop narration");
        tr1.stop();
    }
    void stopBannerTimers() override {
        note("stop banners");
        state.titleBanner.stop();
    }

    ui::ProbeButton* exit;
    ui::ProbeButton* item;
    platform::Timer tr1{1000};
    // Starts at a value the tests do not select, so a creation handler that did not run cannot
    // pass for one that read the selector.
    int seenSelector = -1;
    bool slotWasSelf = false;

private:
    void narrationTick() {
        // Stopping first makes the tick a single shot per activation; a missing file is not looked
        // for again every second.
        tr1.stop();
        if (state.narrationOpened || !platform::discFileExists(options_.narration)) return;
        state.sharedPlayer->setFileName(options_.narration);
        state.sharedPlayer->open();
        state.narrationOpened = true;
        state.sharedPlayer->play();
    }
    void note(const std::string& what) { log_.push_back(objectName().toStdString() + " " + what); }

    Log& log_;
    Options options_;
};

// Counts every close() the program asks for, open device or not, so a test
// can tell "closed nothing" from "closed something already closed".
class CloseCountingPlayer final : public platform::MediaPlayer {
public:
    // Forwards to inner, which it does not own, so the calls still reach the fixture's player and
    // its log.
    explicit CloseCountingPlayer(platform::MediaPlayer& inner) : inner_(inner) {}
    int closes = 0;
    void setFileName(const std::string& n) override { inner_.setFileName(n); }
    std::string fileName() const override { return inner_.fileName(); }
    void open() override { inner_.open(); }
    void close() override {
        ++closes;
        inner_.close();
    }
    bool isOpen() const override { return inner_.isOpen(); }
    void play() override { inner_.play(); }
    void pauseToggle() override { inner_.pauseToggle(); }
    void stop() override { inner_.stop(); }
    void seek(std::int64_t ms) override { inner_.seek(ms); }
    std::int64_t length() const override { return inner_.length(); }
    std::int64_t position() const override { return inner_.position(); }
    platform::MediaMode mode() const override { return inner_.mode(); }
    void setDisplay(QWidget* panel) override { inner_.setDisplay(panel); }

private:
    platform::MediaPlayer& inner_;
};

class SharedScreensTest : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        // Must be set before a screen opens, since onActivate starts the banner through this
        // pointer.
        state.titleBanner.timer = &timer2;
        state.narrationOn = true;
        shared::screenHooks().stopExitAnimation = [this] { ++exitAnimationStops; };
    }

    NarratedScreen* openMenu(NarratedScreen::Options options = {}) {
        auto* menu = shared::createScreen<NarratedScreen>("TForm2", log, options);
        shared::showOpened(menu);
        return menu;
    }
    // Makes caller's Img5 open a screen of class name over it.
    NarratedScreen* openFrom(NarratedScreen* caller, const QString& name,
                             NarratedScreen::Options options = {}) {
        NarratedScreen* opened = nullptr;
        // Everything but caller is captured by reference, including openFrom's own locals, so the
        // handler is meant for the single click below and not for use after the function returns.
        caller->item->onClick = [&, caller] {
            state.groupSelector = 422;
            opened = shared::openScreen<NarratedScreen>(caller, name, log, options);
        };
        ui::click(caller->item);
        return opened;
    }

    platform::Timer timer2{100};
    int exitAnimationStops = 0;
    Log log;
};

TEST_F(SharedScreensTest, OpeningStopsTheCallersTimersFillsTheSlotAndActivatesTheTarget) {
    auto* menu = openMenu();
    // Drops the menu's own creation and activation, leaving just the events of the opening.
    log.clear();
    auto* reader = openFrom(menu, "Tform26");
    ASSERT_NE(reader, nullptr);

    // The caller's timers stop before the target is created, while its deactivation comes after,
    // when the target takes over.
    EXPECT_EQ(log, (Log{"TForm2 stop narration", "TForm2 stop banners", "Tform26 create",
                        "TForm2 deactivate", "Tform26 activate"}));
    EXPECT_EQ(reader->seenSelector, 422) << "the selector is written before the creation";
    EXPECT_TRUE(reader->slotWasSelf) << "the slot is written before the creation handler";
    EXPECT_EQ(shared::screenSlot("Tform26"), reader);
    EXPECT_EQ(shared::screenSlot("TForm2"), menu);
    EXPECT_EQ(platform::screenStack().activeScreen(), reader);
    EXPECT_FALSE(menu->tr1.enabled());
    EXPECT_TRUE(reader->tr1.enabled());
    // The position is the centring margin on a 1024 by 768 desktop: (1024 - 640) / 2 = 192 and
    // (768 - 480) / 2 = 144.
    EXPECT_EQ(reader->geometry(), QRect(192, 144, 640, 480));
    // With no Qt parent, the new screen is not destroyed along with its caller.
    EXPECT_EQ(reader->parent(), nullptr);
}

TEST_F(SharedScreensTest, TheCallersNarrationPlaysOnUntilTheNewScreenIsLeft) {
    discFile("data3\\dat651.dat");
    auto* menu = openMenu();
    advance(1000);
    ASSERT_EQ(player.mode(), platform::MediaMode::Playing);
    player.clearLog();

    // The reader's own narration file is missing, so nothing replaces the
    // menu's narration while it is open.
    auto* reader = openFrom(menu, "Tform26", {.narration = "data3\\dat999.dat"});
    // Two seconds take in the reader's tick at one second, which finds no file and leaves the
    // player alone.
    advance(2000);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_EQ(player.fileName(), "data3\\dat651.dat");
    EXPECT_TRUE(player.log().empty());

    ui::click(reader->exit);
    // The exit closes the shared player even though the menu, not the reader, opened it.
    EXPECT_EQ(player.log(), (Log{"close"}));
    // Back on the menu, its narration starts again from the beginning.
    advance(1000);
    EXPECT_EQ(player.log(), (Log{"close", "open data3\\dat651.dat", "play"}));
    EXPECT_EQ(player.position(), 0);
}

TEST_F(SharedScreensTest, LeavingAScreenWhoseNarrationNeverOpenedClosesNothing) {
    CloseCountingPlayer counting(player);
    state.sharedPlayer = &counting;
    auto* menu = openMenu();
    // QPointer turns null when the screen is destroyed, which lets the test look at it after the
    // exit.
    QPointer<NarratedScreen> reader = openFrom(menu, "Tform48");
    advance(3000);
    log.clear();

    ui::click(reader->exit);
    EXPECT_EQ(counting.closes, 0);
    EXPECT_TRUE(player.log().empty());
    EXPECT_TRUE(reader.isNull());
    EXPECT_EQ(log, (Log{"Tform48 stop banners", "Tform48 stop narration", "Tform48 deactivate",
                        "TForm2 activate"}));
    EXPECT_EQ(exitAnimationStops, 1);
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);
    EXPECT_TRUE(shared::screenSlot("Tform48").isNull()) << "a slot never points at a dead screen";
}

TEST_F(SharedScreensTest, ACloseRequestIsTheExitOnScreensThatHandleItAndAHideOnOthers) {
    struct Case {
        bool handles;
        bool left;
        Log playerLog;
    };
    // With a handler, close() leaves the screen, destroys it and closes the player; without one,
    // the screen survives hidden, the player stays open and the exit animation is not touched.
    for (const Case& c : {Case{true, true, {"close"}}, Case{false, false, {}}}) {
        SCOPED_TRACE(c.handles ? "handles close" : "no close handler");
        discFile("data3\\dat652.dat");
        auto* menu = openMenu();
        QPointer<NarratedScreen> reader =
            openFrom(menu, "Tform47", {.narration = "data3\\dat652.dat", .handlesClose = c.handles});
        advance(1000);
        ASSERT_TRUE(player.isOpen());
        player.clearLog();

        reader->close();
        // Runs the pending deletion now, so that reader.isNull() gives the final answer.
        ui::processDeferredDeletes();
        EXPECT_EQ(reader.isNull(), c.left);
        EXPECT_EQ(player.log(), c.playerLog);
        EXPECT_EQ(platform::screenStack().activeScreen(), menu);
        EXPECT_EQ(exitAnimationStops, c.left ? 1 : 0);
        // Both passes share one fixture, so screens, counter and player are put back by hand. In
        // the first pass the reader is already gone, and deleting null does nothing.
        delete reader.data();
        delete menu;
        exitAnimationStops = 0;
        player.close();
    }
}

TEST_F(SharedScreensTest, EscapeOnAScreenThatHandlesKeysIsItsExit) {
    auto* menu = openMenu();
    QPointer<NarratedScreen> reader = openFrom(menu, "Tform17");
    reader->setHandlesKeys(true);
    // The name must match the button the constructor creates, whose onClick leaves the screen.
    reader->setExitControl("mout");
    ui::pressKey(reader, Qt::Key_Escape);
    EXPECT_TRUE(reader.isNull());
    EXPECT_EQ(platform::screenStack().activeScreen(), menu);
}

TEST_F(SharedScreensTest, ASecondScreenOfAClassTakesTheSlot) {
    auto* menu = openMenu();
    auto* first = openFrom(menu, "Tform47");
    QPointer<NarratedScreen> second = openFrom(first, "Tform47");
    EXPECT_EQ(shared::screenSlot("Tform47"), second.data());
    ui::click(second->exit);
    // The slot does not fall back to the first screen, though that one is alive and active again.
    EXPECT_TRUE(shared::screenSlot("Tform47").isNull());
    EXPECT_EQ(platform::screenStack().activeScreen(), first);
}

class ResultDialog : public platform::Screen {
public:
    explicit ResultDialog(int verdict) : Screen("Tform40") {
        resize(300, 200);
        setAlwaysOnTop(true);
        auto* label2 = new ui::ProbeButton(this, "Label2", QRect(15, 150, 35, 35));
        label2->onClick = [this, verdict] { setModalResult(verdict); };
    }
};

TEST_F(SharedScreensTest, AModalDialogHoldsItsCallerAndGoesAwayOnceClosed) {
    auto* game = openMenu();
    QPointer<platform::Screen> dialog;
    int result = -1;
    game->item->onClick = [&] {
        // Returns only once the dialog has closed, giving the verdict its label passed to
        // setModalResult.
        result = shared::openModal<ResultDialog>(3);
        log.push_back("after the dialog");
    };
    // Has to be registered before the click, because the click does not return while the dialog is
    // open.
    onModal([&](platform::Screen* d) {
        dialog = d;
        EXPECT_TRUE(d->alwaysOnTop());
        EXPECT_EQ(platform::screenStack().activeScreen(), d);
        // Cleared while the dialog is up, so the log checked below holds just what follows its
        // closing.
        log.clear();
        ui::click(d, "Label2");
    });
    ui::click(game->item);

    EXPECT_EQ(result, 3);
    // The caller is active again before openModal returns, and that activation is what restarted
    // tr1.
    EXPECT_EQ(log, (Log{"TForm2 activate", "after the dialog"}));
    EXPECT_TRUE(dialog.isNull()) << "a closed dialog is not kept";
    EXPECT_TRUE(game->tr1.enabled());
}

}  // namespace
