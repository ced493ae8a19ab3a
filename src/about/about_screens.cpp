/*
 * Builds three screens from control tables, dresses them in the skin and wires mouse handlers to
 * controls found by name; it also paints the strip that the credits screen shows. The makers and
 * credits screens share one exit animation, kept in the effects service: moving over the exit
 * button starts it, moving over the background stops it, and leaving the screen halts it before
 * release. The credits screen runs on two timers, one filling the rows from a hidden list box, the
 * other drawing the strip, and both use what onCreate loads.
 */
#include "about/about_screens.h"

#include "alarms/layouts.h"
#include "shared/screens.h"
#include "content/lists.h"
#include "effects/banner.h"
#include "effects/service.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/picture.h"
#include "platform/desktop.h"
#include "platform/guard.h"
#include "readers/layouts.h"
#include "skin/art.h"
#include "skin/palette.h"
#include "skin/skin.h"

#include <QPainter>

#include <array>

namespace about {

namespace {

using platform::ControlCore;
using platform::MouseInfo;

constexpr QSize kBoxClient{430, 476};
// The 750 has to agree with kStripSize: 1500 pixels in slices of 2 make 750 slices.
constexpr effects::BannerPlan kStripPlan{effects::BannerMotion::Rightward, 300, 750};
// Ordered by place on the panel, top row first, not by the number in the name: row(1) is Label7.
constexpr std::array<const char*, kCreditRows> kRowNames = {"Label7", "Label2", "Label3", "Label4", "Label5"};

effects::ExitAnimation& exitAnimation() { return effects::service().exitAnimation; }

// The frames stay in the shared service, so whichever screen opens first loads them and the other
// finds them there.
void haveExitFrames() {
    if (exitAnimation().frames()[0].isNull()) exitAnimation().setFrames(skin::art::exitFrames());
}

// The button has no handler for the mouse leaving it; a move over the background is what tells
// that it has left. The background's name is passed in, but the exit button must be called "mout"
// in the screen's table.
void bindExitHover(const platform::ControlMap& controls, QWidget* screen, const char* background) {
    auto* mout = platform::control<platform::Picture>(screen, QStringLiteral("mout"));
    platform::controlOf(mout)->setOnMouseMove([mout](ControlCore&, const MouseInfo&) { exitAnimation().start(mout); });
    platform::controlOf(controls.value(QString::fromLatin1(background)))
        ->setOnMouseMove([](ControlCore&, const MouseInfo&) { exitAnimation().stop(); });
}

struct ScreenPicture {
    const char* screenClass;
    std::span<const platform::ControlSpec> (*table)();
    const char* background;
};

}  // namespace

// ---- the about box ----

Tfrm22::Tfrm22() : platform::Screen(QStringLiteral("Tfrm22")) {
    resize(kBoxClient);
    controls_ = platform::buildControls(this, frm22Controls());
    skin::dress(this, frm22Controls());
    setHandlesKeys(true);
    setExitControl(QStringLiteral("Image1"));
    platform::controlOf(controls_.value(QStringLiteral("Image1")))->setOnClick([this](ControlCore&) { close(); });
}

void Tfrm22::onShow() {
    setWindowTitle(QString::fromLatin1(platform::kProductCaption));
    // Set again so that the centring below matches the real size: on a 640 by 480 desktop the box
    // lands at (105, 2).
    resize(kBoxClient);
    const QSize desktop = platform::desktopSize();
    move((desktop.width() - kBoxClient.width()) / 2, (desktop.height() - kBoxClient.height()) / 2);
}

void Tfrm22::close() { release(); }

// ---- the makers screen ----

TForm70::TForm70() : platform::Screen(QStringLiteral("TForm70")) {
    resize(638, 520);
    controls_ = platform::buildControls(this, form70Controls());
    skin::dress(this, form70Controls());
    if (auto* names = platform::controlOf(controls_.value(QStringLiteral("Label1")))) names->setShowHint(true);
    bindControls();
    // Has to come before frames()[0] is read below, or the first screen opened would give its
    // button a null picture.
    haveExitFrames();
    // A disc's page picture replaces the whole background, the exit button's
    // resting look with it: the button shows its own.
    auto* mout = platform::control<platform::Picture>(this, QStringLiteral("mout"));
    if (!mout->hasPicture()) mout->setPicture(exitAnimation().frames()[0]);
}

void TForm70::bindControls() {
    bindExitHover(controls_, this, "Image1");
    auto* image1 = platform::controlOf(controls_.value(QStringLiteral("Image1")));
    // Set after bindExitHover has given Image1 its own handler; hoverBackground therefore stops
    // the exit animation too.
    image1->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverBackground(); });
    auto* names = platform::controlOf(controls_.value(QStringLiteral("Label1")));
    names->setOnMouseMove([this](ControlCore&, const MouseInfo&) { hoverNames(); });
    names->setOnClick([this](ControlCore&) { openCredits(); });
    platform::controlOf(controls_.value(QStringLiteral("mout")))->setOnClick([this](ControlCore&) { exit(); });
}

