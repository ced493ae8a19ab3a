// The quiz's controls, bottom of the stacking order first. The background
// carries the captions of the three scores; the rings show nothing until a
// look is copied into them from one of the four hidden look strips, which
// hold all three rings at their places on screen.
#include "games/quiz.h"

#include "platform/cursor.h"

namespace games {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;

// The tag does two jobs: 1 to 3 name the answer the label shows, and 5 marks the question, which
// therefore gets no hand cursor.
constexpr ControlSpec textLabel(const char* name, QRect rect, int tag) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .tag = tag,
            .font = {.face = "Varo01 Zedad", .pixelHeight = 27, .color = kWhite},
            .transparent = true,
            .cursor = tag == 5 ? 0 : platform::kHandCursor,
            .alignment = Qt::AlignRight | Qt::AlignTop};
}

// A ring carries the same tag as the answer text beside it, so both stand for the same choice.
constexpr ControlSpec answerRing(const char* name, QRect rect, int tag) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .tag = tag, .cursor = platform::kHandCursor};
}

// A hidden source of pixels. Position and size have to match what quizLookStrip paints: the ring
// at (566, 194) is found at (2, 78) in the strip.
constexpr ControlSpec lookStrip(const char* name) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {564, 116, 64, 217}, .visible = false};
}

// Sits over the 42 by 22 number boxes the background paints at x = 74, one pixel larger on the
// left and right.
constexpr ControlSpec score(const char* name, int top) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = {73, top, 44, 24},
            .font = {.pixelHeight = 19, .bold = true, .color = kYellow},
            .transparent = true,
            .alignment = Qt::AlignHCenter | Qt::AlignVCenter};
}

// Both titles share one place and start hidden, so the one belonging to the set has to be shown at
// run time.
constexpr ControlSpec titlePicture(const char* name) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {412, 338, 214, 64}, .visible = false};
}

// Later rows lie above earlier ones: the background must stay first, and Label1 must follow Image1
// so that it still receives the mouse when the lit button shows beneath it. Rows at y = 1000 lie
// below the 496 pixel high background, out of sight.
const ControlSpec kQuiz[] = {
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 496}, .role = Role::Background},
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {254, 419, 138, 47}, .visible = false},
    lookStrip("mm1"),
    lookStrip("mm2"),
    lookStrip("mm3"),
    lookStrip("mm4"),
    textLabel("l9", {22, 34, 591, 56}, 5),
    textLabel("l10", {14, 136, 550, 51}, 1),
    textLabel("l11", {19, 193, 547, 51}, 2),
    textLabel("l12", {19, 259, 547, 51}, 3),
    answerRing("l5", {566, 135, 60, 45}, 1),
    answerRing("l6", {566, 194, 59, 45}, 2),
    answerRing("l7", {566, 258, 60, 45}, 3),
    {.name = "l2", .kind = ControlKind::Label, .rect = {22, 1000, 591, 56}, .visible = false},
    {.name = "l17", .kind = ControlKind::Label, .rect = {298, 351, 36, 32},
     .font = {.pixelHeight = 24, .bold = true, .color = kYellow}, .transparent = true,
     .alignment = Qt::AlignHCenter | Qt::AlignVCenter},
    score("l15", 381),
    score("l16", 408),
    score("l14", 429),
    {.name = "Label1", .kind = ControlKind::Label, .rect = {256, 416, 129, 42}, .transparent = true,
     .cursor = platform::kHandCursor, .hint = "next question"},
    {.name = "out1", .kind = ControlKind::Picture, .rect = {583, 424, 50, 50}, .cursor = platform::kHandCursor,
     .role = Role::ExitButton},
    titlePicture("Image3"),
    titlePicture("Image4"),
    {.name = "labcamov", .kind = ControlKind::Label, .rect = {22, 1000, 591, 84},
     .font = {.bold = true}, .color = 0xffd49c47, .alignment = Qt::AlignRight | Qt::AlignTop},
};

}  // namespace

// The span points into a static table, so it stays valid for the whole run.
std::span<const ControlSpec> quizControls() { return kQuiz; }

}  // namespace games
