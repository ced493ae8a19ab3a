// The single-topic reader: its group leads to one text of the store, its
// banners and narration depend on the group, the keyboard walks the pointer
// over its arrows, and its exit closes the shared player only when a device
// is open.
#include "reader_fixture.h"

#include "platform/media_player.h"

namespace {

using readertest::ReaderFixture;

class Form17Test : public ReaderFixture {
protected:
    // Group 1's first field is member record 1, group 2's is record 3; the
    // members name text store records 5, 9 and 7.
    void writeDisc(int lines = 3) {
        writeTextStore(storeTexts(9, lines));
        writeIndex(readers::kTopicGroupIndex, {{1, 0}, {3, 0}});
        writeIndex(readers::kGroupMemberList, {{5}, {9}, {7}});
    }
    readers::Tform17* openGroup(int group) {
        shared::state.groupSelector = group;
        shared::state.narrationOn = true;
        return open<readers::Tform17>();
    }
};

struct GroupCase {
    int group;
    int text;
    const char* strip;
    const char* narration;
    friend void PrintTo(const GroupCase& c, std::ostream* os) { *os << "group " << c.group; }
};

class Form17Groups : public Form17Test, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(Form17Groups, TheGroupChoosesTextStripAndNarration) {
    const GroupCase c = GetParam();
    writeDisc();
    discFile(readers::kForm17Narration);
    discFile(readers::kForm17OtherNarration);
    auto* reader = openGroup(c.group);

    EXPECT_EQ(reader->textNumber(), c.text);
    EXPECT_EQ(reader->view().store().textLines(), storeLines(c.text));
    EXPECT_EQ(reader->lineCount(), 3);
    EXPECT_EQ(reader->maxTopLine(), 0);

    const auto& title = shared::state.titleBanner;
    EXPECT_EQ(title.target, control("PAN"));
    EXPECT_EQ(title.strip.cacheKey(), control<platform::Picture>(c.strip)->picture().cacheKey())
        << "title strip should be " << c.strip;
    EXPECT_TRUE(service->titleBanner.running());
    EXPECT_EQ(shared::state.sideBanner.target, control("pav"));
    EXPECT_EQ(shared::state.sideBanner.strip.cacheKey(), control<platform::Picture>("panv")->picture().cacheKey());
    EXPECT_TRUE(service->sideBanner.running());

    advance(1000);
    EXPECT_EQ(player.fileName(), c.narration);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_TRUE(control("Panel1")->isVisible());
    EXPECT_TRUE(errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Groups, Form17Groups,
                         ::testing::Values(GroupCase{1, 5, "PANN", readers::kForm17Narration},
                                           GroupCase{2, 7, "PANNN", readers::kForm17OtherNarration}),
                         [](const auto& info) { return "Group" + std::to_string(info.param.group); });

TEST_F(Form17Test, TheSpeakerOffLeavesTheScreenSilent) {
    writeDisc();
    discFile(readers::kForm17Narration);
    shared::state.groupSelector = 1;
    shared::state.narrationOn = false;
    open<readers::Tform17>();
    advance(3000);
    EXPECT_TRUE(player.log().empty());
    EXPECT_FALSE(control("Panel1")->isVisible());
}

// Quick clicks come to the arrow as a double click; each is still a step.
TEST_F(Form17Test, TwoQuickClicksOnAnArrowAreTwoSteps) {
    writeDisc(20);
    auto* reader = openGroup(1);
    ui::doubleClick(control("ldnmts"));
    EXPECT_EQ(reader->topLine(), 2);
    ui::doubleClick(control("ldnmts"));
    ui::doubleClick(control("ldnmts"));
    EXPECT_EQ(reader->topLine(), 6);
    ui::doubleClick(control("lupmts"));
    EXPECT_EQ(reader->topLine(), 4);
}

// The walk through the real screen: the arrow keys go to the line store,
// which has the focus, and move the pointer over the buttons.
TEST_F(Form17Test, FourteenDownsThenEnterScrollOneLineUp) {
    writeDisc(20);
    auto* reader = openGroup(1);
    ASSERT_EQ(reader->maxTopLine(), 11);
    EXPECT_EQ(screen->focusWidget(), control("me3"));
    // Activation put the pointer at the centre of the screen.
    EXPECT_EQ(pointer.pos(), screen->mapToGlobal(QPoint(320, 240)));

    ui::click(control("ldnmts"));
    ui::click(control("ldnmts"));
    ASSERT_EQ(reader->topLine(), 2);
    // A press leaves its arrow's code in the walk; the background resets it.
    ui::moveOver(control("m1"), QPoint(4, 4));
    ASSERT_EQ(reader->keyFocusIndex(), 0);

    for (int i = 0; i < 14; ++i) key(Qt::Key_Down);
    EXPECT_EQ(reader->keyFocusIndex(), 14);
    EXPECT_EQ(pointer.pos(), centreOf("lupmts"));
    key(Qt::Key_Return);
    EXPECT_EQ(reader->topLine(), 1);

    for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centreOf("ldnmts"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(reader->topLine(), 3);

    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centreOf("m6"));
    key(Qt::Key_Return);
    EXPECT_TRUE(released());
    EXPECT_EQ(platform::screenStack().activeScreen(), caller);
}

struct ExitCase {
    const char* name;
    bool narrationOnDisc;
    bool byEscape;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class Form17Exit : public Form17Test, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Form17Exit, LeavingClosesThePlayerOnlyWhenADeviceIsOpen) {
    const ExitCase c = GetParam();
    writeDisc();
    if (c.narrationOnDisc) discFile(readers::kForm17Narration);
    openGroup(1);
    advance(1500);
    ASSERT_EQ(player.isOpen(), c.narrationOnDisc);
    player.clearLog();
    const int before = caller->activations;

    if (c.byEscape)
        key(Qt::Key_Escape);
    else
        ui::click(control("m6"));

    EXPECT_TRUE(released());
    EXPECT_EQ(count("close"), c.narrationOnDisc ? 1 : 0);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_FALSE(service->sideBanner.running());
    EXPECT_EQ(caller->activations, before + 1);
    // Nothing of the reader ticks on once it is gone.
    const auto afterExit = player.log();
    advance(3000);
    EXPECT_EQ(player.log(), afterExit);
    EXPECT_TRUE(errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Exits, Form17Exit,
                         ::testing::Values(ExitCase{"Open", true, false}, ExitCase{"NoDevice", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form17Test, ACloseRequestIsTheExit) {
    writeDisc();
    openGroup(1);
    screen->close();
    ui::processDeferredDeletes();
    EXPECT_TRUE(released());
}

// A file the reader cannot work without: one dialog naming it, and the
// reader never opens; its caller stays the active screen.
TEST_F(Form17Test, AMissingFileIsReportedOnceAndTheReaderDoesNotOpen) {
    discFile(readers::kTopicGroupIndex, discwrite::indexText({{1, 0}}));
    shared::state.groupSelector = 1;
    caller = shared::createScreen<readertest::Caller>();
    caller->showScreen();
    QPointer<readers::Tform17> reader;
    platform::guard([&] {
        reader = shared::openScreen<readers::Tform17>(caller.data());
        ADD_FAILURE() << "the opener's handler went on past the failed creation";
    });
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown.front().message.contains("data2\\ram0086")) << errors.shown.front().message.toStdString();
    EXPECT_EQ(platform::screenStack().activeScreen(), caller.data());
    ui::processDeferredDeletes();
    EXPECT_TRUE(shared::screenSlot("Tform17").isNull()) << "the failed reader is gone";
}

}  // namespace
