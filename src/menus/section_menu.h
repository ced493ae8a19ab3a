#pragma once
// The section menus: the fifteen screens between the main menu and the
// reading screens. They are one screen, SectionMenu, configured by a
// MenuTraits row each (section_menus.cpp): a background with picture buttons
// and pop-up panels of labels, the title banner and, on some, the side
// banner, a narration bar, and an item table that says what every button and
// panel label does.
//
// The item table is the one place that says what an item opens. Each row
// names the control by its kind and Tag (the handlers tell controls apart by
// Tag, as the screens always did), the selectors it writes and its target.
// A target that is not part of the program yet is `later("Tform46")`: its
// item does nothing at all, and the screen joins by turning that into
// `screen<topics::Tform46>("Tform46")`.

#include "effects/banner_channel.h"
#include "effects/highlight.h"
// The bar's accessors need the complete control classes.
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "media/narration_bar.h"
#include "platform/layout.h"
#include "platform/screen.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace menus {

// What an item opens: the class of its target and how one is made (with no
// owner). An empty opener: that screen is not part of the program yet.
struct Target {
    using Opener = std::function<platform::Screen*()>;
    const char* className = "";
    Opener open;

    bool declared() const { return className && *className; }
};

template <class T>
Target screen(const char* className) {
    return {className, [] { return static_cast<platform::Screen*>(new T); }};
}
// Another section menu.
Target menu(const char* className);
// A screen still to come: the item opens nothing.
inline Target later(const char* className) { return {className, {}}; }

struct Selectors;

// The openers of a menu's targets by class: each class's first declared
// target, unless a test or another screen put another in its place.
class Openers {
public:
    void declare(const Target& target);
    void set(const QString& className, Target::Opener opener) { openers_[className] = std::move(opener); }
    bool has(const QString& className) const;
    // The caller stops its timers, the selectors are written and a new
    // screen of that class is shown on top (nothing without an opener).
    void open(const QString& className, platform::Screen* caller, const Selectors& sets);

private:
    std::map<QString, Target::Opener> openers_;
};

// What an item writes before its target opens; fields left unset are left
// alone.
struct Selectors {
    std::optional<int> groupSelector{};
    std::optional<int> listSelector{};
    std::optional<int> textSelector{};
    std::optional<int> narratedTextSelector{};
    std::optional<int> treeSelector{};
    std::optional<int> itemSelector{};
    // screenTitle becomes this line of textTitleList, counted from 1 (0: left alone).
    int titleLine = 0;

    void write() const;
};

// One row of a menu's item table: a picture button (Img…) or a panel label
// by its Tag. In order, an item hides and shows panels, lights itself (on
// the menus whose buttons light on click), plays a narration, clicks a label
// of the panel it showed, and writes its selectors and opens its target.
struct MenuItem {
    int button = 0;  // the Tag of the picture button, or
    int label = 0;   // the Tag of the panel label
    Selectors sets{};
    Target opens{};
    std::vector<const char*> hide{};
    std::vector<const char*> show{};
    // Narration menus: the file the bar opens at once.
    const char* plays = nullptr;
    // Narration menus: the label clicked after the panel was shown.
    const char* thenClick = nullptr;
    // Narration menus: the selected label is forgotten first.
    bool forgetsSelection = false;
};

// How a menu's picture buttons answer the mouse.
enum class ButtonLook {
    Hover,           // lit under the mouse
    HoverStopsExit,  // lit under the mouse, which also stops the exit animation
    None,            // no look of their own
    Click,           // lit when clicked, until another is clicked
};

struct MenuTraits {
    const char* className = "";
    std::span<const platform::ControlSpec> controls{};
    std::span<const MenuItem> items{};
    // The bar's tick plays this narration; none: no bar, and leaving the
    // menu leaves the player alone.
    const char* narration = nullptr;
    const char* bar = "Panel1";
    // The narration starts whatever the speaker says (the narration menus).
    bool narrationAlways = false;
    bool sideBanner = false;  // pav and panv
    // A close request is refused and performs the exit; otherwise the window
    // is only hidden.
    bool closeHandled = false;
    ButtonLook buttons = ButtonLook::Hover;
    // Panel labels select what the bar plays: the selected one is lit and a
    // click on it again does nothing.
    bool narrationItems = false;
    // The games menu's pair of banners in lm1 and lm2 on its own timers.
    bool ownBanners = false;
};

// Every section menu, in the order the menus are listed.
std::span<const MenuTraits> sectionMenus();
// The menu of that class; an error for a class that is not one.
const MenuTraits& sectionMenu(const QString& className);

class SectionMenu final : public platform::Screen {
    Q_OBJECT

public:
    explicit SectionMenu(const MenuTraits& traits);
    ~SectionMenu() override;

    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    // Puts another screen in the place of every item that opens that class
    // (an empty opener opens nothing).
    void setOpener(const QString& className, Target::Opener opener) { openers_.set(className, std::move(opener)); }
    // Whether the items that open that class open anything.
    bool hasOpener(const QString& className) const { return openers_.has(className); }

    // The actions of the controls, for code that runs them without a click.
    void clickButton(int tag);
    void clickLabel(int tag);
    void exit();

    const MenuTraits& traits() const { return traits_; }
    const effects::HoverHighlight& highlight() const { return highlight_; }
    // Null on the games menu.
    media::NarrationBar* narration() { return bar_.get(); }
    // The narration menus' selected label (null when none).
    platform::Label* selectedLabel() const { return selected_.data(); }
    effects::BannerDriver* ownBanner(int n) { return n == 1 ? left_.get() : right_.get(); }

private:
    void bindControls();
    void run(const MenuItem& item);
    bool opensNothing(const MenuItem& item) const;
    void selectLabel(platform::Label* label, const char* file);
    void forgetSelection();
    void hoverButton(platform::Picture* button);
    void hoverBackground();
    platform::Picture* button(int tag) const;
    platform::Label* panelLabel(int tag) const;
    void setPanel(const char* name, bool visible);

    const MenuTraits& traits_;
    platform::ControlMap controls_;
    Openers openers_;
    effects::HoverHighlight highlight_;
    std::unique_ptr<media::NarrationBar> bar_;
    QPointer<platform::Label> selected_;
    // The games menu's own banners.
    shared::BannerChannel leftChannel_, rightChannel_;
    std::unique_ptr<effects::BannerDriver> left_, right_;
};

// Binds a menu's exit button: a click runs exit, the mouse over it starts
// the exit animation.
void bindExitButton(platform::Screen* screen, const QString& name, std::function<void()> exit);

// A new section menu of that class (an error for a class that is not one).
SectionMenu* newSectionMenu(const QString& className);

}  // namespace menus
