/*
 * Runs a menu of tiles over a moving background, worked by mouse or keyboard. One table lays out
 * the controls and a second gives each tile its keyboard position, selectors and target; both
 * mouse and Enter end in clickTile, which looks up the position and hands the target to the shared
 * Openers. The background is drawn into an off-screen image by a timer, and paintEvent only copies
 * from that image. The arrow keys move the real mouse pointer, so Enter decides by what lies under
 * the pointer and falls back on the stored position only when no control is there.
 */
#include "menus/occasions_menu.h"

#include "effects/service.h"
#include "platform/controls/canvas.h"
#include "platform/cursor.h"
#include "platform/pointer.h"
#include "readers/readers.h"
#include "readers/section_readers.h"
#include "shared/screens.h"
#include "skin/art.h"
#include "skin/skin.h"

#include <QPainter>
#include <QPaintEvent>

// Rows name only the fields they set; every other field keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace menus {

namespace {

using platform::ControlKind;
using platform::ControlSpec;
using platform::Role;

constexpr QRgb kNightDeep = 0xff050b1d;
constexpr QSize kTileSize{125, 62};

// A tile: a panel without bevel filled by its captioned picture.
#define TILE(panelName, imageName, x, y, tagValue, title)                                                  \
    ControlSpec{.name = panelName, .kind = ControlKind::Panel, .rect = {x, y, 125, 62}, .color = kNightDeep, \
                .cursor = platform::kHandCursor, .role = Role::Other},                                       \
        ControlSpec {                                                                                        \
        .name = imageName, .kind = ControlKind::Picture, .rect = {0, 0, 125, 62}, .parent = panelName,     \
        .tag = tagValue, .cursor = platform::kHandCursor, .role = Role::Item, .arabicCaption = title        \
    }

// Row order matters, as pressEnter takes the first row that holds the pointer. The tags repeat (1
// is on both Image2 and Image4), so clicks are told apart by the position in kTiles and not by
// tag.
const ControlSpec kControls[] = {
    // The mosaic strip the background is drawn from; never shown itself.
    {.name = "m1", .kind = ControlKind::Picture, .rect = {0, 0, 1600, 480}, .visible = false,
     .role = Role::Background, .arabicCaption = "المناسبات الرمضانية"},
    TILE("Panel1", "Image2", 513, 33, 1, "نزول القرآن الكريم"),
    TILE("Panel2", "Image3", 512, 160, 2, "غزوة بدر الكبرى"),
    TILE("Panel12", "Image12", 518, 290, 3, "فتح مكة"),
    TILE("Panel5", "Image7", 385, 97, 4, "وفاة السيدة خديجة"),
    TILE("Panel6", "Image6", 387, 224, 5, "مولد الحسن بن علي"),
    TILE("Panel4", "Image4", 512, 416, 1, "وفاة الإمام علي"),
    TILE("Panel9", "Image9", 258, 288, 2, "وفاة السيدة عائشة"),
    TILE("Panel10", "Image10", 134, 224, 3, "وفاة السيدة رقية"),
    TILE("Panel11", "Image11", 4, 224, 4, "رمضان في التاريخ"),
    TILE("Panel8", "Image8", 259, 160, 9, "ليلة القدر"),
    TILE("Panel7", "Image1", 387, 352, 4, "عيد الفطر"),
    {.name = "Panel3", .kind = ControlKind::Panel, .rect = {6, 422, 50, 50}, .color = kNightDeep},
    {.name = "Image5", .kind = ControlKind::Picture, .rect = {0, 0, 50, 50}, .parent = "Panel3",
     .cursor = platform::kHandCursor, .role = Role::ExitButton},
    media::narrationPanel("Panel13", 104, 418),
};

#undef TILE

// Lines of the title list are counted from 1 here (the tiles name 197, 348,
// 349, 196 and 192 counting from 0).
const OccasionTile kTiles[] = {
    {4, "Panel1", "Image2", {.itemSelector = 1, .titleLine = 198}, screen<readers::Tform28>("Tform28")},
    {12, "Panel2", "Image3", {.itemSelector = 2, .titleLine = 349}, screen<readers::Tform28>("Tform28")},
    {2, "Panel12", "Image12", {.itemSelector = 3, .titleLine = 350}, screen<readers::Tform28>("Tform28")},
    {8, "Panel5", "Image7", {.itemSelector = 4, .titleLine = 197}, screen<readers::Tform28>("Tform28")},
    {10, "Panel6", "Image6", {.itemSelector = 5, .titleLine = 193}, screen<readers::Tform28>("Tform28")},
    {9, "Panel4", "Image4", {.itemSelector = 1}, screen<readers::Tform32>("Tform32")},
    {5, "Panel9", "Image9", {.itemSelector = 2}, screen<readers::Tform32>("Tform32")},
    {13, "Panel10", "Image10", {.itemSelector = 3}, screen<readers::Tform32>("Tform32")},
    {11, "Panel11", "Image11", {.itemSelector = 4}, screen<readers::Tform32>("Tform32")},
    {6, "Panel8", "Image8", {}, menu("TForm9")},
    {7, "Panel7", "Image1", {}, menu("TForm10")},
    {kExitPosition, "Panel3", "Image5", {}, {}},
};

effects::ServiceEffects& service() { return effects::service(); }

}  // namespace

