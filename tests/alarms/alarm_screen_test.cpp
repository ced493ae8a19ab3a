// The call-to-prayer screen: reciters, the timing panel, save and cancel.
#include "alarm_fixture.h"

#include "effects/service.h"
#include "platform/controls/label.h"

namespace {

using alarmtest::AlarmFixture;

TEST_F(AlarmFixture, ItsNarrationStartsThreeAndAHalfSecondsIntoItsFile) {
    openAlarmScreen();
    advance(1000);
    EXPECT_EQ(player.fileName(), alarms::kAlarmScreenNarration);
    // A second after opening, the position is still within 200 ms of the starting point, so
    // playback began near the end of that second and not at the moment of opening.
    EXPECT_GE(player.position(), alarms::kNarrationStartMs);
    EXPECT_LT(player.position(), alarms::kNarrationStartMs + 200);
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
}

TEST_F(AlarmFixture, AnUnplayableNarrationIsOneErrorAndTheScreenWorksOn) {
    // Has to be set before the screen opens, because the screen starts its narration without any
    // click.
    player.setUnplayable(alarms::kAlarmScreenNarration);
    openAlarmScreen();
    advance(1000);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown[0].message.contains(QStringLiteral("dat600"))) << errors.shown[0].message.toStdString();
    advance(3000);  // the bar does not try again every second
    EXPECT_EQ(errors.shown.size(), 1u);
    ui::click(screen, QStringLiteral("mg1"));
    EXPECT_EQ(player.fileName(), "data3\\dat601.dat");
    EXPECT_EQ(player.mode(), platform::MediaMode::Playing);
    // The failed narration must not disable the rest: a reciter still plays, and a save still
    // starts the watcher.
    saveTimes("05:00:00AM");
    EXPECT_TRUE(service->timer6().enabled());
    EXPECT_EQ(errors.shown.size(), 1u);
}

// Covers the three outcomes of clicking a reciter: a new one plays and is selected, the selected
// one is ignored, and one without a file silences the player.
TEST_F(AlarmFixture, AReciterIsHeardAndChosenOnceAndAMissingOneStopsTheBar) {
    openAlarmScreen();
    advance(1000);
    ui::click(screen, QStringLiteral("mg3"));
    EXPECT_EQ(screen->selectedReciter(), 3);
    // The sound number is 600 plus the reciter's number, so mg3 gives 603 and the file dat603.
    EXPECT_EQ(alarms::choices().adhanSound, 603);
    EXPECT_EQ(player.fileName(), "data3\\dat603.dat");
    EXPECT_TRUE(ui::findControl<platform::Picture>(screen, QStringLiteral("mg3"))->hasPicture());
    // Clicked again: nothing happens, the call plays on.
    advance(2000);
    // Time moves only through advance, so an untouched player must report exactly this position
    // after the second click; a restart would set it back.
    const auto position = player.position();
    player.clearLog();
    ui::click(screen, QStringLiteral("mg3"));
    EXPECT_TRUE(player.log().empty());
    EXPECT_EQ(player.position(), position);

    // Another reciter takes the selected look from the first.
    ui::click(screen, QStringLiteral("mg5"));
    EXPECT_FALSE(ui::findControl<platform::Picture>(screen, QStringLiteral("mg3"))->hasPicture());
    EXPECT_EQ(player.fileName(), "data3\\dat605.dat");

    // A reciter whose file is missing: the bar closes and hides.
    std::filesystem::remove(*platform::resolveDiscPath("data3\\dat606.dat"));
    ui::click(screen, QStringLiteral("mg6"));
    // The choice is recorded even though the file cannot be played, so an alarm saved now would
    // use 606.
    EXPECT_EQ(alarms::choices().adhanSound, 606);
    EXPECT_FALSE(player.isOpen());
    EXPECT_FALSE(screen->narration().panel()->isVisible());
    EXPECT_FALSE(screen->narration().timer().enabled());
    // Unlike the unplayable narration file, a reciter's missing file is passed over without a
    // message.
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(AlarmFixture, SavingTheDefaultsArmsAllFourAndAcceptsABlankFirstHourDigit) {
    openAlarmScreen();
    openPanel();
    EXPECT_EQ(screen->timeEdit(1)->text(), "06:00:25AM");
    EXPECT_EQ(screen->timeEdit(2)->text(), "12:05:10PM");
    EXPECT_EQ(screen->timeEdit(3)->text(), "07:15:30PM");
    EXPECT_EQ(screen->timeEdit(4)->text(), "04:00:00AM");
    screen->timeEdit(1)->setText(QStringLiteral(" 6:00:25AM"));
    // The edit keeps the blank as typed. The zero appears only in the saved text, because saving
    // parses the time and formats it again.
    EXPECT_EQ(screen->timeEdit(1)->text(), " 6:00:25AM");
    save();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shared::state.alarmTime1, "06:00:25AM");
    EXPECT_EQ(shared::state.alarmTime2, "12:05:10PM");
    EXPECT_EQ(shared::state.alarmTime3, "07:15:30PM");
    EXPECT_EQ(shared::state.alarmTime4, "04:00:00AM");
    // Saving arms all four alarms, including the three whose edits were left untouched.
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(shared::state.alarmArmed(n)) << n;
    EXPECT_TRUE(service->timer6().enabled());
    EXPECT_EQ(service->timer6().interval(), app::kAlarmWatchMs);
    // No reciter was chosen: the default call.
    EXPECT_EQ(alarms::choices().adhanSound, alarms::kDefaultAdhan);
    // A successful save also hides the panel and stops the clock that runs on it.
    EXPECT_FALSE(screen->timingPanelShown());
    EXPECT_FALSE(screen->clockTimer().enabled());
}

