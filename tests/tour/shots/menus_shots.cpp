// The section menus and the occasions menu as they look on the sample disc,
// each reached from its real opener: at rest with its narration bar up, and
// the looks their panels and choices give them.
#include "tour_fixture.h"

#include "menus/occasions_menu.h"
#include "menus/section_menu.h"

namespace {

using tour::TourTest;

class MenuShots : public TourTest {
protected:
    // Clicks a control of the screen in front and lets the next one settle.
    void go(const QString& control) {
        ui::click(active(), control);
        advance(1500);  // banners under way, the narration bar up
    }
    void shot(const QString& name = QString()) { tour::saveShot(active(), name.isEmpty() ? active()->className() : name); }
    void leave() {
        const QString exit = active()->className() == "Tform60" ? QStringLiteral("Image5") : QStringLiteral("mout");
        ui::click(active(), exit);
        advance(100);
    }
    void clickLabel(const QString& name) { ui::click(ui::findControl(active(), name)); }
};

TEST_F(MenuShots, SectionMenusAndOccasions) {
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img5"));
        advance(1500);
        shot();  // TForm2
        ui::moveOver(ui::findControl(active(), QStringLiteral("Img3")));
        ui::click(active(), QStringLiteral("Img6"));
        shot(QStringLiteral("TForm2-panel"));
        go(QStringLiteral("Img3"));
        shot();  // TForm22
        go(QStringLiteral("Img1"));
        shot();  // TForm4
        leave();
        go(QStringLiteral("Img2"));
        shot();  // TForm54
        leave();
        go(QStringLiteral("Img4"));
        shot();  // TForm11
        leave();
        leave();
        go(QStringLiteral("Img4"));
        shot();  // TForm50
        ui::click(active(), QStringLiteral("Img2"));
        clickLabel(QStringLiteral("Label3"));
        shot(QStringLiteral("TForm50-cascade"));
        leave();
        leave();

        ui::click(menu(), QStringLiteral("Img3"));
        advance(1500);
        shot();  // TForm3
        ui::click(active(), QStringLiteral("Img4"));
        clickLabel(QStringLiteral("Label9"));
        shot(QStringLiteral("TForm3-cascade"));
        ui::click(active(), QStringLiteral("Img2"));
        shot(QStringLiteral("TForm3-panel"));
        leave();

        ui::click(menu(), QStringLiteral("Img6"));
        advance(1500);
        shot();  // TForm5
        leave();

        ui::click(menu(), QStringLiteral("Img9"));
        advance(1500);
        shot();  // TForm8
        leave();

        ui::click(menu(), QStringLiteral("Img8"));
        advance(1500);
        shot();  // TForm7
        go(QStringLiteral("Img3"));
        shot();  // Tform60
        ui::click(active(), QStringLiteral("Image8"));
        advance(1500);
        shot();  // TForm9
        go(QStringLiteral("Img2"));
        shot();  // TForm64
        ui::click(active(), QStringLiteral("Img1"));
        advance(500);
        clickLabel(QStringLiteral("Label4"));
        advance(500);
        shot(QStringLiteral("TForm64-selected"));
        leave();
        go(QStringLiteral("Img3"));
        shot();  // TForm66
        leave();
        leave();
        ui::click(active(), QStringLiteral("Image1"));
        advance(1500);
        shot();  // TForm10
        go(QStringLiteral("Img3"));
        ui::click(active(), QStringLiteral("Img2"));
        advance(500);
        shot();  // TForm65
        leave();
        leave();
        leave();  // Tform60
        leave();  // TForm7
    }, 90000);
}

}  // namespace
