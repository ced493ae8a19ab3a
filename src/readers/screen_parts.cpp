/*
 * Connects a screen's controls to the one effects service that the screens share. A BannerUse
 * names a channel and two controls; driver() finds the channel's banner, which is then started on
 * those controls or stopped.
 */
#include "readers/screen_parts.h"

#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

namespace readers {

namespace {

// Short leaves the switch for the final return, so every path yields a driver.
effects::BannerDriver& driver(Channel channel) {
    auto& service = effects::service();
    switch (channel) {
    case Channel::Title: return service.titleBanner;
    case Channel::Side: return service.sideBanner;
    case Channel::Short: break;
    }
    return service.shortBanner;
}

}  // namespace

void startBanners(QWidget* screen, const std::vector<BannerUse>& banners) {
    for (const BannerUse& use : banners)
        driver(use.channel).start(platform::control<platform::Label>(screen, use.label),
                                  platform::control<platform::Picture>(screen, use.strip));
}

void stopBanners(const std::vector<BannerUse>& banners) {
    for (const BannerUse& use : banners) driver(use.channel).stop();
}

void wireExitButton(QWidget* screen, const QString& name, std::function<void()> onExit) {
    auto* exitButton = platform::control<platform::Picture>(screen, name);
    exitButton->setOnClick([onExit = std::move(onExit)](platform::ControlCore&) { onExit(); });
    // This handler only starts the animation; the screen must stop it elsewhere, as ListScreen and
    // Tform31 do when the pointer moves over m1.
    exitButton->setOnMouseMove([exitButton](platform::ControlCore&, const platform::MouseInfo&) {
        effects::service().exitAnimation.start(exitButton);
    });
}

}  // namespace readers
