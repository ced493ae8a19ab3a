/*
 * Builds the common 640 by 480 list screen from a control table and ties its banners and narration
 * bar to activation: both start in onActivate and stop in onDeactivate. The exit button and a
 * close request meet in exit(), which hands over to shared::exitScreen.
 */
#include "readers/list_screen.h"

#include "shared/screens.h"
#include "effects/service.h"
#include "platform/controls/picture.h"
#include "readers/screen_parts.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace readers {

ListScreen::ListScreen(const QString& className, const ListScreenParts& parts) : platform::Screen(className) {
    resize(640, 480);
    // Must come before the wiring below, which finds the exit button and m1 by name; the table has
    // to contain both.
    controls_ = platform::buildControls(this, parts.controls);
    skin::dress(this, parts.controls);
    bar_ = std::make_unique<media::NarrationBar>(this, parts.narrationPanel, parts.narrationFile);
    banners_ = {{Channel::Title, QStringLiteral("PAN"), QStringLiteral("PANN")},
                {Channel::Side, QStringLiteral("pav"), QStringLiteral("panv")}};
    wireExitButton(this, parts.exitButton, [this] { exit(); });
    // Moving onto the background ends the animation that wireExitButton starts over the button.
    // Tform21 sets its own handler on m1 and repeats this stop.
    platform::control<platform::Picture>(this, QStringLiteral("m1"))
        ->setOnMouseMove([](platform::ControlCore&, const platform::MouseInfo&) {
            effects::service().exitAnimation.stop();
        });
    setHandlesKeys(true);
    setExitControl(parts.exitButton);
    // Until the service screen hands the animation its frames, the drawn ones.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

ListScreen::~ListScreen() = default;

void ListScreen::onActivate() {
    startBanners(this, banners_);
    bar_->start();
}

void ListScreen::onDeactivate() {
    bar_->stop();
    stopBannerTimers();
}

bool ListScreen::onCloseRequest() {
    exit();
    return true;
}

void ListScreen::stopNarrationTimer() { bar_->stop(); }

void ListScreen::stopBannerTimers() { stopBanners(banners_); }

void ListScreen::exit() { shared::exitScreen(this); }

}  // namespace readers
