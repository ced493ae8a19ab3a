#pragma once
// The service screen (TForm23): a black window over the whole desktop that
// lies behind every other screen for the whole run and takes no part in
// activation (clicks on it do nothing). It owns what all screens share: the
// one media player (sharedPlayer), the exit-button animation on Timer1, the
// three banner channels on Timer2, Timer4 and Timer5, the alarm watcher's
// Timer6, and the exit animation's three frames Image1 to Image3. Its
// creation performs the start-up loading (startup.h).

#include "platform/screen.h"
#include "platform/timer.h"

#include <memory>
#include <span>

namespace effects {
class ServiceEffects;
}

namespace platform {
struct ControlSpec;
class MediaPlayer;
class Picture;
}  // namespace platform

namespace app {

inline constexpr int kAlarmWatchMs = 1000;

struct ServiceOptions {
    // The black backdrop over the desktop; without it (a windowed run) the
    // service screen is never shown.
    bool backdrop = true;
};

std::span<const platform::ControlSpec> serviceScreenControls();

class ServiceScreen final : public platform::Screen {
    Q_OBJECT

public:
    explicit ServiceScreen(std::unique_ptr<platform::MediaPlayer> player, ServiceOptions options = {});
    ~ServiceScreen() override;

    // Shows the backdrop, then the start-up loading.
    void onCreate() override;

    platform::MediaPlayer& sharedPlayer() { return *player_; }
    effects::ServiceEffects& effects() { return *effects_; }

    platform::Timer& timer1();  // exit-button animation, 250 ms
    platform::Timer& timer2();  // titleBanner
    platform::Timer& timer4();  // sideBanner
    platform::Timer& timer5();  // shortBanner
    platform::Timer& timer6() { return timer6_; }  // alarm watcher, 1000 ms
    // Image1, Image2, Image3.
    platform::Picture* exitFrame(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showBackdrop();

    ServiceOptions options_;
    std::unique_ptr<platform::MediaPlayer> player_;
    std::unique_ptr<effects::ServiceEffects> effects_;
    platform::Timer timer6_;
};

}  // namespace app
