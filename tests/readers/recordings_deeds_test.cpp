// The recording list (its titles six at a time, a click that plays the
// entry's recording) and the deeds screen (its three lists, the rows'
// groups, the chooser and the topic reader it opens).
#include "topic_fixture.h"

#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/media_player.h"
#include "readers/deeds.h"
#include "readers/recording_list.h"

namespace {

using readertest::glyphLine;
using readertest::glyphLines;
using readertest::TopicFixture;

// Drives two screens that show long lists through a few row labels. A test writes the list files,
// opens the screen over a caller, clicks controls found by name on it, and reads back the rows,
// the player's log or the shared group selector. On the deeds screen a row click stores that row's
// group and shows the chooser, whose labels open the topic reader either on that group or on a
// common one. Coming back hides the chooser but keeps the list, so a row must be clicked again
// before the chooser can be used.
platform::Screen* active() { return platform::screenStack().activeScreen(); }

class ListScreens : public TopicFixture {
protected:
    template <class T>
    T* openScreen() {
        caller = shared::createScreen<readertest::Caller>();
        caller->showScreen();
        T* opened = shared::openScreen<T>(caller.data());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(opened));
        front = opened;
        return opened;
    }
    template <class W = QWidget>
    W* at(const char* name) {
        return ui::findControl<W>(front, QString::fromUtf8(name));
    }
    // Set by openScreen() and searched by at(), so at() works only after a screen has been opened.
    // It stays on that screen when another opens above it; controls of the upper screen need
    // ui::findControl with that screen.
    QPointer<platform::Screen> front;
};

// ---- the recording list ----

TEST_F(ListScreens, AListOfFourTitles) {
    const auto titles = glyphLines(4, 60);
    discFile(readers::kRecordingList, readertest::glyphText(titles));
    auto* list = openScreen<readers::Tform21>();
    EXPECT_EQ(shownTitles(list), titles);
    EXPECT_TRUE(at("lls5")->isHidden());
    // Tags count entries from 0, so the fourth row carries 3.
    EXPECT_EQ(at<platform::Label>("lls4")->tag(), 3);
    // Four titles fit in the rows, so the scroll maximum is 0, yet the down arrow still goes one
    // step past it. The first click moves the top to 1 and leaves three titles; the second is
    // refused.
    EXPECT_EQ(list->scroll().maxTopicTop(), 0);
    ui::click(at("ldntrs"));
    EXPECT_EQ(shownTitles(list), std::vector<std::string>(titles.begin() + 1, titles.end()));
    ui::click(at("ldntrs"));
    EXPECT_EQ(list->scroll().topicTop(), 1);
    // The file number is 451 plus the entry's index from 0, so entry 50 gives 501.
    EXPECT_EQ(readers::recordingFileName(0), "data3\\dat451.dat");
    EXPECT_EQ(readers::recordingFileName(50), "data3\\dat501.dat");
}

