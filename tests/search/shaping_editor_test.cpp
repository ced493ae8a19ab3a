// The search field's shaping, key by key, on the tables of the sample disc:
// letters take the form their neighbours call for, the neighbours follow,
// lam and alef become one ligature, and removing a glyph re-forms the two
// that come together.
#include "shaping_support.h"

#include "platform/error.h"

#include <gtest/gtest.h>

namespace {

using namespace searchtest;
using search::FieldState;

// Keys of the standard Arabic layout: f beh, s seen, g lam, h alef, H alef
// with hamza above, N alef with madda, Y alef with hamza below, x hamza,
// m teh marbuta.
struct Case {
    const char* what;
    // The default {} is an empty field. Rows that need a selection set it here, because no Key can
    // make one.
    FieldState start;
    Keys keys;
    // Glyph codes from left to right as drawn, so the letter typed first stands last: "ff" gives
    // {41, 43}, where 43 is the initial form of the first beh and 41 the final form of the second.
    std::vector<int> text;
    // Number of glyphs left of the caret. 0 is the reading end, and typing leaves it there because
    // a new glyph goes in to the right of the caret; after "ff" and Home it is 2. A selection runs
    // rightward from here: caret 0 with selection 2 covers 41 and 42 in {41, 42, 43}.
    int caret;
};

// Backspace takes the glyph right of the caret and Delete the one left of it. A ligature is one
// code but goes in halves: "fgh" builds {40}, {133, 43}, then {137, 43}. Backspace at caret 0
// drops the alef and leaves {133, 43}, while Home and Left put the caret at 1, where Delete drops
// the lam and leaves {31, 43}.
const Case kCases[] = {
    {"one four-form letter is isolated", {}, "f", {40}, 0},
    {"two four-form letters: initial, then final left of it", {}, "ff", {41, 43}, 0},
    {"three: the middle one becomes medial", {}, "fff", {41, 42, 43}, 0},
    {"a two-form letter after a four-form one is final and joins it", {}, "fh", {31, 43}, 0},
    {"after a two-form letter the next one joins nothing before it", {}, "fhf", {40, 31, 43}, 0},
    {"after a two-form letter a pair starts anew", {}, "fhff", {41, 43, 31, 43}, 0},
    {"a two-form letter typed first is isolated", {}, "h", {30}, 0},
    {"lam then alef: the isolated ligature", {}, "gh", {136}, 0},
    {"lam then alef with hamza above", {}, "gH", {140}, 0},
    {"lam then alef with madda", {}, "gN", {138}, 0},
    {"lam then alef with hamza below", {}, "gY", {142}, 0},
    {"a joined lam then alef: the final ligature", {}, "fgh", {137, 43}, 0},
    {"a joined lam then alef with hamza above", {}, "fgH", {141, 43}, 0},
    {"a joined lam then alef with madda", {}, "fgN", {139, 43}, 0},
    {"a joined lam then alef with hamza below", {}, "fgY", {143, 43}, 0},
    {"the ligature joins nothing after it", {}, "fghf", {40, 137, 43}, 0},
    {"Backspace after the ligature brings the lam back", {}, Keys("gh") + Keys{BS}, {132}, 0},
    {"Backspace after a joined ligature brings the joined lam back", {}, Keys("fgh") + Keys{BS}, {133, 43}, 0},
    {"Delete right of the ligature brings the alef back", {}, Keys("gh") + Keys{HOME, DEL}, {30}, 0},
    {"Delete right of the madda ligature brings that alef back", {}, Keys("gN") + Keys{HOME, DEL}, {29}, 0},
    {"Delete right of a joined ligature leaves the joined alef", {},
     Keys("fgh") + Keys{HOME, LEFT, DEL}, {31, 43}, 0},
    {"Backspace of the last letter: the letter before loses its join", {}, Keys("fff") + Keys{BS}, {41, 43}, 0},
    {"Backspace with nothing right of the caret changes nothing", {}, Keys("ff") + Keys{HOME, BS}, {41, 43}, 2},
    {"Delete with nothing left of the caret changes nothing", {}, Keys("ff") + Keys{DEL}, {41, 43}, 0},
    {"Backspace and Delete in an empty field", {}, Keys{BS, DEL}, {}, 0},
    {"Delete between two letters joins the two that meet", {}, Keys("fff") + Keys{HOME, LEFT, DEL}, {41, 43}, 1},
    {"Backspace of an alef between two letters joins them", {}, Keys("fhf") + Keys{RIGHT, BS}, {41, 43}, 1},
    {"a two-form letter typed between two joined ones cuts the join after it", {},
     Keys("ff") + Keys{RIGHT} + "h", {40, 31, 43}, 1},
    {"hamza between two letters cuts both joins", {}, Keys("ff") + Keys{RIGHT} + "x", {40, 4, 40}, 1},
    {"a space ends the word; the next one starts isolated", {}, "ff f", {40, 32, 41, 43}, 0},
    {"a typed key replaces the selection", {.text = bytes({41, 42, 43}), .caret = 0, .selection = 2}, "s",
     {83, 43}, 0},
    {"a selection goes with Backspace; only its new neighbours change",
     {.text = bytes({41, 42, 43}), .caret = 1, .selection = 1}, Keys{BS}, {41, 43}, 1},
    {"a selection goes with Delete as with Backspace",
     {.text = bytes({40, 32, 41, 43}), .caret = 0, .selection = 2}, Keys{DEL}, {41, 43}, 0},
    {"a key without a glyph leaves the text and the selection",
     {.text = bytes({41, 43}), .caret = 0, .selection = 1}, "@", {41, 43}, 0},
    {"a character above 126 inserts nothing", {}, Keys{{Key::Char, 200}}, {}, 0},
    {"Enter inserts nothing", {.text = bytes({41, 43}), .caret = 1}, Keys{{Key::Char, 13}}, {41, 43}, 1},
    {"End and Home go to the reading end and start", {}, Keys("fff") + Keys{HOME, END}, {41, 42, 43}, 0},
    {"Left stops at the reading end, Right at the start", {}, Keys("ff") + Keys{LEFT, RIGHT, RIGHT, RIGHT},
     {41, 43}, 2},
};

// type() makes a new editor for each row, so no pending key carries over, and only the state after
// the last key is compared. To check a state on the way there, add a row with a shorter sequence.
TEST(ShapingEditor, KeySequences) {
    for (const Case& c : kCases) {
        const FieldState f = type(c.keys, c.start);
        // codesOf goes through unsigned char; where char is signed, a ligature such as 136 would
        // otherwise compare as -120.
        EXPECT_EQ(codesOf(f.text), c.text) << c.what;
        EXPECT_EQ(f.caret, c.caret) << c.what;
        EXPECT_EQ(f.selection, 0) << c.what;
    }
}

// Calls keyDown and keyPress by hand rather than through press(), so that the state between the
// two can be seen: Backspace waits there as a pending 8 until its keyPress clears it.
TEST(ShapingEditor, PendingKeyLastsOneKeyPress) {
    search::ShapingEditor editor(sampleTables());
    FieldState field;
    EXPECT_EQ(editor.pendingKey(), 0);
    editor.keyPress('f', field);
    EXPECT_FALSE(editor.keyDown(search::kVkBackspace, field));  // goes on to arrive as code 8
    EXPECT_EQ(editor.pendingKey(), 8);
    editor.keyPress(8, field);
    EXPECT_EQ(editor.pendingKey(), 0);
    EXPECT_EQ(field.text, "");
    // The field is already empty, yet the answer is true: it tells whether the key is used up, not
    // whether the text changed.
    EXPECT_TRUE(editor.keyDown(search::kVkDelete, field));  // cancelled, handled at once
    EXPECT_EQ(editor.pendingKey(), 0);
    EXPECT_TRUE(editor.keyDown(search::kVkHome, field));
    EXPECT_FALSE(editor.keyDown(65, field));  // any other key is the field's
}

// The tables of a disc are read once, when the dialog is made; what they
// cannot mean stops there with the file named.
TEST(ShapingTables, FaultsNameTheFile) {
    // The undamaged texts. Each row spoils one of the three and passes the other two intact, so
    // the file named must be that of the spoiled one.
    const auto good = shaping::makeSearchTables(codepage());
    struct Bad {
        const char* what;
        std::string keys, groups, forms;
        const char* file;
    };
    // Fields are eight characters wide, so 125 * 8 cuts the key table one field short of its 126
    // keys. The garbled row swaps characters 40 to 43 for four raw bytes, which keeps the length
    // right and leaves only the content to object to.
    const Bad cases[] = {
        {"a key table of 125 fields", good.keyTable.substr(0, 125 * 8), good.groupTable, good.formList, "data1\\3.txt"},
        {"a field that is no number", "0000x001" + good.keyTable.substr(8), good.groupTable, good.formList,
         "data1\\3.txt"},
        {"a garbled field", good.keyTable, good.groupTable.substr(0, 40) + "\x01\xfe\r\n" + good.groupTable.substr(44),
         good.formList, "data1\\c2.txt"},
        {"a key of a group that is not there", "00009999" + good.keyTable.substr(8), good.groupTable,
         good.formList, "data1\\3.txt"},
        {"a group past the form list", good.keyTable, good.groupTable + "0000090000009001", good.formList,
         "data1\\c2.txt"},
        {"a form that is no byte", good.keyTable, good.groupTable, good.formList.substr(0, 8) + "00000300" +
                                                                       good.formList.substr(16),
         "data1\\c1.txt"},
    };
    for (const Bad& b : cases) {
        try {
            search::parseShapingTables(b.keys, b.groups, b.forms);
            ADD_FAILURE() << b.what << ": accepted";
        } catch (const platform::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(b.file), std::string::npos) << b.what << ": " << message;
            // The user reads it: no raw bytes of the file.
            for (char c : message) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << b.what << ": " << message;
        }
    }
}

// Unlike the faults above, these groups parse without an error and show only as an empty formsOf.
// The keys 127 and -1, outside the table, get the same answer.
TEST(ShapingTables, GroupsThatInsertNothing) {
    // Key 1 in group 1 (positions 0 and 1: first is 0), key 2 in group 2 (three forms).
    std::string keys = "0000000100000002";
    for (int k = 3; k <= 126; ++k) keys += "00000000";
    // Each group is a pair of fields, its first and last position in the form list, so group 2
    // spans positions 1 to 3.
    const std::string groups = "0000000000000000" "0000000000000001" "0000000100000003";
    const std::string forms = "00000000000000400000004100000042";
    const auto t = search::parseShapingTables(keys, groups, forms);
    EXPECT_TRUE(t.formsOf(1).empty());
    EXPECT_TRUE(t.formsOf(2).empty());
    EXPECT_TRUE(t.formsOf(127).empty());
    EXPECT_TRUE(t.formsOf(-1).empty());
}

}  // namespace
