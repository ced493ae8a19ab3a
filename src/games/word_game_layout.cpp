// The word game's controls, its on-screen keyboard's and its result
// dialog's, bottom of the stacking order first. The hover strip lies behind
// the background; the help icon's lit look lies behind the icon until the
// mouse brings it forward. The 150 cell pairs are made at setup.
#include "games/word_game.h"

#include "platform/cursor.h"

namespace games {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

// The leading ff of each QRgb is its alpha byte, fully opaque.
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kIvory = 0xfff6efd9;

// The art of these buttons is part of the panel in the background picture, so each control is a
// transparent area over it and its rectangle must follow the artwork. Take off the panel's corner
// (9, 384) to get the place within the panel: Image5 at (156, 395) lies over (147, 11).
constexpr ControlSpec button(const char* name, QRect rect, const char* hint) {
    // Designated initializers must keep the order in which ControlSpec declares its members, or
    // the table does not compile.
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .transparent = true,
            .cursor = platform::kHandCursor, .hint = hint, .role = Role::Item};
}

// Two digits of seconds need a little more room than the title's 19 pixels
// in this face.
constexpr ControlSpec timeLabel(const char* name, QRect rect) {
    // Right alignment keeps the last digit in place when the number grows from one digit to two.
    // The two labels adjoin: tl1 starts at 83 and is 22 wide, so it ends at 105, where tl2 begins.
    return {.name = name, .kind = ControlKind::Label, .rect = rect,
            .font = {.pixelHeight = 19, .bold = true, .color = kIvory}, .transparent = true,
            .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

// Row order matters here: Image1 fills the whole 640 by 480 screen, so a row moved above it would
// be covered. Edit1 is not marked invisible; it is out of sight because its top, 1000, lies far
// below the screen's 480 pixels. Label1 is hidden by its flag instead.
const ControlSpec kGame[] = {
    {.name = "Image2", .kind = ControlKind::Picture, .rect = {9, 384, 424, 87}},
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    {.name = "lname", .kind = ControlKind::Label, .rect = {80, 16, 540, 30},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 32, .color = kNavy}, .transparent = true,
     .role = Role::Caption, .alignment = Qt::AlignRight | Qt::AlignVCenter},
    button("Image5", {156, 395, 57, 45}, "new game"),
    button("Image6", {317, 398, 49, 42}, "show the letter"),
    button("Image8", {376, 398, 52, 43}, "keyboard"),
    {.name = "Label7", .kind = ControlKind::Label, .rect = {233, 403, 63, 26},
     .font = {.pixelHeight = 19, .bold = true, .color = kBlack}, .caption = "100", .transparent = true,
     .alignment = Qt::AlignCenter},
    timeLabel("tl1", {83, 402, 22, 25}),
    timeLabel("tl2", {105, 402, 24, 25}),
    {.name = "out4", .kind = ControlKind::Picture, .rect = {25, 404, 30, 30}, .cursor = platform::kHandCursor,
     .hint = "help"},
    {.name = "out3", .kind = ControlKind::Picture, .rect = {25, 405, 30, 30}, .cursor = platform::kHandCursor},
    {.name = "out1", .kind = ControlKind::Picture, .rect = {582, 422, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {0, 0, 40, 13}, .visible = false, .role = Role::Operation},
    {.name = "Edit1", .kind = ControlKind::Edit, .rect = {8, 1000, 121, 21}, .role = Role::Field},
};

// Left and top are in the keyboard picture's own 311 by 124 coordinates. The spacing is uneven and
// neighbours can overlap: k83 covers columns 62 to 81 and k68 starts at 80, so the two shared
// columns go to k68, the later and therefore upper row. Change a key's name and tag together.
constexpr ControlSpec key(const char* name, int left, int top, int tag) {
    return {.name = name, .kind = ControlKind::Label, .rect = {left, top, 20, 19}, .tag = tag, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Item};
}

// Each key is named k<Tag>; the tag is the character the key stands for.
const ControlSpec kKeyboard[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 311, 124}},
    key("k96", 6, 11, 96),
    key("k81", 36, 31, 81), key("k87", 56, 31, 87), key("k69", 77, 31, 69), key("k82", 95, 31, 82), key("k84", 117, 31, 84), key("k89", 136, 32, 89),
    key("k85", 156, 32, 85), key("k73", 176, 31, 73), key("k79", 196, 31, 79), key("k80", 216, 31, 80), key("k91", 237, 32, 91), key("k93", 256, 32, 93),
    key("k65", 40, 51, 65), key("k83", 62, 51, 83), key("k68", 80, 51, 68), key("k70", 100, 51, 70), key("k71", 121, 51, 71), key("k72", 142, 51, 72),
    key("k74", 161, 51, 74), key("k75", 182, 51, 75), key("k76", 200, 51, 76), key("k59", 221, 51, 59), key("k39", 241, 51, 39),
    key("k90", 52, 72, 90), key("k88", 70, 71, 88), key("k67", 92, 72, 67), key("k86", 110, 71, 86), key("k78", 150, 71, 78), key("k77", 171, 72, 77),
    key("k44", 190, 71, 44), key("k46", 210, 72, 46), key("k47", 231, 71, 47),
    {.name = "kspace", .kind = ControlKind::Label, .rect = {86, 91, 139, 19}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Item},
};

// Label2, the exit area, must stay after Label1. Label1 spans 15 to 383 across and 73 to 242 down,
// which takes in all of Label2's 35 by 35 square at (15, 197); placed earlier, the square would
// lie under the text label and lose its clicks.
const ControlSpec kResult[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 398, 251}},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {15, 73, 368, 169},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 32, .color = kBlue}, .transparent = true,
     .alignment = Qt::AlignRight | Qt::AlignTop},
    {.name = "Label3", .kind = ControlKind::Label, .rect = {8, 13, 377, 28},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 27, .color = kBlack}, .transparent = true,
     .alignment = Qt::AlignRight | Qt::AlignVCenter},
    {.name = "Label4", .kind = ControlKind::Label, .rect = {280, 41, 96, 32},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 27, .color = kBlack}, .transparent = true,
     .alignment = Qt::AlignRight | Qt::AlignVCenter},
    {.name = "Label2", .kind = ControlKind::Label, .rect = {15, 197, 35, 35}, .transparent = true,
     .cursor = platform::kHandCursor, .hint = "exit"},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid while the program
// runs, and its length follows the array when rows are added.
std::span<const ControlSpec> wordGameControls() { return kGame; }
std::span<const ControlSpec> keyboardControls() { return kKeyboard; }
std::span<const ControlSpec> resultControls() { return kResult; }

}  // namespace games