TEST_F(ListScreens, AMissingRecordingStopsTheOnePlayingAndTheSameEntryRestarts) {
    discFile(readers::kRecordingList, readertest::glyphText(glyphLines(8, 60)));
    discFile("data3\\dat451.dat");
    // Nine seconds keeps the recording running through the three-second wait below, so position 0
    // after the second click comes from a restart and not from its end.
    player.setLength("data3\\dat451.dat", 9000);
    auto* list = openScreen<readers::Tform21>();
    ui::click(at("lls1"));
    EXPECT_EQ(player.fileName(), "data3\\dat451.dat");
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_TRUE(at("Panel1")->isVisible());
    EXPECT_EQ(at<platform::Label>("lls1")->fontColor(), QColor(Qt::red));
    advance(3000);
    ui::click(at("lls1"));
    EXPECT_EQ(count("open data3\\dat451.dat"), 2);
    EXPECT_EQ(player.position(), 0);

    // The second entry has no file on the disc. The click still selects its row, but the running
    // recording is closed, its bar hidden and its row's colour put back, all without a dialog.
    ui::click(at("lls2"));
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(at("Panel1")->isVisible());
    EXPECT_EQ(at<platform::Label>("lls1")->fontColor(), QColor(0, 0, 128));
    EXPECT_EQ(list->labels().selected(), at("lls2"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(ListScreens, AMissingRecordingListIsReported) {
    caller = shared::createScreen<readertest::Caller>();
    caller->showScreen();
    // The list file was never written. openScreen() is not used because it also expects the window
    // to be exposed, which this test does not claim.
    shared::openScreen<readers::Tform21>(caller.data());
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("ram0103"));
}

// ---- the deeds screen ----

class DeedsTest : public ListScreens {
protected:
    void SetUp() override {
        ListScreens::SetUp();
        nights = glyphLines(30, 100);
        days = glyphLines(30, 200);
        discFile(readers::kNightsList, readertest::glyphText(nights));
        discFile(readers::kDaysList, readertest::glyphText(days));
        // The groups the tests open.
        writeTopicDisc({.groups = {{28, {3}}, {151, {4}}, {208, {5}}, {223, {6}}}, .groupCount = 250});
    }
    readers::Tform46* openDeeds() { return openScreen<readers::Tform46>(); }
    // Hidden rows are left out, so the size of the result is the number of rows in view.
    std::vector<std::string> rowTitles(readers::Tform46* deeds) {
        std::vector<std::string> shown;
        for (int i = 0; i < deeds->rows().size(); ++i)
            if (!deeds->rows().label(i)->isHidden()) shown.push_back(deeds->rows().label(i)->glyphCaption());
        return shown;
    }
    std::vector<std::string> nights, days;
};

TEST_F(DeedsTest, TheDaysThenARowGiveThatDaysGroupAndTheCommonDeeds208) {
    auto* deeds = openDeeds();
    EXPECT_EQ(deeds->deedsMode(), 1);
    EXPECT_EQ(rowTitles(deeds), std::vector<std::string>(nights.begin(), nights.begin() + 10));

    ui::click(at("img2"));
    EXPECT_EQ(deeds->deedsMode(), 2);
    EXPECT_EQ(rowTitles(deeds), std::vector<std::string>(days.begin(), days.begin() + 10));
    ui::click(at("lls3"));
    // Each day owns six consecutive group numbers starting at 211; the third row has index 2,
    // giving 223.
    EXPECT_EQ(shared::state.groupSelector, 211 + 6 * 2);
    EXPECT_TRUE(deeds->chooserShown());
    EXPECT_EQ(at<platform::Label>("lls3")->fontColor(), QColor(Qt::red));

    ui::click(at("Label2"));
    auto* reader = dynamic_cast<readers::Tform26*>(active());
    ASSERT_NE(reader, nullptr);
    ui::click(ui::findControl(reader, "md1"));
    EXPECT_EQ(reader->group(), 223);
    ui::click(ui::findControl(reader, "m6"));
    ui::processDeferredDeletes();
    ASSERT_EQ(active(), deeds);
    // The chooser went away with the visit to the reader, which is why the row is clicked again
    // before Label1.
    EXPECT_FALSE(deeds->chooserShown());
    EXPECT_EQ(deeds->deedsMode(), 2) << "the list and mode are as they were";

    ui::click(at("lls3"));
    ui::click(at("Label1"));
    // Label1 overwrites the group the row had just stored: 208 is common to the days, while a
    // special night gives 28.
    EXPECT_EQ(shared::state.groupSelector, 208);
    EXPECT_EQ(active()->className(), QStringLiteral("Tform26"));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(DeedsTest, TheSpecialNights) {
    auto* deeds = openDeeds();
    ui::click(at("img3"));
    EXPECT_EQ(rowTitles(deeds), (std::vector<std::string>{nights[18], nights[20], nights[22]}));
    // Tags here hold the group itself, by the nights' rule of 31 + 6 * index: index 18 gives 139,
    // 20 gives 151 and 22 gives 163. The rows keep their night's group although they are not
    // neighbours in the full list.
    EXPECT_EQ(at<platform::Label>("lls1")->tag(), 139);
    EXPECT_EQ(at<platform::Label>("lls2")->tag(), 151);
    EXPECT_EQ(at<platform::Label>("lls3")->tag(), 163);
    EXPECT_TRUE(at("lls4")->isHidden());
    ui::click(at("ldns"));
    ui::click(at("lups"));
    EXPECT_EQ(deeds->listTop(), 0);
    EXPECT_EQ(rowTitles(deeds).size(), 3u);

    ui::click(at("lls2"));
    EXPECT_EQ(shared::state.groupSelector, 151);
    // The current mode button again changes nothing, the chooser stays.
    ui::click(at("img3"));
    EXPECT_TRUE(deeds->chooserShown());
    ui::click(at("Label1"));
    EXPECT_EQ(shared::state.groupSelector, 28);
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(DeedsTest, ScrollingToTheEndLeavesTheLastRowEmptyAndAHeldArrowRepeats) {
    auto* deeds = openDeeds();
    // Held for a second: ten steps, and the release's click one more.
    ui::press(at("ldns"));
    EXPECT_TRUE(at("m3")->isVisible());
    advance(1000);
    ui::release(at("ldns"));
    EXPECT_EQ(deeds->listTop(), 11);
    ui::press(at("ldns"));
    advance(3000);
    ui::release(at("ldns"));
    // Thirty nights fill ten rows up to top 20, and the arrow allows one step more. Three seconds
    // would be enough for far more than the ten steps left, so 21 is the limit and not where the
    // timer happened to stop.
    EXPECT_EQ(deeds->listTop(), 21);
    const auto rows = rowTitles(deeds);
    EXPECT_EQ(rows, std::vector<std::string>(nights.begin() + 21, nights.end()));
    EXPECT_TRUE(at("lls10")->isHidden());
    // A row clicked at the bottom names its own night.
    ui::click(at("lls9"));
    // The ninth row has index 8, and 21 + 8 is night index 29, the last one, so its group is 205.
    EXPECT_EQ(shared::state.groupSelector, 31 + 6 * 29);
    ui::click(at("ldns"));
    EXPECT_TRUE(deeds->chooserShown()) << "a refused step changes nothing";
    ui::click(at("lups"));
    EXPECT_EQ(deeds->listTop(), 20);
    EXPECT_FALSE(deeds->chooserShown()) << "a step hides the chooser";
}

TEST_F(DeedsTest, AMissingListIsReportedAndTheRowsStay) {
    auto* deeds = openDeeds();
    // Removed only after opening, so the screen starts normally on the nights and the fault
    // appears at the switch. The new list has to load before the mode or the rows change, or the
    // screen would be left in mode 2 without its days.
    std::filesystem::remove(discFile(readers::kDaysList));
    ui::click(at("img2"));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains("ram0070"));
    EXPECT_EQ(deeds->deedsMode(), 1);
    EXPECT_EQ(rowTitles(deeds), std::vector<std::string>(nights.begin(), nights.begin() + 10));
}

}  // namespace
