// The reading screens as they look on the sample disc.
#include "tour_fixture.h"

#include "readers/readers.h"

namespace {

using tour::TourTest;

// Saves one picture of each of five reading screens. The first two are opened by clicks on the
// main menu, the other three directly, with their choice written to shared::state beforehand. Each
// is left through m6 before the next is opened from menu().
TEST_F(TourTest, ReaderShots) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img1"));
        advance(1500);  // the narration bar shows
        tour::saveShot(active(), QStringLiteral("Tform17"));
        ui::click(active(), QStringLiteral("m6"));

        ui::click(menu(), QStringLiteral("Img2"));
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform25"));
        ui::click(active(), QStringLiteral("m6"));

        // Both values are set before openScreen, the title being entry 197 of the title list.
        shared::state.itemSelector = 1;
        shared::state.screenTitle = shared::state.textTitleList.at(197);
        shared::openScreen<readers::Tform28>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform28"));
        ui::click(active(), QStringLiteral("m6"));

        shared::state.textSelector = 194;
        shared::openScreen<readers::Tform48>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform48"));
        ui::click(active(), QStringLiteral("m6"));

        // This screen's choice goes in narratedTextSelector, not in the textSelector set for
        // Tform48.
        shared::state.narratedTextSelector = 141;
        shared::openScreen<readers::Tform53>(menu());
        advance(1500);
        tour::saveShot(active(), QStringLiteral("Tform53"));
        ui::click(active(), QStringLiteral("m6"));
    });
}

}  // namespace
