#include "readers/text_reader.h"

#include "shared/screens.h"
#include "shared/state.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/picture.h"
#include "platform/media_player.h"
#include "platform/pointer.h"
#include "platform/screen_stack.h"
#include "readers/layouts.h"
#include "readers/screen_parts.h"
#include "skin/art.h"
#include "skin/skin.h"
#include "textview/line_store.h"

namespace readers {


TextReader::TextReader(const QString& className, const ReaderTraits& traits)
    : platform::Screen(className), traits_(traits), poll_([this] { reactivate(); }) {
    resize(640, 480);
    controls_ = platform::buildControls(this, traits_.controls);
    skin::dress(this, traits_.controls);
    view_ = std::make_unique<textview::TextView>(this, traits_.window);
    view_->bindTrigger([this] { return scroll_->topLine(); });
    // The store is only read from; keys typed while it has the focus must
    // not change the text behind the window.
    view_->store().setReadOnly(true);
    scroll_ = std::make_unique<textview::ScrollController>(
        textview::scrollParams(traits_.window), textview::ScrollController::Hooks{.redrawText = [this] { redraw(); },
                                                                       .refillTopics = [this] { refillTopics(); }});
    scroll_->attach(this, &view_->store());
    if (traits_.narration != NarrationUse::None)
        bar_ = std::make_unique<media::NarrationBar>(this, QString::fromLatin1(kNarrationPanel), std::string(),
                                                     traits_.narrationOptions);
    if (!traits_.keyboardWalk) {
        // Escape is the exit on the readers without the walk too, when the
        // screen or its store has the keyboard.
        setHandlesKeys(true);
        setExitControl(exitName());
    }
    bindControls();
    // Until the service screen hands the animation its frames, the drawn ones.
    if (effects::service().exitAnimation.frames()[0].isNull())
        effects::service().exitAnimation.setFrames(skin::art::exitFrames());
}

TextReader::~TextReader() = default;

void TextReader::bindControls() {
    wireExitButton(this, exitName(), [this] { exit(); });
    platform::controlOf(platform::control<platform::Picture>(this, QStringLiteral("m1")))
        ->setOnMouseMove([](platform::ControlCore&, const platform::MouseInfo&) {
            effects::service().exitAnimation.stop();
        });
}

void TextReader::startPollFromCreation() { poll_.start(); }

// ---- life cycle ----

void TextReader::onShow() {
    shared::placeScreen(this);
    platform::Memo& store = view_->store();
    store.move(store.x(), textview::kHiddenStoreTop);
    scroll_->restPressedPictures();
    loadText();
}

void TextReader::onActivate() {
    poll_.clearMark();
    if (traits_.centrePointer) platform::setPointerPos(clientToDesktop(QPoint(width() / 2, height() / 2)));
    if (traits_.keyboardWalk) {
        view_->store().setFocus();
        scroll_->resetKeyFocus();
    }
    redraw();
    startBanners();
    if (!traits_.keyboardWalk) poll_.start();
    if (traits_.narration == NarrationUse::Screen) bar_->start();
}

void TextReader::onDeactivate() {
    stopBannerTimers();
    if (traits_.narration == NarrationUse::Screen) bar_->stop();
    // A text's narration belongs to the screen in front: it goes with it.
    if (traits_.narration == NarrationUse::Text && playerOpen()) bar_->closeAndHide();
}

bool TextReader::onCloseRequest() {
    exit();
    return true;
}

void TextReader::stopNarrationTimer() {
    if (bar_) bar_->stop();
}

void TextReader::stopBannerTimers() { stopBanners(banners_); }

void TextReader::exit() {
    closeFiles();
    if (traits_.narration == NarrationUse::Text && playerOpen()) bar_->closeAndHide();
    if (traits_.narration != NarrationUse::None) {
        shared::exitScreen(this);
        return;
    }
    // A reader without narration leaves whatever the player holds alone:
    // the narration of the screen beneath plays on.
    stopBannerTimers();
    if (auto& stop = shared::screenHooks().stopExitAnimation) stop();
    release();
}

void TextReader::reactivate() {
    if (platform::screenStack().activeScreen() == this) onActivate();
}

// ---- text ----

void TextReader::showText(std::string_view text, bool draw) {
    view_->load(text);
    scroll_->textLoaded(view_->lineCount());
    if (draw) redraw();
}

void TextReader::redraw() {
    const std::string_view trigger = view_->params().drawTrigger;
    platform::controlOf(platform::control<platform::Label>(this, QString::fromLatin1(trigger.data(), qsizetype(trigger.size()))))
        ->fireClick();
}

// Most readers leave by m6; the scrolling table names the others' exit.
QString TextReader::exitName() const {
    const std::string_view name = textview::scrollParams(traits_.window).exitButton;
    return name.empty() ? QStringLiteral("m6") : QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void TextReader::setTitle(const QString& label, std::string_view glyphs) {
    platform::control<platform::Label>(this, label)->setGlyphCaption(glyphs);
}

void TextReader::startBanners() { readers::startBanners(this, banners_); }

bool TextReader::playerOpen() const {
    return shared::state.sharedPlayer && shared::state.sharedPlayer->isOpen();
}

}  // namespace readers
