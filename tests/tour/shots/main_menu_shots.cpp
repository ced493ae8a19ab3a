// The main menu as it looks on the sample disc: at rest, and with its
// credits and about panels raised under the mouse.
#include "tour_fixture.h"

#include "platform/controls/picture.h"

namespace {

using tour::TourTest;

TEST_F(TourTest, MainMenuShots) {
    runTour([this] {
        tour::saveShot(menu(), QStringLiteral("TForm1"));
        ui::moveOver(ui::findControl(menu(), QStringLiteral("Label11")));
        tour::saveShot(menu(), QStringLiteral("TForm1-credits"));
        ui::moveOver(ui::findControl(menu(), QStringLiteral("Image1")), QPoint(300, 300));
        ui::moveOver(ui::findControl(menu(), QStringLiteral("Label10")));
        tour::saveShot(menu(), QStringLiteral("TForm1-about"));
        ui::moveOver(ui::findControl(menu(), QStringLiteral("Image1")), QPoint(300, 300));
    });
}

}  // namespace
