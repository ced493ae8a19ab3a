// Every screen is a 640 by 480 client area centred on the desktop, whatever
// size it was built with, with the edges kept even when they fall off it.
#include "shared/screens.h"
#include "platform/desktop.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    QSize desktop;
    QPoint topLeft;
};

class PlaceScreenTest : public ui::ScreenFixture,
                        public ::testing::WithParamInterface<Placement> {};

TEST_P(PlaceScreenTest, CentresTheClientAreaWithIntegerHalves) {
    const Placement p = GetParam();
    platform::setDesktopSizeOverride(p.desktop);
    platform::Screen screen("Tform26");
    screen.setWindowTitle("Form26");
    screen.resize(652, 473);  // as built, a little off the placed size
    screen.setWindowState(Qt::WindowMaximized);

    shared::placeScreen(&screen);
    EXPECT_EQ(screen.windowTitle(), "tavenor");
    EXPECT_EQ(screen.windowState(), Qt::WindowNoState);
    EXPECT_EQ(screen.size(), QSize(640, 480));
    EXPECT_EQ(screen.pos(), p.topLeft);

    // And the window really goes there once shown.
    screen.showScreen();
    EXPECT_EQ(screen.geometry(), QRect(p.topLeft, QSize(640, 480)));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, PlaceScreenTest,
    ::testing::Values(Placement{{1024, 768}, {192, 144}}, Placement{{1920, 1080}, {640, 300}},
                      Placement{{640, 480}, {0, 0}}, Placement{{641, 481}, {0, 0}},
                      Placement{{600, 400}, {-20, -40}},
                      // Halves of odd negative differences go toward zero.
                      Placement{{599, 399}, {-20, -40}}, Placement{{1, 1}, {-319, -239}}));

}  // namespace
