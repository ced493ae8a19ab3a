// The section readers: a record cut into sections by its row of the
// section table; form30 starts with all sections joined, form32 with the
// first; the buttons put one section in the window, and light under the
// mouse.
#include "section_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/media_player.h"

namespace {

using sectiontest::section;
using sectiontest::SectionFixture;

// ---- the sections of a text ----

struct Cut {
    const char* name;
    // The start counts from 0. Both may lie outside the text or be negative, which the cases below
    // use.
    int start, length;
    const char* expected;
};

class SectionTextTest : public ::testing::TestWithParam<Cut> {};

TEST_P(SectionTextTest, SelectsAsAnEditControlDoes) {
    const Cut& c = GetParam();
    // With eight letters, start 5 and length 10 leave only "fgh". A start at or past 8, or a
    // negative start or length, gives an empty text and no error.
    EXPECT_EQ(readers::sectionText("abcdefgh", c.start, c.length), c.expected);
}

// The last argument names each case by its name field. GoogleTest needs these names unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cuts, SectionTextTest,
                         ::testing::Values(Cut{"Inside", 2, 3, "cde"}, Cut{"PastTheEndIsCut", 5, 10, "fgh"},
                                           Cut{"StartingAtTheEnd", 8, 2, ""}, Cut{"StartingBeyond", 20, 2, ""},
                                           Cut{"NoLength", 3, 0, ""}, Cut{"NegativeLength", 3, -2, ""},
                                           Cut{"NegativeStart", -1, 4, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AllSectionsText, JoinsTheSectionsThatAreNotEmpty) {
    EXPECT_EQ(readers::allSectionsText({"one", "", "", "", "", "", ""}), "one") << "sections 2 to 7 empty";
    EXPECT_EQ(readers::allSectionsText({"", "", "three", "", "", "", ""}), "\r\n\r\nthree")
        << "an empty first section leaves one empty line pair in front";
    // An empty section after the first is skipped together with its separator: one pair of line
    // ends stands between "one" and "three", not two, and sections 4 to 6 add nothing before
    // "seven".
    EXPECT_EQ(readers::allSectionsText({"one", "", "three", "", "", "", "seven"}),
              "one\r\n\r\nthree\r\n\r\nseven");
}

// ---- form30 ----

class Form30Test : public SectionFixture {
protected:
    // The reader takes its record number from the shared selector, so this is set before the
    // screen opens.
    readers::Tform30* openRecord(int n) {
        shared::state.itemSelector = n;
        return open<readers::Tform30>();
    }
    std::vector<std::string> linesOf(int record, int k, int count) {
        return readertest::glyphLines(count, 100 * record + 10 * k);
    }
};

TEST_F(Form30Test, SectionsTwoToSevenEmptyShowSectionOneAlone) {
    writeSeven({{12, 0, 0, 0, 0, 0, 0}});
    shared::state.screenTitle = readertest::glyphLine(9);
    auto* reader = openRecord(1);
    EXPECT_EQ(reader->view().store().textLines(), linesOf(1, 1, 12));
    // The joined text is bounded by its line count less 7, here 5. A section chosen by a button is
    // bounded by its count less 8, as a later test shows.
    EXPECT_EQ(reader->maxTopLine(), 12 - 7);
    EXPECT_EQ(control<platform::Label>("lname")->glyphCaption(), readertest::glyphLine(9));
    EXPECT_TRUE(control<platform::Label>("lmtn")->hasSurface()) << "drawn on activation";
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Form30Test, AnEmptyFirstSectionLeavesAnEmptyLinePairBeforeTheNext) {
    writeSeven({{0, 0, 3, 0, 0, 0, 0}});
    auto* reader = openRecord(1);
    const auto lines = reader->view().store().textLines();
    // Two empty lines and the three of section 3. The size is asserted first because the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), linesOf(1, 3, 3));
    // 5 - 7 would be -2.
    EXPECT_EQ(reader->maxTopLine(), 0) << "a short text's bound is raised to 0";
}

TEST_F(Form30Test, TheButtonsShowOneSectionWithTheirOwnBound) {
    // Record 1 differs from record 2 in its line counts, so opening the wrong record would fail
    // the count below.
    writeSeven({{2, 0, 0, 0, 0, 0, 0}, {4, 0, 12, 0, 1, 0, 0}});
    auto* reader = openRecord(2);
    // Sections 1, 3 and 5 with one empty line between neighbours make 19; the empty sections 2 and
    // 4 add none.
    EXPECT_EQ(reader->lineCount(), 4 + 1 + 12 + 1 + 1);
    ui::click(control("Img3"));
    EXPECT_EQ(reader->view().store().textLines(), linesOf(2, 3, 12));
    EXPECT_EQ(reader->topLine(), 0);
    EXPECT_EQ(reader->maxTopLine(), 12 - 8);
    // A step down that the bound of 4 allows. It leaves the window scrolled when the next section
    // is chosen.
    ui::click(control("l11"));
    EXPECT_EQ(reader->topLine(), 1);
    // An empty section gives an empty window.
    ui::click(control("Img2"));
    // The store may hold no line or a single empty one; both count as an empty window.
    EXPECT_TRUE(reader->view().store().textLines().empty() ||
                reader->view().store().textLines() == std::vector<std::string>{""});
    // 0 - 8 is raised to 0 here, unlike in form32, which keeps negative bounds.
    EXPECT_EQ(reader->maxTopLine(), 0);
    ui::click(control("Img5"));
    EXPECT_EQ(reader->view().store().textLines(), linesOf(2, 5, 1));
    EXPECT_TRUE(errors.shown.empty());
}

struct CategoryPicture {
    // The value put in the shared list category before the reader opens.
    int category;
    // Whether each of the two pictures is expected to be visible.
    bool imgd1, imgm1;
};

class Form30Category : public Form30Test, public ::testing::WithParamInterface<CategoryPicture> {};

TEST_P(Form30Category, ShowsThePictureOfTheListsCategory) {
    writeSeven({{3, 0, 0, 0, 0, 0, 0}});
    shared::state.sectionListCategory = GetParam().category;
    openRecord(1);
    EXPECT_EQ(control("imgd1")->isVisible(), GetParam().imgd1);
    EXPECT_EQ(control("imgm1")->isVisible(), GetParam().imgm1);
}

// Only categories 2 and 3 have a picture, one each. Category 1 shows neither, and nor does 0,
// which is none of the list's three.
INSTANTIATE_TEST_SUITE_P(Categories, Form30Category,
                         ::testing::Values(CategoryPicture{0, false, false}, CategoryPicture{1, false, false},
                                           CategoryPicture{2, true, false}, CategoryPicture{3, false, true}));

TEST_F(Form30Test, ButtonsLightUnderTheMouseAndTheBackgroundPutsThemOut) {
    writeSeven({{3, 0, 0, 0, 0, 0, 0}});
    auto* reader = dynamic_cast<readers::Tform30*>(openRecord(1));
    ui::moveOver(control("Img4"));
    EXPECT_EQ(reader->highlight().current(), control("Img4"));
    // The pointer goes straight from one button to the other, so the new light has to replace the
    // old one without the background in between.
    ui::moveOver(control("Img8"));
    EXPECT_EQ(reader->highlight().current(), control("Img8"));
    ui::moveOver(control("m1"), QPoint(5, 5));
    EXPECT_EQ(reader->highlight().current(), nullptr);
}

TEST_F(Form30Test, EscapeLeavesAndTheCallersNarrationPlaysOn) {
    writeSeven({{3, 0, 0, 0, 0, 0, 0}});
    discFile("data3\\dat661.dat");
    // Playback starts before the reader opens and stands for the narration of the screen that
    // called it.
    player.setFileName("data3\\dat661.dat");
    player.open();
    player.play();
    auto* reader = openRecord(1);
    EXPECT_TRUE(reader->poll().running());
    // Cleared after opening, so the log holds only what leaving the reader does. An empty log then
    // means that the exit gave the player no command.
    player.clearLog();
    key(Qt::Key_Escape);
    EXPECT_TRUE(released());
    EXPECT_TRUE(player.log().empty());
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
}

TEST_F(Form30Test, TheLastButtonOpensTheItemsPicturesAndThePollWaits) {
    // Two records, so that the selector's value of 2 can be told from a default of 1 when the
    // viewer opens.
    writeSeven({{3, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0}});
    writeGalleries({{0, 0}, {0, 0}}, {1}, {{1, QSize(40, 30)}});
    shared::state.screenTitle = readertest::glyphLine(5);
    auto* reader = openRecord(2);
    ui::click(control("Img8"));
    auto* viewer = shared::slotScreen<readers::Tform31>(QStringLiteral("Tform31"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(platform::screenStack().activeScreen(), viewer);
    EXPECT_EQ(shared::state.itemSelector, 2);
    // The viewer shows the title the reader was opened with, taken from the shared screen title.
    EXPECT_EQ(ui::findControl<platform::Label>(viewer, "Label3")->glyphCaption(), readertest::glyphLine(5));
    EXPECT_FALSE(reader->poll().running()) << "the poll stops while the reader is covered";
    ui::click(ui::findControl(viewer, "m2"));
    // Lets the closed viewer be deleted before the poll is checked for having started again.
    ui::processDeferredDeletes();
    EXPECT_TRUE(reader->poll().running());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Form30Test, AMissingSectionTableIsReportedByName) {
    writeSeven({{3, 0, 0, 0, 0, 0, 0}});
    std::filesystem::remove(discFile(readers::kSevenSections));
    openRecord(1);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("ram0014"), Qt::CaseInsensitive))
        << errors.shown[0].message.toStdString();
}

// ---- form32 ----

class Form32Test : public SectionFixture {
protected:
    // GoogleTest calls only the most derived SetUp(), so the base version has to be called here by
    // hand.
    void SetUp() override {
        SectionFixture::SetUp();
        // Title lines the four items name (counted from 0): 195, 198, 200, 202.
        shared::state.textTitleList.clear();
        // Each entry is the glyph line of its own index, so a caption tells which index was read.
        // 210 entries reach past the highest one used, 202.
        for (int i = 0; i < 210; ++i) shared::state.textTitleList.push_back(readertest::glyphLine(i));
    }
};

TEST_F(Form32Test, ItemZeroIsItemOne) {
    writeFour({{5, 2, 0, 0}, {3, 0, 0, 0}});
    shared::state.itemSelector = 0;
    auto* reader = open<readers::Tform32>();
    // The reader writes the corrected number back to the shared selector.
    EXPECT_EQ(shared::state.itemSelector, 1);
    // 110 is section 1 of record 1. The two lines of section 2 are not joined to it, unlike in
    // form30.
    EXPECT_EQ(reader->view().store().textLines(), readertest::glyphLines(5, 110));
    EXPECT_EQ(control<platform::Label>("Label2")->glyphCaption(), readertest::glyphLine(195));
}

struct FourTitle {
    int item;
    int titleIndex;  // -1: left as it was
};

class Form32Title : public Form32Test, public ::testing::WithParamInterface<FourTitle> {};

TEST_P(Form32Title, TheTitleLineOfEachItem) {
    // Five records, so that item 5 has a text to open and lacks only a title.
    writeFour({{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}});
    shared::state.itemSelector = GetParam().item;
    open<readers::Tform32>();
    const std::string caption = control<platform::Label>("Label2")->glyphCaption();
    // The label is expected to be empty when the item has no title line.
    if (GetParam().titleIndex < 0)
        EXPECT_TRUE(caption.empty());
    else
        EXPECT_EQ(caption, readertest::glyphLine(GetParam().titleIndex));
}

// Items 1 to 4 each have a title line of their own; item 5 is the first without one.
INSTANTIATE_TEST_SUITE_P(Items, Form32Title,
                         ::testing::Values(FourTitle{1, 195}, FourTitle{2, 198}, FourTitle{3, 200},
                                           FourTitle{4, 202}, FourTitle{5, -1}));

TEST_F(Form32Test, SectionButtonsKeepANegativeBound) {
    writeFour({{12, 3, 0, 9}});
    shared::state.itemSelector = 1;
    auto* reader = open<readers::Tform32>();
    EXPECT_EQ(reader->maxTopLine(), 12 - 7);
    ui::click(control("img2"));
    EXPECT_EQ(reader->view().store().textLines(), readertest::glyphLines(3, 120));
    // The bound is -4, although the text fits in the window.
    EXPECT_EQ(reader->maxTopLine(), 3 - 7) << "not raised to 0";
    ui::click(control("llsd"));
    EXPECT_EQ(reader->topLine(), 0) << "a negative bound blocks the step down";
    ui::click(control("img4"));
    // Section 4 has nine lines, and 9 - 7 = 2, so the step that was blocked before now goes
    // through.
    EXPECT_EQ(reader->maxTopLine(), 2);
    ui::click(control("llsd"));
    EXPECT_EQ(reader->topLine(), 1);
    // While a step runs, the section buttons do nothing.
    reader->scroll().screenBusy() = true;
    ui::click(control("img1"));
    // 140 is section 4 of record 1: its nine lines are still in the window, so the click on img1
    // changed nothing.
    EXPECT_EQ(reader->view().store().textLines(), readertest::glyphLines(9, 140));
}

TEST_F(Form32Test, BannersRunWhileInFrontAndStopOnTheExit) {
    writeFour({{4, 0, 0, 0}});
    shared::state.itemSelector = 1;
    auto* reader = open<readers::Tform32>();
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_TRUE(service->sideBanner.running());
    // The side banner finds the control it draws on through the shared state.
    EXPECT_EQ(shared::state.sideBanner.target, control("pav"));
    EXPECT_TRUE(reader->poll().running());
    ui::moveOver(control("img3"));
    EXPECT_EQ(dynamic_cast<readers::Tform32*>(reader)->highlight().current(), control("img3"));
    // No keyboard on this reader: Escape leaves it in front.
    key(Qt::Key_Escape);
    EXPECT_FALSE(released());
    // The reader is left by its own exit button instead.
    ui::click(control("m6"));
    EXPECT_TRUE(released());
    // The banners belong to the service and not to the reader, so the exit has to stop them;
    // otherwise they would run on after their screen has gone.
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(service->sideBanner.running());
    EXPECT_TRUE(errors.shown.empty());
}

}  // namespace
