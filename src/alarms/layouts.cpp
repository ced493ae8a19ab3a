// The alarm screens' controls, bottom of the stacking order first. The
// selected looks (Image2 of the screen, Image1 of the panel) lie under the
// background; the items are transparent pictures over names painted in it.
#include "alarms/layouts.h"

// narration_bar.h hands out its controls: complete types first.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/cursor.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace alarms {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

// QRgb is written 0xAARRGGBB, and the leading ff makes each of these opaque. Red is the clock's
// colour on the timing panel, white the one on the popup.
constexpr QRgb kRed = 0xffc00000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kFieldInk = 0xff0a1633;
// Goes with acceptsAlarmText(): ten characters, colons at positions 2 and 5 counted from 0, two
// letters at the end. It settles the shape alone; an hour such as 13 is refused when save() parses
// the text.
constexpr const char* kMask = "!90:00:00>LL;1;_";

// Designated initialisers have to follow the order in which ControlSpec declares its fields; a
// field left out takes its default.
constexpr ControlSpec caption(const char* name, QRect rect, const char* text, const char* parent = "") {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .parent = parent, .transparent = true,
            .role = Role::Caption, .arabicCaption = text};
}

// Has no picture of its own, so the name below shows through. Marking it copies a lit piece in,
// and clearing returns it to this state.
constexpr ControlSpec item(const char* name, QRect rect, int tag, const char* parent = "") {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .parent = parent, .tag = tag,
            .transparent = true, .cursor = platform::kHandCursor, .role = Role::Other};
}

constexpr ControlSpec timeEdit(const char* name, int left, int top) {
    return {.name = name, .kind = ControlKind::MaskEdit, .rect = {left, top, 92, 22},
            .font = {.pixelHeight = 13, .bold = true, .color = kFieldInk}, .role = Role::Field,
            .editMask = kMask};
}

// Rows are 28 apart but 29 high, so neighbours overlap by one pixel: row 1 starts at y 155, row 6
// at 295. #n turns the argument into text, so it has to be a plain digit: 3 gives mg3.
#define RECITER(n, name) item("mg" #n, {456, 155 + 28 * (n - 1), 169, 29}, n)
// The rectangle must equal RECITER's, since the item lights the name by covering it with a piece
// from the same place.
#define RECITER_NAME(n, text) caption("nm" #n, {456, 155 + 28 * (n - 1), 169, 29}, text)

// Tform55 finds these controls by name, so a renamed entry needs the same change there. The items
// follow the captions they cover and so lie above them for the mouse. Image2 has to enclose m2 and
// the six reciter rows, because their lit pieces are cut from it: it spans x 395 to 628 and y 48
// to 332, and the lowest row ends at 324.
const ControlSpec kForm55[] = {
    {.name = "Image2", .kind = ControlKind::Picture, .rect = {395, 48, 233, 284}, .role = Role::Other},
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background,
     .arabicCaption = "مواقيت الأذان"},
    caption("cap0", {458, 61, 107, 36}, "ضبط المواقيت"),
    RECITER_NAME(1, "• بصوت عميق هادئ"),
    RECITER_NAME(2, "• بصوت رخيم متأنٍّ"),
    RECITER_NAME(3, "• بصوت صافٍ معتدل"),
    RECITER_NAME(4, "• بصوت حادٍّ سريع"),
    RECITER_NAME(5, "• بصوت جهوري ممدود"),
    RECITER_NAME(6, "• بصوت خفيض بطيء"),
    caption("hint1", {40, 170, 380, 30}, "اختر صوت الأذان من القائمة لتسمعه"),
    caption("hint2", {40, 210, 380, 30}, "ثم اضبط أوقات التنبيه بزر ضبط المواقيت"),
    caption("hint3", {40, 250, 380, 30}, "وينبهك البرنامج في وقتها أينما كنت فيه"),
    item("m2", {458, 61, 107, 36}, 0),
    RECITER(1, 0), RECITER(2, 0), RECITER(3, 0), RECITER(4, 0), RECITER(5, 0), RECITER(6, 0),
    {.name = "mout", .kind = ControlKind::Picture, .rect = {579, 422, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "Panel1", .kind = ControlKind::Panel, .rect = {13, 55, 438, 390}, .color = 0xff0a1633,
     .visible = false},
    media::narrationPanel("Panel2", 440, 356),
};

#undef RECITER
#undef RECITER_NAME

