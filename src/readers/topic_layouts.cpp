// The topic readers' controls, bottom of the stacking order first, in the
// same bones as the single-text readers (layout_rows.h) plus their own: the
// topic labels lls1 …, the overflow strip labcamov, the topic arrows luptrs
// and ldntrs over their pressed looks m2 and m3, the mode buttons md1 … with
// their lit look Image1, and the cover Imgee2 that hides the topic arrows of
// a short list.
#include "readers/topic_layouts.h"

#include "readers/layout_rows.h"

#include <algorithm>
#include <array>

namespace readers {

namespace {

using namespace rows;

// The five topic readers caption their topic arrows with this pair; form21 and form46, which page
// a plain list, use kListUp and kListDown.
constexpr const char* kTopicUp = "موضوع للأعلى";
constexpr const char* kTopicDown = "موضوع للأسفل";
constexpr const char* kListUp = "للأعلى";
constexpr const char* kListDown = "للأسفل";
// The text of the PANN strip: this one for the five topic readers, the next for form21, the last
// for form46. The side strips of form21 and form46 take kSidePhrases instead.
constexpr const char* kTopicPhrases = "موضوعات رمضانية | شهر الصيام والقيام | اقرأ واستمع";
constexpr const char* kRecordingPhrases = "التسجيلات الصوتية | استمع وتأمل | شهر القرآن";
constexpr const char* kDeedsPhrases = "أعمال الليالي والأيام | شهر الصيام والقيام";
// The platform's face colour, behind the overflow strip on most readers.
constexpr QRgb kFace = 0xfff0f0f0;
// Light ink for the dark places: the group's title and the two choices on the kChooser panel of
// form46.
constexpr QRgb kGold = 0xfff3db85;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kChooser = 0xff0b1a3a;

// A topic label: the title in the body face, right-aligned.
constexpr ControlSpec topicLabel(const char* name, QRect rect, int tag, QRgb colour, int pixels = 27) {
    // The tag given here is only a starting value: TopicLabels::fill replaces it with the number
    // of the entry shown. The right alignment matters to the overflow strip, which keeps its right
    // edge on the label's and grows to the left, so that the title's end does not move when the
    // strip appears.
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .tag = tag,
            .font = {.face = "Varo01 Zedad", .pixelHeight = pixels, .color = colour},
            .transparent = true,
            .cursor = platform::kHandCursor,
            .role = Role::Other,
            .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

constexpr ControlSpec overflowStrip(QRgb fill, int restTop = 1000) {
    // The width of 10 is a placeholder, since overflowCheck sets the strip's place and size from
    // the label under the pointer. TopicReader asks for labcamov on each of its screens, so form20
    // and form51 carry the row too, although their labels do not follow the pointer. The font
    // starts with the same face and height as a topic label, and overflowCheck copies the label's
    // own font over it.
    return {.name = "labcamov",
            .kind = ControlKind::Label,
            .rect = {0, restTop, 10, 31},
            .font = {.face = "Varo01 Zedad", .pixelHeight = 27},
            .color = fill,
            .role = Role::Other,
            .alignment = Qt::AlignRight | Qt::AlignVCenter};
}

// A mode button: a picture button whose plaque the background paints.
constexpr ControlSpec modeButton(const char* name, QPoint at, int tag, const char* caption) {
    // The tag is the button's place in the row counted from 1. TopicReader finds the buttons by
    // the names md1, md2 and so on, and button number tag lists group base + tag - 1, so names and
    // tags have to run without a gap.
    return {.name = name, .kind = ControlKind::Picture, .rect = {at, QSize(kButtonWidth, kButtonHeight)}, .tag = tag,
            .transparent = true, .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}

// The page behind a list of titles, so dark ink reads on it; it lies
// behind the background, whose picture shows it.
constexpr ControlSpec listPage(QRect rect) {
    // Put before background() in each table that has it, which is what keeps it behind the
    // background. Its rect should enclose the list's labels: on form26 it spans y 186 to 290
    // around rows from 192 to 285.
    return {.name = "Shape1", .kind = ControlKind::Label, .rect = rect, .transparent = true,
            .role = Role::TextWindow};
}

// The group's title, light on the dark ground.
constexpr ControlSpec groupTitle() {
    // TopicReader::loadText fills Label3 when titleLabel is set, so a table for such a screen
    // needs this row.
    ControlSpec row = titleLabel("Label3", {200, 29, 260, 38}, 27);
    row.font.color = kGold;
    return row;
}

// For pictures whose content arrives at run time: DetachedArt moves the mode buttons' plaques onto
// mr1 to mr3 and the bare ground onto Imgee2.
constexpr ControlSpec plainPicture(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .role = Role::Other};
}

constexpr ControlSpec highlight(const char* name, QRect rect) {
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .role = Role::HighlightPicture};
}

// Tables joined from their parts, in stacking order.
template <std::size_t... N>
constexpr auto join(const std::array<ControlSpec, N>&... parts) {
    // The length is the sum of the parts' lengths. The comma fold copies them from left to right
    // and moves at on after each, so the order of the arguments is the stacking order of the
    // result. For form47 that is 1 + 3 + 6 + 4 + 2 + 9 = 25 rows.
    std::array<ControlSpec, (N + ...)> table{};
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), table.begin() + std::ptrdiff_t(at)), at += N), ...);
    return table;
}

