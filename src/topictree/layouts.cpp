// The topic screens' controls, bottom of the stacking order first: pictures
// that rest behind the background until they are brought forward come
// before it. The strip's own contents (tracks, arrows, rows) are laid out by
// the browser itself, from the viewport's size.
#include "topictree/layouts.h"

// narration_bar.h hands out its controls: complete types first.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/cursor.h"

namespace topictree {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kNavy = 0xff000080;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kPage = 0xfff7f0dc;  // the parchment the lists and answers are read on
constexpr const char* kBody = "Varo01 Zedad";
constexpr int kHand = platform::kHandCursor;

// Tform36 passes 512 although its window is resized to a height of 480, so the lowest 32 rows of
// that picture fall outside the window.
constexpr ControlSpec background(int height = 480) {
    return {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, height}, .role = Role::Background};
}

constexpr ControlSpec hidden(const char* name, ControlKind kind, QRect rect) {
    return {.name = name, .kind = kind, .rect = rect, .visible = false};
}

// A transparent label over an arrow painted into the background.
constexpr ControlSpec arrowButton(const char* name, QRect rect, int tag, const char* hint) {
    // The label is transparent so that the painted arrow shows through while the label takes the
    // clicks. Tags 21 and 22 are the codes TopicBrowser::holdArrow takes for the line arrows;
    // arrows with no such code get 0.
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .tag = tag, .transparent = true,
            .cursor = kHand, .hint = hint};
}

// An image control with no picture of its own, over a painted arrow.
constexpr ControlSpec arrowPicture(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .cursor = kHand};
}

// The name m6 holds for Tform33, Tform34 and Tform35. In kForm36 m6 is the look of a tab and the
// exit picture is m8, which is why bindExitButton has to be told the name.
constexpr ControlSpec exitButton(int left, int top) {
    return {.name = "m6", .kind = ControlKind::Picture, .rect = {left, top, 50, 50}, .cursor = kHand,
            .role = Role::ExitButton};
}

constexpr ControlSpec pathCaption(QRect rect) {
    return {.name = "lcap", .kind = ControlKind::Label, .rect = rect,
            .font = {.face = kBody, .pixelHeight = 20, .color = kYellow}, .transparent = true,
            .role = Role::Caption, .alignment = Qt::AlignRight | Qt::AlignTop};
}

constexpr ControlSpec viewport(int height) {
    return {.name = "Panel1", .kind = ControlKind::Panel, .rect = {20, 100, 600, height}};
}

constexpr ControlSpec strip(int height) {
    // The width is kStripWidth written out, ten columns of 171 pixels, so a change to kColumnWidth
    // or kColumns has to be made here too. The height must match the one given to viewport, or the
    // strip is cut off or leaves a gap.
    return {.name = "Panel2", .kind = ControlKind::Panel, .rect = {0, 0, 1710, height}, .parent = "Panel1"};
}

constexpr ControlSpec overlay() {
    // The label is visible from the start but rests at -1000, -1000, outside the window, so
    // nothing is seen of it until it is moved.
    return {.name = "labcamov", .kind = ControlKind::Label, .rect = {-1000, -1000, 10, 10}, .color = kWhite,
            .alignment = Qt::AlignRight | Qt::AlignTop};
}

// The owner-drawn question list.
constexpr ControlSpec questionList(QRect rect) {
    // The font's pixel height equals kQuestionItemHeight, which wireQuestionList gives each item.
    // They are separate numbers: a larger font here needs a larger item there, or titles are cut.
    return {.name = "ls2", .kind = ControlKind::ListBox, .rect = rect,
            .font = {.face = kBody, .pixelHeight = 27, .color = kBlack}, .color = kPage, .cursor = kHand};
}

// What both browsers have around the strip.
constexpr ControlSpec kStripDeeper = arrowPicture("m2", {0, 168, 22, 36});
// Deeper columns lie to the left, so m2 at x 0 leads deeper, while m3, which ends at x 640, leads
// back towards column 1.
constexpr ControlSpec kStripBack = arrowPicture("m3", {616, 169, 24, 36});
constexpr ControlSpec kHeldUp = hidden("Image1", ControlKind::Picture, {0, 0, 15, 27});
constexpr ControlSpec kHeldDown = hidden("Image2", ControlKind::Picture, {0, 0, 15, 27});

// Just the two line arrows carry held-arrow codes; the page arrows have tag 0. The memo me3 has
// its top at 2000, far below the screen, so it can hold wrapped lines without being seen. Its
// lines wrap to its own 737 pixels, not to the 316 of the text window lmtn.
const ControlSpec kForm33[] = {
    // The line arrows' pressed looks, behind the background until held.
    {.name = "m4", .kind = ControlKind::Picture, .rect = {348, 285, 28, 30}},
    {.name = "m5", .kind = ControlKind::Picture, .rect = {348, 434, 28, 28}},
    background(),
    {.name = "Label4", .kind = ControlKind::Label, .rect = {160, 4, 320, 42},
     .font = {.face = "Vado09 Razuver", .pixelHeight = 40, .bold = true, .color = kYellow}, .transparent = true,
     .role = Role::Caption, .alignment = Qt::AlignHCenter | Qt::AlignTop},
    pathCaption({21, 47, 588, 40}),
    viewport(165),
    strip(165),
    overlay(),
    {.name = "lmtn", .kind = ControlKind::Label, .rect = {23, 290, 316, 167}, .font = {.color = kYellow},
     .transparent = true, .role = Role::TextWindow},
    {.name = "labmtn", .kind = ControlKind::Label, .rect = {0, 0, 16, 16}, .visible = false,
     .role = Role::Operation},
    arrowButton("lupmts", {348, 285, 28, 30}, 21, "line up"),
    arrowButton("ldnmts", {348, 435, 28, 28}, 22, "line down"),
    arrowButton("lupmtp", {354, 317, 14, 54}, 0, "page up"),
    arrowButton("ldnmtp", {353, 372, 14, 61}, 0, "page down"),
    kStripDeeper,
    kStripBack,
    kHeldUp,
    kHeldDown,
    exitButton(589, 430),
    {.name = "me3", .kind = ControlKind::Memo, .rect = {20, 2000, 737, 31}, .role = Role::LineStore,
     .wordWrap = true},
    media::narrationPanel(kForm33NarrationPanel, 441, 273),
};

