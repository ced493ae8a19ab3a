#pragma once
// The call-to-prayer screen (Tform55): six reciters of the call to prayer,
// each heard in the screen's narration bar when clicked and chosen as the
// alarm sound, and the timing panel with the four daily times (dawn, noon,
// sunset and pre-dawn), the choice of the supplication that follows a call
// and of the pre-dawn supplication, save and cancel. Saving arms the four
// alarms and starts the watcher (alarm_times.h); leaving the screen leaves
// them armed.

// The bar's accessors hand out its controls: complete types.
#include "platform/controls/label.h"
#include "platform/controls/mask_edit.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <memory>

namespace alarms {

inline constexpr const char* kAlarmScreenNarration = "data3\\dat600.dat";
// The screen's own narration starts this far into its file.
inline constexpr int kNarrationStartMs = 3500;
inline constexpr int kPanelClockMs = 250;

// What the timing panel's save says when a time is not in the right form.
inline constexpr const char* kHintCaption = "hint";
inline constexpr const char* kHintText =
    "example for writing times \r\nmorning\r\n09:10:22AM\r\nevening\r\n10:03:00PM";

class Tform55 final : public platform::Screen {
    Q_OBJECT

public:
    Tform55();
    ~Tform55() override;

    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    // Refused: only the exit button leaves this screen.
    bool onCloseRequest() override { return true; }
    void stopNarrationTimer() override;

    // The controls' actions, for code that runs them without a click.
    void chooseReciter(int tag);
    void toggleTimingPanel();
    void chooseMunajat(int tag);
    void chooseSuhoor(int tag);
    void save();
    void cancel();
    void exit();

    int selectedReciter() const { return selectedReciter_; }
    int selectedMunajat() const { return selectedMunajat_; }
    int selectedSuhoor() const { return selectedSuhoor_; }
    bool timingPanelShown() const;
    platform::MaskEdit* timeEdit(int alarm) const;  // ms1, ms2, ms3, Ms4
    media::NarrationBar& narration() { return *bar_; }
    platform::Timer& clockTimer() { return timer1_; }

private:
    void bindControls();
    void narrationTick();
    void showClock();
    void selectIn(platform::Picture* look, const char* prefix, int count, int tag);
    void repaintBackground();

    platform::ControlMap controls_;
    platform::ControlMap panelControls_;
    std::unique_ptr<media::NarrationBar> bar_;
    platform::Timer timer1_;
    int selectedReciter_ = 0;
    int selectedMunajat_ = 0;
    int selectedSuhoor_ = 0;
};

}  // namespace alarms
