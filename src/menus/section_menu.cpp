/*
 * Drives a whole family of menus from one class: a traits record found by class name supplies the
 * controls, the items and the optional narration and banners. Clicks are matched to an item by
 * tag, and run carries out the item's steps in a fixed order, ending with the screen it opens.
 * Openers maps class names to factories, so items naming the same class share one, and Selectors
 * passes the choice on through the shared state before the target is created. The narration bar
 * and the menu's own banners exist only if the traits ask for them, so their pointers must be
 * tested before use. The exit button binding serves other screens as well.
 */
#include "menus/section_menu.h"

#include "content/lists.h"
#include "effects/service.h"
#include "platform/error.h"
#include "shared/screens.h"
#include "shared/state.h"
#include "skin/art.h"
#include "skin/skin.h"

namespace menus {

namespace {

effects::ServiceEffects& service() { return effects::service(); }

// A widget without a control core or a table row gives None, so callers can pass any control from
// the map.
platform::Role roleOf(QWidget* w) {
    const platform::ControlCore* core = platform::controlOf(w);
    return core && core->spec() ? core->spec()->role : platform::Role::None;
}

// Looks at the direct parent only. This is what separates the menu's own buttons from the controls
// on its pop-up panels.
bool insidePanel(QWidget* w) { return qobject_cast<platform::Panel*>(w->parentWidget()) != nullptr; }

// The picture of a panel that shows its labels lit.
const platform::Picture* panelLook(const platform::Label* label) {
    QWidget* panel = label->parentWidget();
    if (!panel) return nullptr;
    // Only direct children are searched, and the first picture with either role wins. A panel
    // without one gives null, and its labels then stay unlit when chosen.
    for (auto* p : panel->findChildren<platform::Picture*>(QString(), Qt::FindDirectChildrenOnly)) {
        const platform::Role role = roleOf(p);
        if (role == platform::Role::SelectedPicture || role == platform::Role::HighlightPicture) return p;
    }
    return nullptr;
}

}  // namespace

Target menu(const char* className) {
    // The lambda keeps the pointer, not the text, so className must outlive the target, as a
    // string literal does. The name is looked up when the item opens, so an unknown one throws
    // then and not while the tables are built.
    return {className, [className] { return static_cast<platform::Screen*>(newSectionMenu(className)); }};
}

void Openers::declare(const Target& target) {
    if (!target.declared()) return;
    const QString className = QString::fromLatin1(target.className);
    // The first declaration of a class wins. Items that name it again add nothing, whatever opener
    // they carry.
    if (!openers_.count(className)) openers_[className] = target.open;
}

bool Openers::has(const QString& className) const {
    auto it = openers_.find(className);
    return it != openers_.end() && it->second;
}

void Openers::open(const QString& className, platform::Screen* caller, const Selectors& sets) {
    if (!has(className)) return;
    // A selector that cannot be read (a short title list) leaves the caller
    // as it was.
    sets.write();
    shared::leaveCaller(caller);
    platform::Screen* target = openers_[className]();
    if (shared::adoptOpenedScreen(target, caller)) shared::showOpened(target);
}

// Only the fields that are set are written; the others keep what an earlier screen stored. A title
// line of 0 means that no title is wanted, as lines count from 1.
void Selectors::write() const {
    shared::State& s = shared::state;
    if (groupSelector) s.groupSelector = *groupSelector;
    if (listSelector) s.listSelector = *listSelector;
    if (textSelector) s.textSelector = *textSelector;
    if (narratedTextSelector) s.narratedTextSelector = *narratedTextSelector;
    if (treeSelector) s.treeSelector = *treeSelector;
    if (itemSelector) s.itemSelector = *itemSelector;
    if (titleLine > 0) s.screenTitle = shared::textTitle(titleLine);
}

const MenuTraits& sectionMenu(const QString& className) {
    for (const MenuTraits& traits : sectionMenus())
        if (className == QLatin1String(traits.className)) return traits;
    // An unknown name raises an error instead of giving null, so callers can use the result
    // directly.
    throw platform::Error(platform::ErrorKind::General, "No section menu " + className.toStdString());
}

SectionMenu* newSectionMenu(const QString& className) { return new SectionMenu(sectionMenu(className)); }

SectionMenu::SectionMenu(const MenuTraits& traits)
    : platform::Screen(QString::fromLatin1(traits.className)), traits_(traits) {
    resize(640, 480);
    controls_ = platform::buildControls(this, traits_.controls);
    skin::dress(this, traits_.controls);
    // A menu may lack Image3 or have another kind of control under that name. The cast then gives
    // null and no highlight picture is set.
    if (auto* look = qobject_cast<platform::Picture*>(controls_.value(QStringLiteral("Image3"))))
        highlight_.setHighlightPicture(look);
    if (traits_.narration)
        bar_ = std::make_unique<media::NarrationBar>(this, QString::fromLatin1(traits_.bar), traits_.narration,
                                                     media::NarrationBarOptions{.startAlways = traits_.narrationAlways});
    if (traits_.ownBanners) {
        left_ = std::make_unique<effects::BannerDriver>(leftChannel_, effects::kGamesLeftBannerPlan);
        right_ = std::make_unique<effects::BannerDriver>(rightChannel_, effects::kGamesRightBannerPlan);
    }
    // Items that open nothing are passed over by declare, so the whole list can be handed to it.
    for (const MenuItem& item : traits_.items) openers_.declare(item.opens);
    bindControls();
    // Until the service screen hands the animation its frames, the drawn ones.
    if (service().exitAnimation.frames()[0].isNull()) service().exitAnimation.setFrames(skin::art::exitFrames());
}

SectionMenu::~SectionMenu() = default;

void SectionMenu::bindControls() {
    using platform::ControlCore;
    using platform::MouseInfo;
    for (QWidget* w : std::as_const(controls_)) {
        ControlCore* core = platform::controlOf(w);
        if (!core) continue;
        const platform::Role role = roleOf(w);
        // Buttons are found by kind, role and parent rather than by name, so a new button in a
        // table needs no code here. button() applies the same test and must change together with
        // this one.
        if (auto* b = qobject_cast<platform::Picture*>(w); b && role == platform::Role::Button && !insidePanel(w)) {
            core->setOnClick([this](ControlCore& c) { clickButton(c.tag()); });
            core->setOnMouseMove([this, b](ControlCore&, const MouseInfo&) { hoverButton(b); });
        } else if (qobject_cast<platform::Label*>(w) && role == platform::Role::Item && insidePanel(w)) {
            // The tag is read from the control at the moment of the click, so one handler suits
            // all the labels.
            core->setOnClick([this](ControlCore& c) { clickLabel(c.tag()); });
        }
    }
    auto* background = platform::control<platform::Picture>(this, QStringLiteral("Image1"));
    platform::controlOf(background)->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverBackground(); });
    bindExitButton(this, QStringLiteral("mout"), [this] { exit(); });
}

