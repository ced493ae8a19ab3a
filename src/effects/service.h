#pragma once
// The effects the service screen runs for every screen: the three banner
// channels on its Timer2, Timer4 and Timer5, and the exit-button animation on
// its Timer1. The service screen owns one; screens reach it through
// service(). Making one wires it into the shared state: the channels' timers
// and the exit's "stop the animation" hook.

#include "effects/banner_channel.h"
#include "effects/exit_animation.h"

namespace effects {

class ServiceEffects {
public:
    ServiceEffects();
    ~ServiceEffects();
    ServiceEffects(const ServiceEffects&) = delete;
    ServiceEffects& operator=(const ServiceEffects&) = delete;

    BannerDriver titleBanner;  // Timer2
    BannerDriver sideBanner;   // Timer4
    BannerDriver shortBanner;  // Timer5
    ExitAnimation exitAnimation;  // Timer1

    // Stops every banner and the animation (leaving the program).
    void stopAll();
};

// The service in force: the one made last and still alive, else one made
// here on first use (a program or test without a service screen).
ServiceEffects& service();

}  // namespace effects
