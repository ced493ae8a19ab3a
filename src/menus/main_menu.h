#pragma once
// The main menu (TForm1): ten picture buttons on an arc, the about and
// credits buttons with the panels that rise under the mouse, the speaker
// that switches narration off and on for the whole program, the rotating
// picture, the title banner and its own narration. It lies beneath every
// other screen for the whole run; its exit ends the program.

#include "effects/highlight.h"
#include "effects/rotating_picture.h"
// The bar's accessors need the complete control classes.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "media/narration_bar.h"
#include "platform/layout.h"
#include "platform/screen.h"

#include <functional>
#include <map>
#include <memory>
#include <span>

namespace platform {
class Label;
class Picture;
}  // namespace platform

namespace menus {

inline constexpr const char* kMainMenuNarration = "data3\\dat640.dat";

// The main menu's control table.
std::span<const platform::ControlSpec> mainMenuControls();

class TForm1 final : public platform::Screen {
    Q_OBJECT

public:
    // What an item opens: a new screen of the target class, or nothing while
    // that screen is not part of the program yet.
    using Opener = std::function<platform::Screen*()>;

    // The about and credits buttons, told apart from the items' Tags.
    static constexpr int kAboutItem = -1;
    static constexpr int kCreditsItem = -2;

    TForm1();
    ~TForm1() override;

    void onCreate() override;
    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    // Puts another screen in an item's place (the about box and the credits
    // screen too); an empty opener opens nothing.
    void setOpener(int item, Opener opener);

    // The actions of the controls, for code that runs them without a click.
    void openItem(int tag);
    void openAbout();
    void openCredits();
    void toggleSpeaker();
    void exitProgram();

    // Screen state.
    bool aboutRaised() const { return aboutRaised_; }
    bool creditsRaised() const { return creditsRaised_; }
    const effects::HoverHighlight& highlight() const { return highlight_; }
    effects::RotatingPicture& rotatingPicture() { return *rotating_; }
    media::NarrationBar& narration() { return *narration_; }

private:
    void bindControls();
    void hoverButton(int tag);
    void hoverBackground();
    void raiseAbout();
    void raiseCredits();
    void lowerAbout();
    void lowerCredits();
    void stopMenuTimers();
    bool hasOpener(int item) const;
    void showTarget(int item);
    platform::Picture* button(int tag) const;

    platform::ControlMap controls_;
    std::map<int, Opener> openers_;
    effects::HoverHighlight highlight_;
    std::unique_ptr<effects::RotatingPicture> rotating_;
    std::unique_ptr<media::NarrationBar> narration_;
    bool aboutRaised_ = false;
    bool creditsRaised_ = false;
};

}  // namespace menus
