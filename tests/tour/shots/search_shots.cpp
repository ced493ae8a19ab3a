// The search screen and its dialog as they look on the sample disc.
#include "tour_fixture.h"

#include "search/search_screen.h"

#include <QApplication>
#include <QTest>

namespace {

using tour::TourTest;

TEST_F(TourTest, SearchShots) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img6"));
        platform::Screen* questions = active();
        ui::click(questions, QStringLiteral("Img6"));
        auto* screen = dynamic_cast<search::Tform24*>(active());
        ASSERT_TRUE(screen);
        advance(1500);
        ui::click(screen->row(2));
        tour::saveShot(screen, QStringLiteral("Tform24"));

        // The caret stays lit for the picture.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        onModal([](platform::Screen* dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            ui::typeText(dialog, QStringLiteral("vlqhk"));  // رمضان on the standard Arabic keyboard
            tour::saveShot(dialog, QStringLiteral("Tsear"));
            ui::click(dialog, QStringLiteral("Label2"));
            ui::click(dialog, QStringLiteral("Label1"));
        });
        ui::click(ui::findControl(screen, QStringLiteral("Image1")));
        QApplication::setCursorFlashTime(flash);
        tour::saveShot(screen, QStringLiteral("Tform24-found"));
        ui::click(screen, QStringLiteral("m6"));
        ui::click(questions, QStringLiteral("mout"));
        advance(100);
    });
}

}  // namespace
