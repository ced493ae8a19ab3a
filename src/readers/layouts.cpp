// The readers' controls, bottom of the stacking order first: the pictures of
// the arrows' pressed look lie under the background until an arrow is held.
// The text windows' rectangles are the text display's (its window table
// places the label again from the same numbers); the stores lie below the
// screen, out of sight.
#include "readers/layouts.h"

// narration_bar.h hands out its controls: complete types first.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/cursor.h"

namespace readers {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kNavy = 0xff000080;
// Room for a two-word caption under the plaque's star.
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 58;

constexpr ControlSpec background() {
    return {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background};
}

constexpr ControlSpec textWindow(QRect rect) {
    return {.name = "lmtn", .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::TextWindow};
}

constexpr ControlSpec lineStore(int width, int height) {
    return {.name = "me3", .kind = ControlKind::Memo, .rect = {20, 1000, width, height}, .role = Role::LineStore,
            .wordWrap = true};
}

// The hidden label whose click draws the window.
constexpr ControlSpec drawTrigger() {
    return {.name = "labmtn", .kind = ControlKind::Label, .rect = {0, 0, 16, 16}, .visible = false,
            .role = Role::Operation};
}

// A transparent label over an arrow or page button painted in the background.
constexpr ControlSpec button(const char* name, int left, int top, const char* caption) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = {left, top, kButtonWidth, kButtonHeight},
            .transparent = true,
            .cursor = platform::kHandCursor,
            .role = Role::Button,
            .arabicCaption = caption};
}

// The pressed look of the arrow at the same place.
constexpr ControlSpec pressedPicture(const char* name, int left, int top) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {left, top, kButtonWidth, kButtonHeight},
            .role = Role::PressedPicture};
}

constexpr ControlSpec exitButton() {
    return {.name = "m6", .kind = ControlKind::Picture, .rect = {585, 427, 50, 50}, .cursor = platform::kHandCursor,
            .role = Role::ExitButton};
}

constexpr ControlSpec titleLabel(const char* name, QRect rect, int pixelHeight) {
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .font = {.face = "Varo01 Zedad", .pixelHeight = pixelHeight, .color = kNavy},
            .transparent = true,
            .role = Role::Caption,
            .alignment = Qt::AlignHCenter | Qt::AlignTop};
}

constexpr ControlSpec bannerLabel(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Label, .rect = rect, .transparent = true, .role = Role::BannerLabel};
}

// A strip of 750 one-pixel slices, hidden; where it lies does not matter.
constexpr ControlSpec bannerStrip(const char* name, QSize size, const char* phrases) {
    return {.name = name, .kind = ControlKind::Picture, .rect = {0, 0, size.width(), size.height()},
            .visible = false, .role = Role::BannerStrip, .arabicCaption = phrases};
}

// The title banner across the top, 300 slices of a 750 by 60 strip.
constexpr QRect kTitleBanner{170, 16, 300, 60};
constexpr QSize kTitleStrip{750, 60};
// The side banner, 400 rows of a 72 by 750 strip.
constexpr QSize kSideStrip{72, 750};
// The short banner shows 135 slices.
constexpr QRect kShortBanner{48, 24, 135, 48};
constexpr QSize kShortStrip{750, 48};

constexpr const char* kLineUp = "سطر للأعلى";
constexpr const char* kLineDown = "سطر للأسفل";
constexpr const char* kPageUp = "صفحة للأعلى";
constexpr const char* kPageDown = "صفحة للأسفل";

constexpr const char* kRamadanPhrases = "فضل شهر رمضان | شهر الخير والبركات | شهر القرآن";
constexpr const char* kTopicPhrases = "موضوعات رمضانية | شهر الصيام والقيام";
constexpr const char* kRulesPhrases = "أحكام الصيام | شهر الصيام والقيام وتلاوة القرآن";
constexpr const char* kSidePhrases = "شهر رمضان | شهر الصبر | شهر الرحمة";
constexpr const char* kOccasionPhrases = "مناسبات رمضانية | أيام مباركة | ذكريات الشهر";
constexpr const char* kReadingPhrases = "موسوعة رمضان | اقرأ واستمع | شهر القرآن";

const ControlSpec kForm17[] = {
    pressedPicture("Image4", 566, 150),
    pressedPicture("Image5", 566, 320),
    background(),
    textWindow({148, 139, 396, 236}),
    drawTrigger(),
    button("lupmts", 566, 150, kLineUp),
    button("ldnmts", 566, 320, kLineDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, kRamadanPhrases),
    bannerStrip("PANNN", kTitleStrip, kTopicPhrases),
    bannerLabel("pav", {24, 40, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton(),
    lineStore(601, 65),
    media::narrationPanel(kNarrationPanel, 226, 412),
};

const ControlSpec kForm25[] = {
    pressedPicture("Image4", 556, 150),
    pressedPicture("Image5", 556, 320),
    background(),
    textWindow({158, 141, 369, 232}),
    drawTrigger(),
    button("lupmts", 556, 150, kLineUp),
    button("ldnmts", 556, 320, kLineDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, kRulesPhrases),
    bannerLabel("pav", {40, 40, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton(),
    lineStore(601, 65),
    media::narrationPanel(kNarrationPanel, 226, 412),
};

const ControlSpec kForm28[] = {
    pressedPicture("Image4", 556, 150),
    pressedPicture("Image5", 556, 320),
    background(),
    textWindow({142, 135, 395, 231}),
    drawTrigger(),
    titleLabel("Label11", {224, 30, 217, 36}, 32),
    button("lupmts", 556, 150, kLineUp),
    button("ldnmts", 556, 320, kLineDown),
    bannerLabel("PAN", kShortBanner),
    bannerStrip("PANN", kShortStrip, kOccasionPhrases),
    exitButton(),
    lineStore(601, 65),
};

const ControlSpec kForm48[] = {
    pressedPicture("m4", 560, 140),
    pressedPicture("m5", 560, 332),
    background(),
    textWindow({140, 133, 397, 229}),
    drawTrigger(),
    titleLabel("Label3", {230, 29, 211, 38}, 27),
    button("lupmts", 560, 140, kLineUp),
    button("Label1", 560, 204, kPageUp),
    button("Label4", 560, 268, kPageDown),
    button("ldnmts", 560, 332, kLineDown),
    bannerLabel("PAN", kShortBanner),
    bannerStrip("PANN", kShortStrip, kReadingPhrases),
    exitButton(),
    lineStore(607, 39),
    media::narrationPanel(kNarrationPanel, 226, 400),
};

const ControlSpec kForm53[] = {
    pressedPicture("m4", 545, 130),
    pressedPicture("m5", 545, 322),
    background(),
    textWindow({126, 120, 393, 257}),
    drawTrigger(),
    titleLabel("Label3", {207, 24, 213, 36}, 27),
    button("lupmts", 545, 130, kLineUp),
    button("Label1", 545, 194, kPageUp),
    button("Label4", 545, 258, kPageDown),
    button("ldnmts", 545, 322, kLineDown),
    bannerLabel("pav", {30, 40, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton(),
    lineStore(607, 39),
    media::narrationPanel(kNarrationPanel, 226, 404),
};

}  // namespace

std::span<const ControlSpec> form17Controls() { return kForm17; }
std::span<const ControlSpec> form25Controls() { return kForm25; }
std::span<const ControlSpec> form28Controls() { return kForm28; }
std::span<const ControlSpec> form48Controls() { return kForm48; }
std::span<const ControlSpec> form53Controls() { return kForm53; }

}  // namespace readers
