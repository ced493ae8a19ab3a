// Tform24 and its search dialog on fixture discs: the list and its rows,
// the search from the first title and after the first row, the dialog's
// place and buttons, the keyboard walk over the hidden arrows, and what a
// broken disc does.
#include "search_fixture.h"

#include "platform/controls/buttons.h"
#include "platform/controls/picture.h"
#include "platform/desktop.h"
#include "platform/screen_stack.h"

#include <QApplication>

#include <cstdlib>
#include <QClipboard>
#include <QGuiApplication>

namespace {

using namespace searchtest;

// Drives the search screen and its dialog with clicks, keys and pointer moves, and reads the
// result from row tags, list top, shown text and drawn pixels. A test writes its topics, and the
// shaping tables if the dialog is to open, before openSearchScreen, since the screen and dialog
// take their data from those files. Steps given to inDialog run while the dialog is open and the
// helper then closes it, so the checks after that call see the screen alone. Topics and rows count
// from 0, but row tags from 1, with 0 for a hidden row.
class SearchScreen : public SearchFixture {
protected:
    // Whether something was drawn on the label in about this colour.
    static bool inks(platform::Label* label, QColor colour) {
        const QImage& image = label->surface();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The alpha bound skips the faint edges of smoothed glyphs. A margin of 40 a
                // channel keeps the two title colours apart: navy (0, 0, 128) takes red up to 39,
                // while pure red needs at least 216.
                if (c.alpha() > 200 && std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                    std::abs(c.blue() - colour.blue()) < 40)
                    return true;
            }
        return false;
    }
    static bool blank(platform::Label& label) {
        // A label that has no surface counts as blank; one that has a surface must be fully
        // transparent, so even a faint leftover pixel gives false.
        if (!label.hasSurface()) return true;
        const QImage& image = label.surface();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() != 0) return false;
        return true;
    }
};