// Each wrong text goes into the third edit while the others hold valid defaults. The first two
// would pass, so finding them unsaved shows that all four are checked before any is stored.
TEST_F(AlarmFixture, ATimeInTheWrongFormIsRefusedWithTheHintAndNothingIsSaved) {
    openAlarmScreen();
    // One text for each kind of fault: a half of the day that is neither A nor P, an hour above
    // 12, and a minute of 60.
    for (const char* wrong : {"06:00:25XM", "13:00:00PM", "06:60:00AM"}) {
        SCOPED_TRACE(wrong);
        messages.shown.clear();
        openPanel();
        setTimes(nullptr, nullptr, wrong, nullptr);
        save();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "hint");
        EXPECT_EQ(messages.shown[0].text,
                  "example for writing times \r\nmorning\r\n09:10:22AM\r\nevening\r\n10:03:00PM");
        EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons::Ok);
        EXPECT_TRUE(screen->timingPanelShown());
        for (int n = 1; n <= 4; ++n) {
            EXPECT_TRUE(shared::state.alarmTime(n).empty());
            EXPECT_FALSE(shared::state.alarmArmed(n));
        }
        EXPECT_FALSE(service->timer6().enabled());
        // Puts a valid time back, so that after the loop the first and fourth edits are the only
        // wrong ones.
        screen->timeEdit(3)->setText(QStringLiteral("07:15:30PM"));
    }
    // The first edit in the order 1, 2, 3, 4 that fails is the one reported;
    // the later ones are not looked at.
    messages.shown.clear();
    // Two edits are wrong at once, yet one message is expected, because checking stops at the
    // first failure.
    setTimes("25:00:00AM", nullptr, nullptr, "99:00:00AM");
    save();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// Opening the panel selects the first entry of both groups and writes it to the shared choices, so
// a selection saved earlier is lost as soon as the panel opens. The edits are not reloaded.
TEST_F(AlarmFixture, OpeningThePanelAgainResetsTheChoicesButKeepsTheTexts) {
    openAlarmScreen();
    openPanel();
    EXPECT_EQ(screen->selectedMunajat(), 1);
    EXPECT_EQ(screen->selectedSuhoor(), 1);
    // The three supplications map to the sounds 709, 801 and 654 in button order, not to
    // consecutive numbers.
    EXPECT_EQ(alarms::choices().munajatSound, 709);
    EXPECT_EQ(alarms::choices().suhoorChoice, 1);
    ui::click(screen, QStringLiteral("Img12"));
    ui::click(screen, QStringLiteral("Img32"));
    EXPECT_EQ(alarms::choices().munajatSound, 801);
    EXPECT_EQ(alarms::choices().suhoorChoice, 2);
    EXPECT_TRUE(ui::findControl<platform::Picture>(screen, QStringLiteral("Img12"))->hasPicture());
    EXPECT_FALSE(ui::findControl<platform::Picture>(screen, QStringLiteral("Img11"))->hasPicture());
    ui::click(screen, QStringLiteral("Img13"));
    EXPECT_EQ(alarms::choices().munajatSound, 654);

    setTimes("05:10:00AM", "01:02:03PM", nullptr, nullptr);
    save();
    ASSERT_FALSE(screen->timingPanelShown());
    // Changed while the panel is hidden and not saved; it must still be there when the panel
    // opens, which shows that the edits are not filled again from the saved times.
    screen->timeEdit(3)->setText(QStringLiteral("08:00:00PM"));
    openPanel();
    EXPECT_EQ(screen->selectedMunajat(), 1);
    EXPECT_EQ(screen->selectedSuhoor(), 1);
    EXPECT_EQ(alarms::choices().munajatSound, 709);
    EXPECT_EQ(alarms::choices().suhoorChoice, 1);
    EXPECT_FALSE(ui::findControl<platform::Picture>(screen, QStringLiteral("Img13"))->hasPicture());
    EXPECT_EQ(screen->timeEdit(1)->text(), "05:10:00AM");
    EXPECT_EQ(screen->timeEdit(2)->text(), "01:02:03PM");
    EXPECT_EQ(screen->timeEdit(3)->text(), "08:00:00PM");
    // The timing button hides the panel again.
    ui::click(screen, QStringLiteral("m2"));
    EXPECT_FALSE(screen->timingPanelShown());
}