// form26 and form47 share their text window, its buttons below it, the
// group's title and the short banner; they differ in their list.
constexpr std::array kGroupReaderUnder{pressedPicture("m4", 40, 404), pressedPicture("m5", 196, 404), background(),
                                       textWindow({32, 128, 401, 241}), drawTrigger(), groupTitle()};
// Kept apart from the rows above so that each screen can put its own list between the two. lupmts
// and ldnmts stand at the same points as their pressed looks m4 and m5, 40 and 196 at y 404; move
// a button and its pressed look together. The page buttons Label1 and Label4 have no pressed look.
constexpr std::array kGroupReaderOver{
    button("lupmts", 40, 404, kLineUp),   button("Label1", 92, 404, kPageUp),
    button("Label4", 144, 404, kPageDown), button("ldnmts", 196, 404, kLineDown),
    bannerLabel("PAN", kShortBanner),     bannerStrip("PANN", kShortStrip, kTopicPhrases),
    exitButton(),                         lineStore(607, 39),
    media::narrationPanel("Panel1", 250, 414)};

// The topic arrows under a list, their cover, and their pressed looks.
constexpr std::array<ControlSpec, 3> topicArrowsUnder(int top) {
    // The cover starts out behind the background and TopicReader::coverArrows raises it to the
    // front when the list is short. It begins two pixels above the arrows and four to the left of
    // the first, so that it takes in both.
    return {plainPicture("Imgee2", {466, top - 2, 134, 62}), pressedPicture("m2", 470, top),
            pressedPicture("m3", 548, top)};
}
// Must be given the same top as topicArrowsUnder, or the pressed looks and the cover would no
// longer lie under the arrows.
constexpr std::array<ControlSpec, 2> topicArrows(int top) {
    return {button("luptrs", 470, top, kTopicUp), button("ldntrs", 548, top, kTopicDown)};
}

// Each mr picture shares its place with the md button of the same number, so hiding the pair
// removes a mode with its plaque. Image1 has to span all three buttons, because chooseMode cuts
// the lit look out of it by position: md2 at 503, 84 reads from 57, 2 within a picture placed at
// 446, 82. The list page ends at 186 + 104 = 290, exactly where the cover of the arrows begins.
constexpr auto kForm26 = join(
    std::array{listPage({456, 186, 153, 104}), highlight("Image1", {446, 82, 162, 62})}, topicArrowsUnder(292),
    kGroupReaderUnder,
    std::array{plainPicture("mr1", {556, 84, kButtonWidth, kButtonHeight}),
               plainPicture("mr2", {503, 84, kButtonWidth, kButtonHeight}),
               plainPicture("mr3", {450, 84, kButtonWidth, kButtonHeight}),
               modeButton("md1", {556, 84}, 1, "القسم الأول"), modeButton("md2", {503, 84}, 2, "القسم الثاني"),
               modeButton("md3", {450, 84}, 3, "القسم الثالث"), overflowStrip(kWhite),
               topicLabel("lls1", {463, 192, 139, 31}, 1, kNavy), topicLabel("lls2", {463, 223, 139, 31}, 2, kNavy),
               topicLabel("lls3", {463, 254, 139, 31}, 3, kNavy)},
    topicArrows(292), kGroupReaderOver);

// One group and so no mode buttons and no Image1. The rows are 35 high but 31 apart, so each
// overlaps the next by four pixels and the later one lies in front. The longer page, 186 + 108 =
// 294, is why the arrows stand at 296 here and at 292 on form26.
constexpr auto kForm47 = join(
    std::array{listPage({456, 186, 153, 108})}, topicArrowsUnder(296), kGroupReaderUnder,
    std::array{overflowStrip(kFace), topicLabel("lls1", {462, 191, 141, 35}, 1, kNavy),
               topicLabel("lls2", {462, 222, 141, 35}, 2, kNavy), topicLabel("lls3", {462, 253, 141, 35}, 3, kNavy)},
    topicArrows(296), kGroupReaderOver);

