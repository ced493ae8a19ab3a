/*
 * Opens a narration in the shared player and keeps a small panel of buttons, times and a seek bar
 * in step with it. Starting only clears the shared narrationOpened flag and arms a timer; the next
 * tick opens the file, shows the panel and presses play. Later ticks copy length and position to
 * the controls and press play again at the end while narrationRunning is set. A narration chosen
 * directly skips the wait by setting narrationOpened itself. The flags and the player are shared
 * by all bars, while the timer and controls belong to one.
 */
#include "media/narration_bar.h"

#include "shared/state.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/scroll_bar.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/media_player.h"
#include "skin/skin.h"

#include <algorithm>
#include <limits>

namespace media {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kTimeColour = qRgb(255, 255, 0);
// 8 points at the 96 dots per inch the bar was laid out for.
constexpr int kTimePixelHeight = 11;

// Each label is 18 wide and right-aligned, so its text ends close to the next one: lt1 ends at 63
// + 18 = 81, where lt2 begins.
constexpr ControlSpec timeLabel(const char* name, int left) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Label,
                       .rect = {left, 9, 18, 22},
                       .font = {.face = "MS Sans Serif", .pixelHeight = kTimePixelHeight, .color = kTimeColour},
                       .transparent = true,
                       .role = Role::NarrationTime,
                       .alignment = Qt::AlignRight | Qt::AlignTop};
}

// The pressed look lies first, so the face covers it; the buttons are
// transparent pictures over the face, told apart by their Tags (1 play,
// 2 pause).
const ControlSpec kBarControls[] = {
    {.name = "imgr2", .kind = ControlKind::Picture, .rect = {2, 2, 63, 35}, .autoSize = true,
     .role = Role::NarrationPressed},
    {.name = "imgr1", .kind = ControlKind::Picture, .rect = {0, 1, 188, 52}, .autoSize = true,
     .role = Role::NarrationFace},
    {.name = "imgr3", .kind = ControlKind::Picture, .rect = {6, 4, 29, 28}, .tag = 2, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::NarrationButton},
    {.name = "imgr4", .kind = ControlKind::Picture, .rect = {35, 5, 28, 26}, .tag = 1, .transparent = true,
     .cursor = platform::kHandCursor, .role = Role::NarrationButton},
    timeLabel("lt1", 63),
    timeLabel("lt2", 81),
    timeLabel("lt3", 100),
    timeLabel("lt4", 122),
    timeLabel("lt5", 141),
    timeLabel("lt6", 161),
    {.name = "Sr1", .kind = ControlKind::ScrollBar, .rect = {8, 37, 174, 10}, .cursor = platform::kHandCursor,
     .role = Role::SeekBar},
};

constexpr int kPlayTag = 1;

// The skin paints the bar once for every screen; the pseudo class keeps it
// apart from the screens' own pictures.
const QString kSkinClass = QStringLiteral("NarrationBar");

// Null when there is no shared player; openAndShow() relies on its callers having tested for that.
platform::MediaPlayer* player() { return shared::state.sharedPlayer; }

// The seek bar counts milliseconds in an int: 24 days are more than any
// narration.
int barValue(std::int64_t ms) {
    // The clamp comes before the narrowing, so 3000000000 ms becomes 2147483647 instead of
    // wrapping to a negative number.
    return int(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max()));
}

}  // namespace

std::span<const ControlSpec> narrationBarControls() { return kBarControls; }

std::array<QString, 3> narrationTimeParts(std::int64_t ms) {
    // Fractions are cut off, not rounded: 3725900 ms gives "1:", "2:" and "5".
    return {QString::number(ms / 3600000) + QLatin1Char(':'),
            QString::number((ms % 3600000) / 60000) + QLatin1Char(':'),
            QString::number((ms % 60000) / 1000)};
}

NarrationBar::NarrationBar(QWidget* screen, const QString& panelName, std::string narrationFile,
                           NarrationBarOptions options)
    : narrationFile_(std::move(narrationFile)), options_(options), tr1_(kNarrationTickMs) {
    // This goes first, because the next two calls use the control pointers it fills.
    adoptOrBuild(screen, panelName);
    giveSkinPictures();
    bindHandlers();
}

