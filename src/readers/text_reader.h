#pragma once
// What the five single-text readers share: one text in a text window,
// scrolled by line arrows (and page buttons on two of them), the banners the
// screen points the service's channels at, the reactivation poll, an
// optional narration bar, and the exit m6. The readers differ in where their
// text comes from, which banners and narration they have and how they leave;
// each is a small subclass that says so (readers.h).

// The bar's and the view's accessors hand out their controls: complete types.
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"

#include "media/narration_bar.h"
#include "platform/layout.h"
#include "platform/screen.h"
#include "textview/reactivation_poll.h"
#include "textview/scroll_controller.h"
#include "textview/text_view.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace readers {

// The service screen's banner channels a reader may point at its labels.
enum class Channel { Title, Side, Short };

struct BannerUse {
    Channel channel;
    QString label;
    QString strip;
};

// When a reader's narration bar starts and what leaving does to it.
enum class NarrationUse {
    None,    // no bar; the exit leaves the shared player alone
    Screen,  // the screen's own narration, started on activation with narration on
    Text,    // the text's narration, started once the text is loaded whatever the
             // speaker says, and closed when the screen is covered or left
};

struct ReaderTraits {
    std::string_view window;  // the row of the text window and scrolling tables: "form17"
    std::span<const platform::ControlSpec> controls;
    NarrationUse narration = NarrationUse::None;
    media::NarrationBarOptions narrationOptions{};
    // The keyboard walk over the arrows: the line store gets the focus on
    // activation, and the poll runs from creation instead of activation.
    bool keyboardWalk = false;
    // Activation puts the mouse pointer at the centre of the screen.
    bool centrePointer = false;
};

class TextReader : public platform::Screen {
    Q_OBJECT

public:
    ~TextReader() override;

    void onShow() override;
    void onActivate() override;
    void onDeactivate() override;
    bool onCloseRequest() override;
    void stopNarrationTimer() override;
    void stopBannerTimers() override;

    // The exit button's action.
    void exit();

    textview::ScrollController& scroll() { return *scroll_; }
    textview::TextView& view() { return *view_; }
    textview::ReactivationPoll& poll() { return poll_; }
    // Null on a reader without narration.
    media::NarrationBar* narration() { return bar_.get(); }
    const std::vector<BannerUse>& banners() const { return banners_; }

    int topLine() const { return scroll_->topLine(); }
    int maxTopLine() const { return scroll_->maxTopLine(); }
    int lineCount() const { return scroll_->lineCount(); }
    int keyFocusIndex() const { return scroll_->keyFocusIndex(); }

protected:
    TextReader(const QString& className, const ReaderTraits& traits);

    // Show: puts the screen's text in the line store (showText).
    virtual void loadText() = 0;
    // Exit: the record files the screen opened.
    virtual void closeFiles() {}
    // The topic arrows' redraw, on the readers that list topics.
    virtual void refillTopics() {}

    // Loads text into the line store with topLine 0 and its bound, and
    // draws the window unless the screen leaves that to its activation.
    void showText(std::string_view text, bool draw = true);
    // Runs the drawing label's click, as every redraw does.
    void redraw();
    void setBanners(std::vector<BannerUse> banners) { banners_ = std::move(banners); }
    // Glyph text into one of the screen's labels.
    void setTitle(const QString& label, std::string_view glyphs);
    // The first steps of creation the screens with the keyboard walk share.
    void startPollFromCreation();

    const ReaderTraits& traits() const { return traits_; }
    QString exitName() const;

private:
    void bindControls();
    void startBanners();
    bool playerOpen() const;
    // The poll brings the window back only while this screen is the active
    // one: a covered screen is redrawn when it comes back on top.
    void reactivate();

    ReaderTraits traits_;
    platform::ControlMap controls_;
    std::unique_ptr<textview::TextView> view_;
    std::unique_ptr<textview::ScrollController> scroll_;
    std::unique_ptr<media::NarrationBar> bar_;
    textview::ReactivationPoll poll_;
    std::vector<BannerUse> banners_;
};

}  // namespace readers
