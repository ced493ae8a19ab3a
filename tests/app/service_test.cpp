// The service screen as a window: the black backdrop over the whole desktop
// that never becomes active, and what it owns for every other screen.

#include "app/service_screen.h"

#include "shared/screens.h"
#include "app_fixture.h"
#include "effects/service.h"
#include "platform/controls/picture.h"
#include "platform/screen_stack.h"
#include "platform/simulated_player.h"
#include "skin/art.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

using platform::screenStack;
using shared::state;

// Builds the service screen around a simulated player and checks three sides of it: the window it
// shows, its absence from the screen stack, and what it publishes to other code through
// shared::state and effects::service(). The fixture writes the start-up files before a test
// creates the screen, because creating it also runs the loading. Each test calls createService()
// itself, so it can choose the options and keep the returned pointer.
class ServiceTest : public apptest::AppFixture {
protected:
    void SetUp() override {
        apptest::AppFixture::SetUp();
        writeStartupFiles();
    }

    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. From
    // then on the screen owns the player and sim only borrows it, so sim must not be used once the
    // screen is deleted.
    app::ServiceScreen* createService(app::ServiceOptions options = {}) {
        auto owned = std::make_unique<platform::SimulatedPlayer>();
        sim = owned.get();
        return shared::createScreen<app::ServiceScreen>(std::move(owned), options);
    }

    platform::SimulatedPlayer* sim = nullptr;
};

TEST_F(ServiceTest, IsABlackDisabledBackdropOverTheWholeDesktop) {
    app::ServiceScreen* service = createService();
    EXPECT_EQ(service->objectName(), "TForm23");
    EXPECT_TRUE(service->isVisible());
    EXPECT_EQ(service->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(service->isEnabled());
    EXPECT_TRUE(service->isBackdrop());
    EXPECT_FALSE(screenStack().contains(service));
    EXPECT_EQ(screenStack().activeScreen(), nullptr);
    const QImage pixels = ui::grab(service);
    EXPECT_EQ(pixels.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pixels.pixel(1023, 767), qRgb(0, 0, 0));
    // The centre of the 1024 by 768 window, where a visible exit frame would break the black.
    EXPECT_EQ(pixels.pixel(512, 384), qRgb(0, 0, 0)) << "the exit frames stay hidden";
}

TEST_F(ServiceTest, TakesNoPartInActivation) {
    app::ServiceScreen* service = createService();
    auto* screen = shared::createScreen<apptest::StandInMainMenu>();
    screen->showScreen();
    EXPECT_EQ(screenStack().activeScreen(), screen);
    ui::click(service, QPoint(5, 5));  // on the black beside the screen
    EXPECT_EQ(screenStack().activeScreen(), screen);
    screen->release();
    ui::processDeferredDeletes();
    EXPECT_EQ(screenStack().activeScreen(), nullptr) << "the backdrop is never the active screen";
    EXPECT_TRUE(service->isVisible());
}

TEST_F(ServiceTest, OwnsTheSharedPlayerTimersAndExitFrames) {
    // QPointer turns null when its object is destroyed, so the delete at the end leaves no
    // dangling pointer here.
    QPointer<app::ServiceScreen> service = createService();
    EXPECT_EQ(state.sharedPlayer, sim);
    EXPECT_EQ(&service->sharedPlayer(), sim);
    EXPECT_EQ(&effects::service(), &service->effects());

    EXPECT_EQ(service->timer1().interval(), 250);
    EXPECT_EQ(service->timer6().interval(), 1000);
    for (platform::Timer* t : {&service->timer1(), &service->timer2(), &service->timer4(), &service->timer5(),
                               &service->timer6()})
        EXPECT_FALSE(t->enabled()) << "every timer is off at start";
    EXPECT_EQ(state.titleBanner.timer, &service->timer2());
    EXPECT_EQ(state.sideBanner.timer, &service->timer4());
    EXPECT_EQ(state.shortBanner.timer, &service->timer5());

    const auto& frames = service->effects().exitAnimation.frames();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        platform::Picture* frame = service->exitFrame(n);
        // Asked relative to the service screen, so the answer is about the frame's own hiding and
        // not about whether the window is shown.
        EXPECT_FALSE(frame->isVisibleTo(service));
        EXPECT_EQ(frame->size(), QSize(48, 48));
        // QImage equality also compares the pixel format, so the art is brought to RGB32 first.
        // Frames count from 1 on the screen but from 0 in the art and the animation.
        EXPECT_EQ(frame->picture(), skin::art::exitFrame(n - 1).convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(frames[std::size_t(n - 1)], frame->picture());
    }

    delete service.data();
    EXPECT_EQ(state.sharedPlayer, nullptr) << "no screen may reach the player once it is gone";
}

TEST_F(ServiceTest, WindowedRunShowsNoBackdropButStillLoads) {
    app::ServiceScreen* service = createService({.backdrop = false});
    EXPECT_FALSE(service->isVisible());
    EXPECT_EQ(state.textTitleList, apptest::kTextTitles);
    EXPECT_EQ(state.sharedPlayer, sim);
}

}  // namespace
