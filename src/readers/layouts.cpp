// The readers' controls, bottom of the stacking order first: the pictures of
// the arrows' pressed look lie under the background until an arrow is held.
// The text windows' rectangles are the text display's (its window table
// places the label again from the same numbers); the stores lie below the
// screen, out of sight.
#include "readers/layouts.h"

#include "readers/layout_rows.h"

namespace readers {

namespace {

using namespace rows;

// Tform17 names PANN, which carries these phrases, for group 1, and PANNN with kTopicPhrases for
// every other group.
constexpr const char* kRamadanPhrases = "فضل شهر رمضان | شهر الخير والبركات | شهر القرآن";
constexpr const char* kTopicPhrases = "موضوعات رمضانية | شهر الصيام والقيام";
constexpr const char* kRulesPhrases = "أحكام الصيام | شهر الصيام والقيام وتلاوة القرآن";
constexpr const char* kOccasionPhrases = "مناسبات رمضانية | أيام مباركة | ذكريات الشهر";
constexpr const char* kReadingPhrases = "موسوعة رمضان | اقرأ واستمع | شهر القرآن";

// Each pressed picture shares its corner with its arrow: Image4 and lupmts at 566, 150, Image5 and
// ldnmts at 566, 320. Move them in pairs, or the pressed look appears beside the arrow. PANN and
// PANNN may lie on one rectangle because Tform17::onCreate names just one of them in setBanners;
// both rows must stay, since the group decides which.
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

// The text window ends at 158 + 369 = 527, 29 pixels short of the arrows at 556; widened beyond
// that, it would run under them.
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

// No narration panel and no side banner: Tform28 asks for NarrationUse::None and sets up the Short
// channel alone. Its loadText writes screenTitle into Label11 by that name.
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

// The four buttons form one column in steps of 64: 140, 204, 268, 332. Only the line arrows at its
// ends have pressed pictures, which must move with them.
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

// The same column of 64-pixel steps, here from 130 to 322. There is no PAN or PANN row, as Tform53
// names only pav and panv in setBanners.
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

// The spans point into the arrays above, which last as long as the program, so a reader's traits
// can hold them without a copy. Their length follows the array when a row is added.
std::span<const ControlSpec> form17Controls() { return kForm17; }
std::span<const ControlSpec> form25Controls() { return kForm25; }
std::span<const ControlSpec> form28Controls() { return kForm28; }
std::span<const ControlSpec> form48Controls() { return kForm48; }
std::span<const ControlSpec> form53Controls() { return kForm53; }

}  // namespace readers
