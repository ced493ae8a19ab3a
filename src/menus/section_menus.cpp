// The fifteen section menus: each one's controls, its items and its traits.
// The item tables are the one place that says what an item opens; a screen
// that joins the program fills in its row (later("Tform46") becomes
// screen<topics::Tform46>("Tform46")).
//
// Controls are listed bottom of the stacking order first: the highlight
// picture lies under the background, the pop-up panels (windowed) above
// every picture, each panel with its face under its labels.
#include "menus/section_menu.h"

#include "games/puzzle.h"
#include "games/quiz.h"
#include "games/word_game.h"
#include "menus/occasions_menu.h"
#include "platform/cursor.h"
#include "readers/deeds.h"
#include "readers/readers.h"
#include "readers/section_readers.h"
#include "readers/topic_reader.h"
#include "search/search_screen.h"
#include "topictree/screens.h"

// Rows name only the fields they set; every other field keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace menus {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

// Opaque fill (alpha ff, then red 05, green 0b, blue 1d) that panel() gives to each pop-up panel.
// The panel's face picture has the panel's full size and lies over it.
constexpr QRgb kNightDeep = 0xff050b1d;

// ---- the rows every menu has ----

constexpr ControlSpec highlightPicture() {
    // Covers the same 640 by 480 area as background(), so a point on one picture has the same
    // coordinates on the other. The fields follow the order in which ControlSpec declares them,
    // because C++ designated initialisers must. TForm66 has no buttons to light and leaves this
    // row out.
    return {.name = "Image3", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480},
            .role = Role::HighlightPicture};
}

// The title becomes the picture's caption and is the one thing that differs between menus. The
// name Image1 and the full-page rectangle are the same in all fifteen, so code can find the
// background by one name.
constexpr ControlSpec background(const char* title) {
    return {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 480}, .role = Role::Background,
            .arabicCaption = title};
}

// No Tag is set here, so no row of an item table describes this button. It is known by its name,
// mout, and leaving a menu is not an item.
constexpr ControlSpec exitButton() {
    // The picture ends at 582 + 50 = 632 across and 423 + 50 = 473 down, inside the 640 by 480
    // page. The button columns must end above y 423 to stay clear of it, since their right edges
    // lie beyond x 582.
    return {.name = "mout", .kind = ControlKind::Picture, .rect = {582, 423, 50, 50},
            .cursor = platform::kHandCursor, .role = Role::ExitButton};
}

// The visible half of the title banner; titleStrip() is the other half and each menu lists the two
// together. The label is centred on the page: 170 pixels are free on its left and 640 - 470 = 170
// on its right.
constexpr ControlSpec titleBanner() {
    return {.name = "PAN", .kind = ControlKind::Label, .rect = {170, 16, 300, 60}, .transparent = true,
            .role = Role::BannerLabel};
}

// The phrases are one string, separated by vertical bars. The strip keeps the height of the PAN
// label, 60 pixels, but is 750 wide against the label's 300, so the label can hold less than half
// of it at a time.
constexpr ControlSpec titleStrip(const char* phrases) {
    // Hidden because it holds the banner's picture and is not a control for the user to see at 0,
    // 0, where it would cover the top of the page.
    return {.name = "PANN", .kind = ControlKind::Picture, .rect = {0, 0, 750, 60}, .visible = false,
            .role = Role::BannerStrip, .arabicCaption = phrases};
}

// The upright counterpart of titleBanner(), at x 24 to 96. A menu that lists pav and panv must
// also set sideBanner in its kMenus row, and a row that sets it must have both controls; the nine
// menus with a side banner keep the two in step.
constexpr ControlSpec sideBanner() {
    return {.name = "pav", .kind = ControlKind::Label, .rect = {24, 40, 72, 400}, .transparent = true,
            .role = Role::BannerLabel};
}

// Here the width is shared with the label, 72 pixels, and the length runs downwards: 750 against
// the 400 of pav. Changing the width of one means changing the other.
constexpr ControlSpec sideStrip(const char* phrases) {
    return {.name = "panv", .kind = ControlKind::Picture, .rect = {0, 0, 72, 750}, .visible = false,
            .role = Role::BannerStrip, .arabicCaption = phrases};
}

// ---- buttons and panels ----

constexpr int kButtonHeight = 40;
// Distance from the top of one button to the top of the next. With a height of 40 it leaves a gap
// of 6 pixels. A menu that passes its own step must keep it larger than the height it passes, or
// neighbouring buttons overlap.
constexpr int kButtonStep = 46;
// Top of the first button, below the title banner, which ends at 16 + 60 = 76. With the default
// step a column of six ends at 132 + 5 * 46 + 40 = 402, still above the exit button at 423.
constexpr int kFirstRow = 132;

// A transparent picture button over its painted caption.
constexpr ControlSpec button(const char* name, int tag, QRect rect, const char* caption) {
    // The Tag, not the name, ties the button to its MenuItem row, so it must be unique among the
    // buttons of a menu. Labels have their own numbering: button 1 and label 1 can exist side by
    // side.
    return {.name = name, .kind = ControlKind::Picture, .rect = rect, .tag = tag, .transparent = true,
            .cursor = platform::kHandCursor, .role = Role::Button, .arabicCaption = caption};
}

// Row i of a column of buttons at x.
constexpr QRect row(int x, int i, int width = 212, int step = kButtonStep, int height = kButtonHeight,
                    int top = kFirstRow) {
    // Rows count from 0. For example row(404, 3, 212, 40, 36) gives y = 132 + 3 * 40 = 252, a
    // button 212 wide and 36 high. Note that step comes before height in the arguments.
    return {x, top + i * step, width, height};
}

// A pop-up panel of `rows` labels, hidden until an item shows it; its face
// is the picture under its labels.
constexpr int kItemHeight = 32;
// Margin on all four sides of a panel's labels. panelHeight() adds it above and below, and item()
// takes it off the width twice.
constexpr int kPanelPad = 8;
// Two rows give 16 + 64 = 80 pixels, seven give 240 and nine give 304. The panel, its face and its
// selected look all take their height from here, so they agree as long as they are given the same
// number of rows.
constexpr int panelHeight(int rows) { return 2 * kPanelPad + rows * kItemHeight; }