// The controls belong to the screen and may outlive the bar.
NarrationBar::~NarrationBar() {
    // The handlers capture this bar, so a click after its end would reach a dead object. The
    // pointers turn null if the screen deletes its controls first, hence the tests.
    if (play_) play_->setOnClick({});
    if (pause_) pause_->setOnClick({});
    if (seekBar_) seekBar_->setOnScroll({});
}

void NarrationBar::adoptOrBuild(QWidget* screen, const QString& panelName) {
    panel_ = platform::control<platform::Panel>(screen, panelName);
    // A screen whose own table lays the bar out keeps its controls; the
    // others get the bar's table.
    const bool laidOut = panel_->findChild<QWidget*>(QStringLiteral("imgr1"), Qt::FindDirectChildrenOnly);
    // The presence of imgr1 directly in the panel decides for the whole set: a screen that
    // declares it must declare the other ten controls too, since they are then only looked up.
    if (!laidOut) platform::buildControls(panel_, kBarControls);
    face_ = platform::control<platform::Picture>(panel_, QStringLiteral("imgr1"));
    pressed_ = platform::control<platform::Picture>(panel_, QStringLiteral("imgr2"));
    pause_ = platform::control<platform::Picture>(panel_, QStringLiteral("imgr3"));
    play_ = platform::control<platform::Picture>(panel_, QStringLiteral("imgr4"));
    seekBar_ = platform::control<platform::ScrollBar>(panel_, QStringLiteral("Sr1"));
    for (std::size_t i = 0; i < times_.size(); ++i)
        times_[i] = platform::control<platform::Label>(panel_, QStringLiteral("lt%1").arg(i + 1));
}

void NarrationBar::giveSkinPictures() {
    if (!face_->hasPicture()) face_->setPicture(skin::picture(kSkinClass, kBarControls, QStringLiteral("imgr1")));
    if (!pressed_->hasPicture())
        pressed_->setPicture(skin::picture(kSkinClass, kBarControls, QStringLiteral("imgr2")));
}

void NarrationBar::bindHandlers() {
    tr1_.setOnTick([this] { tick(); });
    // Any tag but 1 counts as pause, so a screen with its own table must keep the play button's
    // tag at 1.
    auto button = [this](platform::ControlCore& sender) {
        if (sender.tag() == kPlayTag)
            pressPlay();
        else
            pressPause();
    };
    play_->setOnClick(button);
    pause_->setOnClick(button);
    seekBar_->setOnScroll([this](platform::ControlCore&) { seek(); });
}

void NarrationBar::start() {
    if (!shared::state.narrationOn && !options_.startAlways) return;
    shared::state.narrationOpened = false;
    // An earlier tick may have left the interval at the bar's own tickMs, for example 100.
    tr1_.setInterval(kNarrationTickMs);
    tr1_.start();
}

void NarrationBar::stop() { tr1_.stop(); }

void NarrationBar::openAndShow(const std::string& titleName) {
    platform::MediaPlayer* p = player();
    p->setFileName(titleName);
    seekBar_->setMin(0);
    p->open();
    const std::int64_t length = p->length();
    // A narration of 100 seconds gets a large step of 4000 ms and a small one of 2000. The length
    // is known only once the file is open; the maximum is left to tick().
    seekBar_->setLargeStep(barValue(length / 25));
    seekBar_->setSmallStep(barValue(length / 50));
    panel_->show();
    face_->repaint();
}

void NarrationBar::openNow(const std::string& titleName) {
    if (!player() || !platform::discFileExists(titleName)) return;
    // The tick must not replace the chosen narration with the screen's own.
    shared::state.narrationOpened = true;
    openAndShow(titleName);
    tr1_.start();
    shared::state.narrationRunning = false;
    pressPlay();
}

