// The controls of the section list, the section readers and the picture
// viewer, bottom of the stacking order first: the highlight and pressed
// looks lie under the background until they are brought forward. Captions
// of the picture buttons are what the skin paints on them; list labels and
// titles get theirs from the disc.
#include "readers/section_readers.h"

#include "readers/layout_rows.h"

namespace readers {

namespace {

using namespace rows;

// Text colour for a page over a dark picture; in these tables the viewer's lframe alone asks for
// it, by passing dark = true to page().
constexpr QRgb kIvory = 0xfffff8e0;

// Covers the whole 640 by 480 form, so it must stand before the background in a table: listed
// later, it would lie over the controls before it.
constexpr ControlSpec fullScreen(const char* name, Role role, const char* caption = "") {
    return {.name = name, .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = role,
            .arabicCaption = caption};
}

// A transparent picture button over its painted plaque.
constexpr ControlSpec pictureButton(const char* name, int tag, QRect rect, const char* caption) {
    // The tag is the number the click handlers pass on as a category or section, so it has to
    // agree with the button's place in the data, not just with its name.
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .tag = tag, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}

// A transparent label over a painted arrow, and its pressed look.
constexpr ControlSpec arrow(const char* name, QRect rect, const char* caption) {
    // The arrow itself paints nothing; it supplies the hand cursor and the click area, while the
    // painted arrow belongs to the background beneath it.
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}
// Takes no cursor or caption, because the arrow label listed later in the same table covers the
// spot and receives the mouse. In most tables the two share one rectangle.
constexpr ControlSpec pressedLook(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .role = Role::PressedPicture};
}

// A page painted under text or pictures that takes no mouse of its own.
constexpr ControlSpec page(const char* name, QRect rect, bool dark = false) {
    // Starts hidden and sets only a text colour: navy as a rule, ivory when dark is true. The face
    // and size stay at their defaults.
    return {.name = name, .kind = ControlKind::Label, .rect = rect,
            .font = {.color = dark ? std::optional<QRgb>(kIvory) : std::optional<QRgb>(kNavy)}, .visible = false,
            .transparent = true, .role = Role::TextWindow};
}

// Starts without a caption; the screen fills it at run time through setGlyphCaption. The text is
// centred across the rectangle but held to its top edge.
constexpr ControlSpec title(const char* name, QRect rect, const char* face, int pixels) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect,
            .font = {.face = face, .pixelHeight = pixels, .color = kNavy}, .transparent = true,
            .role = Role::Caption, .alignment = Qt::AlignHCenter | Qt::AlignTop};
}

// Has the role of page() but leaves the visibility and the font at the ControlSpec defaults.
constexpr ControlSpec textWindow(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::TextWindow};
}

// Top 1000 puts the memo far below the 480 pixel high form, so it is out of sight without being
// hidden. That matters because Qt gives no keyboard focus to a hidden widget, and Tform29 focuses
// its me3.
constexpr ControlSpec memo(const char* name, QSize size) {
    return {.name = name, .kind = ControlKind::Memo, .rect = {20, 1000, size.width(), size.height()},
            .role = Role::LineStore, .wordWrap = true};
}

// Both hidden and placed below the form. Tform29 fills its two lists with titles, but draws the
// rows from its own vectors.
constexpr ControlSpec hiddenList(const char* name) {
    return {.name = name, .kind = ControlKind::ListBox, .rect = {220, 1000, 120, 40}, .visible = false,
            .role = Role::HiddenList};
}

// An invisible label can still carry a click handler that code fires; TextReader::redraw draws the
// text by firing a label's click in this way.
constexpr ControlSpec operation(const char* name) {
    return {.name = name, .kind = ControlKind::Label, .rect = {0, 0, 16, 16}, .visible = false,
            .role = Role::Operation};
}


// ---- Tform29: the section list ----

