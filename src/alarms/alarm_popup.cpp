/*
 * Takes the popup of a due alarm from opening to exit. raise() fetches or makes the screen,
 * onShow() turns the fired alarm's number into a first sound and a name plate, and onActivate()
 * starts that sound together with a timer. From then on soundTick() polls the shared media player,
 * moves on to the follow-up when one is pending and hides the popup at the end. The fired alarm's
 * number has to be in the shared state before raise() is called, since onShow() reads it there.
 */
#include "alarms/alarm_popup.h"

#include "alarms/alarm_times.h"
#include "alarms/layouts.h"
#include "alarms/looks.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "effects/service.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <algorithm>
#include <array>

namespace alarms {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

// What Img1 … Img6 name.
constexpr std::array<const char*, 6> kNames = {"أذان الفجر", "أذان الظهر", "أذان المغرب",
                                               "دعاء بعد الأذان", "دعاء السحور ١", "دعاء السحور ٢"};
// Counted from 1 like the Img pictures: 4 is Img4, filled from kNames[3].
constexpr int kMunajatName = 4;

effects::ServiceEffects& service() { return effects::service(); }
platform::MediaPlayer* player() { return shared::state.sharedPlayer; }

}  // namespace

Tform68::Tform68() : platform::Screen(QStringLiteral("Tform68")), tr1_(kPopupSoundMs), timer1_(kPopupClockMs) {
    resize(634, 479);
    // Over any screen, the credits screen that stays on top included.
    setAlwaysOnTop(true);
    controls_ = platform::buildControls(this, form68Controls());
    skin::dress(this, form68Controls());
    for (int n = 1; n <= 6; ++n)
        platform::control<platform::Picture>(this, QStringLiteral("Img%1").arg(n))
            ->setPicture(namePlate(QString::fromUtf8(kNames[std::size_t(n - 1)])));
    tr1_.setOnTick([this] { soundTick(); });
    timer1_.setOnTick([this] {
        platform::control<platform::Label>(this, QStringLiteral("lt1"))->setCaption(QString::fromStdString(nowText()));
    });
    timer1_.start();
    bindControls();
    // The animation is shared between screens, so its frames are loaded by the first screen that
    // finds them empty.
    if (service().exitAnimation.frames()[0].isNull()) service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform68::~Tform68() {
    releaseGameSounds();
    tr1_.stop();
    timer1_.stop();
}

void Tform68::bindControls() {
    auto core = [this](const char* name) { return platform::controlOf(controls_.value(QString::fromLatin1(name))); };
    auto* mout = platform::control<platform::Picture>(this, QStringLiteral("mout"));
    core("mout")->setOnMouseMove([mout](ControlCore&, const MouseInfo&) { service().exitAnimation.start(mout); });
    core("mout")->setOnClick([this](ControlCore&) { exit(); });
    for (const char* name : {"m1", "cap1", "cap2"})
        core(name)->setOnMouseMove([](ControlCore&, const MouseInfo&) { service().exitAnimation.stop(); });
    core("Label1")->setOnClick([this](ControlCore&) { toggleCancelBox(); });
}

Tform68* Tform68::raise() {
    // The flag stays set while the popup is merely hidden, so a later alarm finds the same object;
    // exit() clears it.
    Tform68* popup = shared::state.alarmPopupOpen ? shared::slotScreen<Tform68>(QStringLiteral("Tform68")) : nullptr;
    // A popup that went some other way than its exit is made again.
    if (!popup || popup->isReleased()) popup = shared::createScreen<Tform68>();
    shared::showOpened(popup);
    return popup;
}

platform::CheckBox* Tform68::cancelBox() const {
    return platform::control<platform::CheckBox>(this, QStringLiteral("Chk1"));
}

// ---- life cycle ----

void Tform68::onCreate() {
    shared::state.alarmPopupOpen = true;
    shared::state.groupSelector = 5;
}

void Tform68::onShow() {
    shared::placeScreen(this);
    // Alarm 4 has a single sound and no follow-up. A choice other than 1 takes the second sound
    // and plate Img6.
    if (shared::state.firedAlarm == 4) {
        const bool first = choices().suhoorChoice == 1;
        popupSound_ = first ? kSuhoorSound1 : kSuhoorSound2;
        showName(first ? 5 : 6);
        munajatPending_ = false;
    } else {
        popupSound_ = choices().adhanSound;
        // Plates 4 to 6 name supplications, so the number is held to 1..3: alarm 2 shows Img2.
        showName(std::clamp(shared::state.firedAlarm, 1, 3));
        munajatPending_ = true;
    }
    // The sound starts once the screen beneath has been deactivated: a
    // reader whose narration belongs to its text closes the player then.
    startPending_ = true;
}

void Tform68::onActivate() {
    service().titleBanner.start(platform::control<platform::Label>(this, QStringLiteral("PAN")),
                                platform::control<platform::Picture>(this, QStringLiteral("PANN")));
    // Activation can come again without a new show; the cleared flag keeps it from starting the
    // sound over.
    if (!startPending_) return;
    startPending_ = false;
    holdGameSounds();
    if (!play(popupSound_)) {
        popupSound_ = kNoSound;
        hidePopup();
    }
    // Started even after a failed play: the first tick then finds kNoSound and stops the timer.
    tr1_.start();
}

void Tform68::onDeactivate() { stopBannerTimers(); }

void Tform68::stopBannerTimers() { service().titleBanner.stop(); }

// ---- sounds ----

bool Tform68::play(int sound) {
    const std::string file = soundFile(sound);
    platform::MediaPlayer* p = player();
    // Checked before the player is touched, so a missing file leaves the player and
    // narrationOpened as they were.
    if (!p || !platform::discFileExists(file)) return false;
    shared::state.narrationOpened = true;
    p->setFileName(file);
    p->open();
    p->play();
    return true;
}

void Tform68::soundTick() {
    if (popupSound_ == kNoSound) {
        tr1_.stop();
        hidePopup();
        return;
    }
    platform::MediaPlayer* p = player();
    // The end is found by polling, so the next step can come about one 500 ms interval late.
    if (!p || p->position() < p->length()) return;
    if (munajatPending_) {
        // Cleared first, so that the end of the follow-up is taken as the end of everything.
        munajatPending_ = false;
        popupSound_ = choices().munajatSound;
        showName(kMunajatName);
        if (!play(popupSound_)) {
            tr1_.stop();
            hidePopup();
        }
        return;
    }
    tr1_.stop();
    if (p->isOpen()) p->close();
    hidePopup();
}

void Tform68::showName(int n) {
    shownName_ = n;
    auto* image1 = platform::control<platform::Picture>(this, QStringLiteral("Image1"));
    image1->setPicture(platform::control<platform::Picture>(this, QStringLiteral("Img%1").arg(n))->picture());
    image1->repaint();
}

void Tform68::hidePopup() {
    releaseGameSounds();
    // Only hidden: the next alarm shows this popup again.
    if (isVisible()) hide();
}

void Tform68::holdGameSounds() {
    // A second alarm may arrive while the sounds are held. Saving again would store the false
    // written below and lose the game's own setting.
    if (heldGameSounds_) return;
    heldGameSounds_ = shared::state.gameSoundsOn;
    shared::state.gameSoundsOn = false;
}

void Tform68::releaseGameSounds() {
    if (!heldGameSounds_) return;
    shared::state.gameSoundsOn = *heldGameSounds_;
    heldGameSounds_.reset();
}

// ---- the controls ----

void Tform68::toggleCancelBox() {
    platform::CheckBox* box = cancelBox();
    box->setChecked(!box->isChecked());
}

void Tform68::exit() {
    // Stopped before the player is closed, so that no tick starts the follow-up on the way out.
    tr1_.stop();
    stopBannerTimers();
    service().exitAnimation.halt();
    if (platform::MediaPlayer* p = player();
        p && p->isOpen() && p->mode() != platform::MediaMode::NotReady)
        p->close();
    // The stored times stay; watchTick() finds them unarmed and fires nothing.
    if (cancelBox()->isChecked())
        for (int n = 1; n <= 4; ++n) shared::state.alarmArmed(n) = false;
    releaseGameSounds();
    shared::state.alarmPopupOpen = false;
    release();
}

}  // namespace alarms
