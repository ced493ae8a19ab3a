/*
 * Builds the main menu's controls from their table, ties them to actions and opens other screens
 * through a map of factories keyed by item number. A click goes through openItem or openCredits,
 * which leave this screen and let showTarget create, adopt and show the target; openAbout runs its
 * box on top instead. Mouse moves drive the highlight, the two rising panels and the exit
 * animation, which belongs to the shared effects service. Activation starts the rotating picture,
 * banner and narration and deactivation stops them, so a timer added to one side needs its stop on
 * the other.
 */
#include "menus/main_menu.h"

#include "shared/screens.h"
#include "about/about_screens.h"
#include "alarms/alarm_screen.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "menus/section_menu.h"
#include "bookpages/page_viewer.h"
#include "readers/readers.h"
#include "readers/recording_list.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace menus {

namespace {

// Each tag must have a picture named Img<tag> in the control table, because bindControls uses the
// result of button(tag) without a test.
constexpr int kItemTags[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

// What every item opens, by the target's class. A screen that is not part
// of the program yet has no opener, so its item opens nothing; a screen
// joining the program puts its opener here, e.g. [] { return new TForm2; }.
struct ItemTarget {
    int item;
    TForm1::Opener open;
};

const ItemTarget kItemTargets[] = {
    {1, [] { return new readers::Tform17; }},  // single-topic reader (groupSelector 1)
    {2, [] { return new readers::Tform25; }},  // whole-text reader
    {3, [] { return newSectionMenu("TForm3"); }},  // Ramadan topics
    {4, [] { return new bookpages::Tform16; }},  // book page viewer (itemSelector 0)
    {5, [] { return newSectionMenu("TForm2"); }},  // works and worship
    {6, [] { return newSectionMenu("TForm5"); }},  // questions and answers
    {7, [] { return new readers::Tform21; }},      // recording list
    {8, [] { return newSectionMenu("TForm7"); }},  // occasions and library
    {9, [] { return newSectionMenu("TForm8"); }},  // games
    {11, [] { return new alarms::Tform55; }},                // alarm times
    {TForm1::kAboutItem, [] { return new about::Tfrm22; }},     // picture about box, shown modally
    {TForm1::kCreditsItem, [] { return new about::TForm70; }},  // makers screen
};

// What an item writes for its target before opening it.
void prepareItem(int tag) {
    // Runs before the opener is called, so the selector is already set when the target's
    // constructor runs.
    if (tag == 1) shared::state.groupSelector = 1;
    if (tag == 4) shared::state.itemSelector = 0;
}

effects::ServiceEffects& service() { return effects::service(); }

}  // namespace

TForm1::TForm1() : platform::Screen(QStringLiteral("TForm1")) {
    resize(640, 480);
    // The controls must exist first: the highlight, rotating picture and narration bar below all
    // look theirs up by name.
    controls_ = platform::buildControls(this, mainMenuControls());
    skin::dress(this, mainMenuControls());
    highlight_.setHighlightPicture(platform::control<platform::Picture>(this, "Image3"));
    rotating_ = std::make_unique<effects::RotatingPicture>(platform::control<platform::Picture>(this, "Image2"));
    narration_ = std::make_unique<media::NarrationBar>(this, QStringLiteral("Panel2"), kMainMenuNarration);
    skin::styleSeekBar(narration_->seekBar());
    for (const auto& target : kItemTargets) openers_[target.item] = target.open;
    bindControls();
    // Until the service screen hands the animation its frames, the drawn ones.
    if (service().exitAnimation.frames()[0].isNull()) service().exitAnimation.setFrames(skin::art::exitFrames());
}

TForm1::~TForm1() = default;

platform::Picture* TForm1::button(int tag) const {
    // Tag 4 gives "Img4". An unknown name or a control that is not a Picture gives null.
    const QString name = QStringLiteral("Img%1").arg(tag);
    return qobject_cast<platform::Picture*>(controls_.value(name));
}

void TForm1::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    auto core = [this](const QString& name) { return platform::controlOf(controls_.value(name)); };

    for (int tag : kItemTags) {
        ControlCore* b = platform::controlOf(button(tag));
        // The tag is captured by value, since the handler runs long after this loop has ended.
        b->setOnClick([this, tag](ControlCore&) { openItem(tag); });
        b->setOnMouseMove([this, tag](ControlCore&, const MouseInfo&) { hoverButton(tag); });
        // Item 11 has no title label: Label11 is the credits button, so going on here would tie it
        // to the wrong action.
        if (tag > 9) continue;
        // The titles pass their clicks and moves on to their buttons.
        ControlCore* title = core(QStringLiteral("Label%1").arg(tag));
        title->setOnClick([this, tag](ControlCore&) { openItem(tag); });
        title->setOnMouseMove([this, tag](ControlCore&, const MouseInfo&) { hoverButton(tag); });
    }
    core("Label10")->setOnClick([this](ControlCore&) { openAbout(); });
    core("Label10")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { raiseAbout(); });
    core("Label11")->setOnClick([this](ControlCore&) { openCredits(); });
    core("Label11")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { raiseCredits(); });
    core("Label12")->setOnClick([this](ControlCore&) { toggleSpeaker(); });
    core("Image1")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverBackground(); });
    // The about panel ends at y = 119 and the rotating picture starts at 128. A quick move can
    // cross those 9 pixels without a move event on the background, so this picture lowers the
    // panel as well.
    core("Image2")->setOnMouseMove([this](ControlCore&, const MouseInfo&) { lowerAbout(); });
    core("mout")->setOnMouseMove([this](ControlCore&, const MouseInfo&) {
        service().exitAnimation.start(platform::control<platform::Picture>(this, "mout"));
    });
    core("mout")->setOnClick([this](ControlCore&) { exitProgram(); });
}

