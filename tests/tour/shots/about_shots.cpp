// The about box, the makers screen and the credits screen on the sample disc.
#include "tour_fixture.h"

#include "about/about_screens.h"

#include <QTest>

namespace {

using tour::TourTest;

// Starts at the main menu and saves pictures of a modal box and of two screens, the second opened
// from the first. The box is handled by a callback, while the two screens are picked up through
// active() after the click that opens them.
TEST_F(TourTest, AboutShots) {
    runTour([this] {
        // Set before the click on Label10, so that the handler is in place when the box comes up;
        // its Escape ends the box.
        onModal([](platform::Screen* box) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
            tour::saveShot(box, QStringLiteral("Tfrm22"));
            ui::pressKey(box, Qt::Key_Escape);
        });
        ui::click(menu(), QStringLiteral("Label10"));

        ui::click(menu(), QStringLiteral("Label11"));
        platform::Screen* makers = active();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(makers));
        tour::saveShot(makers, QStringLiteral("TForm70"));
        ui::moveOver(ui::findControl(makers, QStringLiteral("Label1")));
        tour::saveShot(makers, QStringLiteral("TForm70-names"));

        ui::click(makers, QStringLiteral("Label1"));
        platform::Screen* credits = active();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(credits));
        // Counted from the constant, so the picture stays 2000 ms past it if it changes.
        advance(about::kCreditFirstMs + 2000);
        tour::saveShot(credits, QStringLiteral("Tfabout"));
        ui::click(credits, QStringLiteral("mout"));
        ui::processDeferredDeletes();
        ui::click(makers, QStringLiteral("mout"));
        ui::processDeferredDeletes();
    });
}

}  // namespace