void NarrationBar::tick() {
    platform::MediaPlayer* p = player();
    if (!p) {
        tr1_.stop();
        return;
    }
    if (!shared::state.narrationOpened) {
        // With no file the timer stops and narrationOpened stays false, so a later start() tries
        // again.
        if (!platform::discFileExists(narrationFile_)) {
            tr1_.stop();
            return;
        }
        shared::state.narrationOpened = true;
        openAndShow(narrationFile_);
        pressPlay();
        // Must follow pressPlay(), which sets this flag to true.
        if (options_.playOnce) shared::state.narrationRunning = false;
    }
    tr1_.setInterval(options_.tickMs);
    const std::int64_t length = p->length();
    const std::int64_t position = p->position();
    // The maximum goes first, so the position is set within this narration's range and not the
    // previous one's.
    seekBar_->setMax(barValue(length));
    seekBar_->setPosition(barValue(position));
    showTimes(length, position);
    if (shared::state.narrationRunning && position == length) pressPlay();
}

void NarrationBar::showTimes(std::int64_t length, std::int64_t position) {
    const auto lengthParts = narrationTimeParts(length);
    const auto positionParts = narrationTimeParts(position);
    for (std::size_t i = 0; i < 3; ++i) {
        times_[i]->setCaption(lengthParts[i]);
        times_[i + 3]->setCaption(positionParts[i]);
    }
}

// The rectangle of the pressed picture that lies under the button, copied
// onto the button itself.
void NarrationBar::paintPressed(platform::Picture* button) {
    // Both positions are relative to the panel. For the play button, (35, 5) less (2, 2) gives
    // (33, 3) in the pressed picture.
    const QPoint inPressed = button->pos() - pressed_->pos();
    button->copyRect(QRect(QPoint(0, 0), button->size()), *pressed_, QRect(inPressed, button->size()));
    button->repaint();
}

void NarrationBar::pressPlay() {
    shared::state.narrationPaused = false;
    // A running timer is left alone, so a replay from within tick() does not restart its interval.
    if (!tr1_.enabled()) tr1_.start();
    shared::state.narrationRunning = true;
    if (auto* p = player()) p->play();
    pause_->clear();
    paintPressed(play_);
}

void NarrationBar::pressPause() {
    platform::MediaPlayer* p = player();
    // The player's pause is a toggle, so a second call would set it playing again.
    if (p && p->mode() == platform::MediaMode::Paused) return;
    shared::state.narrationPaused = true;
    if (p) p->pauseToggle();
    // Stopping the ticks freezes the times and also prevents a replay, as narrationRunning stays
    // set.
    tr1_.stop();
    play_->clear();
    paintPressed(pause_);
}

void NarrationBar::seek() {
    if (auto* p = player()) {
        // The bar's range is the length in milliseconds, so its position needs no conversion.
        p->seek(seekBar_->position());
        p->play();
    }
    // After a pause, playing alone is not enough: the timer must run again and the buttons must
    // swap looks.
    if (shared::state.narrationPaused) pressPlay();
}

void NarrationBar::speakerOff() {
    // Other screens' start() now returns early too, except on bars with startAlways.
    shared::state.narrationOn = false;
    panel_->hide();
    pressPause();
}

void NarrationBar::speakerOn() {
    shared::state.narrationOn = true;
    // Makes the next tick reopen the file, which also brings the hidden panel back.
    shared::state.narrationOpened = false;
    tr1_.setInterval(kNarrationTickMs);
    tr1_.start();
}

void NarrationBar::closeAndHide() {
    // The timer stops first, so no tick asks a closed player for its position.
    tr1_.stop();
    if (auto* p = player(); p && p->isOpen()) p->close();
    panel_->hide();
}

QString NarrationBar::shown(int first) const {
    // The captions already hold their colons, so joining three is enough; first is 0 for the
    // length and 3 for the position.
    return times_[std::size_t(first)]->caption() + times_[std::size_t(first + 1)]->caption() +
           times_[std::size_t(first + 2)]->caption();
}

QString NarrationBar::shownLength() const { return shown(0); }

QString NarrationBar::shownPosition() const { return shown(3); }

}  // namespace media
