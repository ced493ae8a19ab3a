// The topic readers: a group's titles three at a time, a click that shows a
// topic's text with its narration or opens the screen its kind names, the
// overflow strip, the cover of the topic arrows, the mode buttons and what
// each member of the family does differently.
#include "topic_fixture.h"

#include "content/text.h"
#include "platform/controls/picture.h"
#include "platform/media_player.h"
#include "readers/topic_kinds.h"

namespace {

using readertest::TopicDisc;
using readertest::TopicFixture;
using readertest::glyphLine;
using readers::Tform26;

platform::Screen* active() { return platform::screenStack().activeScreen(); }

class TopicReaderTest : public TopicFixture {
protected:
    Tform26* openGroups(int group) {
        auto* reader = openReader<Tform26>(&shared::state.groupSelector, group);
        return reader;
    }
    platform::Label* label(const char* name) { return control<platform::Label>(name); }
    void clickLabel(const char* name) { ui::click(control(name)); }
};

TEST_F(TopicReaderTest, AGroupOfTwoTopics) {
    writeTopicDisc({.groups = {{10, {4, 7}}, {11, {2, 3, 5, 6, 8}}}});
    auto* reader = openGroups(10);
    EXPECT_TRUE(reader->topics().empty()) << "no list before a mode button is chosen";
    EXPECT_EQ(label("Label3")->glyphCaption(), shared::state.groupTitleList[9]);

    ui::click(control("md1"));
    EXPECT_EQ(reader->group(), 10);
    EXPECT_EQ(shownTitles(reader), titlesOf({4, 7}));
    EXPECT_EQ(label("lls1")->tag(), 4);
    EXPECT_EQ(reader->maxTopicTop(), 0);
    // The cover lies over the topic arrows of a short list and takes their clicks.
    EXPECT_TRUE(reader->arrowsCovered());
    ui::click(control("ldntrs"));
    EXPECT_EQ(reader->topicTop(), 0);
    // Topic down may still go one past the bound: only the second title shows.
    EXPECT_TRUE(reader->scroll().topicDown());
    EXPECT_EQ(shownTitles(reader), titlesOf({7}));
    EXPECT_FALSE(reader->scroll().topicDown());

    // The second group is long enough: the arrows come out and move it.
    ui::click(control("md2"));
    EXPECT_FALSE(reader->arrowsCovered());
    EXPECT_EQ(reader->maxTopicTop(), 1);
    ui::click(control("ldntrs"));
    EXPECT_EQ(shownTitles(reader), titlesOf({3, 5, 6}));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(TopicReaderTest, TheActiveModeButtonShowsItsLitLookAndIgnoresASecondClick) {
    writeTopicDisc({.groups = {{10, {4, 7}}, {11, {2, 3}}}});
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    auto* md1 = control<platform::Picture>("md1");
    EXPECT_TRUE(md1->hasPicture());
    ui::click(control("lls2"));
    ASSERT_EQ(reader->labels().selected(), label("lls2"));

    // A second click on the same button leaves list and selection alone.
    ui::click(md1);
    EXPECT_EQ(reader->labels().selected(), label("lls2"));
    ui::click(control("md2"));
    EXPECT_FALSE(md1->hasPicture());
    EXPECT_EQ(reader->activeMode(), control("md2"));
    EXPECT_EQ(reader->labels().selected(), nullptr);
    EXPECT_EQ(label("lls2")->fontColor(), QColor(0, 0, 128));
}

TEST_F(TopicReaderTest, AnEmptyThirdGroupHidesItsButtonAndPicture) {
    writeTopicDisc({.groups = {{20, {4}}, {21, {5}}}});
    openGroups(20);
    EXPECT_FALSE(control("md1")->isHidden());
    EXPECT_FALSE(control("md2")->isHidden());
    EXPECT_TRUE(control("md3")->isHidden());
    EXPECT_TRUE(control("mr3")->isHidden());
    // The plaque went with its picture: the background there is bare.
    EXPECT_TRUE(control<platform::Picture>("mr3")->hasPicture());
}

TEST_F(TopicReaderTest, ClickingTheSameTopicTwiceReloadsItsTextAndRestartsItsNarration) {
    writeTopicDisc({.groups = {{10, {4, 7, 9}}}});
    discFile(content::narrationFileName(7));
    player.setLength(content::narrationFileName(7), 5000);
    shared::state.narrationOn = false;  // topic narrations play all the same
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    clickLabel("lls2");
    EXPECT_EQ(reader->view().store().textLines(), storeLines(7));
    EXPECT_EQ(label("lls2")->fontColor(), QColor(Qt::red));
    EXPECT_TRUE(control("Panel1")->isVisible());
    advance(2000);
    reader->scroll().lineDown();
    clickLabel("lls2");
    EXPECT_EQ(reader->topLine(), 0);
    EXPECT_EQ(count("open data3\\dat007.dat"), 2);
    EXPECT_EQ(player.position(), 0);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);

    // A topic without a narration file stops the one playing and hides the bar.
    clickLabel("lls3");
    EXPECT_EQ(reader->view().store().textLines(), storeLines(9));
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(control("Panel1")->isVisible());
    EXPECT_EQ(label("lls2")->fontColor(), QColor(0, 0, 128));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(TopicReaderTest, AKindThreeTopicOpensASecondReaderAndComesBackUnchanged) {
    writeTopicDisc({.groups = {{10, {4, 12, 9}}, {11, {3}}, {30, {5, 6}}, {31, {8}}}, .kinds = {{12, {3, 30}}}});
    auto* first = openGroups(10);
    ui::click(control("md1"));
    clickLabel("lls1");
    clickLabel("lls2");

    auto* second = dynamic_cast<Tform26*>(active());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(shared::state.groupSelector, 30);
    EXPECT_EQ(ui::findControl<platform::Label>(second, "Label3")->glyphCaption(), shared::state.groupTitleList[29]);
    ui::click(ui::findControl(second, "md1"));
    EXPECT_EQ(shownTitles(second), titlesOf({5, 6}));

    ui::click(ui::findControl(second, "m6"));
    ui::processDeferredDeletes();
    ASSERT_EQ(active(), first);
    EXPECT_EQ(shownTitles(first), titlesOf({4, 12, 9}));
    EXPECT_EQ(first->labels().selected(), label("lls2"));
    // The click emptied the line store, so the window came back empty.
    EXPECT_EQ(first->view().lineCount(), 0);
    // Its own mode buttons still list its own groups.
    ui::click(control("md2"));
    EXPECT_EQ(first->group(), 11);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(TopicReaderTest, TheOverflowStripShowsALongTitleWhole) {
    std::string longTitle;
    for (int i = 0; i < 4; ++i) longTitle += glyphLine(i) + char(32);
    writeTopicDisc({.groups = {{10, {4, 7, 9}}}, .titles = {{7, longTitle}}});
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    auto* strip = label("labcamov");
    auto* lls2 = label("lls2");
    ASSERT_GT(lls2->glyphTextWidth(longTitle), lls2->width());

    ui::moveOver(lls2);
    EXPECT_EQ(reader->labels().stripShows(), lls2);
    EXPECT_EQ(strip->glyphCaption(), longTitle);
    EXPECT_FALSE(strip->transparent());
    EXPECT_EQ(strip->y(), lls2->y());
    EXPECT_EQ(strip->x() + strip->width(), lls2->x() + lls2->width());
    EXPECT_LT(strip->x(), lls2->x());

    // A title that fits empties the strip; the background sends it away.
    ui::moveOver(label("lls1"));
    EXPECT_EQ(reader->labels().stripShows(), nullptr);
    EXPECT_TRUE(strip->caption().isEmpty());
    ui::moveOver(lls2);
    ui::moveOver(control("m1"), QPoint(5, 5));
    EXPECT_EQ(strip->y(), 1000);
}

TEST_F(TopicReaderTest, AGroupLongerThanTheListShowsEveryTopic) {
    std::vector<int> fourteen;
    for (int n = 1; n <= 14; ++n) fourteen.push_back(n + 10);
    writeTopicDisc({.groups = {{10, fourteen}}});
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    EXPECT_EQ(reader->topics().size(), 14u);
    EXPECT_EQ(reader->maxTopicTop(), 10);
    int steps = 0;
    while (reader->scroll().topicDown()) ++steps;
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(shownTitles(reader), titlesOf({22, 23, 24}));
    ui::click(control("lls3"));
    EXPECT_EQ(reader->view().store().textLines(), storeLines(24));
}

TEST_F(TopicReaderTest, AGroupReachingPastTheMemberListIsReportedAndChangesNothing) {
    writeTopicDisc({.groups = {{10, {4, 7}}}});
    // Group 11 claims positions 2 to 40 of a member list of three records.
    writeIndex(readers::kTopicGroupIndex, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                                           {1, 2}, {2, 40}, {0, 0}});
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    ui::click(control("md2"));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("ram0087")) << errors.shown[0].message.toStdString();
    EXPECT_EQ(shownTitles(reader), titlesOf({4, 7}));
}

TEST_F(TopicReaderTest, AMissingTitleStoreIsReportedWithoutACrash) {
    writeTopicDisc({.groups = {{10, {4}}}});
    std::filesystem::remove(discFile(readers::kTopicDescriptors));
    shared::state.groupSelector = 10;
    caller = shared::createScreen<readertest::Caller>();
    caller->showScreen();
    shared::openScreen<Tform26>(caller.data());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("ram0077")) << errors.shown[0].message.toStdString();
}

