// The gallery pictures of the library's items, drawn from recipes: night
// skies, mosques and minarets, lanterns, the iftar table, the Quran on its
// stand, the prayer rug and beads, the grain of zakat al-fitr and the sweets
// of the festival. Each is a pure function of its name, so every build gives
// the same bytes; sizes differ, so the viewer's centring shows.
#include "discmaker/sections.h"

#include "discmaker/pictures.h"

#include "platform/error.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

namespace discmaker {

namespace {

// Draws each picture in code on an opaque canvas, back to front, so whatever is painted later
// hides what lies behind it. Some helpers return outlines that a recipe joins into one flat
// silhouette; others paint straight away. Stars, crescent, lantern and several others leave the
// painter's pen and brush changed, so a recipe sets its own before drawing further shapes.
// Scattered details take their positions from a Scatter with a fixed seed, and adding or removing
// a draw shifts the details after it. Callers come in through galleryPicture, which looks up the
// recipe by name and runs it.
constexpr double kPi = std::numbers::pi;

const QColor kGold(226, 178, 62);
const QColor kGoldLight(252, 226, 140);
const QColor kWarm(255, 206, 110);

// The gradient runs straight down the left edge of r, so a stop is a fraction of the height from
// the top: 0.7 on a picture 300 high lies at y 210. Only r is filled, which lets iftarDates use it
// for the view in a window.
void sky(QPainter& p, QRectF r, std::initializer_list<std::pair<double, QColor>> stops) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
    p.fillRect(r, g);
}

void stars(QPainter& p, QRectF area, int count, std::uint32_t seed, int alpha = 230) {
    Scatter s{seed};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        const QPointF at(area.left() + s.next() * area.width(), area.top() + s.next() * area.height());
        const double size = 0.5 + s.next() * 1.4;
        // Opacity goes from 40 to 100 percent of alpha: with 230, a draw of 0 gives 92 and a draw
        // of 1 gives 230, so the stars differ in brightness as well as in size.
        p.setBrush(QColor(255, 250, 228, int(alpha * (0.4 + 0.6 * s.next()))));
        p.drawEllipse(at, size, size);
    }
}

// A crescent opening to the right of the turn, with a soft glow.
void crescent(QPainter& p, QPointF c, double r, double turnDegrees, QColor colour = kGoldLight) {
    // The glow fades to full transparency exactly at the radius of the ellipse painted with it, so
    // no rim shows against the sky.
    QRadialGradient glow(c, r * 2.6);
    glow.setColorAt(0, QColor(255, 240, 190, 70));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.6, r * 2.6);
    QPainterPath disc, bite;
    disc.addEllipse(c, r, r);
    // The y axis points down, so a growing turn moves the opening clockwise: 0 faces right, 200
    // faces left and a little up.
    const double a = turnDegrees * kPi / 180;
    // The bite reaches 0.42 + 0.86 = 1.28 radii towards the turn, past the rim, and 0.86 - 0.42 =
    // 0.44 on the far side. The crescent is therefore 0.56 radii thick at its widest, about 12
    // pixels for a radius of 22. A bite that stayed inside the rim would leave a ring.
    bite.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.42, r * 0.86, r * 0.86);
    p.setBrush(colour);
    p.drawPath(disc.subtracted(bite));
}

// A dome on its drum: base width w at the baseline y, centred on x.
QPainterPath dome(double x, double y, double w, double h) {
    QPainterPath path;
    // The drum takes the lowest 22 percent of h and the cap the rest, so the tip is exactly h
    // above the baseline.
    const double drum = h * 0.22;
    // At 0.84 of the width, the drum leaves the cap overhanging by 0.08 w on each side.
    path.addRect(x - w * 0.42, y - drum, w * 0.84, drum);
    QPainterPath cap;
    cap.moveTo(x - w / 2, y - drum);
    // The first control point stands straight above the start, so the side rises vertically. The
    // second lies below the tip, so the curve is still climbing when it meets its mirror image,
    // which makes a point and not a round top.
    cap.cubicTo(x - w / 2, y - drum - h * 0.7, x - w * 0.08, y - h * 0.86, x, y - h);
    cap.cubicTo(x + w * 0.08, y - h * 0.86, x + w / 2, y - drum - h * 0.7, x + w / 2, y - drum);
    cap.closeSubpath();
    return path.united(cap);
}