void TForm70::onShow() { shared::placeScreen(this); }

// The order of the two raises matters: Label1 must end above Image2, or the picture would cover
// the label that takes the moves and the click. The flag keeps each further mouse move from
// restacking them.
void TForm70::hoverNames() {
    if (hoverShown_) return;
    platform::controlOf(controls_.value(QStringLiteral("Image2")))->bringToFront();
    platform::controlOf(controls_.value(QStringLiteral("Label1")))->bringToFront();
    hoverShown_ = true;
}

// The stop comes before the flag test because the mouse may arrive from the exit button while no
// highlight is shown. Sent to the back, Image2 lies under Image1, which covers it completely.
void TForm70::hoverBackground() {
    exitAnimation().stop();
    if (!hoverShown_) return;
    platform::controlOf(controls_.value(QStringLiteral("Image2")))->sendToBack();
    hoverShown_ = false;
}

void TForm70::openCredits() {
    shared::showOpened(shared::createScreen<Tfabout>());
    // The button keeps its lit look until the mouse has been on it and off
    // it again.
    platform::controlOf(controls_.value(QStringLiteral("Image1")))->sendToBack();
    // With the flag down, hoverBackground returns before lowering Image2, so the highlight stays
    // above the background until hoverNames has set the flag again.
    hoverShown_ = false;
}

void TForm70::exit() {
    // The hover handler gave the shared animation this screen's button, and the service is not
    // tied to the screen, so it must let go before the screen is released.
    exitAnimation().halt();
    release();
}

// ---- the credits screen ----

Tfabout::Tfabout() : platform::Screen(QStringLiteral("Tfabout")), timer1_(kCreditFirstMs), timer2_(kStripFirstMs) {
    resize(640, 465);
    controls_ = platform::buildControls(this, faboutControls());
    skin::dress(this, faboutControls());
    setAlwaysOnTop(true);
    setHandlesKeys(true);
    setExitControl(QStringLiteral("mout"));
    timer1_.setOnTick([this] { scrollLines(); });
    timer2_.setOnTick([this] { scrollStrip(); });
    bindControls();
    haveExitFrames();
}

// The tick handlers capture this, so neither timer may fire once the screen is gone, even when it
// is destroyed without passing through exit().
Tfabout::~Tfabout() {
    timer1_.stop();
    timer2_.stop();
}

void Tfabout::bindControls() {
    bindExitHover(controls_, this, "Image1");
    platform::controlOf(controls_.value(QStringLiteral("cap")))
        ->setOnMouseMove([](ControlCore&, const MouseInfo&) { exitAnimation().stop(); });
    platform::controlOf(controls_.value(QStringLiteral("mout")))->setOnClick([this](ControlCore&) { exit(); });
}

// Rows count from 1. The at() makes 0 or 6 throw std::out_of_range instead of reading past the
// names.
platform::Label* Tfabout::row(int n) const {
    return platform::control<platform::Label>(this, QString::fromLatin1(kRowNames.at(std::size_t(n - 1))));
}

