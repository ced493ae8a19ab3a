// The narration bar on the simulated player and the virtual clock: its
// controls, the tick, play, pause and seek, the repeat at the end, the
// speaker, "open a chosen narration at once" and the variants.

#include "media/narration_bar.h"

#include "shared/state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/screen_stack.h"
#include "skin/art.h"
#include "support/ui.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <memory>

namespace {

using platform::MediaMode;
using shared::state;

// The screen's own narration, and below it a second one that tests pass to openNow. The names
// double as the text of the player's log, as in "open data3\dat651.dat".
constexpr const char* kNarration = "data3\\dat651.dat";
constexpr const char* kChosen = "data3\\dat612.dat";

// The screen's table holds just the panel. The bar puts its own controls inside it, unless the
// screen has laid them out already.
const platform::ControlSpec kScreenControls[] = {media::narrationPanel("Panel3", 441, 273)};

// A narrated screen as every one embeds its bar: start on activation, stop
// on deactivation.
class NarratedScreen final : public platform::Screen {
public:
    // The defaults give an ordinary screen. layOutBarItself builds the bar's controls before the
    // bar exists, so that the bar has to adopt them.
    explicit NarratedScreen(media::NarrationBarOptions options = {}, bool layOutBarItself = false,
                            std::string narration = kNarration)
        : platform::Screen(QStringLiteral("TFormNarrated")) {
        resize(640, 480);
        const auto controls = platform::buildControls(this, kScreenControls);
        if (layOutBarItself) platform::buildControls(controls.value("Panel3"), media::narrationBarControls());
        // Built last, because the bar looks up its panel by name and the panel must be there by
        // then.
        bar = std::make_unique<media::NarrationBar>(this, QStringLiteral("Panel3"), std::move(narration), options);
    }
    // The test screen adds nothing of its own here, so what happens on showing, covering and
    // uncovering it is the work of start() and stop().
    void onActivate() override { bar->start(); }
    void onDeactivate() override { bar->stop(); }

    // As a member it is destroyed before the platform::Screen base, so the bar goes while the
    // screen's controls still exist.
    std::unique_ptr<media::NarrationBar> bar;
};

// Drives the bar on a simulated player that logs its commands, with time moved by advance().
// Narration files are not on the disc until a test puts them there, so a test that leaves this out
// is a test of a missing file.
class NarrationBarTest : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        // Shared state that start() obeys: with it off an ordinary screen opens nothing. It has to
        // be set before a screen is shown.
        state.narrationOn = true;
        // 1 minute and 15.5 seconds. The odd half second shows that the labels cut off fractions
        // and do not round them.
        player.setLength(kNarration, 75'500);
    }

    // Shows the screen, which starts the bar, but lets no time pass, so nothing is opened yet. The
    // file is not created here either.
    NarratedScreen* makeScreen(media::NarrationBarOptions options = {}) {
        auto* screen = new NarratedScreen(options);
        screen->showScreen();
        return screen;
    }

    // The screen active with its narration on the disc and past its first
    // tick: opened and playing.
    NarratedScreen* playing(media::NarrationBarOptions options = {}) {
        // The file is written before the screen is shown, and the second that follows ends on the
        // tick that opens it. The narration is therefore at position 0 when this returns, and
        // times in the tests count from there.
        discFile(kNarration);
        NarratedScreen* screen = makeScreen(options);
        advance(1000);
        return screen;
    }

    // Counts log entries equal to the whole text, so "play" does not match an "open" entry.
    int count(const std::string& entry) const {
        return int(std::count(player.log().begin(), player.log().end(), entry));
    }

    // The part of the pressed picture that lies under the button.
    static QImage pressedUnder(const media::NarrationBar& bar, const platform::Picture* button) {
        // Both positions are relative to the panel, so their difference is the place within the
        // pressed picture. The play button at (35, 5) over the picture at (2, 2) gives the part at
        // (33, 3), 28 by 26 in size.
        const QPoint at = button->pos() - bar.pressedLook()->pos();
        return bar.pressedLook()->picture().copy(QRect(at, button->size()));
    }