// The callback is stored in the button's click handler, so whatever it captures must live as long
// as the button. Both menus capture the screen that holds it.
void bindExitButton(platform::Screen* screen, const QString& name, std::function<void()> exit) {
    auto* button = platform::control<platform::Picture>(screen, name);
    platform::controlOf(button)->setOnClick([exit = std::move(exit)](platform::ControlCore&) { exit(); });
    platform::controlOf(button)->setOnMouseMove([button](platform::ControlCore&, const platform::MouseInfo&) {
        service().exitAnimation.start(button);
    });
}

// ---- life cycle ----

void SectionMenu::onShow() { shared::placeScreen(this); }

void SectionMenu::onActivate() {
    service().titleBanner.start(platform::control<platform::Label>(this, QStringLiteral("PAN")),
                                platform::control<platform::Picture>(this, QStringLiteral("PANN")));
    if (traits_.sideBanner)
        service().sideBanner.start(platform::control<platform::Label>(this, QStringLiteral("pav")),
                                   platform::control<platform::Picture>(this, QStringLiteral("panv")));
    if (traits_.ownBanners) {
        left_->start(platform::control<platform::Label>(this, QStringLiteral("lm1")),
                     platform::control<platform::Picture>(this, QStringLiteral("mm1")));
        right_->start(platform::control<platform::Label>(this, QStringLiteral("lm2")),
                      platform::control<platform::Picture>(this, QStringLiteral("mm2")));
    }
    // The bar is null for a menu without narration, and whatever was playing is then left alone.
    if (bar_) bar_->start();
}

void SectionMenu::onDeactivate() {
    stopNarrationTimer();
    stopBannerTimers();
}

bool SectionMenu::onCloseRequest() {
    // Menus that do not handle closing return false without calling exit.
    if (!traits_.closeHandled) return false;
    exit();
    return true;
}

void SectionMenu::stopNarrationTimer() {
    if (bar_) bar_->stop();
}

void SectionMenu::stopBannerTimers() {
    service().titleBanner.stop();
    // The side banner belongs to the shared service, so a menu that never started it must not stop
    // it either.
    if (traits_.sideBanner) service().sideBanner.stop();
    if (left_) left_->stop();
    if (right_) right_->stop();
}

void SectionMenu::exit() {
    if (bar_) {
        // A menu with narration takes the common way out; the steps below are for menus without
        // it.
        shared::exitScreen(this);
        return;
    }
    // A menu without narration leaves whatever the player holds alone: the
    // narration of the screen beneath plays on.
    stopBannerTimers();
    // The hook is a function that may not have been set, and calling an empty one would throw.
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    // Comes last, so that no member is touched after the screen has been released.
    release();
}

// ---- items ----

void SectionMenu::clickButton(int tag) {
    // The first item with the tag wins. In an item 0 stands for no button, so a real button needs
    // a tag other than 0.
    for (const MenuItem& item : traits_.items)
        if (item.button == tag) return run(item);
}

