// The library of the month as it looks on the sample disc: the section list
// on its first and second category, the seven-section reader with all its
// sections and with one (and with the picture of category 2), the picture
// viewer on its first and second picture, and the four-section reader.
#include "tour_fixture.h"

#include <QTest>

namespace {

using tour::TourTest;

class SectionShots : public TourTest {
protected:
    void press(const char* control) {
        ui::click(ui::findControl(active(), QString::fromLatin1(control)));
        advance(300);
    }
    void shot(const char* name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(active()));
        advance(200);
        tour::saveShot(active(), QString::fromLatin1(name));
    }
};

TEST_F(SectionShots, LibraryShots) {
    runTour([this] {
        press("Img8");  // TForm7
        press("Img2");  // Tform29, category 1
        advance(1500);  // the narration bar shows
        shot("Tform29");
        press("ldntrs");
        shot("Tform29-scrolled");
        press("Img2");
        shot("Tform29-category2");
        press("Label3");  // the Night of Decree
        shot("Tform30-category2");
        press("m9");
        press("Img1");
        press("Label2");  // fasting
        shot("Tform30");
        press("Img4");
        shot("Tform30-section4");
        press("Img8");
        shot("Tform31");
        press("l6");
        shot("Tform31-next");
        press("m2");
        press("m9");
        press("m6");
        press("Img3");  // Tform60
        press("Image4");
        shot("Tform32");
        press("img3");
        shot("Tform32-section3");
        press("m6");
        press("Image5");
        press("mout");
    });
}

}  // namespace
