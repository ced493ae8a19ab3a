#pragma once
// The alarm screen opened over a plain caller, with the real service screen
// (so the watcher runs on its Timer6) and every sound file of the alarms on
// the fixture disc. The clock's time of day is set by the tests.

#include "alarms/alarm_popup.h"
#include "alarms/alarm_screen.h"
#include "alarms/alarm_times.h"
#include "app/service_screen.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "platform/controls/buttons.h"
#include "platform/files.h"
#include "platform/screen_stack.h"
#include "platform/simulated_player.h"
#include "skin/skin.h"
#include "support/ui.h"

#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

namespace alarmtest {

class Caller final : public platform::Screen {
public:
    Caller() : platform::Screen(QStringLiteral("TForm9")) { resize(640, 480); }
    void onActivate() override { ++activations; }
    int activations = 0;
};

class AlarmFixture : public ui::ScreenFixture {
protected:
    void SetUp() override {
        ui::ScreenFixture::SetUp();
        ui::registerBuiltFonts();
        skin::clearCache();
        alarms::resetChoices();
        // A top-level screen: the fixture's tear-down deletes it with the rest.
        service = new app::ServiceScreen(std::make_unique<platform::SimulatedPlayer>(),
                                         app::ServiceOptions{.backdrop = false});
        // The screens play through the fixture's player, whose log the tests read.
        shared::state.sharedPlayer = &player;
        shared::state.narrationOn = true;
        for (int n : {600, 601, 602, 603, 604, 605, 606, 709, 801, 654, 80, 81}) discFile(alarms::soundFile(n));
        setTimeOfDay(QTime(5, 0, 0));
    }
    void TearDown() override {
        ui::ScreenFixture::TearDown();
        alarms::resetChoices();
    }

    void setTimeOfDay(QTime t, int dayOffset = 0) {
        clock.setLocalTime(QDateTime(QDate(2026, 3, 1).addDays(dayOffset), t));
    }

    alarms::Tform55* openAlarmScreen() {
        caller = shared::createScreen<Caller>();
        caller->showScreen();
        screen = shared::openScreen<alarms::Tform55>(caller.data());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return screen;
    }

    void openPanel() {
        if (!screen->timingPanelShown()) ui::click(screen, QStringLiteral("m2"));
        ASSERT_TRUE(screen->timingPanelShown());
    }
    void setTimes(const char* t1, const char* t2, const char* t3, const char* t4) {
        const char* texts[] = {t1, t2, t3, t4};
        for (int n = 1; n <= 4; ++n)
            if (texts[n - 1]) screen->timeEdit(n)->setText(QString::fromLatin1(texts[n - 1]));
    }
    void save() { ui::click(screen, QStringLiteral("lt2")); }

    // Opens the panel, puts the times in (null keeps the edit's text) and
    // saves.
    void saveTimes(const char* t1, const char* t2 = nullptr, const char* t3 = nullptr, const char* t4 = nullptr) {
        openPanel();
        setTimes(t1, t2, t3, t4);
        save();
    }

    alarms::Tform68* popup() const { return shared::slotScreen<alarms::Tform68>(QStringLiteral("Tform68")); }
    bool popupShown() const { return popup() && popup()->isVisible() && !popup()->isReleased(); }
    platform::Screen* active() const { return platform::screenStack().activeScreen(); }

    QPointer<app::ServiceScreen> service;
    QPointer<Caller> caller;
    QPointer<alarms::Tform55> screen;
};

}  // namespace alarmtest