void SectionMenu::clickLabel(int tag) {
    for (const MenuItem& item : traits_.items)
        if (item.label == tag) return run(item);
}

bool SectionMenu::opensNothing(const MenuItem& item) const {
    // An item that declares no target is not meant here: it may still play a file or switch
    // panels, so run has to go on with it.
    return item.opens.declared() && !hasOpener(QString::fromLatin1(item.opens.className));
}

void SectionMenu::run(const MenuItem& item) {
    // An item whose screen is not part of the program yet does nothing at all.
    if (opensNothing(item)) return;
    if (item.forgetsSelection) forgetSelection();
    // Hiding comes before showing, so a panel named in both lists ends up visible.
    for (const char* panel : item.hide) setPanel(panel, false);
    for (const char* panel : item.show) setPanel(panel, true);
    // Panels that come and go leave their marks on the background.
    if (!item.hide.empty() || !item.show.empty()) platform::control<platform::Picture>(this, "Image1")->repaint();
    // Only menus that light their buttons on click do it here; the hover styles are served by
    // hoverButton.
    if (item.button && traits_.buttons == ButtonLook::Click) highlight_.highlight(button(item.button));
    // On narration menus a label both lights up and plays, and selectLabel decides whether
    // anything is to be done. Other items pass their file straight to the bar, if there is one.
    if (item.label && traits_.narrationItems) {
        selectLabel(panelLabel(item.label), item.plays);
    } else if (item.plays && bar_) {
        bar_->openNow(item.plays);
    }
    // Fires the label's own click handler, so for a bound panel label run is entered again and
    // finishes that item before this one goes on to open its screen. Items must not lead back to
    // each other this way, or the calls would never end.
    if (item.thenClick)
        platform::controlOf(platform::control<platform::Label>(this, QString::fromLatin1(item.thenClick)))->fireClick();
    if (item.opens.declared()) openers_.open(QString::fromLatin1(item.opens.className), this, item.sets);
}

void SectionMenu::setPanel(const char* name, bool visible) {
    auto* panel = platform::control<platform::Panel>(this, QString::fromLatin1(name));
    // Changes the panel only when its state differs, which spares needless show and hide events.
    if (panel->isVisible() != visible) panel->setVisible(visible);
}

// ---- narration menus ----

void SectionMenu::selectLabel(platform::Label* label, const char* file) {
    // A second click on the chosen label does nothing, so its narration is not started over. After
    // forgetSelection the same label can be chosen again.
    if (!label || label == selected_) return;
    forgetSelection();
    selected_ = label;
    if (const platform::Picture* look = panelLook(label); look && look->hasPicture()) {
        // Finds where the label lies on the lit picture by mapping both to the screen. With the
        // label at 60,100 and the picture at 50,40 the offset is 10,60, and a piece of the label's
        // size is copied from there.
        const QPoint offset = label->mapTo(this, QPoint()) - look->mapTo(this, QPoint());
        const QRect size(QPoint(), label->size());
        label->copyRect(size, look->picture(), size.translated(offset));
        label->updateSurface();
    }
    if (file && bar_) bar_->openNow(file);
}

void SectionMenu::forgetSelection() {
    if (!selected_) return;
    // Hidden and shown again, the label is drawn without its lit look.
    selected_->clearSurface();
    selected_->update();
    selected_ = nullptr;
}

// ---- hover ----

void SectionMenu::hoverButton(platform::Picture* b) {
    switch (traits_.buttons) {
    // This style stops the exit animation and then falls through to light the button like plain
    // Hover. The None and Click styles ignore the pointer.
    case ButtonLook::HoverStopsExit:
        service().exitAnimation.stop();
        [[fallthrough]];
    case ButtonLook::Hover:
        highlight_.highlight(b);
        break;
    case ButtonLook::None:
    case ButtonLook::Click:
        break;
    }
}

void SectionMenu::hoverBackground() {
    service().exitAnimation.stop();
    // On the menus whose buttons light on click, the lit button marks the
    // choice that plays: it stays.
    if (traits_.buttons != ButtonLook::Click) highlight_.clear();
}

platform::Picture* SectionMenu::button(int tag) const {
    for (QWidget* w : std::as_const(controls_)) {
        auto* b = qobject_cast<platform::Picture*>(w);
        // Checks the role and parent as well as the tag, because a control inside a panel may
        // carry the same number.
        if (b && roleOf(b) == platform::Role::Button && !insidePanel(b) && platform::controlOf(b)->tag() == tag)
            return b;
    }
    return nullptr;
}

platform::Label* SectionMenu::panelLabel(int tag) const {
    for (QWidget* w : std::as_const(controls_)) {
        auto* l = qobject_cast<platform::Label*>(w);
        if (l && roleOf(l) == platform::Role::Item && insidePanel(l) && platform::controlOf(l)->tag() == tag) return l;
    }
    // Null is an accepted answer: selectLabel returns at once on it and plays nothing.
    return nullptr;
}

}  // namespace menus