// The topic arrows stand one above the other to the left of the list, with no cover: Tform19
// leaves arrowCover unset, and setting it would call for an Imgee2 row.
const ControlSpec kForm19[] = {
    pressedPicture("m2", 320, 34),
    pressedPicture("m3", 320, 96),
    pressedPicture("m4", 140, 176),
    pressedPicture("m5", 140, 356),
    background(),
    textWindow({201, 176, 396, 273}),
    drawTrigger(),
    overflowStrip(kFace),
    topicLabel("lls1", {370, 38, 224, 34}, 1, kYellow),
    topicLabel("lls2", {372, 69, 222, 34}, 2, kYellow),
    topicLabel("lls3", {371, 100, 223, 34}, 3, kYellow),
    button("luptrs", 320, 34, kTopicUp),
    button("ldntrs", 320, 96, kTopicDown),
    button("lupmts", 140, 176, kLineUp),
    button("Label1", 140, 236, kPageUp),
    button("Label4", 140, 296, kPageDown),
    button("ldnmts", 140, 356, kLineDown),
    bannerLabel("PAN", {10, 20, 300, 60}),
    bannerStrip("PANN", kTitleStrip, kTopicPhrases),
    exitButton("m6", {20, 420}),
    lineStore(607, 39),
    media::narrationPanel("Panel1", 5, 96),
};

// The mirror of form19's arrangement, with the list and text on the left and both sets of arrows
// to their right. Here too the arrows have no cover.
const ControlSpec kForm20[] = {
    pressedPicture("m2", 252, 34),
    pressedPicture("m3", 252, 94),
    pressedPicture("m4", 440, 189),
    pressedPicture("m5", 440, 369),
    background(),
    textWindow({24, 189, 396, 272}),
    drawTrigger(),
    overflowStrip(kFace),
    topicLabel("lls1", {23, 39, 222, 30}, 1, kYellow),
    topicLabel("lls2", {23, 69, 222, 30}, 2, kYellow),
    topicLabel("lls3", {23, 99, 222, 30}, 3, kYellow),
    button("luptrs", 252, 34, kTopicUp),
    button("ldntrs", 252, 94, kTopicDown),
    button("lupmts", 440, 189, kLineUp),
    button("Label1", 440, 249, kPageUp),
    button("Label4", 440, 309, kPageDown),
    button("ldnmts", 440, 369, kLineDown),
    bannerLabel("PAN", {330, 16, 300, 60}),
    bannerStrip("PANN", kTitleStrip, kTopicPhrases),
    exitButton(),
    lineStore(607, 39),
    media::narrationPanel("Panel1", 445, 100),
};

// The mode buttons have no mr pictures, so hideEmptyModes passes them over and both stay. Image1
// spans the two: md1 reads from 60, 2 and md2 from 4, 2. The strip rests at 1100, which has to
// agree with stripRestTop in Tform51. There are no page buttons, only the line arrows with m4 and
// m5 beneath them.
const ControlSpec kForm51[] = {
    highlight("Image1", {496, 148, 112, 62}),
    listPage({452, 216, 162, 102}),
    pressedPicture("m2", 470, 320),
    pressedPicture("m3", 548, 320),
    pressedPicture("m4", 60, 400),
    pressedPicture("m5", 112, 400),
    background(),
    textWindow({51, 136, 382, 249}),
    drawTrigger(),
    modeButton("md1", {556, 150}, 1, "القسم الأول"),
    modeButton("md2", {500, 150}, 2, "القسم الثاني"),
    overflowStrip(kFace, 1100),
    topicLabel("lls1", {459, 221, 148, 31}, 1, kNavy),
    topicLabel("lls2", {459, 252, 148, 31}, 2, kNavy),
    topicLabel("lls3", {459, 283, 148, 31}, 3, kNavy),
    button("luptrs", 470, 320, kTopicUp),
    button("ldntrs", 548, 320, kTopicDown),
    button("lupmts", 60, 400, kLineUp),
    button("ldnmts", 112, 400, kLineDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, kTopicPhrases),
    exitButton(),
    lineStore(607, 39),
    media::narrationPanel("Panel1", 226, 412),
};

