// form28, the occasion reader: its record and title come from the tile that
// opened it, it has a short banner and no narration, so leaving it lets the
// caller's narration play on. And the reactivation poll of the readers:
// coming back from another application draws the window and restarts the
// screen's narration, but only on the screen in front.
#include "reader_fixture.h"

#include "platform/controls/label.h"
#include "platform/media_player.h"

namespace {

using readertest::ReaderFixture;

class Form28Test : public ReaderFixture {
protected:
    void writeOccasions(const std::vector<std::string>& texts) {
        discwrite::RecordFileWriter writer;
        for (const auto& t : texts) writer.add(t);
        discFile(readers::kOccasionRecords, writer.bytes());
        discFile(readers::kOccasionIndex, discwrite::indexText(writer.indexRecords()));
    }
};

TEST_F(Form28Test, TheTileChoosesRecordAndTitleAndTheExitLeavesThePlayerAlone) {
    writeOccasions(storeTexts(5, 4));
    // The caller's narration is playing when the tile is clicked.
    discFile("data3\\dat662.dat");
    player.setFileName("data3\\dat662.dat");
    player.open();
    player.play();
    shared::state.itemSelector = 4;
    shared::state.screenTitle = readertest::glyphLine(77);
    auto* reader = open<readers::Tform28>();

    EXPECT_EQ(reader->view().store().textLines(), storeLines(4, 4));
    EXPECT_EQ(control<platform::Label>("Label11")->glyphCaption(), readertest::glyphLine(77));
    EXPECT_EQ(shared::state.shortBanner.target, control("PAN"));
    EXPECT_TRUE(service->shortBanner.running());
    EXPECT_FALSE(service->titleBanner.running());
    EXPECT_EQ(reader->narration(), nullptr);
    EXPECT_EQ(screen->findChild<QWidget*>(QStringLiteral("Panel1")), nullptr);
    EXPECT_EQ(screen->focusWidget(), control("me3"));
    // The pointer stays where it was.
    EXPECT_TRUE(pointer.moves().empty());

    player.clearLog();
    key(Qt::Key_Escape);
    EXPECT_TRUE(released());
    EXPECT_TRUE(player.log().empty());
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_FALSE(service->shortBanner.running());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(Form28Test, TheKeyboardWalkScrollsTheOccasion) {
    writeOccasions({readertest::glyphText(readertest::glyphLines(12))});
    shared::state.itemSelector = 1;
    auto* reader = open<readers::Tform28>();
    ASSERT_EQ(reader->maxTopLine(), 3);
    for (int i = 0; i < 17; ++i) key(Qt::Key_Down);
    EXPECT_EQ(pointer.pos(), centreOf("ldnmts"));
    for (int i = 0; i < 5; ++i) key(Qt::Key_Return);
    EXPECT_EQ(reader->topLine(), 3);
    // Enter over nothing of the walk resets it and does nothing.
    pointer.setPos(screen->mapToGlobal(QPoint(10, 10)));
    key(Qt::Key_Return);
    EXPECT_EQ(reader->keyFocusIndex(), 0);
    EXPECT_EQ(reader->topLine(), 3);
}

class ReaderPollTest : public ReaderFixture {
protected:
    void leaveAndComeBack() {
        platform::setApplicationActiveOverride(false);
        advance(100);
        platform::setApplicationActiveOverride(true);
        advance(100);
    }
    void openForm17() {
        writeTextStore(storeTexts(2));
        writeIndex(readers::kTopicGroupIndex, {{1, 0}});
        writeIndex(readers::kGroupMemberList, {{2}});
        discFile(readers::kForm17Narration);
        shared::state.groupSelector = 1;
        shared::state.narrationOn = true;
        open<readers::Tform17>();
    }
};

TEST_F(ReaderPollTest, ComingBackRedrawsTheWindowAndRestartsTheNarration) {
    openForm17();
    advance(1000);
    ASSERT_EQ(count("open data3\\dat641.dat"), 1);
    auto* label = control<platform::Label>("lmtn");
    label->clearSurface();

    leaveAndComeBack();
    EXPECT_TRUE(label->hasSurface());
    EXPECT_FALSE(screen->poll().markedLeft());
    advance(1000);
    EXPECT_EQ(count("open data3\\dat641.dat"), 2) << "the narration starts again from the beginning";
}

TEST_F(ReaderPollTest, ACoveredReaderWaitsUntilItIsInFrontAgain) {
    openForm17();
    advance(1000);
    auto* cover = shared::openScreen<readertest::Caller>(screen.data());
    auto* label = control<platform::Label>("lmtn");
    label->clearSurface();

    leaveAndComeBack();
    advance(2000);
    EXPECT_FALSE(label->hasSurface());
    EXPECT_EQ(count("open data3\\dat641.dat"), 1);
    EXPECT_FALSE(service->titleBanner.running()) << "the banners stay with the screen in front";

    shared::exitScreen(cover);
    ui::processDeferredDeletes();
    EXPECT_TRUE(label->hasSurface());
}

TEST_F(ReaderPollTest, TheNarratedReadersPollFromActivation) {
    writeTextStore(storeTexts(3));
    shared::state.textSelector = 3;
    auto* reader = open<readers::Tform48>();
    EXPECT_TRUE(reader->poll().running());
    auto* label = control<platform::Label>("lmtn");
    label->clearSurface();
    leaveAndComeBack();
    EXPECT_TRUE(label->hasSurface());
}

}  // namespace
