/*
 * Sets up the window behind the other screens and runs the start-up steps. The constructor
 * publishes the player and the alarm timer as raw pointers in shared::state, then builds the
 * controls and passes their pictures to the exit animation. onCreate shows the backdrop, loads the
 * tables and, given a state directory, cleans it and registers the decoder. The destructor stops
 * the timers and withdraws the pointers.
 */
#include "app/service_screen.h"

#include "shared/state.h"
#include "app/startup.h"
#include "effects/service.h"
#include "platform/controls/picture.h"
#include "platform/cursor.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/layout.h"
#include "platform/media_player.h"
#include "skin/skin.h"

#include <QPainter>

#include <cstdio>

namespace app {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

// Hidden holders for the animation's frames, side by side at x = 0, 48 and 96. exitFrame finds
// them by these names, so the two must change together.
const ControlSpec kControls[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 48, 48}, .tag = 1, .visible = false,
     .role = Role::ExitFrame},
    {.name = "Image2", .kind = ControlKind::Picture, .rect = {48, 0, 48, 48}, .tag = 2, .visible = false,
     .role = Role::ExitFrame},
    {.name = "Image3", .kind = ControlKind::Picture, .rect = {96, 0, 48, 48}, .tag = 3, .visible = false,
     .role = Role::ExitFrame},
};

}  // namespace

std::span<const ControlSpec> serviceScreenControls() { return kControls; }

ServiceScreen::ServiceScreen(std::unique_ptr<platform::MediaPlayer> player, ServiceOptions options)
    : platform::Screen(QStringLiteral("TForm23")),
      options_(options),
      player_(std::move(player)),
      effects_(std::make_unique<effects::ServiceEffects>()),
      timer6_(kAlarmWatchMs) {
    // shared::state only borrows these; the screen stays the owner, so the destructor has to clear
    // them.
    shared::state.sharedPlayer = player_.get();
    shared::state.alarmWatcher = &timer6_;
    setBackdrop(true);
    setEnabled(false);
    // The order matters: exitFrame looks controls up by name, so they must exist first, and their
    // pictures are read only after skin::dress has run.
    platform::buildControls(this, kControls);
    skin::dress(this, kControls);
    effects_->exitAnimation.setFrames(
        {exitFrame(1)->picture(), exitFrame(2)->picture(), exitFrame(3)->picture()});
}

// Runs before the members are destroyed, so the effects stop while the player still exists. Each
// shared pointer is cleared only if it is still this screen's own, which leaves one set by another
// owner alone.
ServiceScreen::~ServiceScreen() {
    effects_->stopAll();
    timer6_.stop();
    if (shared::state.sharedPlayer == player_.get()) shared::state.sharedPlayer = nullptr;
    if (shared::state.alarmWatcher == &timer6_) shared::state.alarmWatcher = nullptr;
}

platform::Timer& ServiceScreen::timer1() { return effects_->exitAnimation.timer(); }
platform::Timer& ServiceScreen::timer2() { return effects_->titleBanner.timer(); }
platform::Timer& ServiceScreen::timer4() { return effects_->sideBanner.timer(); }
platform::Timer& ServiceScreen::timer5() { return effects_->shortBanner.timer(); }

platform::Picture* ServiceScreen::exitFrame(int n) const {
    return platform::control<platform::Picture>(this, QStringLiteral("Image%1").arg(n));
}

void ServiceScreen::showBackdrop() {
    if (!options_.backdrop) return;
    // Sized before it is shown, so it first appears covering the desktop.
    setGeometry(QRect(QPoint(0, 0), platform::desktopSize()));
    showScreen();
}

void ServiceScreen::onCreate() {
    showBackdrop();
    loadStartupTables();
    shared::state.windowsDir = windowsDirectory();
    const bool haveStateDir = !shared::state.windowsDir.empty();
    if (haveStateDir) {
        removeLeftoverVideo(shared::state.windowsDir);
    } else {
        // Nothing the user sees needs it: the run goes on without what it keeps.
        std::fputs("tavenor: no usable state directory (set XDG_STATE_HOME or HOME); "
                   "the leftover video and the decoder entry are left alone\n",
                   stderr);
    }
    platform::loadCursor(platform::kHandCursor, kHandCursorFile);
    setWindowTitle(QString());
    // Nothing here plays through that decoder; a failed write is no fault.
    if (haveStateDir) registerDecoder(shared::state.windowsDir, platform::discRoot().string());
}

void ServiceScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

}  // namespace app
