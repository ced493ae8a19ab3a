#pragma once
// The alarm popup (Tform68): raised by the watcher over whatever screen is
// in front when an alarm's time comes. It plays the call to prayer chosen on
// the alarm screen and then the chosen follow-up supplication (or, for the
// pre-dawn alarm, the chosen pre-dawn supplication alone), names what is
// playing, shows the time, and hides itself when its sounds are over. It is
// made once and shown again by later alarms; its exit releases it, and with
// the cancel-timing box ticked disarms all four alarms.

#include "platform/layout.h"
#include "platform/screen.h"
#include "platform/timer.h"

#include <optional>

namespace platform {
class CheckBox;
}

namespace alarms {

inline constexpr int kPopupSoundMs = 500;
inline constexpr int kPopupClockMs = 250;
// popupSound when the sound's file is missing: the next tick hides the popup.
inline constexpr int kNoSound = 10000;

class Tform68 final : public platform::Screen {
    Q_OBJECT

public:
    Tform68();
    ~Tform68() override;

    // The watcher's step: creates the popup when none is open, else takes
    // the one there is, and shows it on top.
    static Tform68* raise();

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    void stopBannerTimers() override;

    void exit();
    void toggleCancelBox();
    void soundTick();

    int popupSound() const { return popupSound_; }
    bool munajatPending() const { return munajatPending_; }
    // Which of Img1 … Img6 Image1 shows now (0 before the first show).
    int shownName() const { return shownName_; }
    platform::Timer& soundTimer() { return tr1_; }
    platform::CheckBox* cancelBox() const;

private:
    void bindControls();
    void showName(int n);
    // Opens and plays the sound's file; false when it is missing.
    bool play(int sound);
    void hidePopup();
    // A game covered by the popup runs on; its sound effects would cut the
    // call off. They are held back while the popup plays.
    void holdGameSounds();
    void releaseGameSounds();

    platform::ControlMap controls_;
    platform::Timer tr1_;
    platform::Timer timer1_;
    int popupSound_ = 0;
    bool munajatPending_ = false;
    bool startPending_ = false;
    int shownName_ = 0;
    std::optional<bool> heldGameSounds_;
};

}  // namespace alarms