// The position is on the page, while the controls that name this panel as parent are placed from
// its own top left corner. The rows argument must match the number of item() lines that follow,
// because nothing counts them: a label beyond it would fall outside the panel.
constexpr ControlSpec panel(const char* name, int x, int y, int width, int rows) {
    // The menus start with their pop-ups closed; a panel appears through the show list of a
    // MenuItem row, which names it by this name.
    return {.name = name, .kind = ControlKind::Panel, .rect = {x, y, width, panelHeight(rows)},
            .color = kNightDeep, .visible = false};
}

// Must come after its panel and before the panel's labels in the control list, since later
// controls lie higher. Width and rows are the same as those given to panel(), so the picture fills
// it exactly from 0, 0.
constexpr ControlSpec face(const char* name, const char* panelName, int width, int rows, const char* title = "") {
    return {.name = name, .kind = ControlKind::Picture, .rect = {0, 0, width, panelHeight(rows)},
            .parent = panelName, .role = Role::Background, .arabicCaption = title};
}

// The panel's labels in their selected look (the narration menus).
constexpr ControlSpec selectedLook(const char* name, const char* panelName, int width, int rows) {
    // Same rectangle as the panel's face, so a label's rectangle marks the same place on both
    // pictures. It stays hidden itself: shown, it would cover the face and give all the rows their
    // selected look at once.
    return {.name = name, .kind = ControlKind::Picture, .rect = {0, 0, width, panelHeight(rows)},
            .parent = panelName, .visible = false, .role = Role::SelectedPicture};
}

// Label at row r of a panel `width` wide.
constexpr ControlSpec item(const char* name, int tag, const char* panelName, int r, int width, const char* caption) {
    // Places the label from the panel's corner. In a panel 216 wide, row 1 lies at x 8, y 8 + 32 =
    // 40, and is 200 wide and 30 high; the 2 pixels taken off the height separate it from the next
    // row. The Tag must be unique across all panels of the menu, because a MenuItem row gives the
    // label's Tag without naming its panel.
    return {.name = name, .kind = ControlKind::Label,
            .rect = {kPanelPad, kPanelPad + r * kItemHeight, width - 2 * kPanelPad, kItemHeight - 2},
            .parent = panelName, .tag = tag, .transparent = true, .cursor = platform::kHandCursor,
            .role = Role::Item, .arabicCaption = caption};
}

// Three phrases, with bars between them, shared by the nine menus that have a side banner. A
// change here changes all of them.
constexpr const char* kSidePhrases = "شهر رمضان | شهر الصبر | شهر الرحمة";

// ==== TForm2: works and worship (main menu item 5) ====

constexpr int kForm2PanelX = 168;
// The panels end at 168 + 216 = 384, which leaves 20 pixels before the buttons at 404. The width
// is passed to the panel, its face and its labels alike.
constexpr int kForm2PanelW = 216;

// Seven buttons fit above the exit button because the step is cut to 40: the last ends at 132 + 6
// * 40 + 36 = 408. Panel1 (y 300 to 380) and Panel2 (340 to 420) overlap, so the items must never
// leave both open. Panel3 is the narration bar, not a pop-up, and the TForm2 row of kMenus has to
// name it.
const ControlSpec kForm2[] = {
    highlightPicture(),
    background("الأعمال والعبادات"),
    button("Img1", 1, row(404, 0, 212, 40, 36), "أعمال الأيام والليالي"),
    button("Img2", 2, row(404, 1, 212, 40, 36), "فضائل الأعمال"),
    button("Img3", 3, row(404, 2, 212, 40, 36), "الصيام والقيام"),
    button("Img4", 4, row(404, 3, 212, 40, 36), "العشر الأواخر والعيد"),
    button("Img5", 5, row(404, 4, 212, 40, 36), "البر والإحسان"),
    button("Img6", 6, row(404, 5, 212, 40, 36), "الصدقة والزكاة"),
    button("Img7", 7, row(404, 6, 212, 40, 36), "الذكر والدعاء"),
    titleBanner(),
    titleStrip("الأعمال والعبادات | شهر الخير والبركات | شهر القرآن"),
    exitButton(),
    panel("Panel1", kForm2PanelX, 300, kForm2PanelW, 2),
    face("Face1", "Panel1", kForm2PanelW, 2),
    item("Label1", 1, "Panel1", 0, kForm2PanelW, "الصدقة في رمضان"),
    item("Label2", 2, "Panel1", 1, kForm2PanelW, "الزكاة وأحكامها"),
    panel("Panel2", kForm2PanelX, 340, kForm2PanelW, 2),
    face("Face2", "Panel2", kForm2PanelW, 2),
    item("Label3", 3, "Panel2", 0, kForm2PanelW, "الأذكار"),
    item("Label4", 4, "Panel2", 1, kForm2PanelW, "آداب الدعاء"),
    media::narrationPanel("Panel3", 196, 414),
};

// Buttons 6 and 7 each close the other's panel, and the buttons that open a screen close both. The
// fields are written in the order MenuItem declares them, so opens stands before hide although
// panels are hidden first when the item runs. The four labels open the same class, and since
// openers are kept by class, the groupSelector value is what tells them apart.
const MenuItem kForm2Items[] = {
    {.button = 1, .opens = screen<readers::Tform46>("Tform46"), .hide = {"Panel1", "Panel2"}},  // deeds by day and night
    {.button = 2, .sets = {.listSelector = 406}, .opens = screen<readers::Tform47>("Tform47"), .hide = {"Panel1", "Panel2"}},
    {.button = 3, .opens = menu("TForm22"), .hide = {"Panel1", "Panel2"}},
    {.button = 4, .opens = menu("TForm50"), .hide = {"Panel1", "Panel2"}},
    {.button = 5, .opens = screen<readers::Tform51>("Tform51"), .hide = {"Panel1", "Panel2"}},  // topic reader of groups 414, 415
    {.button = 6, .hide = {"Panel2"}, .show = {"Panel1"}},
    {.button = 7, .hide = {"Panel1"}, .show = {"Panel2"}},
    {.label = 1, .sets = {.groupSelector = 422}, .opens = screen<readers::Tform26>("Tform26")},  // three-mode topic reader
    {.label = 2, .sets = {.groupSelector = 425}, .opens = screen<readers::Tform26>("Tform26")},
    {.label = 3, .sets = {.groupSelector = 416}, .opens = screen<readers::Tform26>("Tform26")},
    {.label = 4, .sets = {.groupSelector = 419}, .opens = screen<readers::Tform26>("Tform26")},
};