// ---- the kinds ----

struct KindCase {
    int kind;
    const char* opens;  // nullptr: nothing opens
    int* selector;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << "kind " << c.kind; }
};

class TopicKinds : public TopicReaderTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TopicKinds, AClickOpensWhatTheKindNames) {
    const KindCase c = GetParam();
    // Topic 12 is of the kind, pointing at 30: a text, and a group, of the disc.
    writeTopicDisc({.groups = {{10, {4, 12}}, {30, {5, 6}}, {414, {7}}, {415, {8}}},
                    .kinds = {{12, {c.kind, 30}}},
                    .groupCount = 420});
    const int before = c.selector ? *c.selector : 0;
    auto* reader = openGroups(10);
    ui::click(control("md1"));
    clickLabel("lls1");
    clickLabel("lls2");
    ASSERT_TRUE(errors.shown.empty()) << errors.shown[0].message.toStdString();
    if (c.kind == 0) {
        EXPECT_EQ(active(), reader);
        EXPECT_EQ(reader->view().store().textLines(), storeLines(12));
        return;
    }
    // Another kind empties the store: the window comes back blank.
    EXPECT_EQ(reader->view().lineCount(), 0);
    if (!c.opens) {
        EXPECT_EQ(active(), reader);
        if (c.selector) {
            EXPECT_EQ(*c.selector, before);
        }
        return;
    }
    ASSERT_NE(active(), reader);
    EXPECT_EQ(active()->className(), QString::fromLatin1(c.opens));
    if (c.selector) {
        EXPECT_EQ(*c.selector, 30);
    }
    ASSERT_TRUE(readers::topicKind(c.kind));
    EXPECT_STREQ(readers::topicKind(c.kind)->screen, c.opens);
}

