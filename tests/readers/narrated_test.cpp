// The narrated text readers form48 and form53: the text of their selector,
// its title line, its narration started whatever the speaker says (form48
// repeats it, form53 plays it once), the narration closed when the screen is
// covered, the page buttons, and their different answers to a close request.
#include "reader_fixture.h"

#include "content/text.h"
#include "platform/controls/label.h"
#include "platform/media_player.h"

#include <functional>

namespace {

using readertest::ReaderFixture;

struct NarratedCase {
    const char* name;
    std::function<readers::TextReader*(ReaderFixture&)> open;
    int* selector;
    bool repeats;
    bool closeRequestExits;
    friend void PrintTo(const NarratedCase& c, std::ostream* os) { *os << c.name; }
};

class NarratedTest : public ReaderFixture, public ::testing::WithParamInterface<NarratedCase> {
protected:
    readers::TextReader* openWith(int n, int lines = 3) {
        writeTextStore(storeTexts(12, lines));
        *GetParam().selector = n;
        return GetParam().open(*this);
    }
};

TEST_P(NarratedTest, TheTextItsTitleAndItsNarrationWithTheSpeakerOff) {
    discFile(content::narrationFileName(7));
    player.setLength(content::narrationFileName(7), 1500);
    shared::state.narrationOn = false;
    auto* reader = openWith(7);

    EXPECT_EQ(reader->view().store().textLines(), storeLines(7));
    EXPECT_EQ(control<platform::Label>("Label3")->glyphCaption(), shared::state.textTitleList[6]);
    EXPECT_FALSE(control("Panel1")->isVisible());
    advance(1000);
    EXPECT_EQ(player.fileName(), "data3\\dat007.dat");
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_TRUE(control("Panel1")->isVisible());
    EXPECT_EQ(reader->narration()->timer().interval(), 100);

    // The narration ends at 2.5 s; form48 starts it again, form53 does not.
    advance(1600);
    EXPECT_EQ(count("play"), GetParam().repeats ? 2 : 1);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_P(NarratedTest, AMissingNarrationLeavesNoBar) {
    auto* reader = openWith(3);
    advance(1000);
    EXPECT_FALSE(reader->narration()->timer().enabled());
    EXPECT_FALSE(shared::state.narrationOpened);
    EXPECT_FALSE(control("Panel1")->isVisible());
    EXPECT_TRUE(player.log().empty());
    EXPECT_TRUE(errors.shown.empty());
}

// A title line the list lacks: one dialog naming the list and the line; the
// text and its narration are not lost to it.
TEST_P(NarratedTest, AMissingTitleLineIsNamedAndCostsNothingElse) {
    discFile(content::narrationFileName(9));
    shared::state.textTitleList.resize(5);
    auto* reader = openWith(9);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].message.toStdString(), "data2\\ram00511 has no line 9 (it holds 5)");
    EXPECT_EQ(reader->view().store().textLines(), storeLines(9));
    advance(1000);
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(errors.shown.size(), 1u);
}

TEST_P(NarratedTest, CoveringTheScreenClosesItsNarration) {
    discFile(content::narrationFileName(4));
    auto* reader = openWith(4);
    advance(1000);
    ASSERT_TRUE(player.isOpen());

    auto* cover = shared::openScreen<readertest::Caller>(reader);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(control("Panel1")->isVisible());
    EXPECT_FALSE(reader->narration()->timer().enabled());

    // Coming back draws the window again but leaves the narration closed.
    shared::exitScreen(cover);
    ui::processDeferredDeletes();
    ASSERT_EQ(platform::screenStack().activeScreen(), reader);
    advance(3000);
    EXPECT_EQ(count("open data3\\dat004.dat"), 1);
}

TEST_P(NarratedTest, ThePageButtonsPageTheText) {
    auto* reader = openWith(2, 20);
    ASSERT_EQ(reader->maxTopLine(), 11);
    ui::click(control("Label4"));
    EXPECT_EQ(reader->topLine(), 8);
    ui::click(control("Label4"));
    EXPECT_EQ(reader->topLine(), 12);  // one past the last line-down position
    ui::click(control("Label1"));
    EXPECT_EQ(reader->topLine(), 4);
    ui::click(control("lupmts"));
    EXPECT_EQ(reader->topLine(), 3);
}

TEST_P(NarratedTest, ACloseRequestExitsOnlyOnForm48) {
    discFile(content::narrationFileName(5));
    openWith(5);
    advance(1000);
    ASSERT_TRUE(player.isOpen());
    screen->close();
    ui::processDeferredDeletes();
    if (GetParam().closeRequestExits) {
        EXPECT_TRUE(released());
        EXPECT_FALSE(player.isOpen());
    } else {
        ASSERT_FALSE(released());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(platform::screenStack().activeScreen(), screen);
        EXPECT_TRUE(player.isOpen());
        EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    }
    // The exit button leaves both, and Escape is the exit on both.
    if (!released()) {
        key(Qt::Key_Escape);
        EXPECT_TRUE(released());
        EXPECT_FALSE(player.isOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, NarratedTest,
    ::testing::Values(
        NarratedCase{"Form48", [](ReaderFixture& f) -> readers::TextReader* { return f.template open<readers::Tform48>(); },
                     &shared::state.textSelector, true, true},
        NarratedCase{"Form53", [](ReaderFixture& f) -> readers::TextReader* { return f.template open<readers::Tform53>(); },
                     &shared::state.narratedTextSelector, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
