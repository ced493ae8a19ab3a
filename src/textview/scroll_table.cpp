/*
 * Holds fixed settings for each scrolling screen and finds a row by the screen's name. The rows
 * refer to the walk and hint arrays through spans, so those arrays must have static lifetime, as
 * they do at namespace scope. Several rows share one array or arrow, and a change to it reaches
 * all of them. A caller gets a reference into the table itself, which stays valid for the whole
 * program.
 */
#include "textview/scroll_table.h"

#include "platform/error.h"

#include <array>
#include <string>

namespace textview {

namespace {

using S = Step;

// Shared by form17, form25 and form28. The position still counts through 1 to 19, so from 0 it
// takes 14 presses of Down to reach lupmts, but one Up to wrap to m6. Indices must be unique
// within a walk, because the lookup stops at the first match.
constexpr KeyStop kTextWalk[] = {
    {14, "lupmts", S::LineUp}, {17, "ldnmts", S::LineDown}, {19, "m6", S::Exit}};

// Used by form29. The label stops pass their own name to the click hook, while the arrow and exit
// stops run their action without needing it. Indices 8, 9, 11, 12 and 14 to 18 have no stop and
// leave the pointer in place.
constexpr KeyStop kListWalk[] = {
    {1, "Label2", S::Click}, {2, "Label3", S::Click}, {3, "Label4", S::Click},
    {4, "Label5", S::Click}, {5, "Label6", S::Click}, {6, "Label7", S::Click},
    {7, "Label8", S::Click}, {10, "luptrs", S::TopicUp}, {13, "ldntrs", S::TopicDown},
    {19, "m6", S::Exit}};

// The search screen's hidden line arrows are reached only from here.
constexpr KeyStop kForm24Walk[] = {
    {1, "Label2", S::Click}, {2, "Label3", S::Click}, {3, "Label4", S::Click},
    {4, "Label5", S::Click}, {5, "Label6", S::Click}, {6, "Label7", S::Click},
    {10, "luptrs", S::TopicUp}, {13, "ldntrs", S::TopicDown}, {14, "lupmts", S::LineUp},
    {17, "ldnmts", S::LineDown}, {18, "Image1", S::Click}, {19, "m6", S::Exit}};

// Shared by form17, form25 and form28, which have line arrows but no page buttons.
constexpr HintSpec kHintsTextOnly[] = {{"lupmts", "line up"}, {"ldnmts", "line down"}};
// Differs from kHints26 only in the capitals of the Label1 text, so the two cannot be merged
// without changing what form19 shows.
constexpr HintSpec kHints19[] = {{"luptrs", "line up"},   {"lupmts", "line up"},
                                 {"ldntrs", "line down"}, {"ldnmts", "line down"},
                                 {"Label1", "PAGE up"},   {"Label4", "page down"}};
// The texts are converted as UTF-8, so this file must keep that encoding. form20 also has line
// arrows, which get no hint from this list.
constexpr HintSpec kHints20[] = {{"luptrs", "موضوع للأعلى"},
                                 {"ldntrs", "موضوع للأسفل"},
                                 {"Label1", "page up"},
                                 {"Label4", "page down"}};
// For form21 and form29. Their rows use these two buttons as topic arrows, although the hints
// speak of lines.
constexpr HintSpec kHintsList[] = {{"luptrs", "line up"}, {"ldntrs", "line down"}};
// Shared by form26 and form47, which have all four arrows and both page buttons.
constexpr HintSpec kHints26[] = {{"luptrs", "line up"},   {"lupmts", "line up"},
                                 {"ldntrs", "line down"}, {"ldnmts", "line down"},
                                 {"Label1", "page up"},   {"Label4", "page down"}};
// form24 has the four arrows but no page buttons, so no hint names Label1 or Label4.
constexpr HintSpec kHints24[] = {{"luptrs", "line up"}, {"lupmts", "line up"},
                                 {"ldntrs", "line down"}, {"ldnmts", "line down"}};
// The names must match the buttons in upL10 and downL11; a hint whose control is not found is
// skipped silently.
constexpr HintSpec kHints30[] = {{"l10", "line up"}, {"l11", "line down"}};
constexpr HintSpec kHints32[] = {{"llsu", "سطر للأعلى"}, {"llsd", "سطر للأسفل"}};
// form48 has no topic arrows, so only its line arrows and page buttons appear.
constexpr HintSpec kHints48[] = {{"lupmts", "line up"},
                                 {"ldnmts", "line down"},
                                 {"Label1", "page up"},
                                 {"Label4", "page down"}};
constexpr HintSpec kHints51[] = {{"luptrs", "موضوع للأعلى"}, {"ldntrs", "موضوع للأسفل"}};
// form53's line arrows work as on other screens but get no hint here.
constexpr HintSpec kHints53[] = {{"Label1", "page up"}, {"Label4", "page down"}};

// The code must be unique among the arrows of one row, because the repeat timer recognises the
// held arrow by it alone.
constexpr ArrowSpec upImage4{"lupmts", "Image4", kCodeLineUp};
constexpr ArrowSpec downImage5{"ldnmts", "Image5", kCodeLineDown};
// The same button as upImage4 with another held picture. Choosing the wrong one of the two leaves
// the picture unfound on the screen, and the arrow then repeats without showing it.
constexpr ArrowSpec upM4{"lupmts", "m4", kCodeLineUp};
constexpr ArrowSpec downM5{"ldnmts", "m5", kCodeLineDown};
// form24 and form29 use the same topic buttons with other pictures, so their rows spell out their
// own specs.
constexpr ArrowSpec topicUpM2{"luptrs", "m2", kCodeTopicUp};
constexpr ArrowSpec topicDownM3{"ldntrs", "m3", kCodeTopicDown};

// form30 and form32 count their line arrows 1 and 2.
constexpr ArrowSpec upL10{"l10", "Image1", 1};
// These codes equal kCodeTopicUp and kCodeTopicDown, which works because neither screen has topic
// arrows. Holding l11 sets 2; the tick passes l10 with code 1, matches l11 and moves a line down.
// A topic arrow with code 1 or 2 added to such a row would repeat as a line step.
constexpr ArrowSpec downL11{"l11", "Image2", 2};
constexpr ArrowSpec upLlsu{"llsu", "m7", 1};
constexpr ArrowSpec downLlsd{"llsd", "m8", 2};

// The line, page and topic arrows, the bounds' constants and the keys of
// each screen. Topic readers check screenBusy in their line and topic steps
// and stop the topic-up repeat on a release of any mouse button.
constexpr std::array<ScrollParams, 15> kTable{{
    {.screen = "form17", .lineUp = upImage4, .lineDown = downImage5, .textK = 9,
     .escapeExits = true, .keyWalk = kTextWalk, .exitButton = "m6", .hints = kHintsTextOnly},
    {.screen = "form19", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .topicUp = topicUpM2, .topicDown = topicDownM3, .textK = 7,
     .topicK = 4, .checksBusy = true, .topicUpReleasesAnyButton = true, .exitButton = "m6",
     .hints = kHints19},
    {.screen = "form20", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .topicUp = topicUpM2, .topicDown = topicDownM3, .textK = 7,
     .topicK = 4, .checksBusy = true, .topicUpReleasesAnyButton = true, .exitButton = "m6",
     .hints = kHints20},
    {.screen = "form21", .topicUp = topicUpM2, .topicDown = topicDownM3, .topicK = 6,
     .checksBusy = true, .topicUpReleasesAnyButton = true, .exitButton = "m6",
     .hints = kHintsList},
    {.screen = "form24", .lineUp = upImage4, .lineDown = downImage5,
     .topicUp = {"luptrs", "Image2", kCodeTopicUp}, .topicDown = {"ldntrs", "Image3", kCodeTopicDown},
     .textK = 5, .topicK = 6, .raiseTopicBound = false, .escapeExits = true, .keyWalk = kForm24Walk,
     .exitButton = "m6", .hints = kHints24},
    {.screen = "form25", .lineUp = upImage4, .lineDown = downImage5, .textK = 9,
     .escapeExits = true, .keyWalk = kTextWalk, .exitButton = "m6", .hints = kHintsTextOnly},
    {.screen = "form26", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .topicUp = topicUpM2, .topicDown = topicDownM3, .textK = 9,
     .topicK = 4, .checksBusy = true, .topicUpReleasesAnyButton = true, .exitButton = "m6",
     .hints = kHints26},
    {.screen = "form28", .lineUp = upImage4, .lineDown = downImage5, .textK = 9,
     .escapeExits = true, .keyWalk = kTextWalk, .exitButton = "m6", .hints = kHintsTextOnly},
    {.screen = "form29", .topicUp = {"luptrs", "Image2", kCodeTopicUp},
     .topicDown = {"ldntrs", "Image3", kCodeTopicDown}, .topicK = 9,
     .raiseTopicBound = false, .escapeExits = true, .keyWalk = kListWalk, .exitButton = "m6",
     .hints = kHintsList},
    // One of form30's sections keeps eight lines up instead of seven.
    {.screen = "form30", .lineUp = upL10, .lineDown = downL11, .textK = 7,
     .textKAlternative = 8, .escapeExits = true, .exitButton = "m9", .hints = kHints30},
    {.screen = "form32", .lineUp = upLlsu, .lineDown = downLlsd, .textK = 7,
     .raiseTextBound = false, .checksBusy = true, .exitButton = "m6", .hints = kHints32},
    {.screen = "form47", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .topicUp = topicUpM2, .topicDown = topicDownM3, .textK = 9,
     .topicK = 3, .checksBusy = true, .topicUpReleasesAnyButton = true, .exitButton = "m6",
     .hints = kHints26},
    {.screen = "form48", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .textK = 9, .checksBusy = true, .exitButton = "m6",
     .hints = kHints48},
    {.screen = "form51", .lineUp = upM4, .lineDown = downM5, .topicUp = topicUpM2,
     .topicDown = topicDownM3, .textK = 9, .topicK = 4, .checksBusy = true,
     .topicUpReleasesAnyButton = true, .exitButton = "m6", .hints = kHints51},
    {.screen = "form53", .lineUp = upM4, .lineDown = downM5, .pageUp = "Label1",
     .pageDown = "Label4", .textK = 9, .checksBusy = true, .exitButton = "m6",
     .hints = kHints53},
}};

}  // namespace

std::span<const ScrollParams> scrollTable() { return kTable; }

// The match is exact, including case. The controller keeps the returned reference instead of a
// copy, which the table's static lifetime permits.
const ScrollParams& scrollParams(std::string_view screen) {
    for (const auto& row : kTable)
        if (row.screen == screen) return row;
    // Throwing spares callers a check for a missing row. The name is copied into a std::string
    // because a literal and a string_view cannot be joined with +.
    throw platform::Error(platform::ErrorKind::General,
                          "No scrolling controls on " + std::string(screen));
}

}  // namespace textview
