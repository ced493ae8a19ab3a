/*
 * Builds widget trees from tables of ControlSpec rows and checks the names, parents, places,
 * stacking and errors that result. buildControls returns a map from name to widget, control<T>
 * finds a widget later by name and type, and controlOf gives the platform side of a widget. That
 * side points back to the row it was built from, so a table has to outlive its controls. The
 * tables here are static or declared before the screen for that reason.
 */
#include "controls_test_support.h"

#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/mask_edit.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/cursor.h"
#include "platform/error.h"
#include "platform/glyph_text.h"
#include "platform/layout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A narration bar on a background, the way a screen declares one.
const ControlSpec kTable[] = {
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    {.name = "Panel2", .kind = ControlKind::Panel, .rect = {440, 356, 189, 53}, .color = 0xff000000u,
     .caption = "Panel1", .visible = false, .role = Role::NarrationBar},
    {.name = "imgr2", .kind = ControlKind::Picture, .rect = {2, 2, 63, 35}, .parent = "Panel2",
     .autoSize = true, .role = Role::NarrationPressed},
    {.name = "imgr1", .kind = ControlKind::Picture, .rect = {0, 1, 188, 52}, .parent = "Panel2",
     .autoSize = true, .role = Role::NarrationFace},
    {.name = "imgr3", .kind = ControlKind::Picture, .rect = {6, 4, 29, 28}, .parent = "Panel2", .tag = 2,
     .transparent = true, .cursor = kHandCursor, .role = Role::NarrationButton},
    {.name = "lt1", .kind = ControlKind::Label, .rect = {63, 9, 18, 22}, .parent = "Panel2",
     .font = {.face = "DejaVu Sans", .pixelHeight = 11, .color = 0xffffff00u}, .caption = "0:",
     .transparent = true, .role = Role::NarrationTime, .alignment = Qt::AlignRight},
    {.name = "Sr1", .kind = ControlKind::ScrollBar, .rect = {8, 37, 174, 10}, .parent = "Panel2",
     .role = Role::SeekBar},
    {.name = "mout", .kind = ControlKind::Picture, .rect = {582, 423, 50, 50}, .transparent = true,
     .cursor = kHandCursor, .hint = "exit", .role = Role::ExitButton,
     .arabicCaption = "\xd8\xae\xd8\xb1\xd9\x88\xd8\xac"},
    {.name = "lls1", .kind = ControlKind::Label, .rect = {100, 100, 200, 30}, .tag = 17,
     .caption = "\x41\xC3", .glyphCaption = true, .transparent = true, .role = Role::Item},
    {.name = "ms1", .kind = ControlKind::MaskEdit, .rect = {218, 161, 90, 24}, .caption = "06:00:25AM",
     .role = Role::Field, .editMask = "!90:00:00>LL;1;_"},
    {.name = "me3", .kind = ControlKind::Memo, .rect = {0, 1000, 601, 65}, .role = Role::LineStore},
};

// Qt keeps child widgets in stacking order, bottom first, so the list shows what covers what.
// Objects that are not widgets and widgets without a name are left out, which keeps unnamed helper
// children from disturbing the comparison.
std::vector<QString> childNames(const QWidget* parent) {
    std::vector<QString> names;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty()) names.push_back(w->objectName());
    return names;
}