// A minaret: shaft, balcony, upper shaft and pointed cap.
QPainterPath minaret(double x, double y, double w, double h) {
    QPainterPath path;
    // Heights are fractions of h up from the ground: the shaft ends at 0.7, the balcony spans 0.67
    // to 0.72, and the upper shaft ends at 0.86, where the cap begins. suhoorDawn places a light
    // by the balcony's figures, so change them together.
    path.addRect(x - w / 2, y - h * 0.7, w, h * 0.7);
    path.addRect(x - w * 0.85, y - h * 0.72, w * 1.7, h * 0.05);
    path.addRect(x - w * 0.36, y - h * 0.86, w * 0.72, h * 0.16);
    QPainterPath cap;
    cap.moveTo(x - w * 0.45, y - h * 0.86);
    cap.lineTo(x, y - h);
    cap.lineTo(x + w * 0.45, y - h * 0.86);
    cap.closeSubpath();
    return path.united(cap);
}

// Arched windows along a wall, lit from inside.
void litWindows(QPainter& p, double left, double right, double bottom, double height, int count, QColor light) {
    // Each window sits in the middle of an equal bay and fills 42 percent of it. For the mosque at
    // scale 0.95, the wall from 105 to 295 gives seven bays of 27.1 pixels and windows 11.4 wide.
    const double step = (right - left) / count;
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    for (int i = 0; i < count; ++i) {
        const double w = step * 0.42;
        const double x = left + step * (i + 0.5) - w / 2;
        QPainterPath arch;
        arch.moveTo(x, bottom);
        arch.lineTo(x, bottom - height + w / 2);
        // The arc starts at the left side of a w by w square, where the upright ended, and sweeps
        // clockwise over the top to the right side. The height must be at least w / 2, or the
        // uprights would run downwards from the sill.
        arch.arcTo(QRectF(x, bottom - height, w, w), 180, -180);
        arch.lineTo(x + w, bottom);
        arch.closeSubpath();
        p.drawPath(arch);
    }
}

