// The puzzle's controls, bottom of the stacking order first. The hover
// looks lie behind their backgrounds until the mouse brings them forward;
// the board panel pm1 holds the board, the tray and the help icon, and the
// 25 cells are made at creation over its background.
#include "games/puzzle.h"

#include "platform/cursor.h"

namespace games {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kIvory = 0xfff6efd9;

constexpr ControlSpec timeLabel(const char* name, QRect rect) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .font = {.pixelHeight = 19, .bold = true, .color = kIvory},
            .transparent = true,
            .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

constexpr ControlSpec inBoard(ControlSpec row) {
    row.parent = "pm1";
    return row;
}

// The background fills the placed screen (640 by 480), not only the 456 rows
// the screen was laid out in, so no band below it is left bare.
const ControlSpec kPuzzle[] = {
    {.name = "Image6", .kind = ControlKind::Picture, .rect = {10, 157, 95, 95}, .role = Role::HighlightPicture},
    {.name = "Image3", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    {.name = "m2", .kind = ControlKind::Picture, .rect = {23, 54, 70, 70}, .stretch = true},
    {.name = "Label6", .kind = ControlKind::Label, .rect = {37, 176, 41, 57}, .transparent = true,
     .cursor = platform::kHandCursor, .hint = "new game", .role = Role::Button, .arabicCaption = "صورة جديدة"},
    timeLabel("tl1", {29, 316, 27, 25}),
    timeLabel("tl2", {56, 316, 28, 25}),
    {.name = "m6", .kind = ControlKind::Picture, .rect = {32, 396, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "pm1", .kind = ControlKind::Panel, .rect = {112, 37, 512, 404}, .color = 0xffffffff},
    inBoard({.name = "Image4", .kind = ControlKind::Picture, .rect = {414, 186, 97, 58}}),
    inBoard({.name = "out4", .kind = ControlKind::Picture, .rect = {449, 10, 30, 30},
             .cursor = platform::kHandCursor, .hint = "help"}),
    inBoard({.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 512, 404}}),
    inBoard({.name = "m1", .kind = ControlKind::Picture, .rect = {0, 1, 400, 400}, .visible = false,
             .stretch = true}),
    inBoard({.name = "m22", .kind = ControlKind::Picture, .rect = {422, 95, kPieceSize, kPieceSize}}),
    inBoard({.name = "Label5", .kind = ControlKind::Label, .rect = {429, 199, 67, 32}, .transparent = true,
             .hint = "change"}),
    inBoard({.name = "out3", .kind = ControlKind::Picture, .rect = {449, 10, 30, 30},
             .cursor = platform::kHandCursor}),
    inBoard({.name = "ma1", .kind = ControlKind::Picture, .rect = {0, 0, kPieceSize, kPieceSize}, .visible = false}),
    inBoard({.name = "Image2", .kind = ControlKind::Picture, .rect = {0, 0, kPieceSize, kPieceSize},
             .visible = false}),
    inBoard({.name = "mm2", .kind = ControlKind::Picture, .rect = {0, 0, kPieceSize, kPieceSize}, .visible = false}),
};

const ControlSpec kMessage[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 299, 100}},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {11, 12, 275, 33},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 27, .bold = true, .color = 0xff000000}, .transparent = true,
     .alignment = Qt::AlignRight | Qt::AlignTop},
    {.name = "Label2", .kind = ControlKind::Label, .rect = {16, 55, 33, 34}, .transparent = true,
     .cursor = platform::kHandCursor, .hint = "exit"},
};

}  // namespace

std::span<const ControlSpec> puzzleControls() { return kPuzzle; }
std::span<const ControlSpec> puzzleMessageControls() { return kMessage; }

}  // namespace games
