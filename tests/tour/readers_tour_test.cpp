// The reading screens on the sample disc: every single-text reader there
// is, opened as its menu opens it.
#include "tour_fixture.h"

#include "readers/readers.h"

#include <vector>

namespace {

using tour::TourTest;

// The title lines form60's tiles leave for form28, by record.
constexpr int kOccasionTitleLines[] = {198, 349, 350, 197, 193};
// The records the section menus and topics open form48 and form53 on.
const std::vector<int> kForm48Records = {194, 47, 81, 116, 172, 207, 80, 200, 173, 7, 100, 222, 223, 224, 225, 226,
                                         227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 242, 238, 239, 240, 241};
const std::vector<int> kForm53Records = {141, 278, 279, 280, 281, 282, 283, 284, 285, 286, 243, 44, 120, 61};

TEST_F(TourTest, EverySingleTextReaderOnTheSampleDisc) {
    runTour([this] {
        // The main menu's own items.
        tourReader(QStringLiteral("Tform17"), menuItem(1), "main menu item 1");
        tourReader(QStringLiteral("Tform25"), menuItem(2), "main menu item 2");
        // The readers whose menus are still to come, opened as those menus
        // open them.
        for (int tile = 1; tile <= 5; ++tile)
            tourReader(QStringLiteral("Tform28"), openedFromCode<readers::Tform28>([tile] {
                           shared::state.itemSelector = tile;
                           shared::state.screenTitle =
                               shared::state.textTitleList.at(std::size_t(kOccasionTitleLines[tile - 1] - 1));
                       }),
                       "occasion tile " + std::to_string(tile));
        for (int n : kForm48Records)
            tourReader(QStringLiteral("Tform48"),
                       openedFromCode<readers::Tform48>([n] { shared::state.textSelector = n; }),
                       "text " + std::to_string(n));
        for (int n : kForm53Records)
            tourReader(QStringLiteral("Tform53"),
                       openedFromCode<readers::Tform53>([n] { shared::state.narratedTextSelector = n; }),
                       "narrated text " + std::to_string(n));
    });
}

}  // namespace