// The viewport ends at y 267 and the question list starts at 283, so a taller viewport soon runs
// into the list.
const ControlSpec kForm34[] = {
    background(),
    {.name = "Label4", .kind = ControlKind::Label, .rect = {160, 6, 320, 38},
     .font = {.face = kBody, .pixelHeight = 32, .bold = true, .color = kYellow}, .transparent = true,
     .role = Role::Caption, .alignment = Qt::AlignHCenter | Qt::AlignTop},
    pathCaption({21, 47, 589, 39}),
    viewport(167),
    strip(167),
    overlay(),
    questionList({12, 283, 564, 180}),
    arrowButton("ldntrs", {608, 296, 25, 23}, 0, "موضوع للأسفل"),
    kStripDeeper,
    kStripBack,
    kHeldUp,
    kHeldDown,
    exitButton(590, 431),
};

const ControlSpec kForm35[] = {
    background(),
    {.name = "Label4", .kind = ControlKind::Label, .rect = {188, 24, 253, 31},
     .font = {.face = kBody, .pixelHeight = 32, .color = kYellow}, .transparent = true, .role = Role::Caption,
     .alignment = Qt::AlignHCenter | Qt::AlignTop},
    questionList({12, 174, 613, 231}),
    {.name = "ldntrs", .kind = ControlKind::Label, .rect = {600, 410, 25, 23}, .transparent = true,
     .hint = "موضوع للأسفل"},
    exitButton(590, 431),
};

// A memo of the question book: navy body text, right-aligned, read-only,
// lines as stored.
constexpr ControlSpec bookMemo(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Memo, .rect = rect,
            .font = {.face = kBody, .pixelHeight = 27, .color = kNavy}, .color = kPage,
            .alignment = Qt::AlignRight, .wordWrap = false};
}

// A tab's label lies over the tab painted into the background; its chosen
// look is a picture of the whole tab, behind the background until chosen.
constexpr ControlSpec tab(const char* name, QRect rect, int tag, const char* caption) {
    // The tag is the answer's number, 1 to 3, which a click hands to Tform36::selectTab. Tform36's
    // constructor reads the caption back from the spec to draw the tab and its chosen look.
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .tag = tag, .transparent = true,
            .cursor = kHand, .arabicCaption = caption};
}

constexpr ControlSpec tabLook(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect};
}

// Label numbers, look numbers and answer numbers differ. Answer 1 is the middle tab, Label2 with
// look m5; answer 2 is the top one, Label1 with m4; answer 3 is the bottom one, Label3 with m6.
// The list box lcap1 lies wholly under Me1 and serves as a ruler: loadQuestion takes its font and
// its width of 442 to break the title into lines.
const ControlSpec kForm36[] = {
    tabLook("m4", {15, 138, 135, 51}),
    tabLook("m5", {15, 189, 135, 51}),
    tabLook("m6", {15, 240, 135, 51}),
    {.name = "mup", .kind = ControlKind::Picture, .rect = {513, 12, 31, 31}},
    {.name = "mdn", .kind = ControlKind::Picture, .rect = {476, 12, 31, 31}},
    background(512),
    {.name = "lcap1", .kind = ControlKind::ListBox, .rect = {88, 54, 442, 28},
     .font = {.face = kBody, .pixelHeight = 27, .color = kNavy}},
    bookMemo("Me1", {21, 48, 586, 78}),
    bookMemo("me2", {291, 167, 328, 123}),
    bookMemo("me3", {18, 310, 351, 154}),
    tab("Label2", {37, 197, 94, 35}, 1, "الجواب الأول"),
    tab("Label1", {36, 146, 96, 34}, 2, "الجواب الثاني"),
    tab("Label3", {30, 248, 101, 34}, 3, "الجواب الثالث"),
    {.name = "m2", .kind = ControlKind::Picture, .rect = {384, 315, 15, 15}, .visible = false, .cursor = kHand,
     .hint = "book up"},
    {.name = "m3", .kind = ControlKind::Picture, .rect = {384, 343, 15, 15}, .visible = false, .cursor = kHand,
     .hint = "book down"},
    arrowButton("Label6", {510, 10, 36, 33}, 0, "question up"),
    arrowButton("Label7", {472, 9, 38, 33}, 0, "question down"),
    {.name = "m8", .kind = ControlKind::Picture, .rect = {589, 429, 50, 50}, .cursor = kHand,
     .role = Role::ExitButton},
    hidden("lan", ControlKind::Label, {0, 0, 100, 20}),
};

}  // namespace

// The spans point into tables with static storage, so they stay valid while the program runs. The
// tables are not declared constexpr, so another file's static initializer should not rely on them
// being filled.
std::span<const ControlSpec> form33Controls() { return kForm33; }
std::span<const ControlSpec> form34Controls() { return kForm34; }
std::span<const ControlSpec> form35Controls() { return kForm35; }
std::span<const ControlSpec> form36Controls() { return kForm36; }

}  // namespace topictree