// ==== TForm3: Ramadan topics (main menu item 3) ====

constexpr int kForm3ButtonX = 440;
// Panels end at 264 + 168 = 432, 8 pixels before the buttons at 440.
constexpr int kForm3PanelX = 264;
constexpr int kForm3PanelW = 168;
// Left edge of Panel3, which opens to the left of Panel4. It must stay to the right of the side
// banner, which ends at 24 + 72 = 96.
constexpr int kForm3CascadeX = 108;
// 108 + 150 = 258 leaves 6 pixels before Panel4 at 264, so both can be open together without
// overlapping.
constexpr int kForm3CascadeW = 150;

// A pop-up opens near its button: Panel2 starts at 132 like the first row, and Panel4 at 224,
// which is row 2 (132 + 2 * 46), where the button with Tag 3 sits. Panel3 shares that height
// because it continues Panel4 sideways. Panel1, Panel2 and Panel4 share one column and overlap, so
// one of them at most may be open.
const ControlSpec kForm3[] = {
    highlightPicture(),
    background("موضوعات رمضانية"),
    button("Img1", 1, row(kForm3ButtonX, 0, 176), "الأسرة في رمضان"),
    button("Img2", 2, row(kForm3ButtonX, 1, 176), "رمضان في حياتنا"),
    // The fourth button carries Tag 3 and the third Tag 4.
    button("Img3", 4, row(kForm3ButtonX, 3, 176), "استقبال رمضان"),
    button("Img4", 3, row(kForm3ButtonX, 2, 176), "التاريخ والسير"),
    titleBanner(),
    titleStrip("موضوعات رمضانية | شهر الصيام والقيام | شهر القرآن"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    panel("Panel1", kForm3PanelX, 150, kForm3PanelW, 6),
    face("Face1", "Panel1", kForm3PanelW, 6),
    item("Label1", 1, "Panel1", 0, kForm3PanelW, "مختارات رمضانية"),
    item("Label2", 2, "Panel1", 1, kForm3PanelW, "فضائل الشهر"),
    item("Label3", 3, "Panel1", 2, kForm3PanelW, "ليالي رمضان"),
    item("Label4", 4, "Panel1", 3, kForm3PanelW, "الصيام في الأمم"),
    item("Label5", 5, "Panel1", 4, kForm3PanelW, "حكم الصيام وأسراره"),
    item("Label6", 6, "Panel1", 5, kForm3PanelW, "رمضان والمجتمع"),
    panel("Panel2", kForm3PanelX, 132, kForm3PanelW, 2),
    face("Face2", "Panel2", kForm3PanelW, 2),
    item("Label7", 7, "Panel2", 0, kForm3PanelW, "الأسرة والصيام"),
    item("Label8", 8, "Panel2", 1, kForm3PanelW, "الأطفال ورمضان"),
    panel("Panel3", kForm3CascadeX, 224, kForm3CascadeW, 2),
    face("Face3", "Panel3", kForm3CascadeW, 2),
    item("Label11", 11, "Panel3", 0, kForm3CascadeW, "أحداث كبرى"),
    item("Label12", 12, "Panel3", 1, kForm3CascadeW, "فتوحات رمضان"),
    panel("Panel4", kForm3PanelX, 224, kForm3PanelW, 2),
    face("Face4", "Panel4", kForm3PanelW, 2),
    item("Label9", 9, "Panel4", 0, kForm3PanelW, "رمضان عبر التاريخ"),
    item("Label10", 10, "Panel4", 1, kForm3PanelW, "أعلام وسير"),
    media::narrationPanel("Panel5", 226, 414),
};

// Panel3 is opened by label 9, which sits on Panel4, and must not outlive it. The rows that close
// Panel4 (buttons 1, 2 and 4) therefore close Panel3 as well, and a new row that closes Panel4 has
// to do the same. Button 3 leaves Panel3 as it is, so clicking it again keeps an open Panel3
// beside Panel4. Label 10 closes Panel3 before its reader opens.
const MenuItem kForm3Items[] = {
    {.button = 1, .hide = {"Panel1", "Panel3", "Panel4"}, .show = {"Panel2"}},
    {.button = 2, .hide = {"Panel2", "Panel3", "Panel4"}, .show = {"Panel1"}},
    {.button = 3, .hide = {"Panel2", "Panel1"}, .show = {"Panel4"}},
    {.button = 4, .sets = {.textSelector = 194}, .opens = screen<readers::Tform48>("Tform48"),
     .hide = {"Panel1", "Panel2", "Panel3", "Panel4"}},
    {.label = 1, .opens = screen<readers::Tform19>("Tform19")},  // topic reader of group 5
    {.label = 2, .sets = {.listSelector = 6}, .opens = screen<readers::Tform47>("Tform47")},  // topic list reader
    {.label = 3, .sets = {.listSelector = 7}, .opens = screen<readers::Tform47>("Tform47")},
    {.label = 4, .sets = {.listSelector = 8}, .opens = screen<readers::Tform47>("Tform47")},
    {.label = 5, .sets = {.listSelector = 9}, .opens = screen<readers::Tform47>("Tform47")},
    {.label = 6, .opens = screen<readers::Tform20>("Tform20")},  // topic reader of group 10
    {.label = 7, .sets = {.listSelector = 21}, .opens = screen<readers::Tform47>("Tform47")},
    {.label = 8, .sets = {.listSelector = 20}, .opens = screen<readers::Tform47>("Tform47")},
    {.label = 9, .show = {"Panel3"}},
    {.label = 10, .sets = {.listSelector = 17}, .opens = screen<readers::Tform47>("Tform47"), .hide = {"Panel3"}},
    {.label = 11, .sets = {.groupSelector = 11}, .opens = screen<readers::Tform26>("Tform26")},  // three-mode topic reader
    {.label = 12, .sets = {.groupSelector = 14}, .opens = screen<readers::Tform26>("Tform26")},
};

// ==== TForm4: the rules of the fast (TForm22 item 1) ====

const ControlSpec kForm4[] = {
    highlightPicture(),
    background("أحكام الصيام"),
    button("Img1", 1, row(404, 0), "ما يفسد الصيام"),
    button("Img2", 2, row(404, 1), "وقت الإمساك"),
    button("Img3", 3, row(404, 2), "أصحاب الأعذار"),
    button("Img4", 4, row(404, 3), "قضاء الصيام"),
    button("Img5", 5, row(404, 4), "صيام الأطفال"),
    button("Img6", 6, row(160, 0), "السحور"),
    button("Img7", 7, row(160, 1), "المرأة والصيام"),
    button("Img8", 8, row(160, 2), "الفدية والكفارة"),
    // There is no button with Tag 9.
    button("Img10", 10, row(160, 3), "النية في الصيام"),
    button("Img11", 11, row(160, 4), "الإفطار"),
    titleBanner(),
    titleStrip("أحكام الصيام | شهر الصيام والقيام وتلاوة القرآن"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// All ten buttons open the same reader, and textSelector alone decides the text. The numbers
// follow no pattern from the Tag, so they are written out row by row, unlike those of TForm11. Tag
// 9 is skipped here as it is among the buttons.
const MenuItem kForm4Items[] = {
    {.button = 1, .sets = {.textSelector = 47}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 2, .sets = {.textSelector = 81}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 3, .sets = {.textSelector = 116}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 4, .sets = {.textSelector = 172}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 5, .sets = {.textSelector = 207}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 6, .sets = {.textSelector = 80}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 7, .sets = {.textSelector = 200}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 8, .sets = {.textSelector = 173}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 10, .sets = {.textSelector = 7}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 11, .sets = {.textSelector = 100}, .opens = screen<readers::Tform48>("Tform48")},
};

// ==== TForm5: questions and answers (main menu item 6) ====

const ControlSpec kForm5[] = {
    highlightPicture(),
    background("سؤال وجواب"),
    button("Img1", 1, row(404, 0), "أسئلة الصحة والصيام"),
    button("Img2", 2, row(404, 1), "أسئلة أحكام الصيام"),
    button("Img3", 3, row(404, 2), "أسئلة الزكاة والعيد"),
    button("Img4", 4, row(404, 3), "أسئلة عامة"),
    button("Img5", 5, row(404, 4), "أسئلة القيام والاعتكاف"),
    button("Img6", 6, row(404, 5), "البحث في العناوين"),
    titleBanner(),
    titleStrip("سؤال وجواب | أسئلة الصائمين | شهر الصيام والقيام"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// A treeSelector value has meaning only together with the class it is written for. Buttons 1 and 5
// both write 2, and buttons 2 and 4 both write 1, yet they lead to different questions because one
// of each pair opens Tform35 and the other Tform34. When a row is changed, the number and the
// class have to be changed together. Button 6 writes no selector.
const MenuItem kForm5Items[] = {
    {.button = 1, .sets = {.treeSelector = 2}, .opens = screen<topictree::Tform35>("Tform35")},  // question list
    {.button = 2, .sets = {.treeSelector = 1}, .opens = screen<topictree::Tform34>("Tform34")},  // question tree
    {.button = 3, .sets = {.treeSelector = 3}, .opens = screen<topictree::Tform34>("Tform34")},
    {.button = 4, .sets = {.treeSelector = 1}, .opens = screen<topictree::Tform35>("Tform35")},
    {.button = 5, .sets = {.treeSelector = 2}, .opens = screen<topictree::Tform34>("Tform34")},
    {.button = 6, .opens = screen<search::Tform24>("Tform24")},  // title search
};

// ==== TForm7: occasions and library (main menu item 8) ====

const ControlSpec kForm7[] = {
    highlightPicture(),
    background("المناسبات والمكتبة"),
    // A button of the design that is kept hidden and opens nothing.
    {.name = "Img1", .kind = ControlKind::Picture, .rect = {404, 132, 212, 40}, .tag = 1, .visible = false,
     .transparent = true, .cursor = platform::kHandCursor, .role = Role::Button},
    button("Img2", 2, {404, 150, 212, 56}, "المكتبة الرمضانية"),
    button("Img3", 3, {404, 226, 212, 56}, "المناسبات الرمضانية"),
    titleBanner(),
    titleStrip("المناسبات والمكتبة | أيام مباركة | ذكريات الشهر"),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// The hidden button with Tag 1 has no row. Neither of the two rows writes a selector, so the
// values left by earlier screens stay as they are when these targets open.
const MenuItem kForm7Items[] = {
    {.button = 2, .opens = screen<readers::Tform29>("Tform29")},
    {.button = 3, .opens = screen<Tform60>("Tform60")},
};

// ==== TForm8: the games (main menu item 9) ====

const ControlSpec kForm8[] = {
    highlightPicture(),
    background("المسابقات والألعاب"),
    button("Img1", 1, row(404, 1, 212, 56, 46), "المسابقة الثانية"),
    button("Img2", 2, row(404, 0, 212, 56, 46), "المسابقة الأولى"),
    button("Img3", 3, row(404, 2, 212, 56, 46), "لعبة الكلمات"),
    button("Img4", 4, row(404, 3, 212, 56, 46), "تركيب الصور"),
    titleBanner(),
    titleStrip("المسابقات والألعاب | العب وتعلم | شهر الخير"),
    {.name = "lm1", .kind = ControlKind::Label, .rect = {44, 150, 300, 125}, .transparent = true,
     .role = Role::BannerLabel},
    {.name = "mm1", .kind = ControlKind::Picture, .rect = {0, 0, 750, 125}, .visible = false,
     .role = Role::BannerStrip, .arabicCaption = "مسابقات رمضان | اختبر معلوماتك | فكر وأجب"},
    {.name = "lm2", .kind = ControlKind::Label, .rect = {44, 296, 300, 125}, .transparent = true,
     .role = Role::BannerLabel},
    {.name = "mm2", .kind = ControlKind::Picture, .rect = {0, 0, 750, 125}, .visible = false,
     .role = Role::BannerStrip, .arabicCaption = "ألعاب الشهر | الكلمات والصور | تسلية مفيدة"},
    exitButton(),
};

// Tags and places are crossed here. The button with Tag 2 is in the top row and writes
// itemSelector 1; the one with Tag 1 is below it and writes 2. Going by the Tag order instead of
// the rectangles would swap the two quizzes. The word game and the puzzle write no selector.
const MenuItem kForm8Items[] = {
    {.button = 1, .sets = {.itemSelector = 2}, .opens = screen<games::Tform37>("Tform37")},  // quiz, Quran set
    {.button = 2, .sets = {.itemSelector = 1}, .opens = screen<games::Tform37>("Tform37")},  // jurisprudence set
    {.button = 3, .opens = screen<games::Tform38>("Tform38")},  // word game
    {.button = 4, .opens = screen<games::Tform49>("Tform49")},  // picture puzzle
};

// ==== TForm9: the Night of Decree (Tform60) ====

const ControlSpec kForm9[] = {
    highlightPicture(),
    background("ليلة القدر"),
    button("Img1", 1, row(404, 0, 212, 56, 44), "موضوعات ليلة القدر"),
    button("Img2", 2, row(404, 1, 212, 56, 44), "استمع: ليلة القدر"),
    button("Img3", 3, row(404, 2, 212, 56, 44), "كلمة في ليلة القدر"),
    button("Img4", 4, row(404, 3, 212, 56, 44), "ليلة القدر في فصول"),
    titleBanner(),
    titleStrip("ليلة القدر | خير من ألف شهر | العشر الأواخر"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

const MenuItem kForm9Items[] = {
    {.button = 1, .sets = {.treeSelector = 2}, .opens = screen<topictree::Tform33>("Tform33")},  // topic tree
    {.button = 2, .opens = menu("TForm64")},
    {.button = 3, .opens = menu("TForm66")},
    {.button = 4, .sets = {.itemSelector = 11, .titleLine = 293}, .opens = screen<readers::Tform30>("Tform30")},
};

// ==== TForm10: the festival of breaking the fast (Tform60) ====

const ControlSpec kForm10[] = {
    highlightPicture(),
    background("عيد الفطر"),
    button("Img1", 1, row(404, 0, 212, 60, 44), "موضوعات عيد الفطر"),
    button("Img2", 2, row(404, 1, 212, 60, 44), "عيد الفطر في فصول"),
    button("Img3", 3, row(404, 2, 212, 60, 44), "استمع: عيد الفطر"),
    titleBanner(),
    titleStrip("عيد الفطر | فرحة الصائمين | عيد مبارك"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

const MenuItem kForm10Items[] = {
    {.button = 1, .sets = {.treeSelector = 1}, .opens = screen<topictree::Tform33>("Tform33")},  // topic tree
    {.button = 2, .sets = {.itemSelector = 6, .titleLine = 291}, .opens = screen<readers::Tform30>("Tform30")},
    {.button = 3, .opens = menu("TForm65")},
};

// ==== TForm11: fasting and health (TForm22 item 4) ====

constexpr QRect form11Row(int column, int i) { return row(column == 0 ? 400 : 168, i, 216, 34, 30); }

// Column 0 is the right-hand one, at x 400 to 616, and column 1 the left-hand one, at 168 to 384.
// Tags run down the right column first: row i has Tag i + 1 there and i + 9 in the left column.
// The tight step of 34 lets eight rows end at 132 + 7 * 34 + 30 = 400.
const ControlSpec kForm11[] = {
    highlightPicture(),
    background("الصيام والصحة"),
    button("Img1", 1, form11Row(0, 0), "الصيام والصحة"),
    button("Img2", 2, form11Row(0, 1), "السحور الصحي"),
    button("Img3", 3, form11Row(0, 2), "الماء والسوائل"),
    button("Img4", 4, form11Row(0, 3), "الإفطار المتوازن"),
    button("Img5", 5, form11Row(0, 4), "التمر"),
    button("Img6", 6, form11Row(0, 5), "الحلويات باعتدال"),
    button("Img7", 7, form11Row(0, 6), "النوم في رمضان"),
    button("Img8", 8, form11Row(0, 7), "الرياضة في رمضان"),
    button("Img9", 9, form11Row(1, 0), "الصيام ومرضى السكري"),
    button("Img10", 10, form11Row(1, 1), "ضغط الدم والقلب"),
    button("Img11", 11, form11Row(1, 2), "الصداع في رمضان"),
    button("Img12", 12, form11Row(1, 3), "الحموضة وعسر الهضم"),
    button("Img13", 13, form11Row(1, 4), "كبار السن والصيام"),
    button("Img14", 14, form11Row(1, 5), "الحامل والمرضع"),
    button("Img15", 15, form11Row(1, 6), "الأدوية في رمضان"),
    titleBanner(),
    titleStrip("الصيام والصحة | صحتك في رمضان | الاعتدال في الطعام"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// The texts of this menu are numbered in the order of the Tags, so the selector is worked out: Tag
// 1 gives 222 and Tag 15 gives 236. This holds only while the texts stay consecutive; a button
// whose text lies elsewhere needs a row of its own. The argument is used without brackets, so pass
// a plain number.
#define FORM11_ITEM(tag) {.button = tag, .sets = {.textSelector = 221 + tag}, .opens = screen<readers::Tform48>("Tform48")}
// One row for each of the fifteen buttons. Each expansion is a complete MenuItem, with its own
// opener for the same reader class.
const MenuItem kForm11Items[] = {
    FORM11_ITEM(1),  FORM11_ITEM(2),  FORM11_ITEM(3),  FORM11_ITEM(4),  FORM11_ITEM(5),
    FORM11_ITEM(6),  FORM11_ITEM(7),  FORM11_ITEM(8),  FORM11_ITEM(9),  FORM11_ITEM(10),
    FORM11_ITEM(11), FORM11_ITEM(12), FORM11_ITEM(13), FORM11_ITEM(14), FORM11_ITEM(15),
};
#undef FORM11_ITEM

// ==== TForm22: fasting and the night prayer (TForm2 item 3) ====

const ControlSpec kForm22[] = {
    highlightPicture(),
    background("الصيام والقيام"),
    button("Img1", 1, row(404, 0, 212, 56, 44), "أحكام الصيام"),
    button("Img2", 2, row(404, 1, 212, 56, 44), "القيام والعبادات"),
    button("Img3", 3, row(404, 2, 212, 56, 44), "آداب الصائم"),
    button("Img4", 4, row(404, 3, 212, 56, 44), "الصيام والصحة"),
    titleBanner(),
    titleStrip("الصيام والقيام | شهر الصيام والقيام وتلاوة القرآن"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// Mostly a junction: three of the four buttons open other section menus and carry no selectors. A
// name given to menu() must be the className of a kMenus row, since a class that is not a section
// menu is an error. Button 3 goes straight to a reader and therefore needs its listSelector.
const MenuItem kForm22Items[] = {
    {.button = 1, .opens = menu("TForm4")},
    {.button = 2, .opens = menu("TForm54")},
    {.button = 3, .sets = {.listSelector = 409}, .opens = screen<readers::Tform47>("Tform47")},  // topic list reader
    {.button = 4, .opens = menu("TForm11")},
};

// ==== TForm50: the last ten nights and the festival (TForm2 item 4) ====

constexpr int kForm50ButtonX = 462;
// Second column, x 300 to 456, ending 6 pixels before the buttons at 462.
constexpr int kForm50SecondX = 300;
// Third column, x 132 to 288, ending 12 pixels before the second. Panels of both columns can
// therefore be open side by side.
constexpr int kForm50ThirdX = 132;
// One width for the panels of both columns; the buttons use the same number, written out. Widening
// the panels past 162 would run the second column into the buttons.
constexpr int kForm50PanelW = 156;

// Expands to two entries of the control array, the panel and then its face, which one function
// call could not supply. The labels must follow directly after it so that they lie above the face.
// The rows argument goes to both entries and has to match the labels that follow.
#define FORM50_PANEL(p, faceName, y, rows) panel(p, kForm50ThirdX, y, kForm50PanelW, rows), \
    face(faceName, p, kForm50PanelW, rows)

// A third-column panel starts 32 pixels lower for each row of Panel1, so that its first label is
// level with the label that opens it. Row 2 of Panel1 lies at 150 + 8 + 2 * 32 = 222, and the
// first label of Panel5 at 214 + 8 = 222. Names and Tags differ for many labels: Label15 has Tag 7
// and Label11 has Tag 19. The item table goes by the Tag.
const ControlSpec kForm50[] = {
    highlightPicture(),
    background("العشر الأواخر والعيد"),
    button("Img1", 1, row(kForm50ButtonX, 0, 156), "عادات رمضانية"),
    button("Img2", 2, row(kForm50ButtonX, 1, 156), "الزكاة والعيد"),
    button("Img3", 3, row(kForm50ButtonX, 2, 156), "المجتمع في رمضان"),
    button("Img4", 4, row(kForm50ButtonX, 3, 156), "العشر الأواخر"),
    titleBanner(),
    titleStrip("العشر الأواخر | ليلة القدر | عيد الفطر"),
    exitButton(),
    // Second column.
    panel("Panel1", kForm50SecondX, 150, kForm50PanelW, 7),
    face("Face1", "Panel1", kForm50PanelW, 7),
    item("Label1", 1, "Panel1", 0, kForm50PanelW, "زكاة الفطر"),
    item("Label2", 2, "Panel1", 1, kForm50PanelW, "الجود والإنفاق"),
    item("Label3", 3, "Panel1", 2, kForm50PanelW, "ليلة القدر والعيد"),
    item("Label4", 4, "Panel1", 3, kForm50PanelW, "آداب العيد"),
    item("Label5", 5, "Panel1", 4, kForm50PanelW, "صلة الأرحام"),
    item("Label6", 6, "Panel1", 5, kForm50PanelW, "فرحة العيد"),
    item("Label15", 7, "Panel1", 6, kForm50PanelW, "بعد رمضان"),
    panel("Panel3", kForm50SecondX, 224, kForm50PanelW, 2),
    face("Face3", "Panel3", kForm50PanelW, 2),
    item("Label11", 19, "Panel3", 0, kForm50PanelW, "المسحراتي"),
    item("Label12", 20, "Panel3", 1, kForm50PanelW, "الجيران والتكافل"),
    panel("Panel4", kForm50SecondX, 132, kForm50PanelW, 2),
    face("Face4", "Panel4", kForm50PanelW, 2),
    item("Label9", 17, "Panel4", 0, kForm50PanelW, "مائدة الإفطار"),
    item("Label10", 18, "Panel4", 1, kForm50PanelW, "فوانيس رمضان"),
    // Third column, each beside the label that shows it.
    FORM50_PANEL("Panel10", "Face10", 150, 1),
    item("Label16", 8, "Panel10", 0, kForm50PanelW, "زكاة الفطر"),
    FORM50_PANEL("Panel2", "Face2", 182, 2),
    item("Label7", 9, "Panel2", 0, kForm50PanelW, "الصدقة في رمضان"),
    item("Label8", 10, "Panel2", 1, kForm50PanelW, "إفطار الصائم"),
    FORM50_PANEL("Panel5", "Face5", 214, 2),
    item("Label13", 11, "Panel5", 0, kForm50PanelW, "ليلة القدر"),
    item("Label14", 12, "Panel5", 1, kForm50PanelW, "صلاة العيد"),
    FORM50_PANEL("Panel9", "Face9", 246, 1),
    item("Label17", 13, "Panel9", 0, kForm50PanelW, "آداب العيد"),
    FORM50_PANEL("Panel8", "Face8", 278, 1),
    item("Label18", 14, "Panel8", 0, kForm50PanelW, "صلة الرحم في العيد"),
    FORM50_PANEL("Panel7", "Face7", 310, 1),
    item("Label19", 15, "Panel7", 0, kForm50PanelW, "فرحة الأطفال بالعيد"),
    FORM50_PANEL("Panel6", "Face6", 342, 1),
    item("Label20", 16, "Panel6", 0, kForm50PanelW, "صيام الست من شوال"),
    media::narrationPanel("Panel11", 196, 414),
};
#undef FORM50_PANEL

// The panels of the third column, of which one at most may be open because neighbours overlap. A
// panel added to that column must be added here and to the hide lists of buttons 1, 3 and 4. The
// vector must stay defined above kForm50Items: objects of one source file are built in the order
// they are written, and showThird() reads this one while that table is built.
const std::vector<const char*> kForm50Third = {"Panel6", "Panel2", "Panel10", "Panel5", "Panel9", "Panel8", "Panel7"};

// The third-column panel a second-column label shows, the others hidden.
MenuItem showThird(int tag, const char* shown) {
    // Starts with the panel to show and an empty hide list, which the loop fills. No target is
    // set, so the label just switches panels.
    MenuItem item{.label = tag, .show = {shown}};
    // Compares the text of the names, not the pointers, because equal string literals need not
    // share an address. For "Panel2" the other six panels end up in the hide list. A name that is
    // not in kForm50Third would hide all seven.
    for (const char* p : kForm50Third)
        if (std::string_view(p) != shown) item.hide.push_back(p);
    return item;
}

// A row for a label that opens the narrated text reader at the given record. The labels differ in
// nothing but Tag and record.
MenuItem form50Text(int tag, int record) {
    return {.label = tag, .sets = {.narratedTextSelector = record}, .opens = screen<readers::Tform53>("Tform53")};
}

// Third-column panels belong to Panel1, whose labels open them, so the buttons that close Panel1
// (1, 3 and 4) also close all seven. Button 2 need not list them: coming from Panel3 or Panel4
// they are closed already, and with Panel1 open the current one simply stays. Panel11, the
// narration bar, must not appear in a hide list. Tags 8 to 16 write their Tag plus 270 (8 gives
// 278, 16 gives 286); Tags 17 to 20 follow no such rule.
const MenuItem kForm50Items[] = {
    {.button = 1, .hide = {"Panel1", "Panel2", "Panel3", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"},
     .show = {"Panel4"}},
    {.button = 2, .hide = {"Panel4", "Panel3"}, .show = {"Panel1"}},
    {.button = 3, .hide = {"Panel1", "Panel2", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"},
     .show = {"Panel3"}},
    {.button = 4, .sets = {.narratedTextSelector = 141}, .opens = screen<readers::Tform53>("Tform53"),
     .hide = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8", "Panel9", "Panel10"}},
    showThird(1, "Panel10"),
    showThird(2, "Panel2"),
    showThird(3, "Panel5"),
    showThird(4, "Panel9"),
    showThird(5, "Panel8"),
    showThird(6, "Panel7"),
    showThird(7, "Panel6"),
    form50Text(8, 278),  form50Text(9, 279),  form50Text(10, 280), form50Text(11, 281), form50Text(12, 282),
    form50Text(13, 283), form50Text(14, 284), form50Text(15, 285), form50Text(16, 286),
    form50Text(17, 243), form50Text(18, 44),  form50Text(19, 120), form50Text(20, 61),
};

// ==== TForm54: the night prayer and other worship (TForm22 item 2) ====

const ControlSpec kForm54[] = {
    highlightPicture(),
    background("القيام والعبادات"),
    button("Img1", 1, row(404, 0), "الاعتكاف"),
    button("Img2", 2, row(404, 1), "صلاة التراويح"),
    button("Img3", 3, row(404, 2), "قيام الليل"),
    button("Img4", 4, row(404, 3), "تلاوة القرآن"),
    button("Img5", 5, row(404, 4), "الذكر والدعاء"),
    button("Img6", 6, row(404, 5), "عبادات أخرى"),
    titleBanner(),
    titleStrip("القيام والعبادات | شهر القيام | شهر القرآن"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel1", 226, 414),
};

// The text numbers do not start with the first button: Tags 2 to 5 write 238 to 241, and Tag 1
// writes 242. Button 6 opens a list instead of a text and so writes listSelector.
const MenuItem kForm54Items[] = {
    {.button = 1, .sets = {.textSelector = 242}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 2, .sets = {.textSelector = 238}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 3, .sets = {.textSelector = 239}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 4, .sets = {.textSelector = 240}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 5, .sets = {.textSelector = 241}, .opens = screen<readers::Tform48>("Tform48")},
    {.button = 6, .sets = {.listSelector = 408}, .opens = screen<readers::Tform47>("Tform47")},  // topic list reader
};

// ==== TForm64: talks on the Night of Decree (TForm9 item 2) ====

constexpr int kForm64PanelX = 160;
// The panels end at 160 + 220 = 380, 40 pixels before the buttons at 420. The two selected looks
// are given this width as well and must keep it.
constexpr int kForm64PanelW = 220;

// Panel1 reaches down to 130 + 304 = 434, so the bar sits on the right at y 330, below the last
// button, which ends at 290. The two pop-ups share a column and overlap; the items open one at a
// time. Each has a face, then its selected look, then its labels. Names and Tags part ways after
// Label8: Label12 has Tag 9 and Label9 has Tag 10. The thenClick field goes by name, so "Label9"
// means the first label of Panel2, which plays dat620.
const ControlSpec kForm64[] = {
    highlightPicture(),
    background("استمع: ليلة القدر"),
    button("Img1", 1, row(420, 0, 196, 56, 46), "عن ليلة القدر"),
    button("Img2", 2, row(420, 1, 196, 56, 46), "وقفات وتأملات"),
    button("Img3", 3, row(420, 2, 196, 56, 46), "خلاصة القول"),
    titleBanner(),
    titleStrip("ليلة القدر | استمع وتأمل | خير من ألف شهر"),
    exitButton(),
    panel("Panel1", kForm64PanelX, 130, kForm64PanelW, 9),
    face("Face1", "Panel1", kForm64PanelW, 9),
    selectedLook("Image5", "Panel1", kForm64PanelW, 9),
    item("Label1", 1, "Panel1", 0, kForm64PanelW, "ليلة القدر"),
    item("Label2", 2, "Panel1", 1, kForm64PanelW, "فضل الليلة"),
    item("Label3", 3, "Panel1", 2, kForm64PanelW, "سبب التسمية"),
    item("Label4", 4, "Panel1", 3, kForm64PanelW, "متى تلتمس"),
    item("Label5", 5, "Panel1", 4, kForm64PanelW, "علامات الليلة"),
    item("Label6", 6, "Panel1", 5, kForm64PanelW, "إحياء الليلة"),
    item("Label7", 7, "Panel1", 6, kForm64PanelW, "الاعتكاف فيها"),
    item("Label8", 8, "Panel1", 7, kForm64PanelW, "الدعاء فيها"),
    item("Label12", 9, "Panel1", 8, kForm64PanelW, "الأسرة في الليلة"),
    panel("Panel2", kForm64PanelX, 178, kForm64PanelW, 3),
    face("Face2", "Panel2", kForm64PanelW, 3),
    selectedLook("Image6", "Panel2", kForm64PanelW, 3),
    item("Label9", 10, "Panel2", 0, kForm64PanelW, "سورة القدر"),
    item("Label10", 11, "Panel2", 1, kForm64PanelW, "الليلة والقرآن"),
    item("Label11", 12, "Panel2", 2, kForm64PanelW, "ما بعد الليلة"),
    // Beside the choices, under the buttons.
    media::narrationPanel("Panel5", 424, 330),
};

// Label Tags 1 to 9 play data3\dat610 to dat618, Tags 10 to 12 dat620 to dat622.
const MenuItem kForm64Items[] = {
    {.button = 1, .hide = {"Panel2"}, .show = {"Panel1"}, .thenClick = "Label1"},
    {.button = 2, .hide = {"Panel1"}, .show = {"Panel2"}, .thenClick = "Label9"},
    {.button = 3, .hide = {"Panel1", "Panel2"}, .plays = "data3\\dat630.dat", .forgetsSelection = true},
    {.label = 1, .plays = "data3\\dat610.dat"},
    {.label = 2, .plays = "data3\\dat611.dat"},
    {.label = 3, .plays = "data3\\dat612.dat"},
    {.label = 4, .plays = "data3\\dat613.dat"},
    {.label = 5, .plays = "data3\\dat614.dat"},
    {.label = 6, .plays = "data3\\dat615.dat"},
    {.label = 7, .plays = "data3\\dat616.dat"},
    {.label = 8, .plays = "data3\\dat617.dat"},
    {.label = 9, .plays = "data3\\dat618.dat"},
    {.label = 10, .plays = "data3\\dat620.dat"},
    {.label = 11, .plays = "data3\\dat621.dat"},
    {.label = 12, .plays = "data3\\dat622.dat"},
};

// ==== TForm65: talks on the festival (TForm10 item 3) ====

const ControlSpec kForm65[] = {
    highlightPicture(),
    background("استمع: عيد الفطر"),
    button("Img1", 1, row(404, 0, 212, 60, 46), "معنى العيد"),
    button("Img2", 2, row(404, 1, 212, 60, 46), "سنن العيد وآدابه"),
    button("Img3", 3, row(404, 2, 212, 60, 46), "فرحة العيد"),
    titleBanner(),
    titleStrip("عيد الفطر | استمع وتأمل | فرحة الصائمين"),
    sideBanner(),
    sideStrip(kSidePhrases),
    exitButton(),
    media::narrationPanel("Panel5", 226, 414),
};

// The buttons play a file on the bar and open no screen. Button 1 plays dat666, which is also the
// narration in this menu's traits, so the file the menu starts with can be chosen again after
// another one has been played.
const MenuItem kForm65Items[] = {
    {.button = 1, .plays = "data3\\dat666.dat"},
    {.button = 2, .plays = "data3\\dat667.dat"},
    {.button = 3, .plays = "data3\\dat668.dat"},
};

// ==== TForm66: a talk on the Night of Decree (TForm9 item 3) ====

const ControlSpec kForm66[] = {
    background("كلمة في ليلة القدر"),
    titleBanner(),
    titleStrip("ليلة القدر | خير من ألف شهر | استمع وتأمل"),
    exitButton(),
    media::narrationPanel("Panel5", 226, 414),
};

// A row's bar must name the control made by narrationPanel() in its list. The default Panel1 suits
// seven menus, but in TForm2, TForm3, TForm50 and TForm64 Panel1 is a pop-up, so leaving bar out
// there would point at the wrong panel. TForm8 has no narration and thus no bar, and TForm66 has
// no items, so its span is empty. The spans refer to the arrays above without copying them, and a
// SectionMenu keeps a reference to its row, so tables and rows must live as long as the program.
const MenuTraits kMenus[] = {
    {.className = "TForm2", .controls = kForm2, .items = kForm2Items, .narration = "data3\\dat651.dat",
     .bar = "Panel3", .closeHandled = true},
    {.className = "TForm3", .controls = kForm3, .items = kForm3Items, .narration = "data3\\dat643.dat",
     .bar = "Panel5", .sideBanner = true, .closeHandled = true},
    {.className = "TForm4", .controls = kForm4, .items = kForm4Items, .narration = "data3\\dat654.dat",
     .sideBanner = true, .closeHandled = true},
    {.className = "TForm5", .controls = kForm5, .items = kForm5Items, .narration = "data3\\dat659.dat",
     .sideBanner = true, .buttons = ButtonLook::HoverStopsExit},
    {.className = "TForm7", .controls = kForm7, .items = kForm7Items, .narration = "data3\\dat662.dat"},
    {.className = "TForm8", .controls = kForm8, .items = kForm8Items, .ownBanners = true},
    {.className = "TForm9", .controls = kForm9, .items = kForm9Items, .narration = "data3\\dat661.dat",
     .sideBanner = true},
    {.className = "TForm10", .controls = kForm10, .items = kForm10Items, .narration = "data3\\dat666.dat",
     .sideBanner = true, .closeHandled = true, .buttons = ButtonLook::HoverStopsExit},
    {.className = "TForm11", .controls = kForm11, .items = kForm11Items, .narration = "data3\\dat656.dat",
     .sideBanner = true, .closeHandled = true, .buttons = ButtonLook::HoverStopsExit},
    {.className = "TForm22", .controls = kForm22, .items = kForm22Items, .narration = "data3\\dat653.dat",
     .sideBanner = true, .closeHandled = true},
    {.className = "TForm50", .controls = kForm50, .items = kForm50Items, .narration = "data3\\dat657.dat",
     .bar = "Panel11", .buttons = ButtonLook::None},
    {.className = "TForm54", .controls = kForm54, .items = kForm54Items, .narration = "data3\\dat655.dat",
     .sideBanner = true},
    {.className = "TForm64", .controls = kForm64, .items = kForm64Items, .narration = "data3\\dat610.dat",
     .bar = "Panel5", .narrationAlways = true, .buttons = ButtonLook::Click, .narrationItems = true},
    {.className = "TForm65", .controls = kForm65, .items = kForm65Items, .narration = "data3\\dat666.dat",
     .bar = "Panel5", .narrationAlways = true, .sideBanner = true, .buttons = ButtonLook::Click},
    {.className = "TForm66", .controls = kForm66, .narration = "data3\\dat800.dat", .bar = "Panel5",
     .narrationAlways = true},
};

}  // namespace

// Hands out a view of the static table, not a copy, so the rows stay valid after the call. The
// item tables hold vectors and std::function objects that are built at program start; a static
// initialiser elsewhere that called this could read them before they are built.
std::span<const MenuTraits> sectionMenus() { return kMenus; }

}  // namespace menus
