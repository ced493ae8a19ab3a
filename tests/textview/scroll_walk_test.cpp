// form29's keyboard walk over its list: rows 1 to 7 are the list labels, 10
// and 13 the topic arrows, 19 the exit; Enter clicks what is under the
// pointer.
#include "screen_rows.h"

#include "support/ui.h"

#include "textview/scroll_controller.h"

#include "platform/controls/label.h"
#include "platform/screen.h"

#include <memory>

namespace {

using platform::ControlKind;
using platform::Role;
using probe::row;

// Rows are 28 high at a pitch of 30, so a 2-pixel gap parts neighbours: row 0 starts at y 100, row
// 7 at y 310.
QRect listRow(int i) { return {200, 100 + 30 * i, 300, 28}; }
constexpr QRect kTopicUp{540, 100, 40, 40};
constexpr QRect kTopicDown{540, 300, 40, 40};
constexpr QRect kExit{20, 420, 60, 40};

class ScrollListWalk : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        screen = new platform::Screen(QStringLiteral("Tform29"));
        screen->setGeometry(60, 40, 640, 480);
        std::vector<platform::ControlSpec> rows{
            row("m1", ControlKind::Picture, {0, 0, 640, 480}, Role::Background)};
        // The background was put in first, so these controls, built later, lie above it.
        for (int i = 0; i < 9; ++i) rows.push_back(row(names[i], ControlKind::Label, listRow(i), Role::Item, true));
        rows.push_back(row("luptrs", ControlKind::Label, kTopicUp, Role::Button, true));
        rows.push_back(row("ldntrs", ControlKind::Label, kTopicDown, Role::Button, true));
        rows.push_back(row("m6", ControlKind::Picture, kExit, Role::ExitButton));
        platform::buildControls(screen, rows);
        // Clicks are logged with the zero-based row while the walk counts rows from 1: a click on
        // row 1 logs 1 and stands at walk index 2.
        for (int i = 0; i < 9; ++i)
            platform::controlOf(ui::findControl(screen, names[i]))
                ->setOnClick([this, i](platform::ControlCore&) { opened.push_back(i); });
        platform::controlOf(ui::findControl(screen, "m6"))->setOnClick([this](platform::ControlCore&) { ++exits; });

        textview::ScrollController::Hooks hooks;
        hooks.refillTopics = [this] { ++refills; };
        scroll = std::make_unique<textview::ScrollController>(textview::scrollParams("form29"), hooks);
        // The controller scrolls by changing this fixture member, so the tests read the new top
        // from it, and the member must live as long as the controller.
        scroll->bindTopicTop(topicListTop);
        scroll->attach(screen);
        scroll->topicsBuilt(30);
        screen->show();
    }
    void TearDown() override {
        // The controller goes first, before the base fixture's teardown deals with the screen it
        // is attached to.
        scroll.reset();
        ui::ScreenFixture::TearDown();
    }
    // For a list row left + width / 2 is 350, where QRect::center() would give 349; the exact
    // comparisons below need the pixel the controller picks.
    QPoint centre(QRect r) { return screen->mapToGlobal(QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2)); }
    void key(Qt::Key k) { ui::pressKey(screen, k); }

    const char* names[9] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                            "Label7", "Label8", "Label9", "Label10"};
    platform::Screen* screen = nullptr;
    std::unique_ptr<textview::ScrollController> scroll;
    int topicListTop = 0;
    int refills = 0;
    int exits = 0;
    std::vector<int> opened;
};

TEST_F(ScrollListWalk, ArrowKeysVisitTheRowsAndArrows) {
    key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centre(listRow(0)));
    // Six more presses go from index 1 to index 7, which is listRow(6).
    for (int i = 0; i < 6; ++i) key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centre(listRow(6)));  // Label8, the seventh row
    key(Qt::Key_Down);  // 8: the eighth row has no index
    EXPECT_EQ(pointer.pos(), centre(listRow(6)));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(scroll->keyFocusIndex(), 10);
    EXPECT_EQ(pointer.pos(), centre(kTopicUp));
    for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centre(kTopicDown));
    // Four presses count down from 13 to 9, and Tab then leaves the index where it is.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Tab);
    EXPECT_EQ(scroll->keyFocusIndex(), 9);
    EXPECT_EQ(pointer.pos(), centre(kTopicUp));  // left at 10; 9 has no control either
    // The walk moved the pointer over rows and arrows without clicking one of them.
    EXPECT_EQ(refills, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScrollListWalk, EnterClicksWhatIsUnderThePointer) {
    // The pointer is placed by hand, so Enter has to find the control from the position and set
    // the walk index to match.
    pointer.setPos(centre(kTopicDown));
    key(Qt::Key_Return);
    EXPECT_EQ(scroll->keyFocusIndex(), 13);
    EXPECT_EQ(topicListTop, 1);
    pointer.setPos(centre(kTopicUp));
    key(Qt::Key_Return);
    EXPECT_EQ(topicListTop, 0);
    // One refill for the step down and one for the step up.
    EXPECT_EQ(refills, 2);

    pointer.setPos(centre(listRow(1)));
    key(Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{1});
    EXPECT_EQ(scroll->keyFocusIndex(), 2);

    // The eighth row is under the pointer but no stop of the walk.
    pointer.setPos(centre(listRow(7)));
    // Label9 has a click handler that would log 7, so the unchanged log shows that Enter passed it
    // over.
    key(Qt::Key_Return);
    EXPECT_EQ(scroll->keyFocusIndex(), 0);
    EXPECT_EQ(opened, std::vector<int>{1});

    pointer.setPos(centre(kExit));
    key(Qt::Key_Return);
    EXPECT_EQ(exits, 1);
}

}  // namespace
