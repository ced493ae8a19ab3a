// Bottom of the stacking order first: the pictures of the arrows' and the
// dialog buttons' pressed look lie under the background until a button is
// held; the stores and the hidden title list lie below the screen.
#include "search/layouts.h"

// narration_bar.h hands out its controls: complete types first.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/cursor.h"

namespace search {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kNavy = 0xff000080;
// The radio buttons' face, the title's colour 16183009.
constexpr QRgb kRadioFace = platform::titleColor(16183009);

constexpr ControlSpec pressed(const char* name, QRect rect, bool visible = true) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .visible = visible,
            .role = Role::PressedPicture};
}

// A transparent label over an arrow painted in the background.
constexpr ControlSpec arrow(const char* name, QRect rect, const char* caption) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}

// The line arrows of the text are there for the keyboard only: hidden, and
// not painted into the background.
constexpr ControlSpec hiddenArrow(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .visible = false, .transparent = true,
            .cursor = platform::kHandCursor};
}

// A title row: the title is drawn into it glyph by glyph, navy or red.
constexpr ControlSpec row(const char* name, int top) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = {445, top, 128, 28},
            .font = {.face = kRowFace, .pixelHeight = kRowPixels, .color = kYellow},
            .visible = false,
            .transparent = true,
            .cursor = platform::kHandCursor};
}

const ControlSpec kForm24[] = {
    pressed("Image2", {592, 114, 40, 41}),
    pressed("Image3", {592, 332, 38, 40}),
    pressed("Image4", {387, 319, 37, 38}, false),
    pressed("Image5", {389, 391, 36, 36}, false),
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    // The page the titles are read on, drawn under the six rows.
    {.name = "lrows", .kind = ControlKind::Label, .rect = {441, 150, 136, 172},
     .font = {.color = kNavy}, .visible = false, .transparent = true, .role = Role::TextWindow},
    {.name = "lmtn", .kind = ControlKind::Label, .rect = {24, 151, 382, 151}, .font = {.color = kNavy},
     .transparent = true, .role = Role::TextWindow},
    {.name = "labmtn", .kind = ControlKind::Label, .rect = {0, 0, 16, 16}, .visible = false,
     .role = Role::Operation},
    row("Label2", 152),
    row("Label3", 180),
    row("Label4", 208),
    row("Label5", 236),
    row("Label6", 264),
    row("Label7", 292),
    arrow("luptrs", {592, 110, 40, 41}, "السابق"),
    arrow("ldntrs", {593, 331, 38, 40}, "التالي"),
    hiddenArrow("lupmts", {389, 340, 37, 38}),
    hiddenArrow("ldnmts", {390, 414, 36, 36}),
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {280, 336, 63, 63}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "بحث"},
    {.name = "PAN", .kind = ControlKind::Label, .rect = {61, 32, 300, 60}, .transparent = true,
     .role = Role::BannerLabel},
    {.name = "PANN", .kind = ControlKind::Picture, .rect = {0, 0, 750, 60}, .visible = false,
     .role = Role::BannerStrip, .arabicCaption = "البحث في الموضوعات | اكتب كلمة من العنوان | موضوعات رمضانية"},
    {.name = "m6", .kind = ControlKind::Picture, .rect = {582, 423, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "me3", .kind = ControlKind::Memo, .rect = {20, 1000, 601, 65},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 11}, .role = Role::LineStore, .wordWrap = true},
    {.name = "me1", .kind = ControlKind::ListBox, .rect = {20, 1000, 200, 60},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 11}, .visible = false, .role = Role::HiddenList},
    media::narrationPanel(kNarrationPanel, 289, 420),
};

const ControlSpec kSearchDialog[] = {
    pressed("Image2", {151, 94, 95, 32}),
    pressed("Image3", {24, 94, 95, 32}),
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, kDialogWidth, kDialogHeight},
     .role = Role::Background},
    {.name = "Label3", .kind = ControlKind::Label, .rect = {152, 64, 81, 25}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Caption, .arabicCaption = "من الأول"},
    {.name = "Label4", .kind = ControlKind::Label, .rect = {32, 64, 73, 25}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Caption, .arabicCaption = "التالي"},
    {.name = "Label2", .kind = ControlKind::Label, .rect = {149, 92, 100, 35}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "بحث"},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {22, 92, 97, 33}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "إغلاق"},
    {.name = "me1", .kind = ControlKind::Memo, .rect = {25, 24, 224, 33},
     .font = {.face = "Varo01 Zedad", .pixelHeight = 27, .color = kNavy}, .color = 0xffffffff,
     .role = Role::Field, .alignment = Qt::AlignRight},
    {.name = "rad1", .kind = ControlKind::RadioButton, .rect = {231, 68, 15, 15}, .color = kRadioFace,
     .cursor = platform::kHandCursor},
    {.name = "rad2", .kind = ControlKind::RadioButton, .rect = {104, 68, 15, 14}, .color = kRadioFace,
     .cursor = platform::kHandCursor},
};

}  // namespace

std::span<const ControlSpec> form24Controls() { return kForm24; }
std::span<const ControlSpec> searchDialogControls() { return kSearchDialog; }

}  // namespace search
