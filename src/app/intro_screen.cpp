#include "app/intro_screen.h"

#include "shared/screens.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/guard.h"
#include "platform/layout.h"
#include "platform/media_player.h"
#include "skin/skin.h"

namespace app {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kBlack = qRgb(0, 0, 0);

const ControlSpec kControls[] = {
    {.name = "Image1", .kind = ControlKind::Picture, .rect = {0, 0, 640, 478}, .stretch = true,
     .role = Role::Background, .arabicCaption = "موسوعة شهر رمضان"},
    {.name = "p1", .kind = ControlKind::Panel, .rect = {159, 122, 320, 240}, .color = kBlack},
};

}  // namespace

std::span<const ControlSpec> introScreenControls() { return kControls; }

IntroScreen::IntroScreen(std::unique_ptr<platform::MediaPlayer> player)
    : platform::Screen(QStringLiteral("TFFLIC")), player_(std::move(player)), timer1_(kIntroTickMs) {
    resize(640, 478);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setHandlesKeys(true);
    const platform::ControlMap controls = platform::buildControls(this, kControls);
    skin::dress(this, kControls);
    auto skipOnClick = [this](platform::ControlCore&) { skip(); };
    for (const char* name : {"Image1", "p1"})
        platform::controlOf(controls.value(QString::fromLatin1(name)))->setOnClick(skipOnClick);
    player_->setDisplay(videoPanel());
    timer1_.setOnTick([this] { tick(); });
    timer1_.start();
}

IntroScreen::~IntroScreen() {
    timer1_.stop();
    // The video goes with its panel.
    player_->setDisplay(nullptr);
}

platform::Panel* IntroScreen::videoPanel() const {
    return platform::control<platform::Panel>(this, QStringLiteral("p1"));
}

// The picture fills the window whatever size the placement gives it (the
// 480 rows of a placed screen, not the 478 it was laid out in).
void IntroScreen::onShow() {
    shared::placeScreen(this);
    platform::control<platform::Picture>(this, QStringLiteral("Image1"))->setGeometry(rect());
}

void IntroScreen::onKeyDown(int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) skip();
}

bool IntroScreen::onCloseRequest() {
    skip();
    return true;
}

void IntroScreen::skip() {
    if (player_->isOpen()) player_->seek(player_->length());
}

void IntroScreen::startVideo() {
    player_->setFileName(kIntroVideo);
    // The play is tried even when the open failed; a player without a file
    // then reads as ended, so the intro ends at this very tick.
    try {
        player_->open();
    } catch (const platform::Error& e) {
        platform::reportError(QString::fromUtf8(e.what()));
    }
    player_->play();
}

void IntroScreen::tick() {
    if (over_) return;
    if (ticks_ < 2) ++ticks_;
    if (ticks_ == 1) {
        if (!platform::discFileExists(kIntroVideo)) {
            finish();
            return;
        }
        startVideo();
        // The error dialog of a failed open runs the event loop; the intro
        // may have ended meanwhile.
        if (over_) return;
    }
    if (player_->position() >= player_->length()) finish();
}

void IntroScreen::finish() {
    if (over_) return;
    over_ = true;
    timer1_.stop();
    player_->close();
    release();
    if (platform::Screen* menu = shared::screenSlot(QString::fromLatin1(kMainMenuClass)).data())
        shared::showOpened(menu);
}

}  // namespace app