    // At most one button looks pressed: the pressed one carries its cut of the pressed picture and
    // the other carries none, so the face shows through it. The ASSERT ends this helper and not
    // the calling test.
    static void expectPlayPressed(const media::NarrationBar& bar) {
        EXPECT_FALSE(bar.pauseButton()->hasPicture());
        ASSERT_TRUE(bar.playButton()->hasPicture());
        EXPECT_EQ(bar.playButton()->picture(), pressedUnder(bar, bar.playButton()));
    }

    static void expectPausePressed(const media::NarrationBar& bar) {
        EXPECT_FALSE(bar.playButton()->hasPicture());
        ASSERT_TRUE(bar.pauseButton()->hasPicture());
        EXPECT_EQ(bar.pauseButton()->picture(), pressedUnder(bar, bar.pauseButton()));
    }
};

TEST_F(NarrationBarTest, BuildsItsControlsInsideThePanelFromItsTable) {
    // On the stack and not shown, so no tick runs and only the building of the controls is tested.
    NarratedScreen screen;
    auto* panel = ui::findControl<platform::Panel>(&screen, "Panel3");
    EXPECT_EQ(panel->geometry(), QRect(441, 273, 189, 53));
    // isVisibleTo asks whether the panel itself is hidden. isVisible would be false in any case
    // here, as the screen is not shown.
    EXPECT_FALSE(panel->isVisibleTo(&screen)) << "hidden until a narration is opened";
    struct Expected {
        const char* name;
        QRect rect;
        int tag;
    };
    const Expected expected[] = {
        {"imgr1", {0, 1, 188, 52}, 0}, {"imgr2", {2, 2, 63, 35}, 0}, {"imgr3", {6, 4, 29, 28}, 2},
        {"imgr4", {35, 5, 28, 26}, 1}, {"lt1", {63, 9, 18, 22}, 0},  {"lt3", {100, 9, 18, 22}, 0},
        {"lt6", {161, 9, 18, 22}, 0},  {"Sr1", {8, 37, 174, 10}, 0},
    };
    // Positions are relative to the panel. Each control must be a direct child of it, or the same
    // numbers would place it elsewhere.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        QWidget* w = ui::findControl(panel, e.name);
        EXPECT_EQ(w->parentWidget(), panel);
        EXPECT_EQ(w->geometry(), e.rect);
        EXPECT_EQ(platform::controlOf(w)->tag(), e.tag);
    }
    // The face covers the pressed picture; the buttons lie over the face.
    EXPECT_EQ(panel->childAt(184, 20), ui::findControl<platform::Picture>(panel, "imgr1"));
    EXPECT_EQ(panel->childAt(20, 15), screen.bar->pauseButton());
    EXPECT_EQ(panel->childAt(45, 15), screen.bar->playButton());
    // Face and pressed look are the skin's.
    EXPECT_EQ(screen.bar->face()->picture(), skin::art::narrationFace().convertToFormat(QImage::Format_RGB32));
    // Converted to the same format before comparing, because images of different formats can
    // differ although they look alike.
    EXPECT_EQ(screen.bar->pressedLook()->picture(),
              skin::art::narrationPressed().convertToFormat(QImage::Format_RGB32));
    auto* lt1 = screen.bar->timeLabel(1);
    EXPECT_TRUE(lt1->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(lt1->fontColor(), QColor(255, 255, 0));
}

TEST_F(NarrationBarTest, KeepsTheControlsAScreenLaidOutItself) {
    NarratedScreen screen({}, /*layOutBarItself=*/true);
    auto* panel = ui::findControl<platform::Panel>(&screen, "Panel3");
    // Exactly one of each: a bar that built its table regardless would leave two controls with the
    // same name in the panel.
    EXPECT_EQ(panel->findChildren<QWidget*>("imgr1").size(), 1);
    EXPECT_EQ(panel->findChildren<QWidget*>("Sr1").size(), 1);
    EXPECT_EQ(screen.bar->face(), panel->findChild<platform::Picture*>("imgr1"));
    EXPECT_TRUE(screen.bar->face()->hasPicture());
}

TEST_F(NarrationBarTest, DiscPictureReplacesTheFace) {
    // As large as imgr1 and of one plain colour, so it cannot be mistaken for the skin's own face.
    // PNG keeps the pixels exactly, which allows a comparison for equality.
    QImage face(188, 52, QImage::Format_RGB32);
    face.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(face.save(&buffer, "PNG"));
    // Written before the screen is made, because the face is taken when the bar is built.
    discFile("skin\\NarrationBar\\imgr1.png", std::string_view(png.constData(), std::size_t(png.size())));
    NarratedScreen screen;
    EXPECT_EQ(screen.bar->face()->picture().convertToFormat(QImage::Format_RGB32), face);
}

