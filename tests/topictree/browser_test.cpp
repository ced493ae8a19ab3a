// The two topic browsers on fixture discs, driven by the mouse as a user
// drives them.
#include "topictree_fixture.h"

#include "platform/media_player.h"
#include "platform/screen_stack.h"

namespace {

using topictree::Tform33;
using topictree::Tform34;
using treetest::title;
using treetest::Topic;

class BrowserTest : public treetest::TreeFixture {};

// n level-1 topics, each without children.
std::vector<Topic> flat(int n) {
    std::vector<Topic> topics;
    // Each text opens with an empty line, so it has two lines with the title on the second. Record
    // numbers start at 1, so topic i is record i.
    for (int i = 1; i <= n; ++i) topics.push_back({1, title(i), "\r\n" + title(i)});
    return topics;
}

// Record numbers in brackets:
// [1] A            level 1, text of three lines
//   [2] A1           with children
//     [3] A1a
//       [4] A1a-i    a grandchild: never in column 2
//     [5] A1b
//   [6] A2           leaf
//   [7] A3 … [18] A14  twelve more leaves, so column 2 scrolls
// [19] B
//   [20] B1
//     [21] B1a
//       [22] B1a-i
//         [23] B1a-i-x   level 5
std::vector<Topic> deepTree() {
    // A topic's place in the vector plus one is its record number, and its parent is the nearest
    // earlier topic one level up. Moving an entry therefore changes both the numbers and the tree.
    std::vector<Topic> t = {{1, title(1), title(1) + "\r\n" + title(2) + "\r\n" + title(3)},
                            {2, title(2), title(2)},
                            {3, title(3), title(3)},
                            {4, title(4), title(4)},
                            {3, title(5), title(5)},
                            {2, title(6), title(6)}};
    // Together with records 2 and 6 these make fourteen children of record 1, against five rows in
    // a column.
    for (int n = 7; n <= 18; ++n) t.push_back({2, title(n), title(n)});
    t.push_back({1, title(19), title(19)});
    // Levels 2 to 5 become records 20 to 23, each the child of the one before.
    for (int level = 2; level <= 5; ++level) t.push_back({level, title(18 + level), title(18 + level)});
    return t;
}

TEST_F(BrowserTest, FiveTopLevelTopicsShowWithoutArrowsAndSixScrollOnce) {
    writeTextTree(flat(5));
    auto* five = open<Tform33>(1);
    // Five entries fill the column's rows exactly, so there is nothing to scroll and the arrow and
    // track stay hidden.
    EXPECT_EQ(shownRecords(five, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(five->downArrow(1)->isVisible());
    EXPECT_FALSE(five->track(1)->isVisible());
    // Leaves the first browser before the disc is written again for the second.
    ui::click(five, QStringLiteral("m6"));

    writeTextTree(flat(6));
    auto* six = open<Tform33>(1);
    ASSERT_TRUE(six->downArrow(1)->isVisible());
    EXPECT_TRUE(six->upArrow(1)->isVisible());
    ui::click(six->downArrow(1));
    EXPECT_EQ(shownRecords(six, 1), (std::vector<int>{2, 3, 4, 5, 6}));
    // Six entries less five rows leave 1 as the last top, so the second click is refused.
    ui::click(six->downArrow(1));
    EXPECT_EQ(six->columnTop(1), 1);
    ui::click(six->upArrow(1));
    EXPECT_EQ(shownRecords(six, 1), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(BrowserTest, OpeningATopicListsItsChildrenAndShowsItsText) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    // Every level-1 topic with children shows the closed picture.
    EXPECT_EQ(iconOf(b, 1, 1)->picture(), b->iconPicture(1));
    choose(b, 1, 1);
    EXPECT_EQ(iconOf(b, 1, 1)->picture(), b->iconPicture(2));
    EXPECT_EQ(rowOf(b, 1, 1)->fontColor(), QColor(255, 0, 0));
    // Records 3 to 5 lie deeper, under record 2, so the list of children jumps from 2 to 6.
    EXPECT_EQ(b->columnRecords(2), (std::vector<int>{2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(shownRecords(b, 2), (std::vector<int>{2, 6, 7, 8, 9}));
    EXPECT_EQ(iconOf(b, 2, 2)->picture(), b->iconPicture(1));
    // Picture 3 marks a leaf, 1 a closed topic with children and 2 an open one.
    EXPECT_EQ(iconOf(b, 2, 6)->picture(), b->iconPicture(3));
    EXPECT_TRUE(b->downArrow(2)->isVisible());
    EXPECT_EQ(b->lineCount(), 3);
    choose(b, 2, 2);
    // Grandchildren are passed over: record 4 is not in column 3.
    EXPECT_EQ(b->columnRecords(3), (std::vector<int>{3, 5}));
    EXPECT_FALSE(b->downArrow(3)->isVisible());
    // The text window now shows record 2's single line in place of record 1's three.
    EXPECT_EQ(b->lineCount(), 1);
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(BrowserTest, ThePathRunsFromTheDeepestTitleToTheLevelOneTitle) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    auto* caption = ui::findControl<platform::Label>(b, QStringLiteral("lcap"));
    EXPECT_TRUE(caption->glyphCaption().empty());
    choose(b, 1, 19);
    EXPECT_EQ(caption->glyphCaption(), title(19));
    choose(b, 2, 20);
    choose(b, 3, 21);
    // The caption is rebuilt from the whole chain of chosen topics, with two 0x0c characters
    // between titles.
    EXPECT_EQ(caption->glyphCaption(), title(21) + "\x0c\x0c" + title(20) + "\x0c\x0c" + title(19));
    // Glyph text is drawn left to right as stored, right-aligned: the
    // level-1 title ends the line at the label's right edge.
    EXPECT_TRUE(caption->alignment() & Qt::AlignRight);
}

TEST_F(BrowserTest, ALongPathWrapsItsDeeperPartToASecondLine) {
    std::vector<Topic> t;
    // Titles of eight words: five levels of them are wider than the caption.
    for (int level = 1; level <= 5; ++level) {
        // The words come from title(10 * level + w), so no two levels share a title and the check
        // below can tell which one ends the line.
        std::string long_title;
        for (int w = 0; w < 8; ++w) long_title += title(level * 10 + w) + " ";
        t.push_back({level, long_title, "x"});
    }
    writeTextTree(t);
    auto* b = open<Tform33>(1);
    // In this single chain record k is at level k, so one number serves as both column and record.
    // Four choices put four titles in the path.
    for (int k = 1; k <= 4; ++k) choose(b, k, k);
    auto* caption = ui::findControl<platform::Label>(b, QStringLiteral("lcap"));
    const std::string& shown = caption->glyphCaption();
    const auto breakAt = shown.find("\r\n");
    ASSERT_NE(breakAt, std::string::npos);
    // The first line is the right part: it ends with the level-1 title.
    EXPECT_EQ(shown.substr(breakAt - t[0].title.size(), t[0].title.size()), t[0].title);
    // The break must come early enough for the first line to fit the label.
    EXPECT_LT(caption->glyphTextWidth(shown.substr(0, breakAt)), caption->width());
}

TEST_F(BrowserTest, ChoosingTheOpenedTopicAgainChangesNothing) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    choose(b, 1, 1);
    // Scrolls column 2 to top 1 as a marker: filling the column again would put it back to 0.
    ui::click(b->downArrow(2));
    ui::click(ui::findControl(b, QStringLiteral("ldnmts")));
    ASSERT_EQ(b->topLine(), 0);  // three lines fit the window
    choose(b, 1, 1);
    EXPECT_EQ(b->columnTop(2), 1);
    // A leaf chosen twice keeps its column and text too.
    choose(b, 2, 6);
    EXPECT_EQ(b->selectedItem(2)->tag(), 6);
    ui::click(b->downArrow(2));
    // The column now shows records 7 to 11. The top is noted so that the second choice of 8 can be
    // seen to leave it alone.
    const int top = b->columnTop(2);
    choose(b, 2, 8);
    choose(b, 2, 8);
    EXPECT_EQ(b->columnTop(2), top);
    EXPECT_EQ(b->selectedItem(2)->tag(), 8);
}

TEST_F(BrowserTest, AnotherTopicInTheColumnClosesTheFirst) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    choose(b, 1, 1);
    // The label is fetched before the second choice, so the check below sees this same row turn
    // from red back to blue.
    platform::Label* first = rowOf(b, 1, 1);
    choose(b, 1, 19);
    EXPECT_EQ(iconOf(b, 1, 1)->picture(), b->iconPicture(1));
    EXPECT_EQ(first->fontColor(), QColor(0, 0, 255));
    EXPECT_EQ(iconOf(b, 1, 19)->picture(), b->iconPicture(2));
    // Only record 20 is a direct child of 19; 21 to 23 lie deeper.
    EXPECT_EQ(b->columnRecords(2), (std::vector<int>{20}));
    EXPECT_EQ(shownRecords(b, 2), (std::vector<int>{20}));
    EXPECT_FALSE(b->downArrow(2)->isVisible());
}

TEST_F(BrowserTest, ScrollingAColumnClosesTheBranchBelowIt) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    choose(b, 1, 1);
    choose(b, 2, 2);
    ASSERT_FALSE(shownRecords(b, 3).empty());
    // One step moves record 2, the open one, out of view, and with it goes all that hung on it:
    // column 3, the selection and the open item.
    ui::click(b->downArrow(2));
    EXPECT_TRUE(shownRecords(b, 3).empty());
    EXPECT_FALSE(b->selectedItem(2));
    EXPECT_FALSE(b->openItem(2));
    // The path falls back to the level-1 title, as record 1 in column 1 is still open.
    EXPECT_EQ(ui::findControl<platform::Label>(b, QStringLiteral("lcap"))->glyphCaption(), title(1));
    // The text is emptied; it does not go back to record 1's three lines.
    EXPECT_EQ(b->lineCount(), 0);
    EXPECT_EQ(shownRecords(b, 2), (std::vector<int>{6, 7, 8, 9, 10}));
}

TEST_F(BrowserTest, HoldingAnArrowRepeatsTenTimesASecondAndOnceMoreOnRelease) {
    writeTextTree(flat(20));
    auto* b = open<Tform33>(1);
    platform::Picture* down = b->downArrow(1);
    ui::press(down);
    EXPECT_FALSE(down->picture().isNull());  // the pressed look
    // Steps come at 100 to 500 ms, five in all, and the release adds the sixth.
    advance(500);
    EXPECT_EQ(b->columnTop(1), 5);
    ui::release(down);
    EXPECT_EQ(b->columnTop(1), 6);
    EXPECT_TRUE(down->picture().isNull());
    // Time that passes after the release adds no step, so the repeat has stopped.
    advance(500);
    EXPECT_EQ(b->columnTop(1), 6);
    // Held to the end, the column stops at its last five entries.
    ui::press(down);
    // 3000 ms would be thirty steps, but from 6 only nine are left, since the last top is 20 - 5 =
    // 15.
    advance(3000);
    ui::release(down);
    EXPECT_EQ(b->columnTop(1), 15);
    EXPECT_EQ(shownRecords(b, 1), (std::vector<int>{16, 17, 18, 19, 20}));
}

TEST_F(BrowserTest, TheStripGoesNoDeeperThanTheLastFilledColumn) {
    writeTextTree(deepTree());
    auto* b = open<Tform33>(1);
    // Chooses records 19 to 22 in columns 1 to 4; the last choice fills column 5 with record 23.
    for (int k = 1; k <= 4; ++k) choose(b, k, 18 + k);
    ASSERT_EQ(topictree::lastFilledColumn(), 5);
    while (b->stripPosition() > 3) ui::click(b, QStringLiteral("m3"));
    // Three clicks go from position 3 to 6, one past the last filled column; the other three must
    // be refused.
    for (int i = 0; i < 6; ++i) ui::click(b, QStringLiteral("m2"));
    EXPECT_EQ(b->stripPosition(), 6);
    // Each position moves the strip by 171 pixels, so three steps from -1111 give -598.
    EXPECT_EQ(b->strip()->x(), 599 - 1710 + 3 * 171);
    ui::click(b, QStringLiteral("m6"));

    // The next opening starts at position 3; one that loads no tree fills no
    // column, so the strip may still go as deep as column 5 was.
    auto* again = open<Tform33>(5);
    EXPECT_EQ(again->stripPosition(), 3);
    // The last filled column is kept outside the screen, so the 5 left by the first browser still
    // sets the limit of 6 here.
    for (int i = 0; i < 6; ++i) again->stripLeft();
    EXPECT_EQ(again->stripPosition(), 6);
    // Going back stops at 3, the position a browser opens with.
    for (int i = 0; i < 6; ++i) again->stripRight();
    EXPECT_EQ(again->stripPosition(), 3);
}

TEST_F(BrowserTest, TheTitleOverlayShowsAWideTitleWhole) {
    std::string wide;
    for (int w = 0; w < 6; ++w) wide += title(w) + " ";
    writeTextTree({{1, wide, "x"}, {1, title(9), "y"}});
    auto* b = open<Tform33>(1);
    auto* overlay = ui::findControl<platform::Label>(b, QStringLiteral("labcamov"));
    platform::Label* row = rowOf(b, 1, 1);
    // A precondition: the overlay has work to do only if the title is wider than its row.
    ASSERT_GT(row->glyphTextWidth(wide), row->width());
    ui::moveOver(row);
    // hoverRecord() gives the record whose title the overlay shows, and 0 when it shows none.
    EXPECT_EQ(b->hoverRecord(), 1);
    EXPECT_EQ(overlay->glyphCaption(), wide);
    // The right edges meet, so the extra width of the title runs out to the left.
    EXPECT_EQ(overlay->x() + overlay->width(), row->x() + row->width());
    ui::moveOver(rowOf(b, 1, 2));  // fits: the overlay goes
    EXPECT_EQ(b->hoverRecord(), 0);
    EXPECT_TRUE(overlay->glyphCaption().empty());
}

TEST_F(BrowserTest, TheTextScrollsByLineAndPage) {
    std::string text;
    // The line break after the last title adds no line: the count is 14.
    for (int i = 0; i < 14; ++i) text += title(i) + "\r\n";
    writeTextTree({{1, title(1), text}});
    auto* b = open<Tform33>(1);
    choose(b, 1, 1);
    ASSERT_EQ(b->lineCount(), 14);
    EXPECT_EQ(b->maxTopLine(), 8);
    ui::click(b, QStringLiteral("ldnmtp"));
    EXPECT_EQ(b->topLine(), 5);
    // A full page from 5 would reach 10, but the move is cut to 9.
    ui::click(b, QStringLiteral("ldnmtp"));
    EXPECT_EQ(b->topLine(), 9);  // one past the last line-down position
    ui::click(b, QStringLiteral("lupmtp"));
    EXPECT_EQ(b->topLine(), 4);
    QWidget* lineDown = ui::findControl(b, QStringLiteral("ldnmts"));
    // From 4 a second's hold would reach 14 and the release 15; line steps stop at maxTopLine(),
    // 8, and not at the 9 a page can reach.
    ui::press(lineDown);
    advance(1000);
    ui::release(lineDown);
    EXPECT_EQ(b->topLine(), 8);
}

TEST_F(BrowserTest, TheTextBrowserNarratesItsTreeAndClosesThePlayerOnExit) {
    // The three file names are those of tree 2; without them the helper writes the files of tree
    // 1.
    writeTextTree(flat(3), "data2\\ram0022", "data2\\ram0023", "data2\\ram0024");
    discFile("data3\\dat706.dat");
    shared::state.narrationOn = true;
    auto* b = open<Tform33>(2);
    EXPECT_EQ(b->narration().narrationFile(), "data3\\dat706.dat");
    // The narration starts on the virtual clock, not while the screen opens, so the player is
    // looked at after 1.1 seconds.
    advance(1100);
    EXPECT_EQ(player.fileName(), "data3\\dat706.dat");
    EXPECT_TRUE(player.isOpen());
    ui::pressKey(b, Qt::Key_Escape);
    // The left screen is deleted later, so the pending deletes are run before the player is
    // checked.
    ui::processDeferredDeletes();
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(BrowserTest, TreeZeroIsTreeOne) {
    writeTextTree(flat(2));
    auto* b = open<Tform33>(0);
    // The replacement is written back to the shared selector, so code that reads it afterwards
    // sees 1 too.
    EXPECT_EQ(shared::state.treeSelector, 1);
    EXPECT_EQ(b->narration().narrationFile(), "data3\\dat666.dat");
    EXPECT_EQ(shownRecords(b, 1), (std::vector<int>{1, 2}));
}

// ---- the question browser ----

TEST_F(BrowserTest, AQuestionTopicListsItsGroupInMemberOrder) {
    // The last number of a topic is its group, counted from 1, with 0 for none: topic 2 has group
    // 1, the members 5, 2 and 9. Topic 3 takes group 2.
    writeQuestionTree({{1, title(1), "", 0}, {1, title(2), "", 1}, {2, title(3), "", 2}}, {{5, 2, 9}, {1}});
    writeQuestions(simpleQuestions(10));
    shared::state.narrationOn = true;
    auto* b = open<Tform34>(2);
    auto* list = b->list();
    choose(b, 1, 2);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0), title(505));
    EXPECT_EQ(list->item(2), title(509));
    // The ids are the member numbers less one, in the group's own order and not sorted: 5, 2, 9
    // become 4, 1, 8.
    EXPECT_EQ(topictree::questionIds(), (std::vector<int>{4, 1, 8}));
    // A topic whose group is 0 empties the list.
    choose(b, 1, 1);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(topictree::questionIds().empty());
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

TEST_F(BrowserTest, EnterOrADoubleClickOpensTheQuestionBookOnTheSelectedEntry) {
    writeQuestionTree({{1, title(1), "", 1}}, {{3, 4}});
    writeQuestions(simpleQuestions(5));
    auto* b = open<Tform34>(2);
    choose(b, 1, 1);
    // Nothing is chosen: nothing opens.
    ui::pressKey(b->list(), Qt::Key_Return);
    EXPECT_EQ(platform::screenStack().activeScreen(), b);
    // Selects the second entry; the book is then expected to open at index 1, the place in the
    // list and not the question's number.
    b->list()->setItemIndex(1);
    ui::pressKey(b->list(), Qt::Key_Return);
    // The cast gives null if another screen is active, so this also checks which kind of screen
    // opened.
    auto* book = dynamic_cast<topictree::Tform36*>(platform::screenStack().activeScreen());
    ASSERT_TRUE(book);
    EXPECT_EQ(shared::state.itemSelector, 1);
    EXPECT_EQ(book->questionIndex(), 1);
    ui::click(book, QStringLiteral("m8"));
    // Lets the closed book be deleted before the browser is expected to be active again.
    ui::processDeferredDeletes();
    ASSERT_EQ(platform::screenStack().activeScreen(), b);
    b->list()->setItemIndex(0);
    // An item view gets its mouse events through the viewport, and visualItemRect() is in the
    // viewport's coordinates.
    QWidget* viewport = b->list()->viewport();
    // The cast reaches QListWidget's own item(), which returns the list item; the item() of the
    // browser's list returns the title text.
    ui::doubleClick(viewport, b->list()->visualItemRect(static_cast<QListWidget*>(b->list())->item(0)).center());
    book = dynamic_cast<topictree::Tform36*>(platform::screenStack().activeScreen());
    ASSERT_TRUE(book);
    EXPECT_EQ(book->questionIndex(), 0);
}

TEST_F(BrowserTest, TheQuestionBrowserLeavesThePlayerAlone) {
    writeQuestionTree({{1, title(1), "", 0}}, {});
    writeQuestions(simpleQuestions(2));
    discFile("data3\\dat659.dat");
    // The player is opened before the browser, as a caller would leave it; unlike the text
    // browser, this one must not close it on exit.
    player.setFileName("data3\\dat659.dat");
    player.open();
    auto* b = open<Tform34>(2);
    ui::click(ui::findControl(b, QStringLiteral("ldntrs")));  // no column to scroll: nothing happens
    ui::pressKey(b, Qt::Key_Escape);
    ui::processDeferredDeletes();
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(platform::screenStack().activeScreen(), caller.data());
}

// ---- bad discs ----

TEST_F(BrowserTest, ATreeBeyondItsCapacityIsRefusedWithOneError) {
    // A hundred level-1 topics are more than the tree can hold. The whole tree is refused, so
    // column 1 is empty and not filled with the part that would fit.
    writeTextTree(flat(100));
    auto* b = open<Tform33>(1);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(lastError().find("data2\\ram0019"), std::string::npos) << lastError();
    EXPECT_NE(lastError().find("top-level"), std::string::npos) << lastError();
    EXPECT_TRUE(shownRecords(b, 1).empty());
    EXPECT_FALSE(b->downArrow(1)->isVisible());
    ui::click(b, QStringLiteral("m6"));
    // Leaving the empty browser adds no second error.
    EXPECT_EQ(errors.shown.size(), 1u);
}

TEST_F(BrowserTest, MissingFilesGiveTheErrorNamingThem) {
    struct Case {
        const char* missing;
        bool questions;
        bool failsCreation;
    };
    // Of the five files only the bitmap is read once the screen is shown, so it alone does not end
    // the opening.
    for (const Case c : {Case{"data2\\ram0019", false, true}, Case{"data2\\ram0021", false, true},
                         Case{"data1\\1\\2.bmp", false, false}, Case{"data2\\ram0028", true, true},
                         Case{"data2\\ram0040", true, true}}) {
        SCOPED_TRACE(c.missing);
        // The last round removed a file and may have left an error, so the errors are cleared and
        // the files written anew; then exactly one is missing.
        errors.shown.clear();
        writeIcons();
        writeTextTree(flat(2));
        writeQuestionTree({{1, title(1), "", 0}}, {});
        writeQuestions(simpleQuestions(2));
        std::filesystem::remove(discFile(c.missing));
        // The casts give both branches one type. The QPointer turns null once the screen is
        // deleted, so it does not dangle after the deletes below.
        QPointer<platform::Screen> s = c.questions ? static_cast<platform::Screen*>(open<Tform34>(2))
                                                   : static_cast<platform::Screen*>(open<Tform33>(1));
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(lastError().find(c.missing), std::string::npos) << lastError();
        // A file the screen cannot open with ends the opening; one it reads
        // once shown leaves it open and empty, to be left by its exit.
        if (c.failsCreation) {
            // A refused screen is marked released but not yet deleted, so it can still be asked
            // here, before the deferred deletes run.
            EXPECT_TRUE(s->isReleased());
        } else {
            ASSERT_FALSE(s->isReleased());
            ui::click(s, QStringLiteral("m6"));
        }
        ui::processDeferredDeletes();
        // Both ways out, the refused opening and the exit button, end at the calling screen with
        // no further error.
        EXPECT_EQ(platform::screenStack().activeScreen(), caller.data());
        EXPECT_EQ(errors.shown.size(), 1u) << lastError();
    }
}

TEST_F(BrowserTest, AnOtherTreeSelectorOpensEmpty) {
    writeTextTree(flat(3));
    // Selector 7 has no question tree; that counts as an empty browser, not as an error.
    auto* b = open<Tform34>(7);
    EXPECT_TRUE(shownRecords(b, 1).empty());
    EXPECT_TRUE(errors.shown.empty()) << lastError();
}

}  // namespace