// The recording list: six rows, its arrows, both banners and a bar.
const ControlSpec kForm21[] = {
    listPage({338, 162, 239, 190}),
    pressedPicture("m2", 580, 170),
    pressedPicture("m3", 580, 288),
    background(),
    overflowStrip(kFace),
    topicLabel("lls1", {345, 167, 225, 34}, 1, kNavy),
    topicLabel("lls2", {345, 196, 225, 34}, 2, kNavy),
    topicLabel("lls3", {345, 225, 225, 34}, 3, kNavy),
    topicLabel("lls4", {345, 254, 225, 34}, 4, kNavy),
    topicLabel("lls5", {345, 283, 225, 34}, 5, kNavy),
    topicLabel("lls6", {345, 312, 225, 34}, 6, kNavy),
    button("luptrs", 580, 170, kListUp),
    button("ldntrs", 580, 288, kListDown),
    bannerLabel("PAN", kTitleBanner),
    bannerStrip("PANN", kTitleStrip, kRecordingPhrases),
    bannerLabel("pav", {24, 40, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 345, 400),
};

// The deeds screen, as its places were set: the three mode buttons with
// their selected look Image1, ten list rows, the arrows lups and ldns over
// m2 and m3, and the chooser Panel1 with its two choices.
constexpr ControlSpec deedsRow(const char* name, int row) {
    // Rows count from 1 and are 31 apart: row 1 lies at y 116 and row 10 at 116 + 279 = 395,
    // ending at 426, inside the page that ends at 431. The tag is 0 until a list is filled in.
    return topicLabel(name, {315, 116 + 31 * (row - 1), 130, 31}, 0, kNavy, 32);
}

constexpr ControlSpec chooserChoice(const char* name, QRect rect, int tag, const char* caption) {
    // The rect is measured within Panel1, not on the screen: 13 + 104 and 59 + 41 stay inside the
    // panel's 126 by 116.
    return {.name = name,
            .kind = ControlKind::Label,
            .rect = rect,
            .parent = "Panel1",
            .tag = tag,
            .font = {.face = "Amiri", .pixelHeight = 19, .bold = true, .color = kGold},
            .caption = caption,
            .transparent = true,
            .cursor = platform::kHandCursor,
            .role = Role::Other,
            .alignment = Qt::AlignHCenter | Qt::AlignVCenter};
}

// Several names mean something else here than on the readers: Panel1 is the chooser and not the
// narration bar, which is Panel5; Label1 and Label2 are its choices and not page buttons; m4 is
// the exit and not a pressed look. The mode buttons img1 to img3 are labels, and Image1 spans them
// all. The chooser starts hidden.
const ControlSpec kForm46[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {501, 109, 126, 162}, .role = Role::SelectedPicture},
    listPage({309, 111, 142, 320}),
    {.name = "m2", .kind = ControlKind::Picture, .rect = {463, 104, 36, 35}, .role = Role::PressedPicture},
    {.name = "m3", .kind = ControlKind::Picture, .rect = {463, 406, 38, 36}, .role = Role::PressedPicture},
    background(),
    {.name = "img1", .kind = ControlKind::Label, .rect = {512, 123, 102, 41}, .tag = 1, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "الليالي"},
    {.name = "img2", .kind = ControlKind::Label, .rect = {512, 169, 102, 43}, .tag = 2, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "الأيام"},
    {.name = "img3", .kind = ControlKind::Label, .rect = {512, 217, 103, 43}, .tag = 3, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = "الإحياء"},
    deedsRow("lls1", 1), deedsRow("lls2", 2), deedsRow("lls3", 3), deedsRow("lls4", 4), deedsRow("lls5", 5),
    deedsRow("lls6", 6), deedsRow("lls7", 7), deedsRow("lls8", 8), deedsRow("lls9", 9), deedsRow("lls10", 10),
    {.name = "lups", .kind = ControlKind::Label, .rect = {461, 102, 36, 35}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = kListUp},
    {.name = "ldns", .kind = ControlKind::Label, .rect = {461, 404, 38, 36}, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = kListDown},
    {.name = "Panel1", .kind = ControlKind::Panel, .rect = {502, 275, 126, 116}, .color = kChooser,
     .visible = false},
    chooserChoice("Label1", {12, 13, 103, 39}, 1, "أعمال مشتركة"),
    chooserChoice("Label2", {13, 59, 104, 41}, 2, "أعمال خاصة"),
    bannerLabel("PAN", {314, 21, 300, 60}),
    bannerStrip("PANN", kTitleStrip, kDeedsPhrases),
    bannerLabel("pav", {21, 37, 72, 400}),
    bannerStrip("panv", kSideStrip, kSidePhrases),
    exitButton("m4", {582, 423}),
    media::narrationPanel("Panel5", 101, 420),
};

}  // namespace

// The spans only point at the tables, which live as long as the program, so a screen may keep one
// in its traits without copying the rows.
std::span<const ControlSpec> form19Controls() { return kForm19; }
std::span<const ControlSpec> form20Controls() { return kForm20; }
std::span<const ControlSpec> form26Controls() { return kForm26; }
std::span<const ControlSpec> form47Controls() { return kForm47; }
std::span<const ControlSpec> form51Controls() { return kForm51; }
std::span<const ControlSpec> form21Controls() { return kForm21; }
std::span<const ControlSpec> form46Controls() { return kForm46; }

}  // namespace readers
