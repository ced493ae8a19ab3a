// The section list: three categories, their entries nine at a time, the
// list arrows with their bound, the keyboard walk, and an entry opening the
// seven-section reader with its number and title.
#include "section_fixture.h"

#include "platform/controls/label.h"

namespace {

using sectiontest::SectionFixture;

// In order from top to bottom: row i of the window is Label(i + 2), so Label2 holds the topmost
// entry and Label10 the ninth. shownTitles() relies on this order.
const char* const kRows[] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                             "Label7", "Label8", "Label9", "Label10"};

class Form29Test : public SectionFixture {
protected:
    readers::Tform29* openList() { return openOver<readers::Tform29>(); }
    readers::Tform29* list() { return dynamic_cast<readers::Tform29*>(shown.data()); }
    // Hidden rows are left out, so a comparison with titlesOf() checks the number of rows in use
    // as well as their text and order.
    std::vector<std::string> shownTitles() {
        std::vector<std::string> titles;
        for (const char* row : kRows) {
            auto* label = named<platform::Label>(row);
            if (label->isVisible()) titles.push_back(label->glyphCaption());
        }
        return titles;
    }
    static std::vector<std::string> titlesOf(const std::vector<int>& entries) {
        std::vector<std::string> titles;
        for (int e : entries) titles.push_back(entryTitle(e));
        return titles;
    }
    // The second argument is a count, not a last value: range(5, 8) runs from 5 to 12.
    static std::vector<int> range(int first, int count) {
        std::vector<int> v;
        for (int i = 0; i < count; ++i) v.push_back(first + i);
        return v;
    }
};

TEST_F(Form29Test, ShowsCategoryOneAndEachButtonListsItsOwn) {
    writeList({{4, 2, 9}, {11, 6}, {14}});
    openList();
    EXPECT_EQ(shownTitles(), titlesOf({4, 2, 9}));
    EXPECT_EQ(list()->entryNumbers(), (std::vector<int>{4, 2, 9}));
    EXPECT_EQ(shared::state.sectionListCategory, 1);
    // Three entries less nine rows gives -6.
    EXPECT_EQ(list()->scroll().maxTopicTop(), 3 - 9) << "the list's bound is not raised to 0";
    ui::click(named("Img2"));
    EXPECT_EQ(shownTitles(), titlesOf({11, 6}));
    EXPECT_EQ(shared::state.sectionListCategory, 2);
    // Label4 is the third row. Category 1 filled it, and category 2 has only two entries, so the
    // switch has to hide it.
    EXPECT_FALSE(named("Label4")->isVisible());
    ui::click(named("Img3"));
    EXPECT_EQ(shownTitles(), titlesOf({14}));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Form29Test, TheArrowsMoveALongListOneEntryAtATime) {
    writeList({range(1, 12), {}, {}});
    openList();
    EXPECT_EQ(shownTitles(), titlesOf(range(1, 9)));
    // Twelve entries less nine rows.
    EXPECT_EQ(list()->scroll().maxTopicTop(), 3);
    // Four clicks bring the top from 0 to 4; the last two must change nothing.
    for (int i = 0; i < 6; ++i) ui::click(named("ldntrs"));
    EXPECT_EQ(shared::state.topicListTop, 4) << "down reaches one past the bound";
    // From top 4 the window starts at entry 5, and only eight entries are left, so the ninth row
    // is hidden.
    EXPECT_EQ(shownTitles(), titlesOf(range(5, 8)));
    EXPECT_FALSE(named("Label10")->isVisible());
    ui::click(named("luptrs"));
    // One step up puts the top at 3, and entries 4 to 12 fill all nine rows again.
    EXPECT_EQ(shownTitles(), titlesOf(range(4, 9)));
    // A new category starts from its first entry.
    ui::click(named("Img1"));
    EXPECT_EQ(shared::state.topicListTop, 0);
}

TEST_F(Form29Test, AShortListCannotMoveDown) {
    writeList({range(1, 5), {}, {}});
    openList();
    // The bound is 5 - 9 = -4, already below the top of 0, so not even the one extra step is
    // allowed.
    ui::click(named("ldntrs"));
    EXPECT_EQ(shared::state.topicListTop, 0);
    EXPECT_EQ(shownTitles(), titlesOf(range(1, 5)));
}

// Entries past the fifteenth have no place on the screen: the list keeps the
// first fifteen and shows no error.
struct LongCategory {
    // How many entries the test writes into category 1.
    int entries;
    // How many of them the list is expected to hold.
    std::size_t kept;
};

