// The banner channels on the service timers: the first tick 1 ms after the
// start, then every 100 ms, each drawing onto the label's surface; the phase
// starts over at every start.
#include "effects/banner_channel.h"

#include "effects_fixture.h"

namespace {

using effectstest::EffectsFixture;

class BannerChannelTest : public EffectsFixture {
protected:
    // A strip 750 pixels wide whose column x has red x mod 256 and green
    // x div 256.
    QImage strip() const {
        QImage s(750, 30, QImage::Format_RGB32);
        for (int x = 0; x < 750; ++x)
            for (int y = 0; y < 30; ++y) s.setPixel(x, y, qRgb(x & 0xff, x >> 8, 9));
        return s;
    }
    int shownAt(int x) {
        const QRgb px = banner->surface().pixel(x, 0);
        return qAlpha(px) ? qRed(px) | (qGreen(px) << 8) : -1;
    }
};

TEST_F(BannerChannelTest, StartsAt1MsThenTicksEvery100Ms) {
    // A title banner in a 90 pixel label: its 300 slices run past the label's
    // edge, which cuts them.
    auto& title = service->titleBanner;
    title.start(banner, strip());
    EXPECT_EQ(shared::state.titleBanner.target, banner);
    EXPECT_EQ(shared::state.titleBanner.phase, 750);
    EXPECT_EQ(title.timer().interval(), 1);
    advance(1);
    EXPECT_EQ(shownAt(0), 450);
    EXPECT_EQ(shownAt(89), 539);
    EXPECT_EQ(title.timer().interval(), 100);
    advance(99);
    EXPECT_EQ(shownAt(0), 450);
    advance(1);
    EXPECT_EQ(shownAt(0), 449);
    advance(300);
    EXPECT_EQ(shownAt(0), 446);
}

TEST_F(BannerChannelTest, StoppingKeepsThePictureAndRestartingBeginsAgain) {
    auto& title = service->titleBanner;
    title.start(banner, strip());
    advance(501);  // six ticks
    EXPECT_EQ(shownAt(0), 445);
    shared::state.titleBanner.stop();  // as the screens stop the service timer
    EXPECT_FALSE(title.running());
    advance(1000);
    EXPECT_EQ(shownAt(0), 445) << "the label keeps its last picture";
    title.start(banner, strip());
    advance(1);
    EXPECT_EQ(shownAt(0), 450) << "a restart shows the first position again";
}

TEST_F(BannerChannelTest, AChannelWhoseLabelIsGoneTicksWithoutDrawing) {
    auto& side = service->sideBanner;
    side.start(banner, strip());
    delete banner;
    banner = nullptr;
    advance(301);
    EXPECT_EQ(side.phase(), 4);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(BannerChannelTest, EachTickRepaintsTheLabelOnce) {
    // Count the label's paints: one per tick, whatever the number of slices.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    banner->installEventFilter(&counter);
    service->titleBanner.start(banner, strip());
    advance(1);
    advance(100);
    advance(100);
    EXPECT_EQ(counter.paints, 3);
}

TEST_F(BannerChannelTest, TheLabelShowsTheStripOnScreenAndTheBackgroundWhereTheStripDoesNotReach) {
    // The title banner covers its whole label; the short banner's 135 slices
    // of 1 pixel leave the right part of a 300 pixel label to the background.
    screen->resize(300, 80);
    background->setGeometry(0, 0, 300, 80);
    background->setPicture(effectstest::filled({300, 80}, QColor(10, 20, 60)));
    banner->setGeometry(0, 0, 300, 30);
    service->titleBanner.start(banner, strip());
    advance(1);
    QImage shot = ui::grab(screen.get()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.copy(0, 0, 300, 30), strip().copy(450, 0, 300, 30));
    service->titleBanner.stop();

    auto* other = new platform::Label(screen.get());
    other->setTransparent(true);
    other->setGeometry(0, 40, 300, 30);
    other->show();
    service->shortBanner.start(other, strip());
    advance(1);
    shot = ui::grab(screen.get()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.copy(0, 40, 135, 30), strip().copy(615, 0, 135, 30));
    EXPECT_EQ(shot.copy(135, 40, 165, 30), background->picture().copy(135, 40, 165, 30));
}

// A banner that covers its label is painted straight from the strip; the
// screen, the label's surface and a tick drawn onto a plain image agree,
// through the wrap from slice 1 back to 749 (two runs a tick) and for a
// strip kept in a 24-bit format.
TEST_F(BannerChannelTest, ACoveringBannerShowsWhatItsTicksDraw) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        SCOPED_TRACE(int(format));
        const QImage source = strip().convertToFormat(format);
        auto& title = service->titleBanner;
        title.start(banner, source);
        int phase = effects::kTitleBannerPlan.startPhase;
        QImage reference(banner->size(), QImage::Format_RGB32);
        for (int tick = 0; tick < 460; ++tick) effects::drawTick(reference, source, effects::kTitleBannerPlan, phase);
        advance(1 + 459 * 100);
        ASSERT_EQ(title.phase(), phase);
        const QImage shot = ui::grab(screen.get()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.copy(banner->geometry()), reference);
        EXPECT_EQ(banner->surface().format(), QImage::Format_RGB32);
        EXPECT_EQ(banner->surface(), reference);
        title.stop();
    }
}

}  // namespace

