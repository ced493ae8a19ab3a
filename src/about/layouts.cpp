// The about screens' controls, bottom of the stacking order first.
#include "about/about_screens.h"

#include "platform/cursor.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace about {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kYellow = 0xffffff00;

// Both screens must keep the name "mout": bindExitHover and the click handlers look the button up
// by it.
constexpr ControlSpec exitButton(int left, int top) {
    return {.name = "mout", .kind = ControlKind::Picture, .rect = {left, top, 50, 50},
            .cursor = platform::kHandCursor, .role = Role::ExitButton};
}

// The top is measured within Panel4, whose width the row fills. The rows start 46 apart except the
// last, at 183: with its height of 45 it ends at 228, exactly the panel's height.
constexpr ControlSpec creditRow(const char* name, int top) {
    return {.name = name, .kind = ControlKind::Label, .rect = {0, top, 390, 45}, .parent = "Panel4",
            .font = {.face = "Varo01 Zedad", .pixelHeight = 40, .color = kYellow}, .transparent = true,
            .alignment = Qt::AlignHCenter | Qt::AlignVCenter};
}

// Slightly larger than the 430 by 476 window and raised by one pixel, so the picture's outer edge
// falls outside it.
const ControlSpec kFrm22[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, -1, 432, 479}, .autoSize = true,
     .cursor = platform::kHandCursor, .role = Role::Background, .arabicCaption = "موسوعة شهر رمضان"},
};

// Image2 starts hidden under Image1, which covers it; hoverNames shows the highlight by raising
// it, not by making it visible.
const ControlSpec kForm70[] = {
    {.name = "Image2", .kind = ControlKind::Picture, .rect = {1, 0, 97, 60}, .role = Role::HighlightPicture},
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 638, 520}, .role = Role::Background,
     .arabicCaption = "عن هذا العمل"},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {19, 2, 65, 58}, .transparent = true,
     .cursor = platform::kHandCursor, .hint = "الأسماء", .role = Role::Button, .arabicCaption = "الأسماء"},
    exitButton(34, 399),
};

// The invisible m1 and ls1 only hold data: the strip picture and the credit lines, which onCreate
// stores and the timers' steps show through pan and the rows.
const ControlSpec kFabout[] = {
    // The whole screen once placed (the window is 640 by 465 before).
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    {.name = "cap", .kind = ControlKind::Label, .rect = {163, 158, 312, 40}, .transparent = true,
     .role = Role::Caption, .arabicCaption = "أسماء المشاركين في هذا العمل"},
    {.name = "pan", .kind = ControlKind::Label, .rect = {164, 44, 311, 101}, .color = kBlack,
     .role = Role::BannerLabel},
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 1500, 100}, .visible = false},
    {.name = "ls1", .kind = ControlKind::ListBox, .rect = {0, 470, 120, 40}, .visible = false,
     .role = Role::HiddenList},
    {.name = "Panel4", .kind = ControlKind::Panel, .rect = {123, 207, 390, 228}, .color = kBlack},
    creditRow("Label7", 0),
    creditRow("Label2", 46),
    creditRow("Label3", 92),
    creditRow("Label4", 138),
    creditRow("Label5", 183),
    exitButton(30, 406),
};

}  // namespace

// The spans point into static tables, so callers may keep them without copying, and their length
// follows the table.
std::span<const ControlSpec> frm22Controls() { return kFrm22; }
std::span<const ControlSpec> form70Controls() { return kForm70; }
std::span<const ControlSpec> faboutControls() { return kFabout; }

}  // namespace about
