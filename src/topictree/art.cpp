/*
 * Paints the arrows, scroll tracks and tabs of the topic screens with the skin's palette. Tracks
 * and single arrows are drawn on first request and kept by their size and look, then handed out
 * again from static maps. Backgrounds and chosen tabs are instead painted over an image passed in
 * by value, so the caller's own image stays as it was. paintArrow() and paintTab() do the painting
 * for these paths and leave the painter's state as they found it.
 */
#include "topictree/art.h"

#include "platform/controls/picture.h"
#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"
#include "skin/skin.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>
#include <tuple>

namespace topictree::art {

namespace {

namespace pal = skin::palette;

QPainterPath arrowPath(const QRectF& r, Direction d) {
    // Half the arrow's width, taken from the shorter side so that it fits either way: a well 13.5
    // wide and 28.5 high gives 13.5 * 0.38 = 5.13. The tip lies s from the centre and the base 0.6
    // s behind it.
    const qreal s = std::min(r.width(), r.height()) * 0.38;
    const QPointF c = r.center();
    QPainterPath path;
    switch (d) {
    case Direction::Up:
        path.moveTo(c + QPointF(0, -s));
        path.lineTo(c + QPointF(s, s * 0.6));
        path.lineTo(c + QPointF(-s, s * 0.6));
        break;
    case Direction::Down:
        path.moveTo(c + QPointF(0, s));
        path.lineTo(c + QPointF(s, -s * 0.6));
        path.lineTo(c + QPointF(-s, -s * 0.6));
        break;
    case Direction::Left:
        path.moveTo(c + QPointF(-s, 0));
        path.lineTo(c + QPointF(s * 0.6, -s));
        path.lineTo(c + QPointF(s * 0.6, s));
        break;
    case Direction::Right:
        path.moveTo(c + QPointF(s, 0));
        path.lineTo(c + QPointF(-s * 0.6, -s));
        path.lineTo(c + QPointF(-s * 0.6, s));
        break;
    }
    path.closeSubpath();
    return path;
}

// A rounded well with a gold edge and an arrow in it.
void paintArrow(QPainter& p, const QRectF& r, Direction d, bool pressed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.2 pen reaches 0.6 beyond the outline, so an inset of 0.75 keeps the edge inside r.
    const QRectF well = r.adjusted(0.75, 0.75, -0.75, -0.75);
    const qreal radius = std::min(well.width(), well.height()) * 0.3;
    QLinearGradient g(well.topLeft(), well.bottomLeft());
    // Held, the gradient turns round, dark above and lighter below, which makes the well look
    // sunk.
    g.setColorAt(0, pressed ? pal::nightDeep : pal::tealLight);
    g.setColorAt(1, pressed ? pal::teal : pal::night);
    p.setBrush(g);
    p.setPen(QPen(pressed ? pal::goldLight : pal::gold, 1.2));
    p.drawRoundedRect(well, radius, radius);
    // The arrow is filled only; the gold pen of the edge would thicken it.
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? pal::goldLight : pal::ivory);
    // A held arrow also moves down by one pixel.
    p.drawPath(arrowPath(well.translated(0, pressed ? 1 : 0), d));
    p.restore();
}

}  // namespace