std::span<const OccasionTile> occasionTiles() { return kTiles; }
std::span<const platform::ControlSpec> occasionsControls() { return kControls; }

// The canvas has the size of the screen, so canvas and screen coordinates are the same when
// painting.
Tform60::Tform60() : platform::Screen(QStringLiteral("Tform60")), canvas_(640, 480, QImage::Format_RGB32) {
    resize(640, 480);
    canvas_.fill(Qt::black);
    controls_ = platform::buildControls(this, kControls);
    skin::dress(this, kControls);
    auto* exitImage = platform::control<platform::Picture>(this, QStringLiteral("Image5"));
    // The drawn frame is used only when dressing the screen gave the button no picture of its own.
    if (!exitImage->hasPicture()) exitImage->setPicture(skin::art::exitFrame(0));
    bar_ = std::make_unique<media::NarrationBar>(this, QStringLiteral("Panel13"), kOccasionsNarration);
    tim1_.setOnTick([this] { drawMosaic(); });
    // Several tiles share a class, and the first declaration of a class is the one kept: the five
    // Tform28 rows need one opener between them.
    for (const OccasionTile& tile : kTiles) openers_.declare(tile.opens);
    setHandlesKeys(true);
    setExitControl(QStringLiteral("Image5"));
    // The screen itself hears the mouse, which stops the exit animation.
    setMouseTracking(true);
    bindControls();
    if (service().exitAnimation.frames()[0].isNull()) service().exitAnimation.setFrames(skin::art::exitFrames());
}

Tform60::~Tform60() = default;

void Tform60::bindControls() {
    using platform::ControlCore;
    for (const OccasionTile& tile : kTiles) {
        // The exit tile gets its handlers from bindExitButton below, which also starts its
        // animation under the mouse.
        if (tile.position == kExitPosition) continue;
        const int position = tile.position;
        // The picture fills its panel, so both get the same handler and the tile answers whichever
        // of them receives the click.
        for (const char* name : {tile.panel, tile.image})
            platform::controlOf(controls_.value(QString::fromLatin1(name)))
                ->setOnClick([this, position](ControlCore&) { clickTile(position); });
    }
    bindExitButton(this, QStringLiteral("Image5"), [this] { exit(); });
}

// ---- life cycle ----

void Tform60::onShow() { shared::placeScreen(this); }

void Tform60::onActivate() {
    bar_->start();  // only with narration on
    // Starting at 25 makes the first slice drawn number 24, because drawMosaic counts down before
    // it copies. Each activation therefore begins with the same picture.
    counter_ = kMosaicSlices;
    // The first drawing comes at once, the next ones every second.
    tim1_.setInterval(1);
    tim1_.start();
}

void Tform60::onDeactivate() {
    bar_->stop();
    tim1_.stop();
}

void Tform60::hideEvent(QHideEvent* event) {
    // Hiding stops the timer too, so the mosaic is not redrawn for a screen that cannot be seen.
    tim1_.stop();
    platform::Screen::hideEvent(event);
}

bool Tform60::onCloseRequest() {
    exit();
    return true;
}

void Tform60::stopNarrationTimer() { bar_->stop(); }

void Tform60::stopBannerTimers() { tim1_.stop(); }

void Tform60::exit() { shared::exitScreen(this); }

// ---- the mosaic ----