TEST_F(NarrationBarTest, FirstTickOneSecondAfterActivationOpensShowsAndPlays) {
    discFile(kNarration);
    NarratedScreen* screen = makeScreen();
    media::NarrationBar& bar = *screen->bar;
    EXPECT_TRUE(bar.timer().enabled());
    EXPECT_FALSE(state.narrationOpened);

    // One millisecond short of the tick: nothing may have reached the player yet.
    advance(999);
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(bar.panel()->isVisible());

    advance(1);
    EXPECT_EQ(player.log(), (std::vector<std::string>{"open data3\\dat651.dat", "play"}));
    EXPECT_TRUE(bar.panel()->isVisible());
    EXPECT_TRUE(state.narrationOpened);
    EXPECT_TRUE(state.narrationRunning);
    EXPECT_FALSE(state.narrationPaused);
    EXPECT_EQ(bar.seekBar()->min(), 0);
    EXPECT_EQ(bar.seekBar()->max(), 75'500);
    // The steps follow from the length: 75500 / 25 = 3020 for a large step and 75500 / 50 = 1510
    // for a small one.
    EXPECT_EQ(bar.seekBar()->largeStep(), 75'500 / 25);
    EXPECT_EQ(bar.seekBar()->smallStep(), 75'500 / 50);
    EXPECT_EQ(bar.shownLength(), "0:1:15");
    EXPECT_EQ(bar.shownPosition(), "0:0:0");
    expectPlayPressed(bar);

    // Every second after: the position moves on, nothing is opened again.
    advance(2000);
    // Two more ticks, each of which reads the player's position into the labels and the scroll
    // bar.
    EXPECT_EQ(bar.shownPosition(), "0:0:2");
    EXPECT_EQ(bar.seekBar()->position(), 2000);
    EXPECT_EQ(count("open data3\\dat651.dat"), 1);
}

TEST_F(NarrationBarTest, MissingFileKeepsTheBarHiddenAndStopsTheTick) {
    NarratedScreen* screen = makeScreen();
    advance(1000);
    // The first tick finds no file and turns the timer off, so the disc is not asked again each
    // second.
    EXPECT_FALSE(screen->bar->timer().enabled());
    EXPECT_FALSE(screen->bar->panel()->isVisible());
    EXPECT_FALSE(state.narrationOpened);
    EXPECT_TRUE(player.log().empty());
    EXPECT_TRUE(errors.shown.empty()) << "a missing narration is no error";
    // Pausing with no device open changes nothing on the player.
    screen->bar->pressPause();
    EXPECT_TRUE(player.log().empty());
}

TEST_F(NarrationBarTest, UnplayableFileIsReportedOnceAndNotRetried) {
    discFile(kNarration);
    player.setUnplayable(kNarration);
    NarratedScreen* screen = makeScreen();
    // Time enough for five ticks, so a bar that tried again would show a second error and a second
    // "open" entry.
    advance(5000);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("dat651.dat"));
    EXPECT_FALSE(screen->bar->panel()->isVisible());
    EXPECT_EQ(count("open data3\\dat651.dat"), 1);
}

TEST_F(NarrationBarTest, NarrationUnderOneSecondShowsZeroLength) {
    // Replaces the length from SetUp, and has to come before the narration is opened, since the
    // bar reads the length then.
    player.setLength(kNarration, 999);
    NarratedScreen* screen = playing();
    EXPECT_EQ(screen->bar->shownLength(), "0:0:0");
}

TEST_F(NarrationBarTest, PauseFreezesTheBarAndASecondPauseDoesNothing) {
    NarratedScreen* screen = playing();
    media::NarrationBar& bar = *screen->bar;
    advance(2000);
    ui::click(bar.pauseButton());
    EXPECT_EQ(player.mode(), MediaMode::Paused);
    EXPECT_TRUE(state.narrationPaused);
    EXPECT_FALSE(bar.timer().enabled());
    expectPausePressed(bar);
    // Kept to show that the second press leaves the picture as it is as well.
    const QImage pausedLook = bar.pauseButton()->picture();

    advance(5000);
    EXPECT_EQ(bar.shownPosition(), "0:0:2") << "the time labels freeze";

    ui::click(bar.pauseButton());
    // The pause button is no toggle; resuming is left to the play button.
    EXPECT_EQ(player.mode(), MediaMode::Paused) << "the second press must not resume";
    EXPECT_EQ(count("pause"), 1);
    EXPECT_EQ(count("resume"), 0);
    EXPECT_TRUE(state.narrationPaused);
    EXPECT_FALSE(bar.timer().enabled());
    EXPECT_EQ(bar.pauseButton()->picture(), pausedLook);
}

TEST_F(NarrationBarTest, PlayAfterPauseResumesWhereItStopped) {
    NarratedScreen* screen = playing();
    media::NarrationBar& bar = *screen->bar;
    advance(3000);
    ui::click(bar.pauseButton());
    // Ten seconds of pause must not count. The narration stopped at 3000, and one second after
    // resuming it stands at 4000.
    advance(10'000);
    ui::click(bar.playButton());
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    EXPECT_FALSE(state.narrationPaused);
    EXPECT_TRUE(bar.timer().enabled());
    expectPlayPressed(bar);
    advance(1000);
    EXPECT_EQ(player.position(), 4000);
    EXPECT_EQ(bar.shownPosition(), "0:0:4");
}

TEST_F(NarrationBarTest, SeekWhilePausedPlaysFromTheNewPositionWithPlayPressed) {
    NarratedScreen* screen = playing();
    media::NarrationBar& bar = *screen->bar;
    advance(1000);
    ui::click(bar.pauseButton());
    // One tick after opening, so 1000. The bar is frozen by the pause, and a larger value later
    // can come only from the click.
    const int before = bar.seekBar()->position();

    // A click on the track to the right of the thumb.
    ui::click(bar.seekBar(), QPoint(bar.seekBar()->width() - 20, bar.seekBar()->height() / 2));
    const int after = bar.seekBar()->position();
    EXPECT_GT(after, before);
    EXPECT_EQ(player.position(), after);
    // Seeking ends the pause by itself: the player runs, the tick is on again and the play button
    // looks pressed without having been clicked.
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    EXPECT_FALSE(state.narrationPaused);
    EXPECT_TRUE(bar.timer().enabled());
    expectPlayPressed(bar);
    advance(1000);
    EXPECT_EQ(player.position(), after + 1000);
}

TEST_F(NarrationBarTest, SeekWhilePlayingMovesThePlayingPoint) {
    NarratedScreen* screen = playing();
    platform::ScrollBar* seekBar = screen->bar->seekBar();
    ui::pressKey(seekBar, Qt::Key_Right);
    // One small step from position 0, as no tick has passed since the opening: 1510. A second
    // later the player is at 2510.
    EXPECT_EQ(seekBar->position(), 75'500 / 50);
    EXPECT_EQ(player.position(), 75'500 / 50);
    advance(1000);
    EXPECT_EQ(player.position(), 75'500 / 50 + 1000);
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    // Played from the end, a narration starts again from its beginning.
    ui::pressKey(seekBar, Qt::Key_End);
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    EXPECT_EQ(player.position(), 0);
}

TEST_F(NarrationBarTest, RepeatsFromTheStartWhenTheEndIsReached) {
    player.setLength(kNarration, 3000);
    NarratedScreen* screen = playing();
    advance(2000);
    EXPECT_EQ(count("play"), 1);
    advance(1000);  // the tick that finds position equal to length
    // The repeat is a new "play" from 0 on the same open file, given by the tick and not by the
    // player itself.
    EXPECT_EQ(count("play"), 2);
    EXPECT_EQ(player.position(), 0);
    advance(1500);
    EXPECT_EQ(player.position(), 1500);
    // At 1500 the last tick was at 1000, so the bar lags behind the player by up to one tick.
    EXPECT_EQ(screen->bar->seekBar()->position(), 1000) << "the bar shows what the last tick read";
}

TEST_F(NarrationBarTest, PlayOnceVariantStopsAtTheEnd) {
    player.setLength(kNarration, 3000);
    NarratedScreen* screen = playing({.playOnce = true});
    // In this variant narrationRunning stays false although the player is playing.
    EXPECT_FALSE(state.narrationRunning);
    expectPlayPressed(*screen->bar);
    // Well past the three seconds of the narration. The ticks go on, but the position rests at the
    // end and no second "play" is given.
    advance(10'000);
    EXPECT_EQ(count("play"), 1);
    EXPECT_EQ(player.position(), 3000);
    EXPECT_EQ(screen->bar->shownPosition(), "0:0:3");
}

TEST_F(NarrationBarTest, HundredMillisecondVariantTicksTenTimesASecond) {
    NarratedScreen* screen = playing({.tickMs = 100});
    // The short interval holds once the narration is open; the first wait was still a full second,
    // as playing() advanced just that much.
    EXPECT_EQ(screen->bar->timer().interval(), 100);
    advance(300);
    EXPECT_EQ(screen->bar->seekBar()->position(), 300);
    // A new activation waits the full second again before opening.
    screen->bar->start();
    // Nine short ticks would fit in here, so a single "open" shows that the restart went back to
    // waiting one second.
    advance(900);
    EXPECT_EQ(count("open data3\\dat651.dat"), 1);
    advance(100);
    EXPECT_EQ(count("open data3\\dat651.dat"), 2);
}

TEST_F(NarrationBarTest, NarrationOffStartsNothingExceptOnScreensThatAlwaysSpeak) {
    // The file is there, so the silence that follows is due to the switch and not to a missing
    // narration.
    discFile(kNarration);
    state.narrationOn = false;
    NarratedScreen* quiet = makeScreen();
    advance(3000);
    EXPECT_FALSE(quiet->bar->timer().enabled());
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(quiet->bar->panel()->isVisible());

    // startAlways overrides the switch for this screen alone; narrationOn is still false.
    NarratedScreen* always = makeScreen({.startAlways = true});
    advance(1000);
    EXPECT_EQ(count("open data3\\dat651.dat"), 1);
    EXPECT_TRUE(always->bar->panel()->isVisible());
}

TEST_F(NarrationBarTest, SpeakerOffHidesAndPausesAndOnRestartsFromTheBeginning) {
    NarratedScreen* screen = playing();
    media::NarrationBar& bar = *screen->bar;
    // Moves the narration away from its start, so that position 0 at the end proves a restart and
    // not a resume.
    advance(4000);
    bar.speakerOff();
    EXPECT_FALSE(state.narrationOn);
    EXPECT_FALSE(bar.panel()->isVisible());
    EXPECT_EQ(player.mode(), MediaMode::Paused);
    EXPECT_FALSE(bar.timer().enabled());

    bar.speakerOn();
    EXPECT_TRUE(state.narrationOn);
    // Clearing this flag is what makes the next tick open the narration afresh, where it would
    // otherwise just update the position.
    EXPECT_FALSE(state.narrationOpened);
    advance(1000);
    EXPECT_EQ(count("open data3\\dat651.dat"), 2);
    EXPECT_TRUE(bar.panel()->isVisible());
    EXPECT_EQ(player.mode(), MediaMode::Playing);
    EXPECT_EQ(player.position(), 0);
}

TEST_F(NarrationBarTest, SpeakerOffBeforeTheFirstTickOpensNothing) {
    discFile(kNarration);
    NarratedScreen* screen = makeScreen();
    // Halfway to the first tick, which speakerOff must cancel and not merely delay.
    advance(500);
    screen->bar->speakerOff();
    advance(5000);
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(screen->bar->panel()->isVisible());
}

TEST_F(NarrationBarTest, OpenChosenNarrationAtOnce) {
    discFile(kNarration);
    discFile(kChosen);
    player.setLength(kChosen, 12'000);
    NarratedScreen* screen = makeScreen();
    media::NarrationBar& bar = *screen->bar;
    // The first tick is still to come at this point, and without care it would open the screen's
    // own narration over the chosen one.
    advance(200);
    bar.openNow(kChosen);
    // Both commands come at once, with no time passed since the call.
    EXPECT_EQ(player.log(), (std::vector<std::string>{"open data3\\dat612.dat", "play"}));
    EXPECT_TRUE(bar.panel()->isVisible());
    EXPECT_TRUE(bar.timer().enabled());
    EXPECT_TRUE(state.narrationRunning);
    EXPECT_EQ(bar.seekBar()->largeStep(), 12'000 / 25);
    expectPlayPressed(bar);
    // The screen's own narration does not take its place at the tick.
    advance(1800);
    EXPECT_EQ(player.fileName(), kChosen);
    EXPECT_EQ(bar.shownLength(), "0:0:12");
    // The player is at 1800 here, and whole seconds are shown.
    EXPECT_EQ(bar.shownPosition(), "0:0:1");
}

TEST_F(NarrationBarTest, OpenChosenNarrationThatIsMissingDoesNothing) {
    NarratedScreen screen;
    // The chosen file was not put on the disc. The call must leave the timer off, as no activation
    // has started it.
    screen.bar->openNow(kChosen);
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(screen.bar->timer().enabled());
    EXPECT_FALSE(screen.bar->panel()->isVisibleTo(&screen));
}

TEST_F(NarrationBarTest, DeactivationStopsTheTickButNotThePlayerAndReactivationRestarts) {
    NarratedScreen* screen = playing();
    advance(2000);
    // Shown on top, so the first screen is deactivated and its bar stopped. The file name is one
    // that is not on the disc.
    auto* above = new NarratedScreen({}, false, "data3\\dat999.dat");
    above->showScreen();  // its own narration is missing: it opens nothing
    EXPECT_FALSE(screen->bar->timer().enabled());
    EXPECT_EQ(player.mode(), MediaMode::Playing) << "the menu's narration sounds on";
    // Long enough for the upper screen's first tick, which finds no file and must leave the player
    // as it is.
    advance(5000);
    EXPECT_EQ(player.fileName(), kNarration);

    above->release();
    // Release alone does not finish the closing; the deferred deletes must run before the stack is
    // looked at.
    ui::processDeferredDeletes();
    EXPECT_EQ(platform::screenStack().activeScreen(), screen);
    EXPECT_TRUE(screen->bar->timer().enabled());
    advance(1000);
    // Coming back counts as a new activation: after a second the file is opened again and plays
    // from the start, although it had not stopped.
    EXPECT_EQ(count("open data3\\dat651.dat"), 2);
    EXPECT_EQ(player.position(), 0);
}

TEST_F(NarrationBarTest, CloseAndHideClosesThePlayer) {
    NarratedScreen* screen = playing();
    screen->bar->closeAndHide();
    // Unlike speakerOff, which pauses and keeps the file open, this gives up the file.
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(screen->bar->panel()->isVisible());
    EXPECT_FALSE(screen->bar->timer().enabled());
}

// A time in milliseconds and the text the three labels should show together.
struct TimeCase {
    std::int64_t ms;
    const char* shown;
};

// Google Test finds this by the type of its argument and uses it to name the value in a failure
// message.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.ms << " ms"; }

class NarrationTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(NarrationTimeTest, ShowsHoursMinutesSecondsWithoutLeadingZeros) {
    const auto parts = media::narrationTimeParts(GetParam().ms);
    // The parts join up to the whole text, so the colons belong to the parts themselves.
    EXPECT_EQ(parts[0] + parts[1] + parts[2], GetParam().shown);
}

// The cases stand on both sides of the second, minute and hour boundaries. 3725000 is 3600 + 2 *
// 60 + 5 seconds, hence "1:2:5", and the last case shows that hours run on past 24.
INSTANTIATE_TEST_SUITE_P(Times, NarrationTimeTest,
                         ::testing::Values(TimeCase{0, "0:0:0"}, TimeCase{999, "0:0:0"},
                                           TimeCase{1000, "0:0:1"}, TimeCase{59'999, "0:0:59"},
                                           TimeCase{60'000, "0:1:0"}, TimeCase{3'599'999, "0:59:59"},
                                           TimeCase{3'600'000, "1:0:0"}, TimeCase{3'725'000, "1:2:5"},
                                           TimeCase{90'000'000, "25:0:0"}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                             // Test names must be unique and made of letters and digits, so the
                             // time serves as the name, as in ms3725000. Two cases with the same
                             // time would clash.
                             return "ms" + std::to_string(info.param.ms);
                         });

}  // namespace