TEST_F(SearchScreen, RowsShowSixTitlesAndTheListMoves) {
    std::vector<std::string> titles;
    // The digit added after shaping, '0' to '8', makes the nine titles differ, so the comparison
    // with titles() below also proves their order.
    for (int i = 0; i < 9; ++i) titles.push_back(typed(i % 2 ? "fs" : "sf") + std::string(1, char(48 + i)));
    writeTopics(titles);
    auto* s = openSearchScreen();
    EXPECT_EQ(s->topicCount(), 9);
    // Nine topics less six rows.
    EXPECT_EQ(s->maxTopicTop(), 3);
    EXPECT_EQ(rowTags(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s->titles(), titles);

    ui::click(s->row(2));
    EXPECT_EQ(s->selectedRow(), s->row(2));
    EXPECT_EQ(shownText(), topicLines(2));
    EXPECT_EQ(s->maxTopLine(), 0);  // three lines, K = 5, raised to 0
    // Titles are drawn into their rows: the selected one in red, the others navy.
    EXPECT_TRUE(inks(s->row(2), Qt::red));
    EXPECT_FALSE(inks(s->row(2), QColor(0, 0, 128)));
    EXPECT_TRUE(inks(s->row(3), QColor(0, 0, 128)));
    EXPECT_FALSE(inks(s->row(3), Qt::red));
    ASSERT_FALSE(blank(s->view().label()));

    // A step of the list forgets the selected row and wipes the text.
    ui::click(control("ldntrs"));
    EXPECT_EQ(s->topicListTop(), 1);
    EXPECT_EQ(s->selectedRow(), nullptr);
    EXPECT_TRUE(blank(s->view().label()));
    // Topic 3 was red in row 2 and has moved up to row 1, so this shows that the highlight does
    // not travel with the topic.
    EXPECT_FALSE(inks(s->row(1), Qt::red));
    EXPECT_EQ(rowTags(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    // The list stands at 1, so three of these clicks take it to 4 and the last two are refused.
    for (int i = 0; i < 5; ++i) ui::click(control("ldntrs"));
    EXPECT_EQ(s->topicListTop(), 4);  // maxTopicTop + 1, with one row empty
    EXPECT_EQ(rowTags(), (std::vector<int>{5, 6, 7, 8, 9, 0}));
}

TEST_F(SearchScreen, FewerTopicsThanRowsLeaveABoundBelowZero) {
    writeTopics({typed("f"), typed("s")});
    auto* s = openSearchScreen();
    // Two topics less six rows give -4, and the bound is not raised to 0. The top, 0, is already
    // past it, so the click below moves nothing.
    EXPECT_EQ(s->maxTopicTop(), -4);
    EXPECT_EQ(rowTags(), (std::vector<int>{1, 2, 0, 0, 0, 0}));
    ui::click(control("ldntrs"));
    EXPECT_EQ(s->topicListTop(), 0);
}

TEST_F(SearchScreen, FromTheFirstTitleThenAfterTheFirstRow) {
    writeShapingTables();
    const std::string word = typed("fsl");
    // The word itself; the word inside a longer title; the word with
    // another last glyph.
    writeTopics({word, typed("ff fsl f"), typed("fsk")});
    // Glyphs depend on their neighbours, so the fixture is checked first: the word's bytes must
    // occur in the second title and be absent from the third, or the searches below would prove
    // nothing.
    ASSERT_NE(typed("ff fsl f").find(word), std::string::npos);
    ASSERT_EQ(typed("fsk").find(word), std::string::npos);
    auto* s = openSearchScreen();

    inDialog([&](search::Tsear* dialog) {
        ui::typeText(dialog, QStringLiteral("fsl"));
        EXPECT_EQ(dialog->field().text(), word);
        ui::click(dialog, QStringLiteral("Label2"));
        EXPECT_EQ(s->topicListTop(), 0);
        EXPECT_EQ(s->selectedRow(), s->row(0));
        EXPECT_EQ(shownText(), topicLines(0));

        ui::click(dialog, QStringLiteral("Label4"));  // the caption of rad2
        EXPECT_TRUE(ui::findControl<platform::RadioButton>(dialog, QStringLiteral("rad2"))->isChecked());
        ui::click(dialog, QStringLiteral("Label2"));
        // The search now starts after topic 0, the one in the first row, and finds topic 1. A
        // match becomes the first row even when that leaves rows empty: with three topics
        // maxTopicTop is -3, yet the top goes to 1.
        EXPECT_EQ(s->topicListTop(), 1);
        EXPECT_EQ(shownText(), topicLines(1));
        EXPECT_EQ(rowTags(), (std::vector<int>{2, 3, 0, 0, 0, 0}));

        ui::click(dialog, QStringLiteral("Label2"));  // nothing after it
        // Only topic 2 is left to search and it lacks the word. A failed search keeps the list,
        // the selection's text and the dialog as they were.
        EXPECT_EQ(s->topicListTop(), 1);
        EXPECT_EQ(shownText(), topicLines(1));
        EXPECT_TRUE(dialog->isVisible());

        // Back to searching from the first title, so the same word is found at topic 0 again.
        ui::click(dialog, QStringLiteral("Label3"));
        ui::click(dialog, QStringLiteral("Label2"));
        EXPECT_EQ(s->topicListTop(), 0);
    });
    EXPECT_EQ(platform::screenStack().activeScreen(), s);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(SearchScreen, AMatchAtTheLastTopicStandsAloneInTheList) {
    writeShapingTables();
    std::vector<std::string> titles(9, typed("ff"));
    titles.push_back(typed("ff fs"));
    writeTopics(titles);
    auto* s = openSearchScreen();
    inDialog([&](search::Tsear* dialog) {
        ui::typeText(dialog, QStringLiteral("fs"));
        ui::click(dialog, QStringLiteral("Label2"));
    });
    // Ten topics give a maxTopicTop of 4, so arrow steps would end at 5; a match goes straight to
    // its own topic, here 9.
    EXPECT_EQ(s->topicListTop(), 9);
    EXPECT_EQ(rowTags(), (std::vector<int>{10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(shownText(), topicLines(9));
    ui::click(control("ldntrs"));  // past maxTopicTop + 1 already: refused
    EXPECT_EQ(s->topicListTop(), 9);
    // A refused step keeps the selected row, unlike a step that moves the list, which clears it.
    EXPECT_EQ(s->selectedRow(), s->row(0));
    ui::click(control("luptrs"));
    EXPECT_EQ(s->topicListTop(), 8);
    EXPECT_EQ(rowTags(), (std::vector<int>{9, 10, 0, 0, 0, 0}));
}

TEST_F(SearchScreen, AnEmptyWordFindsNothing) {
    writeShapingTables();
    writeTopics({typed("f"), typed("s")});
    auto* s = openSearchScreen();
    inDialog([&](search::Tsear* dialog) {
        // An empty string is found at position 0 of any title, so a plain substring search would
        // select the first topic; the empty word has to be turned away before that.
        EXPECT_FALSE(dialog->search());
        ui::typeText(dialog, QStringLiteral("@#"));  // keys without a glyph
        EXPECT_EQ(dialog->field().text(), "");
        EXPECT_FALSE(dialog->search());
    });
    EXPECT_EQ(s->selectedRow(), nullptr);
}

TEST_F(SearchScreen, TheDialogSitsBelowTheMiddleWithItsFieldFocused) {
    writeShapingTables();
    writeTopics({typed("f")});
    openSearchScreen();
    inDialog([&](search::Tsear* dialog) {
        const QSize desktop = platform::desktopSize();
        EXPECT_EQ(dialog->size(), QSize(269, 138));
        // The extra 320 puts the dialog 160 pixels below the centred place: on a desktop 768 high
        // its top is at 475 instead of 315.
        EXPECT_EQ(dialog->pos(), QPoint((desktop.width() - 269) / 2, (desktop.height() + 320 - 138) / 2));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("tavenor"));
        EXPECT_TRUE(ui::findControl<platform::RadioButton>(dialog, QStringLiteral("rad1"))->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), &dialog->field());
        EXPECT_EQ(platform::screenStack().activeScreen(), dialog);
    });
}

// The field takes the letters of an Arabic layout as the keys of the
// standard keyboard that type them, and never a character of its own.
TEST_F(SearchScreen, TheFieldShapesWhatEitherLayoutTypes) {
    writeShapingTables();
    writeTopics({typed("f")});
    openSearchScreen();
    inDialog([&](search::Tsear* dialog) {
        auto& field = dialog->field();
        ui::typeText(dialog, QStringLiteral("سلام"));
        // The keys s, g, h and l type the same four letters on the standard Arabic keyboard, so
        // both ways of typing must give equal glyph codes.
        EXPECT_EQ(codesOf(field.text()), codesOf(typed("sghl")));
        ui::pressKey(dialog, Qt::Key_Backspace);  // the last letter typed
        EXPECT_EQ(codesOf(field.text()), codesOf(typed("sgh")));
        // The text runs right to left: the caret rests at 0, the left end, after typing, and Home
        // takes it to the right end. That is 2 for three letters because lam and alef share one
        // glyph.
        EXPECT_EQ(field.selStart(), 0);
        ui::pressKey(dialog, Qt::Key_Home);
        EXPECT_EQ(field.selStart(), 2);
        // Without text on the clipboard an unchanged field would say nothing about pasting.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        ui::pressKey(dialog, Qt::Key_V, Qt::ControlModifier);  // pasting would bypass the shaping
        EXPECT_EQ(codesOf(field.text()), codesOf(typed("sgh")));
    });
}

TEST_F(SearchScreen, ReleasingTheCloseButtonOutsideItLeavesTheDialogOpen) {
    writeShapingTables();
    writeTopics({typed("f")});
    openSearchScreen();
    inDialog([&](search::Tsear* dialog) {
        auto* close = ui::findControl(dialog, QStringLiteral("Label1"));
        auto* look = ui::findControl(dialog, QStringLiteral("Image3"));
        auto* background = ui::findControl(dialog, QStringLiteral("Image1"));
        // Qt keeps sibling widgets in stacking order, later ones on top, so the index tells
        // whether the pressed look covers the background.
        auto above = [&] { return dialog->children().indexOf(look) > dialog->children().indexOf(background); };
        ui::press(close);
        EXPECT_TRUE(above());
        // Forty pixels beyond the right edge, at half height, so the release falls outside the
        // button.
        ui::release(close, QPoint(close->width() + 40, close->height() / 2));
        EXPECT_FALSE(above());
        EXPECT_TRUE(dialog->isVisible());
        ui::click(close);
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(platform::screenStack().activeScreen(), form24);
}

// The walk reaches the search button and the exit; Enter clicks the one
// under the pointer.
TEST_F(SearchScreen, EnterOverTheSearchButtonAndOverTheExit) {
    writeShapingTables();
    writeTopics({typed("f"), typed("s")});
    auto* s = openSearchScreen();
    ui::moveOver(control("m1"), QPoint(3, 3));
    for (int i = 0; i < 18; ++i) key(Qt::Key_Down);
    EXPECT_EQ(s->keyFocusIndex(), 18);
    EXPECT_EQ(pointer.pos(), centreOf("Image1"));
    bool opened = false;
    // The step has to be registered before the key press, because the dialog opens and runs
    // modally within it. The flag proves that the step ran at all.
    expectDialog([&](search::Tsear*) { opened = true; });
    key(Qt::Key_Return);
    EXPECT_TRUE(opened);

    // The hidden line arrows are stops of the walk too.
    pointer.setPos(centreOf("ldnmts"));
    key(Qt::Key_Return);
    // Enter moves the walk to the control under the pointer: the index was 18 and becomes 17, the
    // stop of this arrow.
    EXPECT_EQ(s->keyFocusIndex(), 17);

    pointer.setPos(centreOf("m6"));
    key(Qt::Key_Return);
    EXPECT_TRUE(released());
    EXPECT_EQ(platform::screenStack().activeScreen(), caller);
}

TEST_F(SearchScreen, EnterOverAnEmptyRowOpensNothing) {
    writeTopics({typed("f")});
    auto* s = openSearchScreen();
    pointer.setPos(centreOf("Label4"));
    key(Qt::Key_Return);
    EXPECT_EQ(s->selectedRow(), nullptr);
    // On the screen Label2 is the first row, not the dialog's button of the same name. The same
    // key opens this filled row, so the null above comes from the empty row and not from a dead
    // key.
    pointer.setPos(centreOf("Label2"));
    key(Qt::Key_Return);
    EXPECT_EQ(s->selectedRow(), s->row(0));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(SearchScreen, AMissingTextFileIsTheFileErrorOnShow) {
    writeTopics({typed("f")});
    // The file is removed before the screen opens, so the error must come from showing it, with no
    // row clicked.
    std::filesystem::remove(discFile(search::kTopicTexts));
    openSearchScreen();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("data2\\ram0003"))) << errors.shown[0].message.toStdString();
    // The exit still works after the error.
    ui::click(control("m6"));
    EXPECT_TRUE(released());
}

TEST_F(SearchScreen, BrokenShapingTablesStopTheDialogWithOneError) {
    writeShapingTables();
    // Replaces only the key table just written; the other two tables stay good, so the error must
    // name this one.
    discFile(search::kKeyTableFile, std::string(125 * 8, '0'));
    writeTopics({typed("f")});
    auto* s = openSearchScreen();
    ui::click(control("Image1"));  // no dialog opens: none is expected
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("data1\\3.txt"))) << errors.shown[0].message.toStdString();
    EXPECT_EQ(platform::screenStack().activeScreen(), s);
}

}  // namespace
