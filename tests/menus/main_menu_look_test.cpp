// The main menu as the user sees it, at rest, with a button lit and with the
// about panel raised. Each look differs from the one at rest exactly where
// the control that changed lies. With TAVENOR_SCREENSHOTS set to a folder,
// the three looks are saved there as main-menu-{rest,lit,about}.png; with
// TAVENOR_SAMPLE_DISC naming a built sample disc, its rotating picture is
// the one shown.
#include "menu_fixture.h"

#include <cstdlib>

namespace {

using menutest::MenuFixture;
using menutest::differenceBounds;

class MainMenuLookTest : public MenuFixture {
protected:
    QImage shot() { return ui::grab(menu).convertToFormat(QImage::Format_RGB32); }
    void save(const QImage& image, const char* name) {
        const char* dir = std::getenv("TAVENOR_SCREENSHOTS");
        if (!dir || !*dir) return;
        const QString path = QString::fromUtf8(dir) + "/main-menu-" + name + ".png";
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }
};

TEST_F(MainMenuLookTest, RestLitAndAboutLooksChangeOnlyWhereTheirControlLies) {
    if (const char* sample = std::getenv("TAVENOR_SAMPLE_DISC")) {
        const auto frames = std::filesystem::path(sample) / "data1" / "data001.dat";
        if (std::filesystem::exists(frames))
            std::filesystem::copy_file(frames, discFile("data1\\data001.dat"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
    writeNarration();
    openMenu();
    advance(1000);  // banner, picture and narration bar under way
    // Let the banner run in a little, as a user would see it.
    advance(3000);
    const QImage rest = shot();
    EXPECT_EQ(rest.size(), QSize(640, 480));
    save(rest, "rest");

    // Stop what moves, so the looks compare with rest pixel for pixel.
    service->titleBanner.stop();
    menu->narration().stop();
    menu->rotatingPicture().stop();
    const QImage still = shot();

    ui::moveOver(control("Label4"), QPoint(1, 1));
    const QImage lit = shot();
    const QRect button = picture("Img4")->geometry();
    EXPECT_FALSE(differenceBounds(still, lit).isEmpty());
    EXPECT_TRUE(button.contains(differenceBounds(still, lit)));
    save(lit, "lit");

    ui::moveOver(control("Image1"), QPoint(300, 200));
    EXPECT_EQ(shot(), still);
    ui::moveOver(control("Label10"));
    const QImage about = shot();
    EXPECT_FALSE(differenceBounds(still, about).isEmpty());
    EXPECT_TRUE(picture("Image4")->geometry().contains(differenceBounds(still, about)));
    save(about, "about");
}

}  // namespace