using shared::state;
INSTANTIATE_TEST_SUITE_P(Kinds, TopicKinds,
                         ::testing::Values(KindCase{0, nullptr, nullptr},
                                           KindCase{1, "Tform48", &state.textSelector},
                                           // Kind 2, the book page viewer, needs a book on the
                                           // disc: tests/bookpages opens it through this table.
                                           KindCase{3, "Tform26", &state.groupSelector},
                                           KindCase{4, "Tform53", &state.narratedTextSelector},
                                           KindCase{5, "Tform47", &state.listSelector},
                                           KindCase{6, "Tform51", nullptr},
                                           KindCase{7, "Tform34", &state.treeSelector},
                                           KindCase{8, "Tform35", &state.treeSelector},
                                           KindCase{9, nullptr, nullptr}));

// ---- the members of the family ----

TEST_F(TopicReaderTest, Form19ListsGroupFiveAtShowWithItsOwnNarration) {
    writeTopicDisc({.groups = {{5, {3, 4, 5, 6, 7}}}});
    discFile("data3\\dat640.dat");
    shared::state.narrationOn = true;
    auto* reader = openReader<readers::Tform19>();
    EXPECT_EQ(shownTitles(reader), titlesOf({3, 4, 5}));
    EXPECT_EQ(label("lls1")->fontColor(), QColor(Qt::yellow));
    EXPECT_EQ(shared::state.titleBanner.target, control("PAN"));
    advance(1000);
    EXPECT_EQ(player.fileName(), "data3\\dat640.dat");

    // Its topic narration takes the bar's place; the refill blanks the
    // window but keeps the text behind it.
    discFile(content::narrationFileName(4));
    clickLabel("lls2");
    EXPECT_EQ(player.fileName(), "data3\\dat004.dat");
    ui::click(control("ldntrs"));
    EXPECT_EQ(shownTitles(reader), titlesOf({4, 5, 6}));
    EXPECT_EQ(reader->view().store().textLines(), storeLines(4));
    EXPECT_FALSE(player.isOpen());
}

