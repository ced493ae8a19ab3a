// The section menus as the user sees them: a lit button changes the screen
// only where the button lies, a shown panel brings its rows, and a chosen
// narration label shows exactly its part of the panel's selected look.
#include "section_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

namespace {

using menutest::SectionFixture;
using menutest::differenceBounds;

class SectionLookTest : public SectionFixture {
protected:
    QImage shot(QWidget* screen) { return ui::grab(screen).convertToFormat(QImage::Format_RGB32); }
    // Banners and the exit animation stand still, so looks compare pixel for pixel.
    void still(menus::SectionMenu* menu) {
        advance(1);
        menu->stopBannerTimers();
        menu->stopNarrationTimer();
    }
};

TEST_F(SectionLookTest, ALitButtonChangesTheScreenOnlyWhereItLies) {
    for (const char* name : {"TForm2", "TForm4", "TForm11", "TForm22"}) {
        SCOPED_TRACE(name);
        menus::SectionMenu* menu = showMenu(name);
        still(menu);
        const QImage rest = shot(menu);
        auto* button = ui::findControl<platform::Picture>(menu, "Img2");
        ui::moveOver(button);
        const QImage lit = shot(menu);
        const QRect changed = differenceBounds(rest, lit);
        EXPECT_FALSE(changed.isEmpty());
        EXPECT_TRUE(button->geometry().contains(changed));
        ui::moveOver(ui::findControl(menu, "Image1"), QPoint(5, 5));
        EXPECT_EQ(shot(menu), rest);
        shared::exitScreen(menu);
        ui::processDeferredDeletes();
    }
}

TEST_F(SectionLookTest, APanelShowsItsRowsOverTheGroundAndLeavesNoMark) {
    menus::SectionMenu* menu = showMenu("TForm3");
    still(menu);
    const QImage rest = shot(menu);
    ui::click(menu, "Img2");
    ui::moveOver(ui::findControl(menu, "Image1"), QPoint(5, 5));
    const QImage shown = shot(menu);
    auto* panel = ui::findControl<platform::Panel>(menu, "Panel1");
    const QRect changed = differenceBounds(rest, shown);
    EXPECT_TRUE(panel->geometry().contains(changed)) << "only the panel changed";
    EXPECT_GT(changed.width() * changed.height(), panel->width() * panel->height() / 2);
    ui::click(menu, "Img1");  // Panel1 goes, Panel2 comes
    ui::click(menu, "Img4");  // Panel2 goes, Panel4 comes
    ui::click(menu, "Img3");  // all go (its reader is on the fixture disc's side)
    errors.shown.clear();
    leaveFront();
    ui::moveOver(ui::findControl(menu, "Image1"), QPoint(5, 5));
    EXPECT_EQ(shot(menu), rest) << "no panel left a trace";
}

TEST_F(SectionLookTest, AChosenNarrationLabelShowsItsPartOfTheSelectedLook) {
    menus::SectionMenu* menu = showMenu("TForm64");
    still(menu);
    ui::click(menu, "Img1");
    auto* label = ui::findControl<platform::Label>(menu, "Label3");
    const QImage before = ui::grab(label).convertToFormat(QImage::Format_RGB32);
    ui::click(label);
    ASSERT_EQ(menu->selectedLabel(), label);
    auto* look = ui::findControl<platform::Picture>(menu, "Image5");
    const QImage expected = look->picture().copy(label->geometry()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ui::grab(label).convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_NE(expected, before) << "the selected look differs from the rest";
    ui::click(ui::findControl(menu, "Label2"));
    EXPECT_EQ(ui::grab(label).convertToFormat(QImage::Format_RGB32), before) << "unselected, it is as it was";
}

}  // namespace
