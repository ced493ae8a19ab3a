// The call-to-prayer screen, its timing panel and the alarm popup as they
// look on the sample disc.
#include "tour_fixture.h"

#include "alarms/alarm_popup.h"
#include "alarms/alarm_screen.h"
#include "alarms/alarm_times.h"

#include <QTest>

namespace {

using tour::TourTest;

// Runs one alarm from setting to popup against a clock fixed at 18:59:50. The time typed into the
// timing panel is 07:00:00PM, ten seconds after that start, and the test then waits for the popup.
// The three waits before lt2 add up to 1500 + 1000 + 500 = 3000 ms, so the alarm is still ahead
// when the panel is left; longer waits must keep within the ten seconds.
TEST_F(TourTest, AlarmShots) {
    clock.setLocalTime(QDateTime(QDate(2026, 3, 1), QTime(18, 59, 50)));
    runTour([this] {
        ui::click(menu(), QStringLiteral("Img11"));
        auto* alarm = dynamic_cast<alarms::Tform55*>(active());
        ASSERT_TRUE(alarm);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alarm));
        advance(1500);
        ui::click(alarm, QStringLiteral("mg2"));
        advance(1000);
        tour::saveShot(alarm, QStringLiteral("Tform55"));

        ui::click(alarm, QStringLiteral("m2"));
        alarm->timeEdit(3)->setText(QStringLiteral("07:00:00PM"));
        advance(500);
        tour::saveShot(alarm, QStringLiteral("Tform55-timing"));
        ui::click(alarm, QStringLiteral("lt2"));

        // The slot may hold no popup yet, so the pointer is tested before isVisible().
        ASSERT_TRUE(advanceUntil([] {
            auto* p = shared::slotScreen<alarms::Tform68>(QStringLiteral("Tform68"));
            return p && p->isVisible();
        }, 150));
        auto* popup = shared::slotScreen<alarms::Tform68>(QStringLiteral("Tform68"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        advance(1000);
        tour::saveShot(popup, QStringLiteral("Tform68"));
        ui::click(popup, QStringLiteral("mout"));
        ui::processDeferredDeletes();
        ui::click(active(), QStringLiteral("mout"));
    });
}

}  // namespace
