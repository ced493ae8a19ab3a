// The intro screen: on the simulated player for its ticks and skips, and
// through libmpv (null audio output) for a real video in its panel.

#include "app/intro_screen.h"

#include "shared/screens.h"
#include "app_fixture.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/mpv_player.h"
#include "platform/mpv_video.h"
#include "platform/screen_stack.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QPointer>

#include <functional>

namespace {

using apptest::StandInMainMenu;
using platform::screenStack;

class IntroTest : public apptest::AppFixture {
protected:
    void SetUp() override {
        apptest::AppFixture::SetUp();
        menu = shared::createScreen<StandInMainMenu>();
    }

    // The intro as the program makes it: created, then shown when the event
    // loop starts.
    app::IntroScreen* makeIntro(std::unique_ptr<platform::MediaPlayer> introPlayer) {
        app::IntroScreen* intro = shared::createScreen<app::IntroScreen>(std::move(introPlayer));
        intro->showScreen();
        alive = intro;
        return intro;
    }

    app::IntroScreen* makeIntro() {
        auto owned = std::make_unique<platform::SimulatedPlayer>();
        sim = owned.get();
        return makeIntro(std::move(owned));
    }

    // The intro is gone and the main menu is the active screen.
    void expectHandedOver() {
        EXPECT_TRUE(alive.isNull()) << "the intro is released";
        EXPECT_TRUE(menu->isVisible());
        EXPECT_EQ(screenStack().activeScreen(), menu);
    }