namespace {

QImage drawColumnTrack(int height) {
    // A height of 0 or less would give a null image that cannot be painted on, hence at least one
    // row.
    QImage image(15, std::max(height, 1), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(pal::parchmentDeep);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The groove between the arrows.
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(pal::withAlpha(pal::night, 40));
    // The half coordinates let the one-pixel pen cover whole pixels instead of blurring over two.
    p.drawRoundedRect(QRectF(4.5, 2.5, 6, image.height() - 5), 3, 3);
    // The arrows have fixed places whatever the height. The browser lays its arrow buttons over
    // them at offsets 1 and 103, so the two must change together.
    paintArrow(p, QRectF(0, 1, 15, 30), Direction::Up, false);
    paintArrow(p, QRectF(0, 103, 15, 30), Direction::Down, false);
    return image;
}

QImage drawArrowImage(QSize size, Direction direction, bool pressed, const QColor& ground) {
    QImage image(size, QImage::Format_RGB32);
    // The ground stays visible in the corners outside the rounded well.
    image.fill(ground);
    QPainter p(&image);
    paintArrow(p, QRectF(QPointF(0, 0), QSizeF(size)), direction, pressed);
    return image;
}

// The tracks and arrows depend on nothing but their size and look: the
// browsers open with the same few every time, so each is drawn once.
template <typename Key, typename Draw>
QImage drawnOnce(std::map<Key, QImage>& drawn, const Key& key, Draw draw) {
    auto it = drawn.find(key);
    // draw() runs only when the key is missing.
    if (it == drawn.end()) it = drawn.emplace(key, draw()).first;
    // The copy shares its pixels with the stored image until one of them is changed, so painting
    // on it leaves the stored one alone.
    return it->second;
}

QImage arrowImage(QSize size, Direction direction, bool pressed, const QColor& ground) {
    static std::map<std::tuple<int, int, int, bool, QRgb>, QImage> drawn;
    // The key holds each argument that affects the drawing; a new one must join it, or an image of
    // another look would come back.
    return drawnOnce(drawn, std::make_tuple(size.width(), size.height(), int(direction), pressed, ground.rgba()),
                     [&] { return drawArrowImage(size, direction, pressed, ground); });
}

}  // namespace

QImage columnTrack(int height) {
    static std::map<int, QImage> drawn;
    return drawnOnce(drawn, height, [height] { return drawColumnTrack(height); });
}

// Held, an arrow lies on the strip's parchment; at rest on the night ground.
QImage pressedArrow(QSize size, Direction direction) { return arrowImage(size, direction, true, pal::parchmentDeep); }

QImage restingArrow(QSize size, Direction direction) { return arrowImage(size, direction, false, pal::night); }

QImage decorate(QImage background, const std::vector<ArrowMark>& arrows, const std::vector<QRect>& frames) {
    // A painter cannot begin on a null image, so that one goes back untouched.
    if (background.isNull()) return background;
    QPainter p(&background);
    // Frames come first, so an arrow that overlaps one stays on top.
    for (const QRect& r : frames) skin::ornament::window(p, QRectF(r), 6);
    for (const ArrowMark& a : arrows) paintArrow(p, QRectF(a.rect), a.direction, false);
    return background;
}

namespace {

void paintTab(QPainter& p, const QRectF& r, const QString& caption, bool chosen) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A tab of 100 by 40 gets a plate of 94 by 32, its ends rounded with radius 16.
    const QRectF plate = r.adjusted(3, 4, -3, -4);
    // Painted before the plate, which covers its middle and leaves the light showing around it.
    if (chosen) skin::ornament::glow(p, plate.center(), plate.width() * 0.6, pal::withAlpha(pal::goldLight, 90));
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, chosen ? pal::tealLight : pal::teal);
    g.setColorAt(1, chosen ? pal::teal : pal::night);
    p.setBrush(g);
    p.setPen(QPen(chosen ? pal::goldLight : pal::gold, chosen ? 2.0 : 1.2));
    p.drawRoundedRect(plate, plate.height() / 2, plate.height() / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::withAlpha(pal::gold, chosen ? 170 : 100), 0.8));
    // Three pixels in on each side, the radius shrinks by 3 as well, so the inner line runs
    // parallel to the edge.
    p.drawRoundedRect(plate.adjusted(3, 3, -3, -3), plate.height() / 2 - 3, plate.height() / 2 - 3);
    p.setPen(Qt::NoPen);
    p.setBrush(chosen ? pal::goldLight : pal::gold);
    p.drawPath(skin::ornament::khatam(QPointF(plate.right() - 12, plate.center().y()), 5));
    skin::CaptionStyle style;
    style.pixelSize = 18;
    style.align = Qt::AlignCenter;
    style.gilded = chosen;
    style.colour = pal::ivory;
    // The caption stops 20 pixels before the right end, leaving room for the ornament centred 12
    // pixels from it.
    skin::drawCaption(p, plate.adjusted(8, 0, -20, 0), caption, style);
    p.restore();
}

}  // namespace

QImage chosenTab(QImage under, const QString& caption) {
    QPainter p(&under);
    // The tab fills the whole image, so under must be cut to the tab's size.
    paintTab(p, QRectF(QPointF(0, 0), QSizeF(under.size())), caption, true);
    p.end();
    return under;
}

QImage decorateTabs(QImage background, const std::vector<TabMark>& tabs) {
    if (background.isNull()) return background;
    QPainter p(&background);
    for (const TabMark& t : tabs) paintTab(p, QRectF(t.rect), t.caption, false);
    return background;
}

// The decoration starts from the picture m1 holds when it runs, so the drawn background must
// already be in place.
void decorateBackground(platform::Picture* m1, const QString& screenClass,
                        const std::function<QImage(QImage drawn)>& decoration) {
    // A background of the disc's own comes back as it is, once looked for.
    m1->setPicture(skin::ownPicture(screenClass, QStringLiteral("m1"), [&] { return decoration(m1->picture()); }));
}

}  // namespace topictree::art
