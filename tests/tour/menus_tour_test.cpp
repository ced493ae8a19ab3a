// The section menus and the occasions menu on the sample disc: each reached
// from its real opener, its narration heard, its panels and choices used,
// a reader opened from it and left, and the menu left by its exit.
#include "tour_fixture.h"

#include "menus/occasions_menu.h"
#include "menus/section_menu.h"
#include "platform/files.h"
#include "platform/media_player.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

class MenusTour : public TourTest {
protected:
    // Clicks control on the screen in front, which must bring className to
    // the front; a menu's narration is then heard from the disc.
    void enter(const QString& control, const QString& className) {
        SCOPED_TRACE(className.toStdString());
        platform::Screen* opener = active();
        ui::click(opener, control);
        ASSERT_NE(active(), opener) << control.toStdString() << " opened nothing";
        ASSERT_EQ(active()->className(), className);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(active()));
        advance(1000);
        const char* narration = nullptr;
        if (auto* menu = dynamic_cast<menus::SectionMenu*>(active())) narration = menu->traits().narration;
        if (className == "Tform60") narration = menus::kOccasionsNarration;
        if (narration) {
            EXPECT_TRUE(platform::discFileExists(narration)) << narration << " is not on the sample disc";
            EXPECT_EQ(shared::state.sharedPlayer->fileName(), narration);
        }
        EXPECT_TRUE(errors.shown.empty()) << lastError();
    }
    // Leaves the screen in front by its exit button.
    void leave() {
        platform::Screen* screen = active();
        const QString exit = screen->className() == "Tform60" ? QStringLiteral("Image5") : QStringLiteral("mout");
        QPointer<platform::Screen> alive(screen);
        ui::click(screen, exit);
        advance(100);
        EXPECT_TRUE(!alive || alive->isReleased()) << screen->className().toStdString();
    }
    void click(const QString& control) {
        ui::click(ui::findControl(active(), control));
        advance(200);
    }
    std::function<void()> clicking(const QString& control) {
        return [this, control] { ui::click(ui::findControl(active(), control)); };
    }
};

TEST_F(MenusTour, EveryMenuFromItsOpener) {
    runTour([this] {
        // Works and worship, and the menus below it.
        enter("Img5", "TForm2");
        click("Img6");
        click("Img7");
        enter("Img3", "TForm22");
        enter("Img1", "TForm4");
        tourReader("Tform48", clicking("Img1"), "TForm4 item 1");
        leave();
        enter("Img2", "TForm54");
        tourReader("Tform48", clicking("Img5"), "TForm54 item 5");
        leave();
        enter("Img4", "TForm11");
        tourReader("Tform48", clicking("Img15"), "TForm11 item 15");
        leave();
        leave();
        enter("Img4", "TForm50");
        click("Img2");
        click("Label3");
        tourReader("Tform53", clicking("Label13"), "TForm50 label 11");
        click("Img1");
        tourReader("Tform53", clicking("Label9"), "TForm50 label 17");
        tourReader("Tform53", clicking("Img4"), "TForm50 item 4");
        leave();
        leave();
        ASSERT_EQ(active(), menu());

        // Ramadan topics.
        enter("Img3", "TForm3");
        click("Img1");
        click("Img2");
        click("Img4");
        click("Label9");
        tourReader("Tform48", clicking("Img3"), "TForm3 item 4");
        leave();

        // The buttons light under the mouse.
        enter("Img6", "TForm5");
        auto* questions = dynamic_cast<menus::SectionMenu*>(active());
        ASSERT_TRUE(questions);
        ui::moveOver(ui::findControl(questions, "Img1"));
        EXPECT_EQ(questions->highlight().current(), ui::findControl(questions, "Img1"));
        leave();
        // The games menu has no narration: the main menu's plays on into it
        // and out of it.
        advance(1000);
        ASSERT_EQ(shared::state.sharedPlayer->fileName(), menus::kMainMenuNarration);
        enter("Img9", "TForm8");
        advance(2000);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), menus::kMainMenuNarration);
        EXPECT_TRUE(shared::state.sharedPlayer->isOpen());
        leave();
        EXPECT_TRUE(shared::state.sharedPlayer->isOpen()) << "leaving the games menu leaves the player alone";

        // Occasions and library, the occasions menu and its two menus.
        enter("Img8", "TForm7");
        enter("Img3", "Tform60");
        tourReader(
            "Tform28",
            [this] {
                for (int i = 0; i < 4; ++i) ui::pressKey(active(), Qt::Key_Down);
                ui::pressKey(active(), Qt::Key_Return);
            },
            "Tform60 position 4");
        enter("Image8", "TForm9");
        enter("Img2", "TForm64");
        click("Img1");
        click("Label5");
        click("Img2");
        click("Img3");
        leave();
        enter("Img3", "TForm66");
        leave();
        leave();
        enter("Image1", "TForm10");
        enter("Img3", "TForm65");
        click("Img2");
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "data3\\dat667.dat");
        leave();
        leave();
        ui::pressKey(active(), Qt::Key_Escape);
        advance(100);
        ASSERT_EQ(active()->className(), "TForm7");
        leave();
        ASSERT_EQ(active(), menu());
    }, 90000);
}

}  // namespace