// Coordinates count from Panel1's corner, and m7 fills its 438 by 390 exactly. Image1 is hidden
// and lends its pixels: its area, 22 to 367 across and 193 to 310 down, has to enclose Img11 to
// Img13, Img31 and Img32. The edits are found by name, so Ms4 may stand first although it belongs
// to alarm 4.
const ControlSpec kTimingPanel[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {22, 193, 345, 117}, .visible = false,
     .role = Role::SelectedPicture},
    {.name = "m7", .kind = ControlKind::Picture, .rect = {0, 0, 438, 390}, .role = Role::Background},
    caption("i1", {165, 20, 258, 26}, "اكتب الوقت ساعة ثم دقيقة ثم ثانية"),
    caption("i2", {165, 48, 258, 26}, "وبعدها AM للصباح أو PM للمساء"),
    caption("i3", {165, 76, 258, 26}, "ثم اختر الدعاء واضغط حفظ"),
    caption("c1", {314, 159, 112, 26}, "أذان الفجر"),
    caption("c2", {314, 199, 112, 26}, "أذان الظهر"),
    caption("c3", {314, 239, 112, 26}, "أذان المغرب"),
    caption("c4", {23, 129, 139, 26}, "تنبيه السحور"),
    caption("c5", {25, 194, 139, 23}, "الدعاء الأول"),
    caption("c6", {25, 216, 139, 23}, "الدعاء الثاني"),
    caption("c7", {218, 305, 208, 26}, "الدعاء بعد الأذان"),
    item("Img31", {25, 194, 139, 23}, 1),
    item("Img32", {25, 216, 139, 23}, 2),
    {.name = "Img11", .kind = ControlKind::Picture, .rect = {334, 279, 26, 26}, .tag = 1, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button},
    {.name = "Img12", .kind = ControlKind::Picture, .rect = {303, 279, 26, 26}, .tag = 2, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button},
    {.name = "Img13", .kind = ControlKind::Picture, .rect = {275, 279, 26, 26}, .tag = 3, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button},
    {.name = "lt1", .kind = ControlKind::Label, .rect = {24, 23, 131, 27},
     .font = {.pixelHeight = 16, .bold = true, .color = kRed}, .transparent = true, .role = Role::Other,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter},
    {.name = "lt2", .kind = ControlKind::Label, .rect = {110, 257, 49, 32}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "حفظ"},
    {.name = "lt3", .kind = ControlKind::Label, .rect = {29, 259, 49, 31}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "إلغاء"},
    timeEdit("Ms4", 23, 159),
    timeEdit("ms1", 218, 161),
    timeEdit("ms2", 218, 201),
    timeEdit("ms3", 219, 241),
};

// Img1 to Img6 share Image1's rectangle, so a plate has the size of the place showName() copies it
// to. Label1 ends at x 436, just before Chk1 at 440: it serves as the box's caption, and a click
// on it flips the box.
const ControlSpec kForm68[] = {
    {.name = "Img1", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    {.name = "Img2", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    {.name = "Img3", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    {.name = "Img4", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    {.name = "Img5", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    {.name = "Img6", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}, .visible = false},
    // The whole screen once placed: 640 by 480, more than the window's own
    // 634 by 479 before placement.
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background},
    caption("cap1", {60, 190, 514, 44}, "حان الآن موعد التنبيه"),
    caption("cap2", {60, 250, 514, 34}, "يمكنك الاستماع حتى النهاية أو الخروج"),
    {.name = "Label1", .kind = ControlKind::Label, .rect = {352, 424, 84, 29}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Caption, .arabicCaption = "إلغاء التوقيت"},
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {23, 22, 132, 40}},
    {.name = "lt1", .kind = ControlKind::Label, .rect = {168, 29, 114, 25},
     .font = {.pixelHeight = 16, .bold = true, .color = kWhite}, .transparent = true, .role = Role::Other,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter},
    {.name = "PAN", .kind = ControlKind::Label, .rect = {315, 17, 300, 60}, .transparent = true,
     .role = Role::BannerLabel},
    {.name = "PANN", .kind = ControlKind::Picture, .rect = {0, 0, 750, 60}, .visible = false,
     .role = Role::BannerStrip, .arabicCaption = "مواقيت الأذان | تنبيه البرنامج | شهر رمضان المبارك"},
    {.name = "mout", .kind = ControlKind::Picture, .rect = {578, 418, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    {.name = "Chk1", .kind = ControlKind::CheckBox, .rect = {440, 432, 17, 17}, .cursor = platform::kHandCursor},
};

}  // namespace

// The tables live as long as the program, so a span stays valid after the call and nothing is
// copied. The screen's constructor asks twice, for building and for dressing, and both steps must
// see the same entries.
std::span<const ControlSpec> form55Controls() { return kForm55; }
std::span<const ControlSpec> timingPanelControls() { return kTimingPanel; }
std::span<const ControlSpec> form68Controls() { return kForm68; }

// Repeats the sum in RECITER and must change with it. n counts from 1 and is not checked; 4 gives
// y 155 + 84 = 239.
QRect reciterRect(int n) { return {456, 155 + 28 * (n - 1), 169, 29}; }

}  // namespace alarms