// All measures are in units of scale around x and the ground line. The minarets stand 140 units
// out and their balconies reach 15.3 further, so at scale 0.95 the mosque takes about 147.5 pixels
// on each side of x.
void mosque(QPainter& p, double x, double ground, double scale, QColor body, QColor light) {
    // The great dome's tip is 70 + 95 = 165 units above the ground. The finial's crescent, of
    // radius 6 and centred at 172, begins at 166, just clear of it, so a change to the dome must
    // move the crescent too.
    QPainterPath m = dome(x, ground - 70 * scale, 120 * scale, 95 * scale);
    m.addRect(x - 110 * scale, ground - 72 * scale, 220 * scale, 72 * scale);
    m = m.united(minaret(x - 140 * scale, ground, 18 * scale, 200 * scale));
    m = m.united(minaret(x + 140 * scale, ground, 18 * scale, 200 * scale));
    m = m.united(dome(x - 70 * scale, ground - 72 * scale, 52 * scale, 40 * scale));
    m = m.united(dome(x + 70 * scale, ground - 72 * scale, 52 * scale, 40 * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(m);
    litWindows(p, x - 100 * scale, x + 100 * scale, ground - 10 * scale, 40 * scale, 7, light);
    // The finial's crescent on the great dome.
    crescent(p, QPointF(x, ground - 172 * scale), 6 * scale, 0, kGold);
}

// A fanous: cap, ring, a body of coloured panes in a gilt frame, a base.
void lantern(QPainter& p, QPointF top, double h, QColor glass) {
    // The lantern hangs down from top, and its parts are fractions of h: ring to 0.08, cap to 0.3,
    // panes to 0.82, base to 0.96. The glow is painted first and reaches 0.9 h from the middle, so
    // it also tints neighbours that were drawn earlier.
    const double w = h * 0.46;
    const QPointF c(top.x(), top.y() + h * 0.55);
    QRadialGradient glow(c, h * 0.9);
    glow.setColorAt(0, QColor(255, 214, 120, 120));
    glow.setColorAt(1, QColor(255, 214, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, h * 0.9, h * 0.9);
    // The gilt line scales with the lantern but is kept at one pixel or more: a height of 56 would
    // give 0.93. This pen stays set for the cap, the panes, the ribs and the base.
    p.setPen(QPen(kGold, std::max(1.0, h / 60)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(top.x(), top.y() + h * 0.04), h * 0.04, h * 0.04);
    QPainterPath cap;
    cap.moveTo(top.x(), top.y() + h * 0.08);
    cap.lineTo(top.x() + w * 0.55, top.y() + h * 0.3);
    cap.lineTo(top.x() - w * 0.55, top.y() + h * 0.3);
    cap.closeSubpath();
    p.setBrush(QColor(150, 104, 30));
    p.drawPath(cap);
    QPainterPath body;
    body.moveTo(top.x() - w * 0.5, top.y() + h * 0.3);
    body.lineTo(top.x() + w * 0.5, top.y() + h * 0.3);
    body.lineTo(top.x() + w * 0.36, top.y() + h * 0.82);
    body.lineTo(top.x() - w * 0.36, top.y() + h * 0.82);
    body.closeSubpath();
    // The gradient runs across only, so its y values do not matter; the bright middle makes the
    // flat panes look lit from within.
    QLinearGradient pane(QPointF(top.x() - w / 2, 0), QPointF(top.x() + w / 2, 0));
    pane.setColorAt(0, glass.darker(140));
    pane.setColorAt(0.5, glass.lighter(150));
    pane.setColorAt(1, glass.darker(140));
    p.setBrush(pane);
    p.drawPath(body);
    for (double f : {-0.17, 0.17})
        p.drawLine(QPointF(top.x() + w * f * 1.2, top.y() + h * 0.3), QPointF(top.x() + w * f, top.y() + h * 0.82));
    QPainterPath base;
    base.moveTo(top.x() - w * 0.36, top.y() + h * 0.82);
    base.lineTo(top.x() + w * 0.36, top.y() + h * 0.82);
    base.lineTo(top.x() + w * 0.12, top.y() + h * 0.96);
    base.lineTo(top.x() - w * 0.12, top.y() + h * 0.96);
    base.closeSubpath();
    p.setBrush(QColor(150, 104, 30));
    p.drawPath(base);
}

// Radii are half-axes and turn is in degrees. The painter is saved and restored, so neither the
// shift and rotation nor the pen and brush reach the caller. The highlight lies up and to the left
// in the ellipse's own axes and so turns with it.
void ellipseShaded(QPainter& p, QPointF c, double rx, double ry, QColor colour, double turn = 0) {
    p.save();
    p.translate(c);
    p.rotate(turn);
    QRadialGradient g(QPointF(-rx * 0.3, -ry * 0.4), std::max(rx, ry) * 1.4);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(1, colour.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(), rx, ry);
    p.restore();
}

// A glass of water with its shine.
void glassOfWater(QPainter& p, QRectF r) {
    QPainterPath glass;
    glass.moveTo(r.topLeft());
    glass.lineTo(r.topRight());
    glass.lineTo(r.right() - r.width() * 0.12, r.bottom());
    glass.lineTo(r.left() + r.width() * 0.12, r.bottom());
    glass.closeSubpath();
    p.setPen(QPen(QColor(230, 240, 255, 200), 1.4));
    p.setBrush(QColor(200, 225, 250, 70));
    p.drawPath(glass);
    QPainterPath water;
    // The water starts a quarter of the way down. The glass narrows by 12 percent of its width
    // over its full height, hence by 3 percent at this level, which is the inset that puts the
    // water's edge on the glass wall.
    const double top = r.top() + r.height() * 0.25;
    water.moveTo(r.left() + r.width() * 0.03, top);
    water.lineTo(r.right() - r.width() * 0.03, top);
    water.lineTo(r.right() - r.width() * 0.12, r.bottom());
    water.lineTo(r.left() + r.width() * 0.12, r.bottom());
    water.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 180, 235, 150));
    p.drawPath(water);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 6, r.width() * 0.1, r.height() * 0.75));
}

