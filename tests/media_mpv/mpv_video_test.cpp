// Video into a panel through mpv's software renderer: real frames reach the
// surface, the surface fills its panel, audio-only files show nothing, and a
// video without any display still runs to its end.
#include "media_fixture.h"
#include "support/ui.h"

#include "platform/mpv_player.h"
#include "platform/mpv_video.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace {

using mediatest::kMp3;
using mediatest::kVideo;
using mediatest::kVideoMs;
using mediatest::MediaDisc;
using platform::MediaMode;
using platform::MpvOptions;
using platform::MpvPlayer;
using platform::MpvVideoSurface;

// Any pixel clearly brighter than black (the test picture is all colour bars
// and gradients; letterboxing is black).
bool hasPicture(const QImage& image) {
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (qGray(image.pixel(x, y)) > 48) return true;
    return false;
}

class MpvVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(MediaDisc::instance().error(), "");
        MediaDisc::instance().use();
        // The intro's layout: a black 320 by 240 panel inside a screen.
        window.resize(640, 478);
        panel = new QWidget(&window);
        panel->setObjectName("p1");
        panel->setGeometry(159, 122, 320, 240);
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, Qt::black);
        panel->setPalette(pal);
        window.show();
    }

    std::unique_ptr<MpvPlayer> makePlayer(bool nullVideo = false) {
        MpvOptions o;
        o.nullAudio = true;
        o.nullVideo = nullVideo;
        return std::make_unique<MpvPlayer>(o);
    }

    bool playsToItsEnd(MpvPlayer& player) {
        return ui::waitFor(
            [&] { return player.mode() == MediaMode::Stopped && player.position() == player.length(); },
            kVideoMs + 4000);
    }

    QWidget window;
    QWidget* panel = nullptr;
};

TEST_F(MpvVideoTest, PlaysIntoThePanelToItsEnd) {
    auto player = makePlayer();
    player->setDisplay(panel);
    MpvVideoSurface* surface = player->videoSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->parentWidget(), panel);
    EXPECT_EQ(surface->geometry(), panel->rect());

    int pictures = 0;
    QObject::connect(surface, &MpvVideoSurface::framePresented, surface, [&] {
        if (hasPicture(surface->frame())) ++pictures;
    });

    player->setFileName(kVideo);
    player->open();
    EXPECT_NEAR(player->length(), kVideoMs, 120);
    // Opened, not yet playing: the first frame already shows.
    EXPECT_TRUE(ui::waitFor([&] { return pictures > 0; }, 2000));
    EXPECT_EQ(player->position(), 0);
    player->play();
    ASSERT_TRUE(playsToItsEnd(*player));
    EXPECT_GE(pictures, 2);
    EXPECT_TRUE(surface->isVisible());

    // What the panel shows on screen is the picture, not the black panel, in
    // its own colours: the test picture's blue bar lies there.
    const QImage shown = panel->grab().toImage();
    EXPECT_TRUE(hasPicture(shown));
    const QColor bar = shown.pixelColor(140, 20);
    EXPECT_GT(bar.blue(), 150) << bar.name().toStdString();
    EXPECT_LT(bar.red(), 100) << bar.name().toStdString();

    // The surface keeps filling the panel it is in.
    panel->resize(200, 150);
    EXPECT_EQ(surface->geometry(), panel->rect());

    player->close();
    EXPECT_FALSE(surface->isVisible());
}

TEST_F(MpvVideoTest, AudioOnlyFilesShowNothing) {
    auto player = makePlayer();
    player->setDisplay(panel);
    player->setFileName(kMp3);
    player->open();
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->position() >= 500; }, 3000));
    ASSERT_NE(player->videoSurface(), nullptr);
    EXPECT_EQ(player->videoSurface()->framesPresented(), 0);
    EXPECT_FALSE(player->videoSurface()->isVisible());
    EXPECT_FALSE(hasPicture(panel->grab().toImage()));
}

// Without a display (or without any video output) a video keeps its length
// and its end, which is what the intro waits for.
TEST_F(MpvVideoTest, RunsToItsEndWithoutADisplay) {
    for (bool nullVideo : {false, true}) {
        SCOPED_TRACE(nullVideo ? "null video output" : "no display");
        auto player = makePlayer(nullVideo);
        if (nullVideo) player->setDisplay(panel);
        EXPECT_EQ(player->videoSurface(), nullptr);
        player->setFileName(kVideo);
        player->open();
        EXPECT_NEAR(player->length(), kVideoMs, 120);
        player->play();
        EXPECT_TRUE(playsToItsEnd(*player));
    }
}

// The panel may go first (a screen released while its video plays).
TEST_F(MpvVideoTest, SurvivesItsPanelBeingDestroyedWhilePlaying) {
    auto player = makePlayer();
    player->setDisplay(panel);
    player->setFileName(kVideo);
    player->open();
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->videoSurface()->framesPresented() > 0; }, 3000));
    delete panel;
    panel = nullptr;
    EXPECT_EQ(player->videoSurface(), nullptr);
    EXPECT_TRUE(playsToItsEnd(*player));

    // A new display works again.
    auto* next = new QWidget(&window);
    next->setGeometry(0, 0, 160, 120);
    next->show();
    player->setDisplay(next);
    player->play();
    EXPECT_TRUE(ui::waitFor([&] { return player->videoSurface()->framesPresented() > 0; }, 3000));
}

TEST_F(MpvVideoTest, DestroyedWhileAVideoPlays) {
    auto player = makePlayer();
    player->setDisplay(panel);
    player->setFileName(kVideo);
    player->open();
    player->play();
    ASSERT_TRUE(ui::waitFor([&] { return player->videoSurface()->framesPresented() > 0; }, 3000));
    player.reset();
    // The surface went with the player; pending frames and events are dropped.
    EXPECT_TRUE(panel->findChildren<MpvVideoSurface*>().isEmpty());
    mediatest::runEventsFor(200);
}

}  // namespace
