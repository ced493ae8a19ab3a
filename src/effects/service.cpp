/*
 * Bundles the banner drivers and the exit animation, and keeps a list of live bundles so that
 * service() can return the newest.
 */
#include "effects/service.h"

#include "shared/screens.h"
#include "platform/clock.h"

#include <memory>
#include <vector>

namespace effects {

namespace {

std::vector<ServiceEffects*>& live() {
    static std::vector<ServiceEffects*> services;
    return services;
}

}  // namespace

ServiceEffects::ServiceEffects()
    : titleBanner(shared::state.titleBanner, kTitleBannerPlan),
      sideBanner(shared::state.sideBanner, kSideBannerPlan),
      shortBanner(shared::state.shortBanner, kShortBannerPlan) {
    live().push_back(this);
    // Captures nothing and asks service() at call time, so the hook reaches the newest live
    // instance even after this one is destroyed.
    shared::screenHooks().stopExitAnimation = [] { service().exitAnimation.halt(); };
}

ServiceEffects::~ServiceEffects() {
    auto& services = live();
    std::erase(services, this);
}

void ServiceEffects::stopAll() {
    titleBanner.stop();
    sideBanner.stop();
    shortBanner.stop();
    exitAnimation.halt();
}

ServiceEffects& service() {
    if (!live().empty()) return *live().back();
    // Made after the clock, so it is destroyed before it at exit.
    platform::clock();
    static std::unique_ptr<ServiceEffects> fallback;
    // The constructor adds the new object to the list, so later calls find it there.
    fallback = std::make_unique<ServiceEffects>();
    return *fallback;
}

}  // namespace effects