// List label i: one of nine rows, 31 pixels apart.
constexpr ControlSpec listLabel(const char* name, int i) {
    // Row i starts at 121 + 31 * i, so row 0 is at 121 and row 8 at 369, ending at 400. Nine rows
    // fill 279 pixels, exactly the height of lframe. The labels stay hidden until Tform29::refill
    // gives them an entry.
    return {.name = name, .kind = ControlKind::Label, .rect = {43, 121 + 31 * i, 132, 31},
            .font = {.face = "Varo01 Zedad", .pixelHeight = 29, .color = kNavy}, .visible = false,
            .transparent = true, .cursor = platform::kHandCursor, .role = Role::Caption,
            .alignment = Qt::AlignRight | Qt::AlignTop};
}

// Shared by the arrow label and its pressed look so that the two coincide. The up arrow starts
// level with the first row at 121, and the down arrow ends at 346 + 54 = 400, level with the last.
constexpr QRect kListUp{190, 121, 44, 54};
constexpr QRect kListDown{190, 346, 44, 54};

// The names are the only link to the code: Tform29 looks up Img1 to Img3, Label2 to Label10 and
// the memos by these strings, so a renamed control must be renamed there too.
const ControlSpec kForm29[] = {
    fullScreen("Image4", Role::HighlightPicture),
    pressedLook("Image2", kListUp),
    pressedLook("Image3", kListDown),
    background("المكتبة الرمضانية"),
    page("lframe", {43, 121, 132, 279}),
    pictureButton("Img1", 1, {404, 150, 212, 56}, "العبادات والطاعات"),
    pictureButton("Img2", 2, {404, 222, 212, 56}, "الليالي والأيام"),
    pictureButton("Img3", 3, {404, 294, 212, 56}, "البيت والمجتمع"),
    listLabel("Label2", 0),
    listLabel("Label3", 1),
    listLabel("Label4", 2),
    listLabel("Label5", 3),
    listLabel("Label6", 4),
    listLabel("Label7", 5),
    listLabel("Label8", 6),
    listLabel("Label9", 7),
    listLabel("Label10", 8),
    arrow("luptrs", kListUp, kLineUp),
    arrow("ldntrs", kListDown, kLineDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, "المكتبة الرمضانية | اقرأ وتأمل | شهر القرآن"),
    exitButton(),
    hiddenList("me1"),
    hiddenList("me2"),
    memo("me3", {120, 30}),
    media::narrationPanel("Panel1", 226, 414),
};

// ---- Tform30: the seven-section reader ----

// Section button k of a row read from the right.
constexpr QRect sectionButton(int k, int right, int width, int step, int top, int height) {
    // Button 1 is the rightmost and each later one lies step pixels further left, following the
    // Arabic reading order. The gap between neighbours is step - width.
    return {right - width - (k - 1) * step, top, width, height};
}
// Button 1 starts at 568 - 62 = 506 and button 8 at 506 - 7 * 66 = 44, with 4 pixels between
// neighbours.
constexpr QRect form30Button(int k) { return sectionButton(k, 568, 62, 66, 392, 50); }