    QPointer<StandInMainMenu> menu;
    QPointer<app::IntroScreen> alive;
    // The intro's own player: it goes with the intro.
    platform::SimulatedPlayer* sim = nullptr;
};

TEST_F(IntroTest, IsPlacedAsEveryScreenWithThePanelForTheVideo) {
    app::IntroScreen* intro = makeIntro();
    EXPECT_EQ(intro->objectName(), "TFFLIC");
    EXPECT_EQ(intro->windowTitle(), "tavenor");
    EXPECT_EQ(intro->geometry(), QRect(192, 144, 640, 480));
    auto* p1 = ui::findControl<platform::Panel>(intro, "p1");
    EXPECT_EQ(p1->geometry(), QRect(159, 122, 320, 240));
    EXPECT_EQ(p1->color(), QColor(Qt::black));
    EXPECT_EQ(sim->display(), p1);
    auto* picture = ui::findControl<platform::Picture>(intro, "Image1");
    EXPECT_TRUE(picture->hasPicture());
    EXPECT_EQ(picture->geometry(), intro->rect()) << "the picture fills the window";
    EXPECT_EQ(screenStack().activeScreen(), intro);
    EXPECT_FALSE(menu->isVisible()) << "the main menu waits hidden";
}

TEST_F(IntroTest, MissingVideoShowsTheMainMenuAtTheFirstTick) {
    makeIntro();
    advance(99);
    EXPECT_FALSE(alive.isNull());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(sim->log().empty());
    advance(1);
    expectHandedOver();  // the intro and its player are gone
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(IntroTest, VideoPlaysToItsEndThenTheMainMenu) {
    discFile(app::kIntroVideo);
    app::IntroScreen* intro = makeIntro();
    sim->setLength(app::kIntroVideo, 1000);
    advance(100);
    EXPECT_EQ(sim->log(), (std::vector<std::string>{"open data1\\data008.dat", "play"}));
    EXPECT_EQ(intro->tickCount(), 1);
    advance(100);
    EXPECT_EQ(intro->tickCount(), 2);
    advance(800);  // 900 ms of the video played
    EXPECT_EQ(intro->tickCount(), 2) << "the counter stays at 2";
    EXPECT_FALSE(alive.isNull());
    EXPECT_FALSE(menu->isVisible());
    advance(100);  // position reaches length
    expectHandedOver();
}

// Each way of skipping moves the video to its end; the tick after ends the
// intro.
struct SkipCase {
    const char* name;
    std::function<void(app::IntroScreen*)> skip;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class IntroSkipTest : public IntroTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(IntroSkipTest, EndsTheIntroAtTheNextTick) {
    discFile(app::kIntroVideo);
    app::IntroScreen* intro = makeIntro();
    sim->setLength(app::kIntroVideo, 60'000);
    advance(300);
    GetParam().skip(intro);
    ASSERT_FALSE(alive.isNull()) << "a skip only moves the position";
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(sim->position(), 60'000);
    advance(100);
    expectHandedOver();
}

INSTANTIATE_TEST_SUITE_P(
    Skips, IntroSkipTest,
    ::testing::Values(
        SkipCase{"Escape", [](app::IntroScreen* s) { ui::pressKey(s, Qt::Key_Escape); }},
        SkipCase{"Enter", [](app::IntroScreen* s) { ui::pressKey(s, Qt::Key_Return); }},
        SkipCase{"KeypadEnter", [](app::IntroScreen* s) { ui::pressKey(s, Qt::Key_Enter); }},
        SkipCase{"ClickOnVideo", [](app::IntroScreen* s) { ui::click(s, "p1"); }},
        SkipCase{"ClickOnPicture",
                 [](app::IntroScreen* s) { ui::click(ui::findControl(s, "Image1"), QPoint(20, 20)); }},
        SkipCase{"ClickOnWindow", [](app::IntroScreen* s) { ui::click(s, QPoint(320, 479)); }},
        SkipCase{"CloseRequest", [](app::IntroScreen* s) { s->close(); }}),
    [](const ::testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

TEST_F(IntroTest, OtherKeysDoNotSkip) {
    discFile(app::kIntroVideo);
    makeIntro();
    sim->setLength(app::kIntroVideo, 60'000);
    advance(100);
    ui::pressKey(alive, Qt::Key_Space);
    ui::pressKey(alive, Qt::Key_A);
    advance(1000);
    EXPECT_FALSE(alive.isNull());
    EXPECT_EQ(sim->position(), 1000);
}

TEST_F(IntroTest, UnplayableVideoIsReportedAndTheMainMenuFollows) {
    discFile(app::kIntroVideo);
    makeIntro();
    sim->setUnplayable(app::kIntroVideo);
    advance(100);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data008.dat"));
    expectHandedOver();
}

TEST_F(IntroTest, WithoutAMainMenuTheIntroStillEnds) {
    delete menu.data();
    makeIntro();
    advance(100);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(screenStack().activeScreen(), nullptr);
}

// ---- through libmpv ----

class IntroMpvTest : public IntroTest {
protected:
    void SetUp() override {
        IntroTest::SetUp();
        const auto& media = apptest::GeneratedMedia::instance();
        ASSERT_EQ(media.error(), "");
    }

    app::IntroScreen* makeMpvIntro(bool withVideoOutput) {
        platform::MpvOptions options;
        options.nullAudio = true;
        options.nullVideo = !withVideoOutput;
        auto owned = std::make_unique<platform::MpvPlayer>(options);
        mpv = owned.get();
        return makeIntro(std::move(owned));
    }

    // The intro's ticks come from the virtual clock, 100 ms at a time, while
    // the player plays in real time in between.
    bool tickUntilHandedOver(int realTimeoutMs, const std::function<void()>& eachTick = {}) {
        return ui::waitFor(
            [&] {
                if (alive.isNull()) return true;
                advance(app::kIntroTickMs);
                if (eachTick && !alive.isNull()) eachTick();
                ui::waitFor([] { return false; }, 10);
                return alive.isNull();
            },
            realTimeoutMs);
    }

    platform::MpvPlayer* mpv = nullptr;
};

TEST_F(IntroMpvTest, OneSecondVideoPlaysInThePanelThenTheMainMenu) {
    discFile(app::kIntroVideo, apptest::GeneratedMedia::instance().oneSecondVideo());
    makeMpvIntro(/*withVideoOutput=*/true);
    std::int64_t lastPosition = -1;
    int advances = 0;
    int frames = 0;
    const bool done = tickUntilHandedOver(20'000, [&] {
        const std::int64_t position = mpv->position();
        if (position > lastPosition && lastPosition >= 0) ++advances;
        lastPosition = position;
        if (platform::MpvVideoSurface* surface = mpv->videoSurface()) {
            EXPECT_EQ(surface->parentWidget(), alive->videoPanel());
            frames = surface->framesPresented();
        }
    });
    ASSERT_TRUE(done) << "the intro did not end";
    EXPECT_GE(advances, 2) << "the position moved while the video played";
    EXPECT_GT(frames, 0) << "frames were painted in p1";
    EXPECT_TRUE(errors.shown.empty());
    expectHandedOver();
}

TEST_F(IntroMpvTest, EscapeEndsTheIntroAtTheNextTick) {
    discFile(app::kIntroVideo, apptest::GeneratedMedia::instance().oneSecondVideo());
    app::IntroScreen* intro = makeMpvIntro(/*withVideoOutput=*/false);
    advance(100);
    ASSERT_EQ(mpv->mode(), platform::MediaMode::Playing);
    // An MPEG holds no duration: on a busy machine the first estimate is
    // short (0.88 s) and the length is made exact once the start is decoded.
    EXPECT_TRUE(ui::waitFor([&] { return std::abs(mpv->length() - 1000) <= 100; }, 3000))
        << "length " << mpv->length();
    ui::pressKey(intro, Qt::Key_Escape);
    EXPECT_EQ(mpv->position(), mpv->length());
    advance(100);
    expectHandedOver();
}

TEST_F(IntroMpvTest, MissingVideoShowsTheMainMenuAtTheFirstTick) {
    makeMpvIntro(false);
    advance(100);
    expectHandedOver();
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(IntroMpvTest, GarbageVideoIsReportedAndTheMainMenuFollows) {
    discFile(app::kIntroVideo, apptest::GeneratedMedia::instance().garbage());
    makeMpvIntro(false);
    advance(100);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("data1\\data008.dat")) << errors.shown[0].message.toStdString();
    expectHandedOver();
}

}  // namespace
