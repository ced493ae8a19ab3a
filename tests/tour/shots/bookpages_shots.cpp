// The book page viewer and its pickers as they look on the sample disc.
#include "tour_fixture.h"

#include "bookpages/page_viewer.h"
#include "bookpages/pickers.h"

namespace {

using tour::TourTest;

TEST_F(TourTest, BookPageShots) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img4"));
        auto* v = dynamic_cast<bookpages::Tform16*>(active());
        ASSERT_TRUE(v);
        advance(2000);  // the marker's blink is over
        tour::saveShot(v, QStringLiteral("Tform16"));

        // Al-Baqara's page 3, scrolled to a verse low on the page, its
        // navigation button lit under the mouse.
        ui::click(v, QStringLiteral("Image3"));
        ui::click(v, QStringLiteral("Image5"));
        v->currentVerse = v->tables().pageLastVerse0(v->currentPage) + 1;
        v->placeMarker();
        advance(2000);
        ui::moveOver(ui::findControl(v, QStringLiteral("Image5")));
        tour::saveShot(v, QStringLiteral("Tform16-marker"));

        ui::click(v, QStringLiteral("Image8"));
        auto* suras = dynamic_cast<bookpages::IndexPicker*>(active());
        ASSERT_TRUE(suras);
        tour::saveShot(suras, QStringLiteral("TForm43"));
        suras->setScrollPosition(1477);
        tour::saveShot(suras, QStringLiteral("TForm43-end"));
        suras->close();
        advance(100);

        ui::click(v, QStringLiteral("Image9"));
        tour::saveShot(active(), QStringLiteral("TForm44"));
        active()->close();
        advance(100);
        ui::click(v, QStringLiteral("Image10"));
        tour::saveShot(active(), QStringLiteral("TForm45"));
        active()->close();
        advance(100);
        ui::click(v, QStringLiteral("m2"));
        advance(100);
    });
}

}  // namespace