// Tags 1 to 7 select sections, while Img8 opens the pictures and its tag goes unused. imgd1 and
// imgm1 share one rectangle, and loadText shows at most one of them. They reach x = 169 and the
// text window begins at 159, so lmtn must come after them to lie in front.
const ControlSpec kForm30[] = {
    fullScreen("Image3", Role::HighlightPicture),
    pressedLook("Image1", {548, 120, 48, 58}),
    pressedLook("Image2", {548, 282, 48, 58}),
    background(),
    // The pictures of categories 2 and 3, beside the text.
    {.name = "imgd1", .kind = ControlKind::Picture, .rect = {2, 10, 167, 376}, .visible = false,
     .role = Role::Item, .arabicCaption = "الليالي والأيام"},
    {.name = "imgm1", .kind = ControlKind::Picture, .rect = {2, 10, 167, 376}, .visible = false,
     .role = Role::Item, .arabicCaption = "البيت والمجتمع"},
    textWindow("lmtn", {159, 107, 368, 237}),
    operation("Label1"),
    page("ltitle", {232, 26, 233, 35}),
    title("lname", {232, 26, 233, 35}, "Varo01 Zedad", 32),
    pictureButton("Img1", 1, form30Button(1), "التعريف"),
    pictureButton("Img2", 2, form30Button(2), "الفضل"),
    pictureButton("Img3", 3, form30Button(3), "الوقت"),
    pictureButton("Img4", 4, form30Button(4), "الأحكام"),
    pictureButton("Img5", 5, form30Button(5), "الآداب"),
    pictureButton("Img6", 6, form30Button(6), "العادات"),
    pictureButton("Img7", 7, form30Button(7), "نصائح"),
    pictureButton("Img8", 8, form30Button(8), "الصور"),
    arrow("l10", {548, 120, 48, 58}, kLineUp),
    arrow("l11", {548, 282, 48, 58}, kLineDown),
    exitButton("m9", {585, 427}),
    memo("me1", {593, 39}),
    memo("me2", {593, 39}),
};

// ---- Tform32: the four-section reader ----

constexpr QRect form32Button(int k) { return sectionButton(k, 585, 92, 104, 392, 46); }

// The four buttons start at 493, 389, 285 and 181, with 12 pixels between them, and the row ends
// at 585 like the text window. ltitle and Label2 share a rectangle, the page under the title.
// Tform32 names the two banner pairs, PAN with PANN and pav with panv, when it sets its banners.
const ControlSpec kForm32[] = {
    fullScreen("Image1", Role::HighlightPicture),
    pressedLook("m7", {110, 150, 48, 58}),
    pressedLook("m8", {110, 300, 48, 58}),
    background(),
    page("ltitle", {280, 96, 205, 37}),
    textWindow("l7", {174, 136, 411, 233}),
    operation("Label1"),
    title("Label2", {280, 96, 205, 37}, "Vado09 Razuver", 40),
    pictureButton("img1", 1, form32Button(1), "التعريف"),
    pictureButton("img2", 2, form32Button(2), "السيرة"),
    pictureButton("img3", 3, form32Button(3), "الحدث"),
    pictureButton("img4", 4, form32Button(4), "العبرة"),
    arrow("llsu", {110, 150, 48, 58}, kLineUp),
    arrow("llsd", {110, 300, 48, 58}, kLineDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, "مناسبات رمضانية | أيام مباركة | ذكريات الشهر"),
    bannerLabel("pav", {24, 40, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton(),
    memo("me1", {489, 33}),
    memo("me2", {489, 33}),
};

// ---- Tform31: the picture viewer ----

const ControlSpec kForm31[] = {
    pressedLook("m5", {546, 158, 47, 68}),
    pressedLook("m6", {545, 244, 48, 79}),
    background(),
    page("lframe", {41, 96, 450, 340}, true),
    page("ltitle", {31, 47, 225, 34}),
    title("Label3", {31, 47, 225, 34}, "Varo01 Zedad", 27),
    {.name = "mpic", .kind = ControlKind::Picture, .rect = {41, 96, 0, 0}, .autoSize = true},
    arrow("l5", {554, 163, 39, 63}, "الصورة السابقة"),
    arrow("l6", {550, 257, 43, 66}, "الصورة التالية"),
    exitButton("m2", {576, 418}),
};

}  // namespace

// The span views an array of static storage, so it stays valid for the whole run and can be kept
// by a screen or passed on again.
std::span<const ControlSpec> form29Controls() { return kForm29; }
std::span<const ControlSpec> form30Controls() { return kForm30; }
std::span<const ControlSpec> form31Controls() { return kForm31; }
std::span<const ControlSpec> form32Controls() { return kForm32; }

}  // namespace readers