void datePlate(QPainter& p, QPointF c, double r, std::uint32_t seed) {
    ellipseShaded(p, c, r, r * 0.36, QColor(222, 214, 196));
    p.setPen(QPen(QColor(170, 140, 70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.86, r * 0.3);
    Scatter s{seed};
    for (int k = 0; k < 14; ++k) {
        // The square root spreads the dates evenly over the area; a plain draw would crowd them at
        // the centre. A centre at most 0.62 r out plus a half-length of 0.17 r gives 0.79 r,
        // inside the ring at 0.86 r.
        const double a = s.next() * 2 * kPi, d = std::sqrt(s.next()) * r * 0.62;
        // The distance is flattened to 0.3 vertically to match the plate seen at a slant. Dates 9
        // to 13 come last and sit 8 pixels higher, which makes them look like a second layer on
        // the heap.
        const QPointF at(c.x() + std::cos(a) * d, c.y() - r * 0.08 + std::sin(a) * d * 0.3 - (k > 8 ? 8 : 0));
        ellipseShaded(p, at, r * 0.17, r * 0.08, QColor(110, 52, 22), s.next() * 60 - 30);
    }
}

void table(QPainter& p, QRectF top, QColor wood) {
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, wood.lighter(120));
    g.setColorAt(1, wood.darker(140));
    p.fillRect(top, g);
}

using Recipe = std::function<QImage()>;

QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; the fill gives each one a defined value even where a
    // recipe paints nothing.
    image.fill(Qt::black);
    return image;
}

QImage mosqueNight() {
    QImage img = canvas(420, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(6, 12, 40)}, {0.7, QColor(22, 40, 96)}, {1, QColor(40, 56, 110)}});
    stars(p, QRectF(0, 0, 420, 170), 90, 11);
    crescent(p, QPointF(338, 62), 22, 200);
    // The mosque stands on y 262, the top edge of the ground strip painted next, and it hides the
    // stars behind it.
    mosque(p, 200, 262, 0.95, QColor(12, 18, 44), kWarm);
    p.fillRect(QRectF(0, 262, 420, 38), QColor(10, 14, 34));
    return img;
}

QImage crescentSkyline() {
    QImage img = canvas(440, 280);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(),
        {{0, QColor(20, 26, 74)}, {0.45, QColor(92, 58, 120)}, {0.78, QColor(232, 132, 84)}, {1, QColor(250, 196, 120)}});
    stars(p, QRectF(0, 0, 440, 90), 30, 5, 180);
    crescent(p, QPointF(110, 70), 18, 160);
    QPainterPath city;
    Scatter s{3};
    // The step is drawn after the body has taken its own draws, so one more draw inside the loop
    // would move the later buildings. Starting at -10 lets the first building run off the left
    // edge.
    for (double x = -10; x < 450; x += 26 + s.next() * 26) {
        const double h = 40 + s.next() * 60;
        city.addRect(x, 280 - h, 30 + s.next() * 20, h);
        if (s.next() > 0.55) city = city.united(dome(x + 22, 280 - h, 34, 30));
    }
    // The landmarks have fixed places and rise from the random roofs: the taller minaret's tip is
    // at 280 - 190 = 90, where the star field ends.
    city = city.united(minaret(236, 280, 14, 190)).united(dome(300, 236, 110, 84)).united(minaret(372, 280, 12, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 44));
    p.drawPath(city);
    return img;
}

QImage lanterns() {
    QImage img = canvas(360, 320);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(28, 12, 40)}, {1, QColor(70, 22, 52)}});
    stars(p, img.rect(), 40, 21, 150);
    p.setPen(QPen(QColor(200, 160, 80), 1.6));
    QPainterPath cord;
    cord.moveTo(0, 30);
    cord.quadTo(180, 110, 360, 30);
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    const struct { double x, top, h; QColor glass; } hung[] = {
        {70, 60, 120, QColor(200, 40, 50)}, {180, 70, 170, QColor(230, 160, 40)}, {292, 60, 130, QColor(40, 150, 110)}};
    for (const auto& l : hung) {
        // This is the cord's own curve. Its control point is midway across, so x runs evenly along
        // it, and the sag is half of the 80 pixels between the ends and the control point. At x
        // 180 the cord is at y 70, and at x 70 it is at about 55. Change it together with the
        // quadTo above, or the hangers will come off the cord.
        const double cordY = 30 + (1 - std::pow((l.x - 180) / 180, 2)) * 40;
        p.setPen(QPen(QColor(200, 160, 80), 1.2));
        p.drawLine(QPointF(l.x, cordY), QPointF(l.x, l.top));
        lantern(p, QPointF(l.x, l.top), l.h, l.glass);
    }
    return img;
}