void Tform60::drawMosaic() {
    // Replaces the 1 ms interval set by onActivate; later ticks merely set the same value again.
    tim1_.setInterval(1000);
    const QImage& strip = platform::control<platform::Picture>(this, QStringLiteral("m1"))->picture();
    // Columns are filled from right to left while the slice number falls. From 25, column 9 gets
    // slice 24 and column 0 gets slice 15.
    for (int column = kMosaicColumns - 1; column >= 0; --column) {
        // Slice 0 is never copied: after slice 1 the count wraps to 24.
        if (--counter_ <= 0) counter_ = kMosaicSlices - 1;
        platform::copyRect(canvas_, QRect(column * kMosaicSlice, 0, kMosaicSlice, canvas_.height()), strip,
                           QRect(counter_ * kMosaicSlice, 0, kMosaicSlice, canvas_.height()));
    }
    // The next drawing starts one slice further back, so the picture moves
    // one slice to the right, round the circle of 24.
    counter_ = counter_ > 15 ? counter_ - 15 : counter_ + 9;
    update();
}

void Tform60::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Copies only the damaged rectangle, from the same place in the canvas.
    p.drawImage(event->rect().topLeft(), canvas_, event->rect());
}

void Tform60::mouseMoveEvent(QMouseEvent* event) {
    service().exitAnimation.stop();
    platform::Screen::mouseMoveEvent(event);
}

// ---- tiles ----

const OccasionTile* Tform60::tileAt(int position) const {
    for (const OccasionTile& tile : kTiles)
        if (tile.position == position) return &tile;
    // Positions 1, 3 and 14 have no tile, and 0 means that none is chosen, so callers must expect
    // null.
    return nullptr;
}

void Tform60::clickTile(int position) {
    const OccasionTile* tile = tileAt(position);
    if (!tile) return;
    // Exit is handled before the openers are asked, because its row in the table declares no
    // target.
    if (position == kExitPosition) return exit();
    // A tile whose screen is not part of the program yet does nothing.
    openers_.open(QString::fromLatin1(tile->opens.className), this, tile->sets);
}

// ---- keyboard ----

QRect Tform60::panelRect(const char* panel) const {
    return controls_.value(QString::fromLatin1(panel))->geometry();
}

void Tform60::onKeyDown(int key, Qt::KeyboardModifiers) {
    switch (key) {
    case Qt::Key_Up: return step(-1);
    case Qt::Key_Down:
    case Qt::Key_Tab: return step(+1);
    case Qt::Key_Return:
    case Qt::Key_Enter: return pressEnter();
    default: return;
    }
}

void Tform60::step(int delta) {
    keyboardPosition_ += delta;
    // From the starting 0, Up gives -1 and wraps to 15, the exit. Down from 15 gives 16 and wraps
    // to 1.
    if (keyboardPosition_ <= 0) keyboardPosition_ = kKeyboardPositions;
    if (keyboardPosition_ > kKeyboardPositions) keyboardPosition_ = 1;
    const OccasionTile* tile = tileAt(keyboardPosition_);
    // The position still advances: Down from 2 goes to 3 without moving the pointer, and a second
    // Down reaches 4.
    if (!tile) return;  // positions without a tile leave the pointer where it is
    const QRect r = panelRect(tile->panel);
    // Aims at the middle of the panel: Panel1 at 513,33 gives 513 + 62 = 575 and 33 + 31 = 64,
    // which is then turned into desktop coordinates.
    platform::setPointerPos(clientToDesktop(QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2)));
}

void Tform60::pressEnter() {
    const QPoint at = mapFromGlobal(platform::pointerPos());
    // The first control under the pointer decides, in the order the screen
    // lays them out: a tile's panel gives its position, anything else none.
    for (const ControlSpec& row : kControls) {
        // Controls inside a panel are skipped, since their geometry is relative to that panel and
        // not to the screen.
        if (*row.parent) continue;
        QWidget* w = controls_.value(QString::fromLatin1(row.name));
        // This also passes over m1, whose rectangle covers the whole screen and would otherwise
        // match before any tile.
        if (!w || !w->isVisible()) continue;
        const QRect r = w->geometry();
        // The comparison is strict, so the outermost left and top pixels do not count: Panel1
        // takes x from 514 to 637.
        const bool inside = at.x() > r.left() && at.x() < r.left() + r.width() && at.y() > r.top() &&
                            at.y() < r.top() + r.height();
        if (!inside) continue;
        // A control that is not a tile leaves 0 here, and clickTile(0) finds nothing to do. With
        // no control under the pointer the earlier position stays and is activated.
        keyboardPosition_ = 0;
        // The names are compared as text; comparing the pointers would depend on how equal
        // literals are stored.
        for (const OccasionTile& tile : kTiles)
            if (std::string_view(tile.panel) == row.name) keyboardPosition_ = tile.position;
        break;
    }
    clickTile(keyboardPosition_);
}

}  // namespace menus