TEST(Layout, ATableBuildsNamedChildrenWithTheirParentsPlacesAndOrder) {
    QWidget screen;
    screen.resize(640, 480);
    const ControlMap built = buildControls(&screen, kTable);
    EXPECT_EQ(built.size(), qsizetype(std::size(kTable)));

    for (const ControlSpec& s : kTable) {
        QWidget* w = built.value(QString::fromUtf8(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_EQ(w->objectName(), QString::fromUtf8(s.name));
        // A row with an empty parent name belongs to the screen itself, and any other name must be
        // that of a row in the table.
        EXPECT_EQ(w->parentWidget(), *s.parent ? built.value(s.parent) : &screen) << s.name;
        // Compares addresses: the control must refer to this very row, not to a copy of it.
        EXPECT_EQ(controlOf(w)->spec(), &s);
        EXPECT_EQ(controlOf(w)->tag(), s.tag);
        EXPECT_EQ(controlOf(w)->cursorNumber(), s.cursor);
        // The screen is never shown, so isVisible() would be false for all of them. isHidden()
        // tells whether the control itself was hidden.
        EXPECT_EQ(w->isHidden(), !s.visible) << s.name;
        // This holds for the autoSize rows too, since no picture has been loaded that could change
        // their size. The geometry is relative to the parent, as the rect in the row is.
        EXPECT_EQ(w->geometry(), s.rect) << s.name;
    }

    // Stacking, bottom to top: graphic controls in table order, then the
    // windowed ones in table order.
    EXPECT_EQ(childNames(&screen), (std::vector<QString>{"m1", "mout", "lls1", "Panel2", "ms1", "me3"}));
    // The same layers apply inside a panel: the pictures and the label keep their table order, and
    // the scroll bar is on top as the windowed one.
    EXPECT_EQ(childNames(built.value("Panel2")),
              (std::vector<QString>{"imgr2", "imgr1", "imgr3", "lt1", "Sr1"}));

    // The picture is a child of Panel2, yet it is found from the screen, so the search goes below
    // the direct children.
    EXPECT_EQ(control<Picture>(&screen, "imgr3")->transparent(), true);
    EXPECT_EQ(control<Picture>(&screen, "mout")->toolTip(), "exit");
    EXPECT_EQ(control<Label>(&screen, "lls1")->glyphCaption(), "\x41\xC3");
    // The row's colour has alpha first, then red, green and blue: 0xffffff00 is opaque yellow.
    // titleColor, tested below, takes the opposite order.
    EXPECT_EQ(control<Label>(&screen, "lt1")->fontColor(), QColor(255, 255, 0));
    EXPECT_EQ(control<Label>(&screen, "lt1")->alignment(), Qt::AlignRight);
    EXPECT_EQ(control<Label>(&screen, "lt1")->font().pixelSize(), 11);
    EXPECT_EQ(control<Panel>(&screen, "Panel2")->caption(), "Panel1");
    EXPECT_EQ(control<Panel>(&screen, "Panel2")->color(), QColor(0, 0, 0));
    EXPECT_EQ(control<MaskEdit>(&screen, "ms1")->text(), "06:00:25AM");
    EXPECT_EQ(control<ScrollBar>(&screen, "Sr1")->orientation(), Qt::Horizontal);
    EXPECT_EQ(controlOf(built.value("mout"))->spec()->role, Role::ExitButton);
}

// A second table built onto a screen that has controls already (a pop-up
// panel's table, a bar built into its panel) keeps the layers: its graphic
// rows go under every windowed control there, a plain widget counting as
// windowed, and its windowed rows on top of all.
TEST(Layout, ATableBuiltOntoControlsAlreadyThereKeepsTheLayers) {
    QWidget screen;
    buildControls(&screen, kTable);
    static const ControlSpec kMore[] = {
        {.name = "p2", .kind = ControlKind::Picture, .rect = {0, 0, 10, 10}},
        {.name = "Panel9", .kind = ControlKind::Panel, .rect = {0, 0, 10, 10}},
        {.name = "l2", .kind = ControlKind::Label, .rect = {0, 0, 10, 10}},
        {.name = "p3", .kind = ControlKind::Picture, .rect = {0, 0, 10, 10}, .parent = "Panel9"},
    };
    buildControls(&screen, kMore);
    // p2 and l2 go in after lls1, the last graphic control there, and below Panel2. Panel9 goes
    // above me3 although its row stands between theirs. p3 is a child of Panel9 and so is missing
    // from this list.
    EXPECT_EQ(childNames(&screen),
              (std::vector<QString>{"m1", "mout", "lls1", "p2", "l2", "Panel2", "ms1", "me3", "Panel9"}));

    QWidget bare;
    // The plain widget is not built from a row and exists before the table is applied. It must end
    // up above p2 and l2 and below Panel9.
    auto* plain = new QWidget(&bare);
    plain->setObjectName(QStringLiteral("plain"));
    buildControls(&bare, kMore);
    EXPECT_EQ(childNames(&bare), (std::vector<QString>{"p2", "l2", "plain", "Panel9"}));
}

TEST(Layout, TitleColoursAreBlueGreenRed) {
    // 16183009 is 0xF6EEE1. The lowest byte is red, so E1, EE and F6 give 225, 238 and 246.
    EXPECT_EQ(QColor::fromRgb(titleColor(16183009)), QColor(225, 238, 246));
    EXPECT_EQ(QColor::fromRgb(titleColor(0x800000)), QColor(0, 0, 128));  // navy
}

TEST(Layout, FindingAControlByNameAndType) {
    QWidget screen;
    buildControls(&screen, kTable);
    EXPECT_NE(control<Memo>(&screen, "me3"), nullptr);
    // The type may be a base class of the control, so asking for a QWidget finds the picture.
    EXPECT_NE(control<QWidget>(&screen, "imgr1"), nullptr);
    EXPECT_THROW(control<Label>(&screen, "imgr1"), Error);  // a picture, not a label
    EXPECT_THROW(control<Picture>(&screen, "nothing"), Error);
}

TEST(Layout, AFaultyTableIsAnErrorNotACrash) {
    const ControlSpec unknownParent[] = {
        {.name = "a", .kind = ControlKind::Label, .parent = "Panel9"},
    };
    // The kinds differ but the name is the same. Names are the keys of the returned map and the
    // way parents are found, so a second use is refused.
    const ControlSpec twice[] = {
        {.name = "a", .kind = ControlKind::Label},
        {.name = "a", .kind = ControlKind::Picture},
    };
    // The parent does exist in this table but comes after its child. Rows must be ordered so that
    // a parent stands before the rows that name it.
    const ControlSpec childFirst[] = {
        {.name = "child", .kind = ControlKind::Label, .parent = "p"},
        {.name = "p", .kind = ControlKind::Panel},
    };
    QWidget screen;
    EXPECT_THROW(buildControls(&screen, unknownParent), Error);
    EXPECT_THROW(buildControls(&screen, twice), Error);
    EXPECT_THROW(buildControls(&screen, childFirst), Error);
}

}  // namespace