// ---- life cycle ----

void TForm1::onCreate() {
    // Both flags start false to match the stacking order of the table, where Image4 and Image5 lie
    // under the background.
    aboutRaised_ = false;
    creditsRaised_ = false;
    highlight_.clear();
    platform::controlOf(controls_.value("Image6"))->bringToFront();
    // Label12 lies within Image6 and carries the speaker's click, so it has to come forward after
    // the picture or be covered by it.
    platform::controlOf(controls_.value("Label12"))->bringToFront();
    shared::state.narrationOn = true;
}

void TForm1::onShow() { shared::placeScreen(this); }

void TForm1::onActivate() {
    // The library is loaded before the rotation starts, and onDeactivate releases it only after
    // the timers have stopped.
    rotating_->loadLibrary();
    rotating_->start();
    service().titleBanner.start(platform::control<platform::Label>(this, "PAN"),
                                platform::control<platform::Picture>(this, "PANN"));
    narration_->start();  // only with narration on
}

void TForm1::onDeactivate() {
    stopMenuTimers();
    rotating_->releaseLibrary();
}

bool TForm1::onCloseRequest() {
    exitProgram();
    return true;
}

void TForm1::stopNarrationTimer() { narration_->stop(); }

void TForm1::stopBannerTimers() {
    rotating_->stop();
    service().titleBanner.stop();
}

void TForm1::stopMenuTimers() {
    stopNarrationTimer();
    stopBannerTimers();
}

// ---- items ----

void TForm1::setOpener(int item, Opener opener) { openers_[item] = std::move(opener); }

void TForm1::openItem(int tag) {
    // Tested before leaveCaller, so an item without an opener leaves the menu running as it was.
    if (!hasOpener(tag)) return;
    shared::leaveCaller(this);
    prepareItem(tag);
    showTarget(tag);
}

void TForm1::openAbout() {
    // Shown modally: the menu waits beneath until the box is closed.
    if (!hasOpener(kAboutItem)) return;
    // Unlike the other items, the box is opened without leaveCaller, and it is adopted without
    // naming a caller.
    platform::Screen* box = openers_[kAboutItem]();
    if (shared::adoptOpenedScreen(box)) shared::runModal(box);
}

void TForm1::openCredits() {
    if (!hasOpener(kCreditsItem)) return;
    shared::leaveCaller(this);
    showTarget(kCreditsItem);
}

bool TForm1::hasOpener(int item) const {
    // Uses find rather than [], which would add an entry. A stored but empty function also counts
    // as no opener.
    auto it = openers_.find(item);
    return it != openers_.end() && it->second;
}

void TForm1::showTarget(int item) {
    // Callers must have checked hasOpener: calling an empty std::function throws
    // std::bad_function_call.
    platform::Screen* target = openers_[item]();
    if (shared::adoptOpenedScreen(target, this)) shared::showOpened(target);
}

void TForm1::toggleSpeaker() {
    auto* onLook = platform::controlOf(controls_.value("Image6"));
    // The flag is only read here; the look is changed to suit the new state and the narration bar
    // is told to switch.
    if (shared::state.narrationOn) {
        onLook->sendToBack();
        narration_->speakerOff();
        return;
    }
    onLook->bringToFront();
    platform::controlOf(controls_.value("Label12"))->bringToFront();
    narration_->speakerOn();
}

void TForm1::exitProgram() {
    service().titleBanner.stop();
    shared::endProgram();
}

// ---- hover ----

void TForm1::hoverButton(int tag) {
    service().exitAnimation.stop();
    // Only the highlight moves here; a raised about or credits panel stays up until the pointer
    // reaches a control that lowers it.
    highlight_.highlight(button(tag));
}

void TForm1::hoverBackground() {
    service().exitAnimation.stop();
    lowerCredits();
    lowerAbout();
    highlight_.clear();
}

void TForm1::raiseAbout() {
    // Mouse moves arrive in streams, and the flag lets only the first one restack the controls.
    if (aboutRaised_) return;
    aboutRaised_ = true;
    platform::controlOf(controls_.value("Image4"))->bringToFront();
    // The label comes after the picture because Image4 covers its whole area and would otherwise
    // take the moves and clicks meant for it.
    platform::controlOf(controls_.value("Label10"))->bringToFront();
}

void TForm1::raiseCredits() {
    if (creditsRaised_) return;
    creditsRaised_ = true;
    platform::controlOf(controls_.value("Image5"))->bringToFront();
    platform::controlOf(controls_.value("Label11"))->bringToFront();
}

void TForm1::lowerAbout() {
    if (!aboutRaised_) return;
    aboutRaised_ = false;
    // Sending the picture to the back puts it under the full-screen background again, which hides
    // it without changing its visibility.
    platform::controlOf(controls_.value("Image4"))->sendToBack();
}

void TForm1::lowerCredits() {
    if (!creditsRaised_) return;
    creditsRaised_ = false;
    platform::controlOf(controls_.value("Image5"))->sendToBack();
}

}  // namespace menus
