// The main menu's controls, bottom of the stacking order first. The first
// four pictures lie under the background until they are brought forward:
// the speaker-on look, the lit arc of buttons, and the about and credits
// panels that rise under the mouse.
#include "menus/main_menu.h"

// Rows name only the fields they set; every other field keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace menus {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kNightDeep = 0xff050b1d;

// Picture buttons on the arc from 518,83 to 521,439, each with its title to
// its left (the labels forward to the button of the same Tag).
#define ARC_BUTTON(n, x, y, h) \
    ControlSpec{.name = "Img" #n, .kind = ControlKind::Picture, .rect = {x, y, 35, h}, .tag = n, \
                .transparent = true, .cursor = 2, .role = Role::Button}
#define ARC_TITLE(n, x, y, h, title) \
    ControlSpec{.name = "Label" #n, .kind = ControlKind::Label, .rect = {x - 196, y, 190, h}, .tag = n, \
                .transparent = true, .cursor = 2, .role = Role::Item, .arabicCaption = title}

const ControlSpec kControls[] = {
    {.name = "Image6", .kind = ControlKind::Picture, .rect = {127, 29, 48, 48}, .role = Role::SelectedPicture},
    {.name = "Image3", .kind = ControlKind::Picture, .rect = {518, 0, 122, 480}, .role = Role::HighlightPicture},
    {.name = "Image4", .kind = ControlKind::Picture, .rect = {15, 3, 106, 116}, .role = Role::HighlightPicture},
    {.name = "Image5", .kind = ControlKind::Picture, .rect = {0, 408, 103, 72}, .role = Role::HighlightPicture},
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background,
     .arabicCaption = "موسوعة شهر رمضان"},

    ARC_BUTTON(1, 518, 83, 35),
    ARC_BUTTON(2, 528, 128, 35),
    ARC_BUTTON(3, 537, 172, 35),
    ARC_BUTTON(4, 543, 217, 35),
    ARC_BUTTON(5, 546, 261, 35),
    ARC_BUTTON(6, 544, 306, 35),
    ARC_BUTTON(7, 539, 350, 35),
    ARC_BUTTON(8, 531, 395, 35),
    ARC_BUTTON(9, 521, 439, 32),
    {.name = "Img11", .kind = ControlKind::Picture, .rect = {560, 5, 73, 97}, .tag = 11, .transparent = true,
     .cursor = 2, .role = Role::Button, .arabicCaption = "مواقيت الأذان"},

    ARC_TITLE(1, 518, 83, 35, "فضل شهر رمضان"),
    ARC_TITLE(2, 528, 128, 35, "أحكام الصيام"),
    ARC_TITLE(3, 537, 172, 35, "موضوعات رمضانية"),
    ARC_TITLE(4, 543, 217, 35, "القرآن الكريم"),
    ARC_TITLE(5, 546, 261, 35, "الأعمال والعبادات"),
    ARC_TITLE(6, 544, 306, 35, "سؤال وجواب"),
    ARC_TITLE(7, 539, 350, 35, "التسجيلات الصوتية"),
    ARC_TITLE(8, 531, 395, 35, "المناسبات والمكتبة"),
    ARC_TITLE(9, 521, 439, 32, "المسابقات والألعاب"),

    {.name = "Label10", .kind = ControlKind::Label, .rect = {32, 32, 73, 65}, .transparent = true, .cursor = 2,
     .role = Role::Item, .arabicCaption = "حول البرنامج"},
    {.name = "Label11", .kind = ControlKind::Label, .rect = {21, 416, 57, 53}, .transparent = true, .cursor = 2,
     .role = Role::Item, .arabicCaption = "فريق العمل"},
    {.name = "Label12", .kind = ControlKind::Label, .rect = {130, 32, 44, 44}, .transparent = true, .cursor = 2,
     .role = Role::Item},
    {.name = "mout", .kind = ControlKind::Picture, .rect = {585, 427, 50, 50}, .transparent = false, .cursor = 2,
     .role = Role::ExitButton},

    {.name = "PAN", .kind = ControlKind::Label, .rect = {199, 15, 300, 60}, .transparent = true,
     .role = Role::BannerLabel},
    {.name = "PANN", .kind = ControlKind::Picture, .rect = {199, 15, 750, 60}, .visible = false,
     .role = Role::BannerStrip, .arabicCaption = "موسوعة شهر رمضان | شهر الصيام والقيام وتلاوة القرآن"},

    {.name = "Panel1", .kind = ControlKind::Panel, .rect = {47, 128, 225, 225}, .color = kNightDeep},
    {.name = "Image2", .kind = ControlKind::Picture, .rect = {0, 0, 225, 225}, .parent = "Panel1"},

    // The narration bar lays out its own controls inside its panel.
    media::narrationPanel("Panel2", 136, 419),
};

#undef ARC_BUTTON
#undef ARC_TITLE

}  // namespace

std::span<const platform::ControlSpec> mainMenuControls() { return kControls; }

}  // namespace menus