QImage iftarDates() {
    QImage img = canvas(420, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(70, 40, 30));
    // The window behind: the sun setting over the roofs.
    const QRectF window(130, 24, 160, 140);
    sky(p, window, {{0, QColor(120, 70, 120)}, {0.7, QColor(246, 150, 80)}, {1, QColor(252, 210, 130)}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 160));
    p.drawEllipse(QPointF(210, 150), 22, 22);
    p.setBrush(QColor(60, 34, 40));
    // Both outlines stand on y 164, the window's lower edge, where the frame drawn next covers
    // their feet.
    p.drawPath(minaret(170, 164, 8, 90).united(dome(240, 164, 60, 40)));
    p.setPen(QPen(QColor(150, 100, 50), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(210, 24), QPointF(210, 164));
    table(p, QRectF(0, 200, 420, 100), QColor(140, 86, 44));
    datePlate(p, QPointF(170, 232), 92, 7);
    // The glass is translucent, so it has to follow the table and the wall that show through it.
    glassOfWater(p, QRectF(300, 170, 48, 78));
    return img;
}

QImage iftarTable() {
    QImage img = canvas(440, 280);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(30, 24, 60)}, {1, QColor(90, 50, 50)}});
    // Four small lanterns hang at x 70, 170, 270 and 370. They come before the cloth, so their
    // glow cannot tint it.
    for (int i = 0; i < 4; ++i) lantern(p, QPointF(70 + i * 100, 10), 56, i % 2 ? QColor(230, 160, 40) : QColor(200, 60, 60));
    QPainterPath cloth;
    // The cloth widens from 140 pixels at the far edge to the full 440 at the near one, which
    // gives the table its depth.
    cloth.moveTo(150, 120);
    cloth.lineTo(290, 120);
    cloth.lineTo(440, 280);
    cloth.lineTo(0, 280);
    cloth.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 226, 204));
    p.drawPath(cloth);
    for (int row = 0; row < 3; ++row) {
        // Rows run from far to near, growing and spreading as they go: the first has dishes of
        // radius 12 at 44 pixels from the middle, the last has radius 24 at 112. Nearer things are
        // drawn later and overlap the farther ones.
        const double y = 142 + row * 44, spread = 80 + row * 62, r = 12 + row * 6;
        for (double side : {-1.0, 1.0}) {
            ellipseShaded(p, QPointF(220 + side * spread * 0.55, y), r, r * 0.42, QColor(240, 240, 236));
            ellipseShaded(p, QPointF(220 + side * spread * 0.55, y - 2), r * 0.6, r * 0.24, QColor(190, 120, 50));
        }
        glassOfWater(p, QRectF(214 - r * 0.4, y - r * 1.6, r * 0.9, r * 1.6));
    }
    datePlate(p, QPointF(220, 250), 46, 17);
    return img;
}

QImage quranStand() {
    QImage img = canvas(360, 320);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(10, 44, 40)}, {1, QColor(4, 22, 22)}});
    QRadialGradient lamp(QPointF(180, 120), 200);
    lamp.setColorAt(0, QColor(255, 220, 150, 110));
    lamp.setColorAt(1, QColor(255, 220, 150, 0));
    p.fillRect(img.rect(), lamp);
    // The stand: two crossed boards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 34));
    // The sign mirrors one board about x 180. Each runs from its top on one side to its foot on
    // the other, so the two cross; the pages painted afterwards cover their upper middle.
    for (double s : {-1.0, 1.0}) {
        QPainterPath board;
        board.moveTo(180 - s * 120, 170);
        board.lineTo(180 - s * 100, 160);
        board.lineTo(180 + s * 70, 300);
        board.lineTo(180 + s * 44, 300);
        board.closeSubpath();
        p.drawPath(board);
    }
    // The open book: two pages with ruled lines and a gilt border.
    for (double s : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(180, 196);
        page.quadTo(180 + s * 60, 170, 180 + s * 126, 184);
        page.lineTo(180 + s * 118, 96);
        page.quadTo(180 + s * 60, 84, 180, 108);
        page.closeSubpath();
        p.setBrush(QColor(246, 236, 210));
        p.setPen(QPen(kGold, 2));
        p.drawPath(page);
        p.setPen(QPen(QColor(90, 80, 70, 150), 1.6));
        for (int line = 0; line < 7; ++line) {
            const double y = 112 + line * 10;
            // The outer end lies higher than the end at the spine, as the page does, and the slope
            // eases down the page: the first line goes from 116 to 108, the last from 176 to
            // 171.6.
            p.drawLine(QPointF(180 + s * 16, y + 4), QPointF(180 + s * 104, y - 4 + line * 0.6));
        }
    }
    return img;
}

