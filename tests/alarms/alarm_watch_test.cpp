// The watcher on the service screen's Timer6 and the popup it raises.
#include "alarm_fixture.h"

#include "games/quiz.h"
#include "media/sound.h"
#include "readers/readers.h"
#include "discwrite/text_writer.h"

#include <algorithm>

namespace {

using alarmtest::AlarmFixture;

// Arms alarms through the real alarm screen, then steps the simulated clock across the alarm time.
// Each test sets the time shortly before an alarm and advances by whole seconds, so the watcher's
// ticks decide what fires.
class AlarmWatch : public AlarmFixture {
protected:
    // Saves the times on the alarm screen and leaves it, so the caller is in
    // front when the alarms come.
    void armAndLeave(const char* t1, const char* t2 = nullptr, const char* t3 = nullptr, const char* t4 = nullptr) {
        openAlarmScreen();
        saveTimes(t1, t2, t3, t4);
        ui::click(screen, QStringLiteral("mout"));
        ui::processDeferredDeletes();
        ASSERT_EQ(active(), caller.data());
        // Drops the entries made by the alarm screen's narration, so the log then holds just what
        // the alarms do.
        player.clearLog();
    }
    // One question of the quiz's first set, so the quiz opens on it.
    void writeQuizSet() {
        discwrite::RecordFileWriter writer;
        std::vector<std::int64_t> record;
        const auto q = writer.add(std::string{char(40), char(41), char(245)});
        record.insert(record.end(), {q.offset, q.length});
        for (char c : {char(42), char(43), char(44)}) {
            const auto a = writer.add(std::string(1, c));
            record.insert(record.end(), {a.offset, a.length});
        }
        // The finished record has nine numbers: four offset and length pairs, for the question and
        // its three answers, and then this one.
        record.push_back(2);
        discFile("data2\\ram0042", writer.bytes());
        discFile("data2\\ram0041", discwrite::indexText({record}));
    }
    // Advances the clock a second at a time until the popup shows.
    bool advanceUntilPopup(int seconds = 120) {
        // Stops at the first second in which the popup is visible, so the caller finds it just
        // raised; running out of seconds gives false.
        for (int i = 0; i < seconds && !popupShown(); ++i) advance(1000);
        return popupShown();
    }
    int opens(const std::string& file) const {
        // Matches whole log entries, so the same file being played or closed is not counted.
        return int(std::count(player.log().begin(), player.log().end(), "open " + file));
    }
};

TEST_F(AlarmWatch, AnAlarmRaisesThePopupWhichPlaysTheCallThenTheSupplicationAndHides) {
    armAndLeave("06:00:25AM");
    const int activations = caller->activations;
    // Starting at half a second keeps the ticks away from the second boundary: they see 24.5 and
    // then 25.5, and the latter reads 06:00:25 because milliseconds are dropped.
    setTimeOfDay(QTime(6, 0, 23, 500));
    advance(1000);  // 06:00:24
    // The popup is not created until an alarm needs it, so there is none at all yet, not merely a
    // hidden one.
    EXPECT_FALSE(popup());
    advance(1000);  // 06:00:25
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(active(), popup());
    EXPECT_TRUE(popup()->alwaysOnTop());
    EXPECT_EQ(shared::state.firedAlarm, 1);
    EXPECT_TRUE(shared::state.alarmPopupOpen);
    EXPECT_EQ(shared::state.groupSelector, 5);
    // Firing disarms the alarm that fired and leaves the other three armed.
    EXPECT_FALSE(shared::state.alarmArmed1);
    EXPECT_TRUE(shared::state.alarmArmed2 && shared::state.alarmArmed3 && shared::state.alarmArmed4);
    EXPECT_EQ(popup()->shownName(), 1);
    // No reciter was clicked, so the default call, sound 605, is played.
    EXPECT_EQ(player.fileName(), "data3\\dat605.dat");
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    EXPECT_TRUE(popup()->munajatPending());
    EXPECT_EQ(caller->activations, activations);  // deactivated under the popup

    // Set before the supplication is opened, so that its 3 seconds are over within the 3.5 seconds
    // advanced below.
    player.setLength("data3\\dat709.dat", 3000);
    advance(5000);  // the call ends: the supplication follows
    EXPECT_EQ(player.fileName(), "data3\\dat709.dat");
    EXPECT_EQ(popup()->shownName(), 4);
    EXPECT_EQ(popup()->popupSound(), 709);
    EXPECT_TRUE(popupShown());
    advance(3500);  // it ends: the popup hides, and stays for the next alarm
    EXPECT_FALSE(popupShown());
    ASSERT_TRUE(popup());
    EXPECT_FALSE(player.isOpen());
    // The flag stays set while the popup is merely hidden; leaving through its exit button is what
    // clears it.
    EXPECT_TRUE(shared::state.alarmPopupOpen);
    EXPECT_EQ(active(), caller.data());
    EXPECT_EQ(caller->activations, activations + 1);
    EXPECT_TRUE(errors.shown.empty());
}

// The fourth alarm has no call to prayer. It plays a single sound, picked by the panel's last
// choice, and nothing is pending after it.
TEST_F(AlarmWatch, ThePreDawnAlarmPlaysTheChosenSupplicationAlone) {
    openAlarmScreen();
    openPanel();
    // Must come after the panel is opened, since opening it sets the choice back to the first
    // entry.
    ui::click(screen, QStringLiteral("Img32"));
    save();
    ui::click(screen, QStringLiteral("mout"));
    ui::processDeferredDeletes();
    // One second later it is 04:00:00.5, which matches the untouched default of the fourth alarm.
    setTimeOfDay(QTime(3, 59, 59, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(shared::state.firedAlarm, 4);
    EXPECT_EQ(popup()->popupSound(), 80);
    EXPECT_EQ(popup()->shownName(), 6);
    EXPECT_EQ(player.fileName(), "data3\\dat080.dat");
    EXPECT_FALSE(popup()->munajatPending());
    advance(5500);
    EXPECT_FALSE(popupShown());
}

TEST_F(AlarmWatch, TwoAlarmsAtTheSameTimeFireOnlyTheFirst) {
    armAndLeave("07:15:30PM");  // alarm 3 keeps its default, the same time
    setTimeOfDay(QTime(19, 15, 29, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(shared::state.firedAlarm, 1);
    EXPECT_FALSE(shared::state.alarmArmed1);
    EXPECT_TRUE(shared::state.alarmArmed3);
    // Both alarms match in the same tick, and a single opening of the call shows that the second
    // was not started on top of the first.
    EXPECT_EQ(opens("data3\\dat605.dat"), 1);
    // The next day alarm 1's equal text ends the check: alarm 3 never comes.
    advance(10000);
    ASSERT_FALSE(popupShown());
    player.clearLog();
    setTimeOfDay(QTime(19, 15, 29, 500), 1);
    advance(2000);
    EXPECT_FALSE(popupShown());
    EXPECT_TRUE(shared::state.alarmArmed3);
    EXPECT_TRUE(player.log().empty());
}

TEST_F(AlarmWatch, AFiredAlarmWaitsForANewSaveBeforeItFiresAgain) {
    armAndLeave("06:00:25AM");
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    advance(10000);
    ASSERT_FALSE(popupShown());
    // The same time one day later: the text still matches, but the alarm was disarmed when it
    // fired.
    setTimeOfDay(QTime(6, 0, 24, 500), 1);
    advance(2000);
    EXPECT_FALSE(popupShown());

    // Saved again: the same popup comes back the day after.
    openAlarmScreen();
    // Null leaves the edit as the new screen filled it from the saved time, so this arms 06:00:25
    // again without typing it.
    saveTimes(nullptr);
    ui::click(screen, QStringLiteral("mout"));
    ui::processDeferredDeletes();
    // The popup hidden after the first alarm still exists; the comparison below shows that it is
    // reused and not replaced.
    alarms::Tform68* first = popup();
    setTimeOfDay(QTime(6, 0, 24, 500), 2);
    advance(1000);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popup(), first);
}

TEST_F(AlarmWatch, ATickThatSkipsTheSecondDoesNotFire) {
    armAndLeave("06:00:25AM");
    setTimeOfDay(QTime(6, 0, 23, 500));
    advance(1000);  // 06:00:24.5
    // The clock jumps a second between two ticks: the next one sees :26.
    clock.setLocalTime(clock.localTime().addMSecs(1000));
    advance(1000);
    EXPECT_FALSE(popup());
    advance(5000);
    EXPECT_FALSE(popup());
    // A missed alarm is not spent: it stays armed and the watcher keeps running.
    EXPECT_TRUE(shared::state.alarmArmed1);
    EXPECT_TRUE(service->timer6().enabled());
}

TEST_F(AlarmWatch, TheCancelTimingBoxDisarmsAllFourAndTheWatcherRunsOn) {
    armAndLeave("06:00:25AM");
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    // The label works as part of the check box: one click ticks it and the next clears it. The box
    // itself is clicked last and leaves the tick that the exit acts on.
    ui::click(popup(), QStringLiteral("Label1"));
    EXPECT_TRUE(popup()->cancelBox()->isChecked());
    ui::click(popup(), QStringLiteral("Label1"));
    EXPECT_FALSE(popup()->cancelBox()->isChecked());
    ui::click(popup(), QStringLiteral("Chk1"));
    ASSERT_TRUE(popup()->cancelBox()->isChecked());
    QPointer<alarms::Tform68> gone = popup();
    // The tick has no effect by itself in this test; the flags are checked after the exit, which
    // is also what deletes the popup.
    ui::click(popup(), QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_FALSE(gone);
    EXPECT_FALSE(shared::state.alarmPopupOpen);
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(active(), caller.data());
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shared::state.alarmArmed(n)) << n;
    // The time texts remain, so a matching time alone is not enough and the cleared flags are what
    // keeps the noon alarm silent.
    EXPECT_FALSE(shared::state.alarmTime2.empty());
    EXPECT_TRUE(service->timer6().enabled());
    // Noon comes and goes.
    setTimeOfDay(QTime(12, 5, 9, 500));
    advance(2000);
    EXPECT_FALSE(popup());
}

TEST_F(AlarmWatch, LeavingThePopupWithoutTheBoxKeepsTheOtherAlarms) {
    armAndLeave("06:00:25AM");
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    ui::click(popup(), QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_FALSE(shared::state.alarmPopupOpen);
    EXPECT_TRUE(shared::state.alarmArmed2);
    // A new popup is made for the next alarm.
    setTimeOfDay(QTime(12, 5, 9, 500));
    advance(1000);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(shared::state.firedAlarm, 2);
    EXPECT_EQ(popup()->shownName(), 2);
}

TEST_F(AlarmWatch, AMissingSoundFileClosesThePopupAtOnceWithoutAMessage) {
    armAndLeave("06:00:25AM");
    // Removed after arming, since the alarm was saved while the file still existed.
    std::filesystem::remove(*platform::resolveDiscPath("data3\\dat605.dat"));
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popup());
    // The popup object exists but is not visible, and its sound is reset to the value for none.
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(popup()->popupSound(), alarms::kNoSound);
    // The alarm counts as fired although nothing was heard, so it will not try again until the
    // times are saved.
    EXPECT_FALSE(shared::state.alarmArmed1);
    EXPECT_EQ(active(), caller.data());
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Reader and popup share one player, and the reader closes it when it is covered. The call must be
// playing once the popup is up, whatever the reader did on losing its place.
TEST_F(AlarmWatch, ThePopupComesOverAReaderAndItsCallIsNotCutOff) {
    armAndLeave("06:00:25AM");
    // A reader whose narration belongs to its text: covering it closes the
    // player.
    discwrite::RecordFileWriter writer;
    writer.add(std::string(1, char(40)) + "\r\n");
    discFile(readers::kTextStoreRecords, writer.bytes());
    discFile(readers::kTextStoreIndex, discwrite::indexText(writer.indexRecords()));
    discFile(alarms::soundFile(1));
    shared::state.textSelector = 1;
    shared::state.textTitleList = {std::string(1, char(41))};
    auto* reader = shared::openScreen<readers::Tform48>(caller.data());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reader));
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(active(), popup());
    EXPECT_EQ(player.fileName(), "data3\\dat605.dat");
    EXPECT_TRUE(player.isOpen());
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    // Long enough for the call and the supplication to end one after the other, which hides the
    // popup and uncovers the reader.
    advance(11000);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(active(), reader);
    // Prints the text of each unexpected error, where a bare count would not say what failed.
    for (const auto& e : errors.shown) ADD_FAILURE() << e.message.toStdString();
}

TEST_F(AlarmWatch, ThePopupComesOverTheAlarmScreenItself) {
    openAlarmScreen();
    saveTimes("06:00:25AM");
    advance(1000);
    setTimeOfDay(QTime(6, 0, 24, 500));
    advance(1000);
    ASSERT_TRUE(popupShown());
    // The narration bar beneath must stop its timer, or it would go on acting on the player that
    // now belongs to the popup.
    EXPECT_FALSE(screen->narration().timer().enabled());
    EXPECT_EQ(player.fileName(), "data3\\dat605.dat");
    ui::click(popup(), QStringLiteral("mout"));
    EXPECT_EQ(active(), screen.data());
    // Its narration starts again from where it starts.
    advance(1000);
    EXPECT_EQ(player.fileName(), alarms::kAlarmScreenNarration);
}

}  // namespace

namespace {

// Game sounds go through the same player as the call, so the popup turns them off while it covers
// the quiz and they are on again once it is left.
TEST_F(AlarmWatch, OverAGameTheCallIsNotCutOffByTheGamesSounds) {
    writeQuizSet();
    for (int n : {4, 5, 43, 56, 411, 421}) discFile(media::soundFileName(n), "RIFF");
    setTimeOfDay(QTime(6, 0, 0));
    armAndLeave("06:00:30AM");
    // Longer than the 20 seconds advanced below, so the call cannot end and open the supplication,
    // which would put entries in the log.
    player.setLength("data3\\dat605.dat", 40000);
    shared::state.itemSelector = 1;
    QPointer<games::Tform37> quiz = shared::openScreen<games::Tform37>(caller.data());
    ASSERT_TRUE(quiz && QTest::qWaitForWindowExposed(quiz));
    advance(50);
    ASSERT_TRUE(shared::state.gameSoundsOn);
    // From 06:00:00 the alarm is about thirty seconds away, well inside the default limit of 120.
    ASSERT_TRUE(advanceUntilPopup());
    EXPECT_EQ(active(), popup());
    EXPECT_FALSE(shared::state.gameSoundsOn);
    player.clearLog();
    // The quiz's countdown runs on beneath: its last seconds would beep.
    advance(20000);
    EXPECT_EQ(player.fileName(), "data3\\dat605.dat");
    // An empty log means that nothing at all reached the player for 20 seconds, a stronger check
    // than the file name, which a stop or a pause would leave unchanged.
    EXPECT_TRUE(player.log().empty()) << player.log().front();
    ui::click(popup(), QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_EQ(active(), quiz.data());
    EXPECT_TRUE(shared::state.gameSoundsOn);
    for (const auto& e : errors.shown) ADD_FAILURE() << e.message.toStdString();
}

}  // namespace