class Form29LongCategory : public Form29Test, public ::testing::WithParamInterface<LongCategory> {};

TEST_P(Form29LongCategory, KeepsTheFirstFifteen) {
    writeList({range(1, GetParam().entries), {}, {}});
    openList();
    EXPECT_EQ(list()->entryNumbers(), range(1, int(GetParam().kept)));
    EXPECT_EQ(list()->scroll().maxTopicTop(), int(GetParam().kept) - 9);
    // More clicks than the list can take: with fifteen kept the bound is 6, the top stops at 7,
    // and the rows show entries 8 to 15. The last visible title is therefore the last kept entry.
    for (int i = 0; i < 20; ++i) ui::click(named("ldntrs"));
    EXPECT_EQ(shownTitles().back(), entryTitle(int(GetParam().kept)));
    EXPECT_TRUE(errors.shown.empty());
}

// Fifteen is the longest list kept whole, sixteen the shortest that loses an entry, and forty lies
// far beyond the limit.
INSTANTIATE_TEST_SUITE_P(Lengths, Form29LongCategory,
                         ::testing::Values(LongCategory{15, 15}, LongCategory{16, 15}, LongCategory{40, 15}));

TEST_F(Form29Test, AnEntryOpensTheSectionReaderOnItsNumberAndTitle) {
    writeList({{3, 7}, {5, 6}, {}});
    // Each row is a record and each number the line count of one section. Only record 6 has four
    // lines, so the line count checked below proves that the entry's number chose the record.
    writeSeven({{1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0},
                {1, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}});
    discFile(readers::kForm29Narration);
    shared::state.narrationOn = true;
    openList();
    advance(1000);
    EXPECT_EQ(player.fileName(), readers::kForm29Narration);
    EXPECT_TRUE(service->titleBanner.running());
    ui::click(named("Img2"));
    // Label3 is the second row, which in category 2 holds entry 6.
    ui::click(named("Label3"));
    auto* reader = shared::slotScreen<readers::Tform30>(QStringLiteral("Tform30"));
    ASSERT_TRUE(reader);
    EXPECT_EQ(platform::screenStack().activeScreen(), reader);
    EXPECT_EQ(shared::state.itemSelector, 6);
    EXPECT_EQ(shared::state.screenTitle, entryTitle(6));
    EXPECT_EQ(reader->lineCount(), 4);
    EXPECT_TRUE(ui::findControl(reader, "imgd1")->isVisible()) << "category 2 shows its picture";
    // The list stays open beneath the reader, so its banner and narration timer have to stop when
    // it is covered.
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(list()->narration().timer().enabled());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Form29Test, TheKeyboardWalksTheRowsAndEnterOpensOne) {
    writeList({{3, 7}, {}, {}});
    writeSeven({{1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0},
                {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0}});
    openList();
    EXPECT_EQ(shown->focusWidget(), named("me3"));
    ui::pressKey(shown, Qt::Key_Down);
    ui::pressKey(shown, Qt::Key_Down);
    const QRect row = named("Label3")->geometry();
    // geometry() is in the parent's coordinates while the pointer is in global ones, hence the
    // mapping. Two Down keys put the pointer on the centre of the second row.
    EXPECT_EQ(pointer.pos(), shown->mapToGlobal(QPoint(row.left() + row.width() / 2, row.top() + row.height() / 2)));
    ui::pressKey(shown, Qt::Key_Return);
    // The second row of {3, 7} is entry 7, the record given two lines above.
    EXPECT_EQ(shared::state.itemSelector, 7);
    auto* reader = shared::slotScreen<readers::Tform30>(QStringLiteral("Tform30"));
    ASSERT_TRUE(reader);
    ui::click(ui::findControl(reader, "m9"));
    // The closed reader is deleted later through the event loop, so this runs before the list is
    // checked as the active screen.
    ui::processDeferredDeletes();
    EXPECT_EQ(platform::screenStack().activeScreen(), shown.data());
    ui::pressKey(shown, Qt::Key_Escape);
    EXPECT_TRUE(shownReleased());
}

TEST_F(Form29Test, AMissingTitleListIsReportedByName) {
    writeList({{1}, {}, {}});
    // The file goes after writeList() and before the screen opens, so the loss is met while
    // opening.
    std::filesystem::remove(discFile(readers::kEntryTitles));
    openList();
    // An assertion that ends the test, because the next line indexes the first error.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ram0012"), Qt::CaseInsensitive));
    // The screen stays usable: its exit still leaves.
    ui::click(named("m6"));
    EXPECT_TRUE(shownReleased());
}

}  // namespace