QImage prayerRug() {
    QImage img = canvas(300, 340);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(img.rect(), QColor(60, 46, 36));
    const QRectF rug(40, 20, 220, 300);
    p.fillRect(rug, QColor(150, 26, 36));
    p.setPen(QPen(kGold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rug.adjusted(8, 8, -8, -8));
    p.setPen(QPen(QColor(30, 90, 80), 6));
    p.drawRect(rug.adjusted(16, 16, -16, -16));
    QPainterPath arch;
    // The field is the rug less 34 pixels a side, 152 by 232. The green border is centred 16
    // pixels in and 6 wide, so it ends at 19 and leaves a red band before the arch.
    const QRectF field = rug.adjusted(34, 34, -34, -34);
    arch.moveTo(field.left(), field.bottom());
    arch.lineTo(field.left(), field.top() + 70);
    // The two curves meet at the top centre. Their control points are 10 pixels below it, so the
    // arch comes to a shallow point.
    arch.quadTo(field.left(), field.top() + 10, field.center().x(), field.top());
    arch.quadTo(field.right(), field.top() + 10, field.right(), field.top() + 70);
    arch.lineTo(field.right(), field.bottom());
    arch.closeSubpath();
    p.setPen(QPen(kGoldLight, 2));
    p.setBrush(QColor(110, 16, 28));
    p.drawPath(arch);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(field.center().x(), field.top() + 60 + i * 36), 5, 5);
    // The fringe reaches 10 pixels beyond the rug at both ends, inside the 20 pixels of floor left
    // there.
    for (double x = rug.left() + 6; x < rug.right(); x += 10) {
        p.setPen(QPen(QColor(236, 220, 180), 1.5));
        p.drawLine(QPointF(x, rug.top()), QPointF(x, rug.top() - 10));
        p.drawLine(QPointF(x, rug.bottom()), QPointF(x, rug.bottom() + 10));
    }
    return img;
}

QImage calmNight() {
    QImage img = canvas(440, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(14, 22, 64)}, {0.75, QColor(44, 70, 130)}, {1, QColor(90, 110, 160)}});
    stars(p, QRectF(0, 0, 440, 230), 180, 31);
    p.setPen(Qt::NoPen);
    Scatter s{9};
    for (int k = 0; k < 5; ++k) {
        // At an opacity of 26 out of 255 the clouds only veil the stars already painted under
        // them.
        p.setBrush(QColor(200, 210, 240, 26));
        p.drawEllipse(QPointF(s.next() * 440, 150 + s.next() * 70), 90 + s.next() * 60, 12 + s.next() * 10);
    }
    p.setBrush(QColor(12, 16, 40));
    QPainterPath land;
    land.moveTo(0, 300);
    land.lineTo(0, 262);
    land.quadTo(220, 240, 440, 266);
    land.lineTo(440, 300);
    land.closeSubpath();
    // The minaret's foot follows the hill: x 330 is three quarters along the curve, where its
    // height works out at y 256. Moving the minaret or bending the hill means working this out
    // again.
    p.drawPath(land.united(minaret(330, 256, 10, 120)).united(dome(380, 258, 50, 36)));
    return img;
}

QImage suhoorDawn() {
    QImage img = canvas(420, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(8, 14, 46)}, {0.6, QColor(34, 54, 120)}, {0.85, QColor(140, 110, 150)}, {1, QColor(236, 160, 110)}});
    stars(p, QRectF(0, 0, 420, 150), 60, 41);
    crescent(p, QPointF(320, 80), 14, 210);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 14, 34));
    QPainterPath town;
    town.addRect(0, 262, 420, 38);
    // The buildings stand 4 pixels below the ground strip's top edge so that no seam shows. They
    // are united with it and not merely added, because a painter path fills odd-even by default
    // and the overlap would be left empty.
    town = town.united(minaret(120, 266, 14, 170)).united(dome(200, 266, 90, 70)).united(dome(290, 266, 50, 36));
    p.drawPath(town);
    p.setBrush(kWarm);
    // A lit window in the minaret's balcony, which spans y 143.6 to 152.1 for a height of 170; the
    // square goes from 145.6 to 151.6 and is centred on x 120.
    p.drawRect(QRectF(117, 266 - 170 * 0.72 + 2, 6, 6));
    return img;
}