TEST_F(TopicReaderTest, Form20RefusesATopicClickWhileAnotherHandlerRuns) {
    writeTopicDisc({.groups = {{10, {3, 4, 5, 6}}}});
    auto* reader = openReader<readers::Tform20>();
    EXPECT_EQ(shownTitles(reader), titlesOf({3, 4, 5}));
    reader->scroll().screenBusy() = true;
    clickLabel("lls1");
    EXPECT_EQ(reader->labels().selected(), nullptr);
    EXPECT_EQ(reader->view().lineCount(), 0);
    reader->scroll().screenBusy() = false;
    clickLabel("lls1");
    EXPECT_EQ(reader->view().store().textLines(), storeLines(3));
    EXPECT_FALSE(reader->scroll().screenBusy()) << "the click clears the flag it set";
    // No overflow check on this screen: the strip stays away.
    ui::moveOver(label("lls2"));
    EXPECT_EQ(label("labcamov")->y(), 1000);
}

TEST_F(TopicReaderTest, Form47ListsItsGroupWithItsTitle) {
    writeTopicDisc({.groups = {{20, {3, 4, 5, 6}}}});
    auto* reader = openReader<readers::Tform47>(&shared::state.listSelector, 20);
    EXPECT_EQ(shownTitles(reader), titlesOf({3, 4, 5}));
    EXPECT_EQ(label("Label3")->glyphCaption(), shared::state.groupTitleList[19]);
    // Three labels and K' = 3: the list goes down to its last title alone.
    EXPECT_EQ(reader->maxTopicTop(), 1);
    reader->scroll().topicDown();
    reader->scroll().topicDown();
    EXPECT_EQ(shownTitles(reader), titlesOf({5, 6}));
}

TEST_F(TopicReaderTest, Form51ActsOnItsOwnTextsOnlyAndRefusesTheSystemsClose) {
    writeTopicDisc({.groups = {{414, {3, 12}}, {415, {5}}}, .kinds = {{12, {1, 7}}}, .groupCount = 420});
    auto* reader = openReader<readers::Tform51>();
    ui::click(control("md1"));
    clickLabel("lls1");
    EXPECT_EQ(reader->view().store().textLines(), storeLines(3));
    clickLabel("lls2");
    EXPECT_EQ(active(), reader);
    EXPECT_EQ(reader->view().store().textLines(), storeLines(3)) << "a link topic does nothing here";
    reader->close();
    ui::processDeferredDeletes();
    EXPECT_FALSE(released());
    EXPECT_EQ(active(), reader);
    ui::click(control("md2"));
    EXPECT_EQ(reader->group(), 415);
}

}  // namespace