void Tfabout::onCreate() {
    setWindowTitle(QStringLiteral("selvora"));
    auto* m1 = platform::control<platform::Picture>(this, QStringLiteral("m1"));
    // A picture the control already has is kept; the strip is painted only when there is none.
    if (!m1->hasPicture()) m1->setPicture(screensStrip());
    strip_ = m1->picture();
    for (int n = 1; n <= kCreditRows; ++n) row(n)->setGlyphCaption({});
    // The lines appear at once, whether or not the list could be read.
    timer1_.setInterval(kCreditFirstMs);
    timer1_.start();
    auto* ls1 = platform::control<platform::ListBox>(this, QStringLiteral("ls1"));
    ls1->setItems(content::loadList(kCreditsFile));
    lineCount_ = ls1->count();
    // One before the first line, because scrollLines steps forward before it shows anything.
    creditIndex_ = -1;
}

void Tfabout::onShow() { shared::placeScreen(this); }

void Tfabout::onActivate() {
    timer2_.setInterval(kStripFirstMs);
    timer2_.start();
    // Each activation starts the strip afresh; the phase reached before a deactivation is not
    // resumed.
    stripPhase_ = kStripPlan.startPhase;
}

void Tfabout::onDeactivate() { timer2_.stop(); }

bool Tfabout::onCloseRequest() {
    exit();
    return true;
}

void Tfabout::exit() {
    exitAnimation().halt();
    timer1_.stop();
    timer2_.stop();
    release();
}

void Tfabout::scrollLines() {
    timer1_.setInterval(kCreditLineMs);
    ++creditIndex_;
    if (creditIndex_ >= lineCount_) creditIndex_ = 0;
    const auto* ls1 = platform::control<platform::ListBox>(this, QStringLiteral("ls1"));
    for (int k = 0; k < kCreditRows; ++k) {
        platform::Label* label = row(k + 1);
        const int line = creditIndex_ + k;
        if (line < lineCount_) {
            label->setGlyphCaption(ls1->item(line));
            label->show();
        } else {
            label->setGlyphCaption({});
        }
    }
}

void Tfabout::scrollStrip() {
    timer2_.setInterval(kStripTickMs);
    auto* pan = platform::control<platform::Label>(this, QStringLiteral("pan"));
    const QRect changed = effects::drawTick(pan->surface(), strip_, kStripPlan, stripPhase_);
    if (!changed.isEmpty()) pan->updateSurface(changed);
}

// ---- the strip ----

QImage screensStrip() {
    static const ScreenPicture kScreens[] = {
        {"Tform17", readers::form17Controls, "m1"},   {"Tform25", readers::form25Controls, "m1"},
        {"Tform28", readers::form28Controls, "m1"},   {"Tform48", readers::form48Controls, "m1"},
        {"Tform53", readers::form53Controls, "m1"},   {"Tform55", alarms::form55Controls, "m1"},
        {"Tform68", alarms::form68Controls, "m1"},    {"TForm70", form70Controls, "Image1"},
        {"Tfrm22", frm22Controls, "Image1"},          {"Tfabout", faboutControls, "Image1"},
    };
    // Ten screens of 150 pixels fill the 1500 of kStripSize; another entry in the table would be
    // drawn off the right edge unless one of these changes.
    constexpr int kSlot = 150;
    QImage strip(kStripSize, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter p(&strip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int left = 0;
    for (const auto& s : kScreens) {
        const QImage shot = skin::picture(QString::fromLatin1(s.screenClass), s.table(), QString::fromLatin1(s.background));
        // A frame is 134 by 94, which leaves 16 pixels between neighbours. The picture is
        // stretched to the 130 by 90 inside it, whatever its own proportions; a null one leaves a
        // black slot with its frame.
        const QRect frame(left + 8, 3, kSlot - 16, kStripSize.height() - 6);
        if (!shot.isNull()) p.drawImage(frame.adjusted(2, 2, -2, -2), shot);
        p.setPen(QPen(skin::palette::gold, 1.5));
        // Half the pen's width of 1.5, so the stroke stays inside the frame.
        p.drawRect(QRectF(frame).adjusted(0.75, 0.75, -0.75, -0.75));
        left += kSlot;
    }
    return strip;
}

}  // namespace about