QImage prayerBeads() {
    QImage img = canvas(360, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(20, 60, 56)}, {1, QColor(10, 30, 30)}});
    // Thirty-three beads on a loop, a marker and a tassel.
    const QPointF c(170, 140);
    for (int k = 0; k < 33; ++k) {
        // Angles start at the bottom of the loop, since y points down. A step is 1/35 of the turn,
        // about 10.3 degrees, so the 33 beads span 32 steps, or 329 degrees, and the gap left is
        // at the bottom, where the marker hangs.
        const double a = kPi / 2 + (k + 0.5) * 2 * kPi / 35;
        const QPointF at(c.x() + std::cos(a) * 110, c.y() + std::sin(a) * 80);
        ellipseShaded(p, at, 9, 9, QColor(150, 70, 30));
    }
    const QPointF knot(c.x(), c.y() + 80);
    ellipseShaded(p, knot + QPointF(0, 18), 8, 16, QColor(170, 120, 40));
    p.setPen(QPen(kGold, 1.6));
    for (int k = -4; k <= 4; ++k) p.drawLine(knot + QPointF(0, 32), knot + QPointF(k * 3.5, 70));
    return img;
}

QImage zakatGrain() {
    QImage img = canvas(400, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(96, 70, 44)}, {1, QColor(60, 40, 24)}});
    table(p, QRectF(0, 210, 400, 90), QColor(120, 80, 40));
    for (int i = 0; i < 3; ++i) {
        // The sacks stand 70 pixels apart but are 76 wide at the base, so each overlaps the one
        // before it.
        const QPointF base(70 + i * 70, 230);
        QPainterPath sack;
        sack.moveTo(base.x() - 38, base.y());
        sack.quadTo(base.x() - 46, base.y() - 80, base.x() - 18, base.y() - 110);
        sack.lineTo(base.x() + 18, base.y() - 110);
        sack.quadTo(base.x() + 46, base.y() - 80, base.x() + 38, base.y());
        sack.closeSubpath();
        p.setPen(QPen(QColor(120, 96, 60), 2));
        p.setBrush(QColor(210, 186, 140));
        p.drawPath(sack);
        p.setBrush(QColor(226, 186, 90));
        p.drawEllipse(QPointF(base.x(), base.y() - 108), 20, 6);
    }
    // The measuring bowl heaped with wheat.
    const QPointF bowl(310, 236);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 180, 80));
    p.drawEllipse(QPointF(bowl.x(), bowl.y() - 26), 50, 34);
    Scatter s{13};
    for (int k = 0; k < 80; ++k)
        ellipseShaded(p, QPointF(bowl.x() - 40 + s.next() * 80, bowl.y() - 50 + s.next() * 30), 3, 1.6,
                      QColor(200, 150, 60), s.next() * 180);
    // The bowl goes over the heap and the loose grains, hiding their lower part so that the wheat
    // seems to rise out of it.
    ellipseShaded(p, bowl, 56, 22, QColor(140, 90, 40));
    return img;
}

QImage charityFood() {
    QImage img = canvas(400, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(46, 62, 90)}, {1, QColor(24, 30, 50)}});
    table(p, QRectF(0, 220, 400, 80), QColor(130, 84, 46));
    QPainterPath basket;
    basket.moveTo(90, 170);
    basket.lineTo(310, 170);
    basket.lineTo(286, 262);
    basket.lineTo(114, 262);
    basket.closeSubpath();
    // Loaves and fruit come before the basket, whose front then covers their lower edges. The
    // tilts run from -12 to 12 degrees in steps of 8.
    for (int i = 0; i < 4; ++i) ellipseShaded(p, QPointF(130 + i * 46, 162), 34, 18, QColor(210, 150, 80), -12 + i * 8);
    ellipseShaded(p, QPointF(150, 140), 20, 20, QColor(210, 50, 40));
    ellipseShaded(p, QPointF(250, 142), 18, 18, QColor(240, 170, 40));
    p.setPen(QPen(QColor(110, 70, 30), 2));
    p.setBrush(QColor(170, 116, 60));
    p.drawPath(basket);
    p.setPen(QPen(QColor(120, 80, 40), 1.4));
    // The weave keeps about 6 pixels from the sides: the basket narrows by 24 pixels over its
    // height of 92, which is 0.26 a row.
    for (double y = 184; y < 262; y += 14) p.drawLine(QPointF(96 + (y - 170) * 0.26, y), QPointF(304 - (y - 170) * 0.26, y));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 100, 50), 6));
    // Qt counts arc angles in sixteenths of a degree, so the handle starts at 20 degrees and
    // sweeps 140 anticlockwise over the top.
    p.drawArc(QRectF(120, 70, 160, 200), 20 * 16, 140 * 16);
    return img;
}

