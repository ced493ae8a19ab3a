// The alarms and the about screens on the sample disc, reached as the user
// reaches them: the main menu's item 11, its about and credits buttons.
#include "tour_fixture.h"

#include "about/about_screens.h"
#include "alarms/alarm_popup.h"
#include "alarms/alarm_screen.h"
#include "alarms/alarm_times.h"
#include "platform/controls/buttons.h"
#include "platform/files.h"
#include "platform/media_player.h"

#include <QPointer>
#include <QTest>

namespace {

using tour::TourTest;

// The walk chooses sound 4, sets alarm 1 a few seconds ahead, goes back to the menu and opens a
// reader, so the alarm has to rise over a screen other than its own. A failed ASSERT returns only
// from the lambda given to runTour, and it guards the pointers used after it.
TEST_F(TourTest, AnAlarmSetAFewSecondsAheadRisesOverAReaderAndIsCancelled) {
    clock.setLocalTime(QDateTime(QDate(2026, 3, 1), QTime(4, 30, 0)));
    runTour([this] {
        menuItem(11)();
        auto* alarm = dynamic_cast<alarms::Tform55*>(active());
        ASSERT_TRUE(alarm) << "item 11 opened no alarm screen";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarm));
        advance(1000);
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), alarms::kAlarmScreenNarration);
        // Checks sounds 601 to 606 on the disc; the click on mg4 below then has to load number
        // 604.
        for (int n = 1; n <= 6; ++n) EXPECT_TRUE(platform::discFileExists(alarms::soundFile(600 + n))) << n;
        ui::click(alarm, QStringLiteral("mg4"));
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "data3\\dat604.dat");
        EXPECT_TRUE(shared::state.sharedPlayer->isOpen());

        ui::click(alarm, QStringLiteral("m2"));
        ASSERT_TRUE(alarm->timingPanelShown());
        ui::click(alarm, QStringLiteral("Img12"));
        // The time is read from the clock here rather than taken from the 4:30:00 above, so the
        // five seconds count from this moment and not from before the earlier advance.
        const std::string soon = alarms::timeText(clock.localTime().time().addSecs(5));
        alarm->timeEdit(1)->setText(QString::fromStdString(soon));
        ui::click(alarm, QStringLiteral("lt2"));
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(shared::state.alarmTime1, soon);
        ui::click(alarm, QStringLiteral("mout"));
        ASSERT_EQ(active(), menu());

        // A reader in front when the time comes.
        menuItem(1)();
        platform::Screen* reader = active();
        ASSERT_EQ(reader->className(), "Tform17");
        // The popup is looked up afresh on each check and may be null until the alarm fires, hence
        // the test of p before isVisible.
        ASSERT_TRUE(advanceUntil([] {
            auto* p = shared::slotScreen<alarms::Tform68>(QStringLiteral("Tform68"));
            return p && p->isVisible();
        }, 80)) << "the alarm never rose";
        auto* popup = shared::slotScreen<alarms::Tform68>(QStringLiteral("Tform68"));
        EXPECT_EQ(active(), popup);
        EXPECT_EQ(shared::state.firedAlarm, 1);
        // The same file that mg4 chose on the alarm screen, so the choice has carried over to the
        // popup.
        EXPECT_EQ(shared::state.sharedPlayer->fileName(), "data3\\dat604.dat");
        EXPECT_TRUE(shared::state.sharedPlayer->isOpen());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));

        // Cancel the timing and leave.
        ui::click(popup, QStringLiteral("Label1"));
        EXPECT_TRUE(popup->cancelBox()->isChecked());
        ui::click(popup, QStringLiteral("mout"));
        // Pending deletions are run first, so the checks below see the state after the popup has
        // gone.
        ui::processDeferredDeletes();
        EXPECT_EQ(active(), reader);
        // All four alarms are checked, not just the first, which is the one that fired.
        for (int n = 1; n <= 4; ++n) EXPECT_FALSE(shared::state.alarmArmed(n));
        ui::click(reader, QStringLiteral("m6"));
        ASSERT_EQ(active(), menu());
    });
}

TEST_F(TourTest, TheAboutBoxTheMakersAndTheCredits) {
    runTour([this] {
        // The handler is registered before the click that brings up the box, and its Escape closes
        // it; the menu is therefore in front again as soon as that click returns.
        onModal([](platform::Screen* box) {
            EXPECT_EQ(box->className(), "Tfrm22");
            ui::pressKey(box, Qt::Key_Escape);
        });
        ui::moveOver(ui::findControl(menu(), QStringLiteral("Label10")));
        ui::click(menu(), QStringLiteral("Label10"));
        ASSERT_EQ(active(), menu());

        ui::moveOver(ui::findControl(menu(), QStringLiteral("Label11")));
        ui::click(menu(), QStringLiteral("Label11"));
        platform::Screen* makers = active();
        ASSERT_EQ(makers->className(), "TForm70");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(makers));
        ui::moveOver(ui::findControl(makers, QStringLiteral("Label1")));
        ui::click(makers, QStringLiteral("Label1"));
        auto* credits = dynamic_cast<about::Tfabout*>(active());
        ASSERT_TRUE(credits);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(credits));
        EXPECT_GT(credits->lineCount(), 5);
        // The credits run on a timer: after the first delay row 1 has text, and one line interval
        // later the index stands at 1.
        advance(about::kCreditFirstMs);
        EXPECT_FALSE(credits->row(1)->glyphCaption().empty());
        advance(about::kCreditLineMs);
        EXPECT_EQ(credits->creditIndex(), 1);
        ui::pressKey(credits, Qt::Key_Escape);
        // The closed credits screen is cleared away before the makers screen, still open beneath
        // it, is expected in front.
        ui::processDeferredDeletes();
        ASSERT_EQ(active(), makers);
        ui::click(makers, QStringLiteral("mout"));
        ui::processDeferredDeletes();
        ASSERT_EQ(active(), menu());
    });
}

}  // namespace