// Times, armed flags and the chosen reciter live outside the screen, and the watcher runs on the
// service screen, so deleting the alarm screen affects none of them.
TEST_F(AlarmFixture, TheAlarmsOutliveTheScreenAndANewScreenShowsTheirTimes) {
    openAlarmScreen();
    ui::click(screen, QStringLiteral("mg2"));
    saveTimes("05:10:00AM");
    ui::click(screen, QStringLiteral("mout"));
    ui::processDeferredDeletes();
    EXPECT_FALSE(screen);
    EXPECT_EQ(active(), caller.data());
    EXPECT_TRUE(service->timer6().enabled());
    EXPECT_TRUE(shared::state.alarmArmed1);

    // A second screen, with a new caller as well; its edits must take the saved times and not the
    // built-in default for the first alarm.
    openAlarmScreen();
    openPanel();
    EXPECT_EQ(screen->timeEdit(1)->text(), "05:10:00AM");
    EXPECT_EQ(screen->timeEdit(2)->text(), "12:05:10PM");
    // The reciter chosen on the first screen is still the alarm's sound.
    EXPECT_EQ(alarms::choices().adhanSound, 602);
}

TEST_F(AlarmFixture, CancelClearsTheTimesAndStopsTheWatcher) {
    openAlarmScreen();
    saveTimes("05:10:00AM");
    ASSERT_TRUE(service->timer6().enabled());
    // The save hid the panel, so it has to be opened again before its cancel button can be
    // clicked.
    openPanel();
    ui::click(screen, QStringLiteral("lt3"));
    // Cancelling here empties the time texts as well as the flags, unlike the popup's check box,
    // which leaves the texts in place.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(shared::state.alarmTime(n).empty());
        EXPECT_FALSE(shared::state.alarmArmed(n));
    }
    EXPECT_FALSE(service->timer6().enabled());
    EXPECT_FALSE(screen->timingPanelShown());
    EXPECT_FALSE(screen->clockTimer().enabled());
}

TEST_F(AlarmFixture, ThePanelClockShowsTheTimeOfDay) {
    setTimeOfDay(QTime(17, 45, 9));
    openAlarmScreen();
    openPanel();
    // Gives the panel's clock time to tick but stays within the same second, so 17:45:09 must read
    // 05:45:09PM.
    advance(250);
    auto* panel = ui::findControl(screen, QStringLiteral("Panel1"));
    EXPECT_EQ(ui::findControl<platform::Label>(panel, QStringLiteral("lt1"))->caption(), "05:45:09PM");
}

TEST_F(AlarmFixture, OnlyTheExitButtonLeaves) {
    openAlarmScreen();
    // A close request is refused outright: the screen does not even hide, and it stays the active
    // one.
    screen->close();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(active(), screen.data());
    ui::pressKey(screen, Qt::Key_Escape);
    EXPECT_EQ(active(), screen.data());
    // Lets the narration start, so that there is an open player for the exit to close.
    advance(1000);
    ASSERT_TRUE(player.isOpen());
    ui::click(screen, QStringLiteral("mout"));
    EXPECT_FALSE(player.isOpen());
    EXPECT_EQ(active(), caller.data());
}

}  // namespace

namespace {

// Moving onto the page background has to undo both hover effects, the running exit animation and
// the timing button's picture. Both background controls are tried because each must react by
// itself.
TEST_F(AlarmFixture, TheExitAnimatesUnderTheMouseAndTheBackgroundStopsIt) {
    openAlarmScreen();
    auto& animation = effects::service().exitAnimation;
    auto* m2 = ui::findControl<platform::Picture>(screen, QStringLiteral("m2"));
    // Qt reports no move to where the pointer already is: start elsewhere.
    ui::moveOver(ui::findControl(screen, QStringLiteral("m1")), QPoint(5, 5));
    for (const char* background : {"m1", "hint2"}) {
        SCOPED_TRACE(background);
        ui::moveOver(ui::findControl(screen, QStringLiteral("mout")));
        EXPECT_TRUE(animation.running());
        ui::moveOver(m2);
        EXPECT_TRUE(m2->hasPicture());  // the timing button's lit look
        ui::moveOver(ui::findControl(screen, QString::fromLatin1(background)), QPoint(3, 3));
        EXPECT_FALSE(animation.running());
        EXPECT_FALSE(m2->hasPicture());
    }
    // The narration bar's buttons stop it too.
    advance(1000);
    ui::moveOver(ui::findControl(screen, QStringLiteral("mout")));
    ui::moveOver(screen->narration().playButton());
    EXPECT_FALSE(animation.running());
}

}  // namespace