QImage eidSweets() {
    QImage img = canvas(400, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, img.rect(), {{0, QColor(250, 214, 160)}, {1, QColor(220, 150, 110)}});
    // A garland of little stars across the top.
    for (int k = 0; k < 9; ++k) {
        const QPointF at(20 + k * 45, 30 + 18 * std::sin(k * 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 ? QColor(40, 110, 150) : QColor(200, 60, 80));
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between radius 12 and 5, which gives five
            // points; the first faces straight up.
            const double r = i % 2 ? 5 : 12, a = -kPi / 2 + i * kPi / 5;
            const QPointF v(at.x() + std::cos(a) * r, at.y() + std::sin(a) * r);
            i ? star.lineTo(v) : star.moveTo(v);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
    table(p, QRectF(0, 210, 400, 90), QColor(150, 96, 60));
    ellipseShaded(p, QPointF(200, 222), 150, 46, QColor(236, 236, 240));
    Scatter s{23};
    for (int k = 0; k < 16; ++k) {
        // Six sweets fill a row, and each row moves 16 pixels right and down, with odd ones raised
        // by 6: number 7 lands at x 168, y 216. The third row holds the last four.
        const QPointF at(120 + (k % 6) * 32 + (k / 6) * 16, 206 + (k / 6) * 16 - (k % 2) * 6);
        ellipseShaded(p, at, 17, 9, QColor(222, 176, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        for (int d = 0; d < 5; ++d) p.drawEllipse(at + QPointF(s.next() * 20 - 10, s.next() * 8 - 6), 1.3, 1.3);
    }
    for (int i = 0; i < 2; ++i) {
        // The second box is 20 pixels taller and starts 20 higher, so both stand on y 220.
        const QRectF box(20 + i * 300, 150 - i * 20, 70, 70 + i * 20);
        p.setPen(Qt::NoPen);
        p.setBrush(i ? QColor(40, 120, 100) : QColor(170, 40, 70));
        p.drawRect(box);
        p.setBrush(kGold);
        p.drawRect(QRectF(box.center().x() - 5, box.top(), 10, box.height()));
        p.drawEllipse(QPointF(box.center().x() - 10, box.top() - 6), 10, 6);
        p.drawEllipse(QPointF(box.center().x() + 10, box.top() - 6), 10, 6);
    }
    return img;
}

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid. A new picture can be reached only once it has an entry here.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> r = {
        {"mosque-night", mosqueNight},   {"crescent-skyline", crescentSkyline},
        {"lanterns", lanterns},          {"iftar-dates", iftarDates},
        {"iftar-table", iftarTable},     {"quran-stand", quranStand},
        {"prayer-rug", prayerRug},       {"calm-night", calmNight},
        {"suhoor-dawn", suhoorDawn},     {"prayer-beads", prayerBeads},
        {"zakat-grain", zakatGrain},     {"charity-food", charityFood},
        {"eid-sweets", eidSweets},
    };
    return r;
}

}  // namespace

// The name must match a key exactly, and an unknown one throws with the name in the message. The
// picture is drawn afresh on each call; nothing is cached.
QImage galleryPicture(const std::string& recipe) {
    const auto it = recipes().find(recipe);
    if (it == recipes().end()) throw platform::Error(platform::ErrorKind::General, "no gallery picture \"" + recipe + "\"");
    return it->second();
}

// Names come in the map's sorted order, not the order of the table, and galleryPicture accepts
// each of them.
std::vector<std::string> galleryRecipes() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

}  // namespace discmaker
