/*
 * Paints numbered puzzle pictures and packs them as JPEG resources for the disc. puzzlePicture
 * splits the number into a theme and a variant, seeds a generator from it and hands both to one
 * theme function, which paints from back to front with the shared helpers. The helpers take their
 * colours and places from the theme, and several leave their pen and brush set, so the order of
 * calls matters. Many coordinates are literals for a square of 400 units, so changing the picture
 * size means revisiting the themes. Adding or removing a random draw shifts the later draws of
 * that picture.
 */
#include "discmaker/puzzle_pictures.h"

#include "discwrite/image_writer.h"
#include "discwrite/pe_writer.h"
#include "discwrite/text_writer.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace discmaker {

namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kSize = kPuzzlePictureSize;

// A fixed little generator: the same pictures on every build and machine.
struct Scatter {
    std::uint32_t state;
    double next() {
        // The product wraps modulo 2 to the 32, which unsigned arithmetic defines. Sixteen bits
        // above the lowest eight are used, giving 0 to 1 with both ends possible.
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// Colours of a dusk or night sky, top to horizon.
struct Sky {
    QColor top, middle, horizon;
};

const Sky kSkies[] = {
    {QColor(18, 24, 74), QColor(104, 56, 122), QColor(250, 150, 88)},   // violet dusk
    {QColor(8, 18, 52), QColor(24, 70, 120), QColor(120, 190, 210)},    // blue hour
    {QColor(40, 16, 52), QColor(170, 60, 70), QColor(255, 196, 92)},    // red sunset
    {QColor(6, 10, 30), QColor(16, 38, 84), QColor(54, 96, 140)},       // night
    {QColor(22, 44, 96), QColor(226, 128, 100), QColor(255, 222, 150)}, // golden
    {QColor(10, 40, 60), QColor(26, 110, 120), QColor(200, 230, 200)},  // teal dawn
    {QColor(30, 20, 70), QColor(90, 70, 160), QColor(230, 170, 200)},   // rose
    {QColor(4, 6, 20), QColor(30, 30, 70), QColor(110, 80, 120)},       // deep night
};

// t = 0 gives a and t = 1 gives b. Mixing with black at 0.55 keeps 45 percent of each channel, so
// a red of 100 becomes about 45. The result is opaque whatever the alpha of the inputs.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void paintSky(QPainter& p, const Sky& sky, double horizonY) {
    QLinearGradient g(0, 0, 0, horizonY);
    g.setColorAt(0, sky.top);
    g.setColorAt(0.6, sky.middle);
    g.setColorAt(1, sky.horizon);
    // The fill goes one unit past the horizon so that ground painted from horizonY on overlaps it
    // and no background shows through the seam.
    p.fillRect(QRectF(0, 0, kSize, horizonY + 1), g);
}

void paintStars(QPainter& p, Scatter& s, int count, double maxY) {
    p.setPen(Qt::NoPen);
    // Each star takes four draws, so a different count also changes whatever the theme scatters
    // afterwards.
    for (int i = 0; i < count; ++i) {
        const QPointF at(s.between(0, kSize), s.between(0, maxY));
        const double r = s.between(0.6, 1.9);
        p.setBrush(QColor(255, 250, 225, int(s.between(120, 255))));
        p.drawEllipse(at, r, r);
    }
}

QPainterPath starPath(QPointF c, double outer, double inner, int points, double turn = 0) {
    QPainterPath path;
    for (int k = 0; k < points * 2; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        // Outer and inner vertices alternate at equal angles, starting at the top. Five points
        // give ten vertices 36 degrees apart; turn is in radians and is added to each of them.
        const double a = k * kTau / (points * 2) - kTau / 4 + turn;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (k == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A soft round light of the colour, fading out at radius r.
void paintGlow(QPainter& p, QPointF c, double r, const QColor& colour, int alpha) {
    QRadialGradient glow(c, r);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), alpha));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    // The pen stays off and the glow stays as the brush on return. Callers set their own brush
    // next, and paintCrescent relies on the missing pen for a moon without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r, r);
}

// A light falling across an area: inner at c, outer from radius r on.
void fillLight(QPainter& p, const QRectF& area, QPointF c, double r, const QColor& inner, const QColor& outer) {
    // Beyond r the gradient goes on with its last colour, so outer covers the rest of the area. A
    // transparent outer leaves the far parts alone, while a dark one shades them.
    QRadialGradient light(c, r);
    light.setColorAt(0, inner);
    light.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(area);
}

void paintCrescent(QPainter& p, QPointF c, double r, const QColor& colour, double tilt) {
    QPainterPath moon;
    moon.addEllipse(c, r, r);
    QPainterPath bite;
    // The bite is a smaller circle moved along tilt, in radians, and a little upwards. For r = 50
    // and tilt 0 it has radius 43 and its centre lies 21 to the right and 6 up, which leaves the
    // crescent's thick side at the lower left.
    bite.addEllipse(c + QPointF(r * 0.42 * std::cos(tilt), -r * 0.42 * std::sin(tilt) - r * 0.12), r * 0.86,
                    r * 0.86);
    paintGlow(p, c, r * 2.6, colour, 90);
    p.setBrush(colour);
    p.drawPath(moon.subtracted(bite));
}

// A dome on a drum: an onion or a half-round shape, a finial with a small
// crescent.
void paintDome(QPainter& p, double cx, double base, double w, double h, bool onion, const QColor& c) {
    // The dome stands on base and is about h high, with the finial above that. The pen is not set
    // here, so a caller that wants a plain silhouette must have switched it off.
    QPainterPath dome;
    dome.moveTo(cx - w / 2, base);
    if (onion) {
        // The first control point lies 0.62 w from the axis, beyond the half width of 0.5 w, which
        // makes the sides swell before they draw in to the tip.
        dome.cubicTo(cx - w * 0.62, base - h * 0.55, cx - w * 0.1, base - h * 0.8, cx, base - h);
        dome.cubicTo(cx + w * 0.1, base - h * 0.8, cx + w * 0.62, base - h * 0.55, cx + w / 2, base);
    } else {
        // A cubic with both control points at one height reaches three quarters of it, so 1.3 h
        // gives a top at 0.975 h. Using h itself would flatten the dome to 0.75 h.
        dome.cubicTo(cx - w / 2, base - h * 1.3, cx + w / 2, base - h * 1.3, cx + w / 2, base);
    }
    dome.closeSubpath();
    p.setBrush(c);
    p.drawPath(dome);
    p.drawRect(QRectF(cx - 1.2, base - h - 14, 2.4, 14));
    QPainterPath finial;
    finial.addEllipse(QPointF(cx, base - h - 18), 4.5, 4.5);
    QPainterPath cut;
    cut.addEllipse(QPointF(cx + 2, base - h - 19.5), 3.8, 3.8);
    p.drawPath(finial.subtracted(cut));
}

void paintMinaret(QPainter& p, double cx, double base, double h, double w, const QColor& c) {
    p.setBrush(c);
    p.drawRect(QRectF(cx - w / 2, base - h, w, h));
    // The balconies.
    for (double f : {0.55, 0.8}) p.drawRect(QRectF(cx - w * 0.85, base - h * f, w * 1.7, 5));
    QPainterPath cap;
    cap.moveTo(cx - w * 0.6, base - h);
    // The pointed cap comes on top of h: a minaret of height 190 and width 16 ends 231.6 above its
    // base.
    cap.lineTo(cx, base - h - w * 2.6);
    cap.lineTo(cx + w * 0.6, base - h);
    cap.closeSubpath();
    p.drawPath(cap);
}

// Lit windows of a mosque front: pointed arches in warm light.
void paintWindows(QPainter& p, double left, double right, double top, double bottom, int count, const QColor& light) {
    const double step = (right - left) / count;
    for (int i = 0; i < count; ++i) {
        // A window fills the middle 44 percent of its step, from 0.28 to 0.72. Seven windows over
        // 224 units have steps of 32 and are about 14 wide. The tip of the arch rises above top by
        // 0.3 of that width.
        const QRectF r(left + step * (i + 0.28), top, step * 0.44, bottom - top);
        QPainterPath arch;
        arch.moveTo(r.left(), r.bottom());
        arch.lineTo(r.left(), r.top() + r.width() * 0.6);
        arch.quadTo(r.left(), r.top(), r.center().x(), r.top() - r.width() * 0.3);
        arch.quadTo(r.right(), r.top(), r.right(), r.top() + r.width() * 0.6);
        arch.lineTo(r.right(), r.bottom());
        arch.closeSubpath();
        p.setBrush(light);
        p.drawPath(arch);
    }
}

// ---- the themes ----

void mosqueAtDusk(QPainter& p, int variant, Scatter& s) {
    // The variant picks the sky and, through different remainders, the horizon, the crescent's
    // side, the dome's shape and the mosque's place. Since the remainders have different periods,
    // neighbouring variants differ in several ways at once.
    const Sky& sky = kSkies[variant % 8];
    const double horizon = 300 + (variant % 3) * 12;
    paintSky(p, sky, horizon);
    paintStars(p, s, 40 + variant * 6, horizon * 0.55);
    paintCrescent(p, QPointF(s.between(60, 120) + (variant % 2) * 220, s.between(55, 95)), 24 + variant % 3 * 4,
                  QColor(255, 236, 170), 0.5 + variant * 0.2);
    const QColor body = mix(sky.top, QColor(0, 0, 0), 0.55);
    p.setPen(Qt::NoPen);
    // The ground, then the mosque on it.
    p.setBrush(mix(body, sky.horizon, 0.12));
    p.drawRect(QRectF(0, horizon, kSize, kSize - horizon));
    const double cx = 200 + (variant % 3 - 1) * 30;
    p.setBrush(body);
    p.drawRect(QRectF(cx - 120, horizon - 70, 240, 70));
    p.drawRect(QRectF(cx - 58, horizon - 104, 116, 36));
    // The domes start two units below the top edge of the block they stand on, so the shapes
    // overlap and no line of sky shows between them.
    paintDome(p, cx, horizon - 102, 112, 92, variant % 2 == 0, body);
    paintDome(p, cx - 88, horizon - 68, 50, 38, variant % 2 == 0, body);
    paintDome(p, cx + 88, horizon - 68, 50, 38, variant % 2 == 0, body);
    paintMinaret(p, cx - 150, horizon, 190 + variant * 4, 16, body);
    // Variants whose remainder by four is 3 have a single minaret.
    if (variant % 4 != 3) paintMinaret(p, cx + 150, horizon, 190 + variant * 4, 16, body);
    paintWindows(p, cx - 112, cx + 112, horizon - 52, horizon - 12, 7, QColor(255, 206, 110));
    paintWindows(p, cx - 50, cx + 50, horizon - 96, horizon - 76, 4, QColor(255, 226, 150));
    // The light of the windows on the ground.
    QRadialGradient pool(QPointF(cx, horizon), 150);
    pool.setColorAt(0, QColor(255, 200, 110, 110));
    pool.setColorAt(1, QColor(255, 200, 110, 0));
    p.save();
    // The ellipse is centred on the horizon; the clip drops its upper half, which would otherwise
    // tint the mosque itself.
    p.setClipRect(QRectF(0, horizon, kSize, kSize - horizon));
    p.setBrush(pool);
    p.drawEllipse(QPointF(cx, horizon), 150, 60);
    p.restore();
}

void paintLantern(QPainter& p, QPointF top, double scale, const QColor& glass, const QColor& metal) {
    // top is the tip of the cap, not the middle. Cap, panes and base take 0.22, 0.58 and 0.2 of h,
    // so the lantern ends exactly h below it: 118 units at scale 1, 236 at scale 2. The small ring
    // stands out above the tip.
    const double w = 46 * scale, h = 118 * scale;
    const QPointF c(top.x(), top.y() + h * 0.55);
    // The glow behind.
    paintGlow(p, c, w * 2.4, glass, 150);
    // Cap, body of glass panes, base.
    p.setBrush(metal);
    QPainterPath cap;
    cap.moveTo(top.x(), top.y());
    cap.lineTo(top.x() + w * 0.55, top.y() + h * 0.22);
    cap.lineTo(top.x() - w * 0.55, top.y() + h * 0.22);
    cap.closeSubpath();
    p.drawPath(cap);
    p.drawEllipse(QPointF(top.x(), top.y() - 4 * scale), 5 * scale, 5 * scale);
    const QRectF body(top.x() - w / 2, top.y() + h * 0.22, w, h * 0.58);
    QLinearGradient pane(body.topLeft(), body.topRight());
    pane.setColorAt(0, glass.darker(140));
    pane.setColorAt(0.5, glass.lighter(150));
    pane.setColorAt(1, glass.darker(140));
    p.setBrush(pane);
    p.drawRect(body);
    p.setPen(QPen(metal, 2.2 * scale));
    p.setBrush(Qt::NoBrush);
    for (double f : {0.25, 0.5, 0.75}) p.drawLine(QPointF(body.left() + w * f, body.top()), QPointF(body.left() + w * f, body.bottom()));
    p.drawRect(body);
    // Pointed arches cut in the panes.
    for (double f : {0.125, 0.375, 0.625, 0.875}) {
        const double x = body.left() + w * f;
        p.drawLine(QPointF(x - w * 0.09, body.top() + h * 0.2), QPointF(x, body.top() + h * 0.1));
        p.drawLine(QPointF(x + w * 0.09, body.top() + h * 0.2), QPointF(x, body.top() + h * 0.1));
    }
    // The metal pen was needed for the bars and arches; the base is a plain filled shape again.
    // The pen is still off on return.
    p.setPen(Qt::NoPen);
    p.setBrush(metal);
    QPainterPath base;
    base.moveTo(body.left() - 4 * scale, body.bottom());
    base.lineTo(body.right() + 4 * scale, body.bottom());
    base.lineTo(top.x(), body.bottom() + h * 0.2);
    base.closeSubpath();
    p.drawPath(base);
}

void lanterns(QPainter& p, int variant, Scatter& s) {
    const QColor grounds[] = {QColor(60, 18, 40), QColor(14, 34, 70), QColor(40, 24, 12), QColor(10, 48, 52)};
    const QColor ground = grounds[variant % 4];
    QRadialGradient g(QPointF(200, 170), 330);
    g.setColorAt(0, ground.lighter(190));
    g.setColorAt(1, ground.darker(130));
    p.fillRect(QRectF(0, 0, kSize, kSize), g);
    // Soft lights out of focus.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(s.between(0, kSize), s.between(0, kSize));
        const double r = s.between(6, 26);
        p.setBrush(QColor(255, s.between(170, 230), 120, int(s.between(20, 60))));
        p.drawEllipse(at, r, r);
    }
    const QColor glasses[] = {QColor(235, 70, 60), QColor(70, 170, 90), QColor(240, 180, 50), QColor(60, 120, 220),
                              QColor(200, 80, 180)};
    const int count = 1 + variant % 3;
    for (int i = 0; i < count; ++i) {
        // A single lantern hangs in the middle, and treating it apart also avoids a division by
        // zero. Two hang at 90 and 310, three at 90, 200 and 310.
        const double x = count == 1 ? 200 : 90 + i * (220.0 / (count - 1));
        const double top = 60 + ((i + variant) % 2) * 50;
        const double scale = count == 1 ? 2.0 : 1.35 - 0.1 * i;
        p.setPen(QPen(QColor(200, 170, 90), 2));
        // The cord ends inside the lantern's ring, which is painted after it and hides the end.
        p.drawLine(QPointF(x, 0), QPointF(x, top - 6 * scale));
        paintLantern(p, QPointF(x, top), scale, glasses[(i + variant) % 5], QColor(196, 150, 60));
    }
    // A crescent garland across the top.
    p.setPen(QPen(QColor(230, 200, 120, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath garland;
    garland.moveTo(0, 24);
    garland.quadTo(200, 70, 400, 24);
    p.drawPath(garland);
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        // The factors come to 92 t (1 - t), the height of the garland's own curve, whose control
        // point lies 46 below its ends. At t = 0.5 this gives y = 47, so the crescents hang just
        // below the line.
        const QPointF at(400 * t, 24 + 46 * 4 * t * (1 - t) * 0.5 * 2 / 2);
        paintCrescent(p, at + QPointF(0, 8), 6, QColor(250, 220, 140), 0.6);
    }
}

void crescentNight(QPainter& p, int variant, Scatter& s) {
    // The offset gives this theme another sky than the mosque theme has for the same variant.
    const Sky& sky = kSkies[(variant + 3) % 8];
    paintSky(p, sky, kSize);
    paintStars(p, s, 120, kSize * 0.8);
    // The crescent moves 14 units to the right with each variant, while its height and radius
    // repeat every three: radius 62, 56, 50.
    paintCrescent(p, QPointF(150 + variant * 14, 130 + (variant % 3) * 16), 62 - variant % 3 * 6,
                  QColor(255, 238, 180), 0.4 + variant * 0.15);
    // A star beside the crescent.
    p.setBrush(QColor(255, 240, 190));
    p.drawPath(starPath(QPointF(250 + variant * 10, 110), 18, 7, 5, 0.2));
    // Clouds lit from beneath, then hills.
    for (int i = 0; i < 4; ++i) {
        const double y = 220 + i * 22 + s.between(-8, 8);
        p.setBrush(QColor(255, 255, 255, 26 + i * 6));
        p.drawEllipse(QPointF(s.between(0, 400), y), s.between(90, 160), 14);
    }
    const QColor hill = mix(sky.top, QColor(0, 0, 0), 0.45);
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        const double base = 300 + layer * 30;
        hills.moveTo(0, kSize);
        hills.lineTo(0, base);
        // The last arc starts at x = 400 and ends at 440, so the ridge passes the right edge
        // before the path turns down.
        for (int x = 0; x <= 400; x += 40)
            hills.quadTo(x + 20, base - s.between(10, 50), x + 40, base - s.between(0, 10));
        hills.lineTo(kSize, kSize);
        hills.closeSubpath();
        // The farthest layer, painted first, takes a quarter of the horizon's colour and the
        // nearest a twentieth, which reads as haze in the distance.
        p.setBrush(mix(hill, sky.horizon, 0.25 - layer * 0.1));
        p.drawPath(hills);
    }
}

void paintDate(QPainter& p, QPointF c, double angle, double size, const QColor& c0) {
    // The date is drawn around the origin and then placed and turned, with angle in degrees.
    // Restoring also brings back the caller's pen and brush.
    p.save();
    p.translate(c);
    p.rotate(angle);
    QRadialGradient g(QPointF(-size * 0.3, -size * 0.25), size * 1.4);
    g.setColorAt(0, c0.lighter(170));
    g.setColorAt(0.5, c0);
    g.setColorAt(1, c0.darker(190));
    p.setPen(QPen(c0.darker(220), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), size, size * 0.55);
    p.setPen(QPen(QColor(255, 230, 200, 120), 1.2));
    // Arc angles are counted in sixteenths of a degree, so this highlight starts at 30 degrees and
    // spans 100.
    p.drawArc(QRectF(-size * 0.7, -size * 0.4, size * 1.2, size * 0.5), 30 * 16, 100 * 16);
    p.restore();
}

void datesBowl(QPainter& p, int variant, Scatter& s) {
    const QColor walls[] = {QColor(236, 220, 190), QColor(40, 70, 90), QColor(120, 40, 40), QColor(30, 60, 40)};
    QLinearGradient wall(0, 0, 0, 240);
    wall.setColorAt(0, walls[variant % 4].lighter(110));
    wall.setColorAt(1, walls[variant % 4].darker(115));
    p.fillRect(QRectF(0, 0, kSize, 240), wall);
    // The evening light through a window at the left falls across the wall.
    fillLight(p, QRectF(0, 0, kSize, 240), QPointF(70, 40), 300, QColor(255, 230, 170, 120), QColor(255, 230, 170, 0));
    // An arched niche with a lantern on the wall.
    const double nx = 300 - (variant % 3) * 110;
    QPainterPath niche;
    niche.moveTo(nx - 34, 230);
    niche.lineTo(nx - 34, 140);
    niche.quadTo(nx - 34, 96, nx, 84);
    niche.quadTo(nx + 34, 96, nx + 34, 140);
    niche.lineTo(nx + 34, 230);
    niche.closeSubpath();
    // No pen is set for the niche: fillLight has just switched it off.
    p.setBrush(walls[variant % 4].darker(150));
    p.drawPath(niche);
    paintLantern(p, QPointF(nx, 120), 0.6, QColor(250, 190, 80), QColor(200, 160, 70));
    // A patterned band on the wall.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor(212, 175, 55, 120));
        p.drawPath(starPath(QPointF(20 + i * 40, 60), 12, 6, 8));
    }
    // The table.
    QLinearGradient wood(0, 240, 0, 400);
    wood.setColorAt(0, QColor(140, 86, 44));
    wood.setColorAt(1, QColor(70, 40, 20));
    p.fillRect(QRectF(0, 240, kSize, 160), wood);
    // The grain of the wood, wavering, with a knot here and there.
    p.setPen(QPen(QColor(60, 32, 14, 90), 1));
    p.setBrush(Qt::NoBrush);
    for (int y = 250; y < 400; y += 12) {
        QPainterPath grain;
        grain.moveTo(0, y);
        for (int x = 0; x < 400; x += 50) grain.quadTo(x + 25, y + s.between(-5, 5), x + 50, y + s.between(-2, 2));
        p.drawPath(grain);
    }
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(s.between(0, 400), s.between(250, 400)), s.between(5, 11), 3);
    fillLight(p, QRectF(0, 240, kSize, 160), QPointF(120, 250), 320, QColor(255, 220, 160, 70), QColor(0, 0, 0, 90));
    // A palm frond behind the bowl.
    p.setPen(QPen(QColor(60, 130, 60), 3));
    // The remainder applies to variant * 30 before 60 is added, so the foot of the frond stays
    // from 60 to below 340. Variant 5 gives 210 and variant 10 gives 80.
    const double fx = 60 + variant * 30 % 280;
    p.drawLine(QPointF(fx, 250), QPointF(fx + 90, 90));
    for (int i = 0; i < 12; ++i) {
        const double t = i / 12.0;
        // The points follow the stem drawn above, from its foot at y 250 towards its tip at 90,
        // and the leaflets get shorter on the way up.
        const QPointF at(fx + 90 * t, 250 - 160 * t);
        p.drawLine(at, at + QPointF(-34 + 10 * t, -6));
        p.drawLine(at, at + QPointF(30 - 8 * t, 14));
    }
    // The bowl with its dates.
    const QRectF bowl(90, 250, 220, 90);
    QLinearGradient glaze(bowl.topLeft(), bowl.topRight());
    const QColor bowlColours[] = {QColor(30, 90, 150), QColor(210, 200, 170), QColor(170, 60, 40), QColor(40, 120, 110)};
    glaze.setColorAt(0, bowlColours[variant % 4].darker(130));
    glaze.setColorAt(0.5, bowlColours[variant % 4].lighter(130));
    glaze.setColorAt(1, bowlColours[variant % 4].darker(140));
    const QColor dateColours[] = {QColor(110, 50, 20), QColor(140, 70, 24), QColor(90, 36, 18)};
    for (int i = 0; i < 26; ++i) {
        // The sine of half a turn lifts a date by 0 to 18 units, which heaps the pile. The lift
        // has a draw of its own and does not depend on where the date lies across the bowl.
        const QPointF at(s.between(120, 280), s.between(218, 262) - 18 * std::sin(kTau * s.next() / 2));
        paintDate(p, at, s.between(-50, 50), s.between(17, 22), dateColours[i % 3]);
    }
    // The front of the bowl comes after the dates so that it hides their lower part and they seem
    // to lie inside. Its curve starts at y 260 and reaches down to 335, three quarters of the way
    // to the control points at 360.
    QPainterPath body;
    body.moveTo(bowl.left(), bowl.top() + 10);
    body.cubicTo(bowl.left() + 10, bowl.bottom() + 20, bowl.right() - 10, bowl.bottom() + 20, bowl.right(), bowl.top() + 10);
    body.closeSubpath();
    p.setPen(QPen(QColor(212, 175, 55), 2));
    p.setBrush(glaze);
    p.drawPath(body);
    p.setPen(QPen(QColor(255, 230, 150), 1.5));
    for (int i = 0; i < 6; ++i) p.drawPath(starPath(QPointF(125 + i * 30, 290), 8, 3.5, 8));
    // A few dates on the table and a glass of water.
    for (int i = 0; i < 3; ++i) paintDate(p, QPointF(330 + i * 16, 360 - i * 6), 20 + i * 30, 16, dateColours[i]);
    p.setPen(QPen(QColor(230, 240, 255, 180), 1.5));
    p.setBrush(QColor(200, 225, 255, 90));
    p.drawRect(QRectF(40, 280, 34, 70));
}

QColor rosetteColour(int variant, int ring) {
    const QColor palettes[4][4] = {
        {QColor(20, 60, 110), QColor(212, 175, 55), QColor(240, 230, 200), QColor(30, 120, 120)},
        {QColor(120, 30, 40), QColor(240, 200, 90), QColor(250, 240, 220), QColor(30, 70, 50)},
        {QColor(10, 70, 60), QColor(230, 190, 80), QColor(200, 230, 220), QColor(100, 40, 90)},
        {QColor(50, 30, 90), QColor(220, 170, 60), QColor(240, 220, 240), QColor(20, 90, 140)},
    };
    // In rosette, entry 0 colours the ground and the even rings, 1 the outlines and the centre, 2
    // the small stars and 3 the odd rings. A new palette must keep these roles.
    return palettes[variant % 4][ring % 4];
}

// The unnamed generator is there because the theme table needs one signature; this pattern is
// fixed by the variant alone.
void rosette(QPainter& p, int variant, Scatter&) {
    const int points = 8 + 2 * (variant % 4);
    // The remainder by three moves the centre sideways and the next base-three digit moves it up
    // or down. Variant 0 gives (160, 160), variant 4 the middle and variant 5 (240, 200).
    const QPointF c(200 + (variant % 3 - 1) * 40, 200 + ((variant / 3) % 3 - 1) * 40);
    QRadialGradient g(c, 300);
    g.setColorAt(0, rosetteColour(variant, 0).lighter(140));
    g.setColorAt(1, rosetteColour(variant, 0).darker(160));
    p.fillRect(QRectF(0, 0, kSize, kSize), g);
    // Rings of stars shrinking towards the centre, turned a little each.
    for (int ring = 6; ring >= 0; --ring) {
        const double r = 28 + ring * 38;
        p.setPen(QPen(rosetteColour(variant, 1), 2));
        p.setBrush(ring % 2 ? rosetteColour(variant, 3) : rosetteColour(variant, 0).lighter(120 + ring * 8));
        p.drawPath(starPath(c, r, r * 0.72, points, ring * 0.11));
        // Small stars on the ring.
        const int small = points * (ring % 2 + 1);
        // Even rings have one small star for each point and odd rings two. With eight points that
        // is 8 and 16.
        for (int k = 0; k < small; ++k) {
            const double a = k * kTau / small + ring * 0.2;
            const QPointF at(c.x() + r * 0.86 * std::cos(a), c.y() + r * 0.86 * std::sin(a));
            p.setPen(Qt::NoPen);
            p.setBrush(rosetteColour(variant, 2));
            p.drawPath(starPath(at, 5 + ring * 0.6, 2.4 + ring * 0.3, 8, a));
        }
    }
    p.setBrush(rosetteColour(variant, 1));
    p.drawEllipse(c, 12, 12);
    // Corner fans break the symmetry, so every piece is its own.
    p.setPen(QPen(rosetteColour(variant, 1), 1.5));
    p.setBrush(Qt::NoBrush);
    // The circles are centred on two opposite corners, so a quarter of each falls within the
    // picture.
    for (int i = 1; i <= 5; ++i) p.drawEllipse(QPointF(0, 0), 24.0 * i, 24.0 * i);
    for (int i = 1; i <= 3; ++i) p.drawEllipse(QPointF(kSize, kSize), 30.0 * i, 30.0 * i);
}

void archView(QPainter& p, int variant, Scatter& s) {
    // Tiles around the arch.
    const QColor tiles[] = {QColor(20, 90, 140), QColor(30, 110, 80), QColor(140, 50, 40), QColor(80, 50, 120)};
    const QColor tile = tiles[variant % 4];
    p.fillRect(QRectF(0, 0, kSize, kSize), tile.darker(160));
    for (int y = 0; y < 400; y += 25)
        for (int x = 0; x < 400; x += 25) {
            p.setPen(Qt::NoPen);
            // x and y are multiples of 25, so the parity of their sum counted in tiles makes a
            // chequerboard.
            p.setBrush(((x + y) / 25) % 2 ? tile : tile.lighter(125));
            // The turn goes from 0 to 0.3 radians in steps of 0.05. The tile at x = 25, y = 50 has
            // 125 % 7 = 6 and is turned by 0.3.
            p.drawPath(starPath(QPointF(x + 12.5, y + 12.5), 12, 7, 8, (x * 3 + y) % 7 * 0.05));
        }
    // The opening: a pointed arch onto a sky.
    QPainterPath arch;
    const double l = 90, r = 310, spring = 170, bottom = 400;
    arch.moveTo(l, bottom);
    arch.lineTo(l, spring);
    arch.quadTo(l, 60, 200, 30);
    arch.quadTo(r, 60, r, spring);
    arch.lineTo(r, bottom);
    arch.closeSubpath();
    p.save();
    // The clip lets the view be painted as plain rectangles and circles that run past the arch. It
    // has to end before the frame is drawn, or the outer half of the frame's stroke would be cut
    // off.
    p.setClipPath(arch);
    paintSky(p, kSkies[(variant + 5) % 8], 330);
    paintStars(p, s, 60, 200);
    paintCrescent(p, QPointF(160 + variant * 9, 110), 26, QColor(255, 236, 170), 0.8);
    // Neither paintDome nor paintMinaret sets a pen, so it is switched off here for the
    // silhouettes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 40));
    p.drawRect(QRectF(0, 330, 400, 70));
    paintDome(p, 230, 330, 60, 50, variant % 2 == 1, QColor(20, 20, 40));
    paintMinaret(p, 150, 330, 110, 9, QColor(20, 20, 40));
    p.restore();
    // The wide stroke also covers the clipped edge of the view. The narrow light one runs along
    // its middle as a highlight, and its pen then draws the lamp's cord.
    p.setPen(QPen(QColor(212, 175, 55), 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arch);
    p.setPen(QPen(QColor(250, 230, 160), 2));
    p.drawPath(arch);
    // A hanging lamp in the arch.
    p.drawLine(QPointF(200, 30), QPointF(200, 150));
    paintLantern(p, QPointF(200, 150), 0.7, QColor(250, 190, 80), QColor(200, 160, 70));
}

void paintPalm(QPainter& p, QPointF foot, double h, double lean, const QColor& c) {
    p.setPen(QPen(c, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath trunk;
    // The crown stands h above the foot and lean to its side; a negative lean bends the palm to
    // the left. The trunk's control point stays near the foot's x, so most of the bend comes high
    // up.
    const QPointF top = foot + QPointF(lean, -h);
    trunk.moveTo(foot);
    trunk.quadTo(foot + QPointF(lean * 0.1, -h * 0.6), top);
    p.drawPath(trunk);
    p.setPen(QPen(c, 3.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        // Seven fronds in steps of 30 degrees span the upper half circle from left to right. The
        // small 0.1 tilts the fan so that its two sides do not mirror each other.
        const double a = -kTau / 2 + i * kTau / 12 - 0.1;
        QPainterPath frond;
        frond.moveTo(top);
        frond.quadTo(top + QPointF(std::cos(a) * 40, std::sin(a) * 40 - 16), top + QPointF(std::cos(a) * 66, std::sin(a) * 40 + 22));
        p.drawPath(frond);
    }
}

void oasis(QPainter& p, int variant, Scatter& s) {
    const Sky& sky = kSkies[(variant + 1) % 8];
    paintSky(p, sky, 260);
    paintStars(p, s, 50, 150);
    paintCrescent(p, QPointF(300 - variant * 12, 80), 30, QColor(255, 238, 180), 1.0);
    // Dunes in warm sand, nearer ones lighter.
    const QColor sands[] = {QColor(196, 140, 80), QColor(216, 164, 96), QColor(236, 190, 120)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath dune;
        const double base = 250 + layer * 45;
        dune.moveTo(0, kSize);
        dune.lineTo(0, base);
        dune.cubicTo(120, base - s.between(10, 60), 260, base + s.between(0, 40), 400, base - s.between(0, 40));
        dune.lineTo(kSize, kSize);
        dune.closeSubpath();
        p.setPen(Qt::NoPen);
        // The share of sky colour falls from 0.35 for the farthest dune to 0.15 for the nearest,
        // so the sand grows warmer towards the viewer.
        p.setBrush(mix(sands[layer], sky.top, 0.35 - layer * 0.1));
        p.drawPath(dune);
    }
    const QColor palm = mix(QColor(20, 40, 20), sky.top, 0.3);
    paintPalm(p, QPointF(70 + variant * 8, 330), 150, 18, palm);
    paintPalm(p, QPointF(120 + variant * 8, 345), 110, -12, palm);
    paintPalm(p, QPointF(330, 320), 130, -20, palm);
    // A pool of water in the oasis.
    p.setBrush(QColor(90, 160, 200, 170));
    p.drawEllipse(QPointF(220, 370), 90, 14);
}

using Theme = void (*)(QPainter&, int, Scatter&);
// The order is part of the result: puzzlePicture picks by position and divides by the length, so
// inserting or moving a theme changes what later numbers show.
const Theme kThemes[] = {mosqueAtDusk, lanterns, crescentNight, datesBowl, rosette, archView, oasis};

}  // namespace

QImage puzzlePicture(int n) {
    QImage image(kPuzzlePictureSize, kPuzzlePictureSize, QImage::Format_RGB32);
    // A new image holds undefined pixels, so it is cleared before a theme paints on it.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int themes = int(std::size(kThemes));
    // Numbers start at 1; zero would give a negative index. With seven themes, picture 1 is theme
    // 0 in variant 0, and picture 9 is theme 1, the lanterns, in variant 1.
    const int index = (n - 1) % themes;
    const int variant = (n - 1) / themes;
    // The seed depends on n alone, so a picture does not change with the order in which the
    // pictures are made. Picture 1 starts from 7936.
    Scatter s{static_cast<std::uint32_t>(n * 7919 + 17)};
    kThemes[index](p, variant, s);
    p.end();
    return image;
}

std::array<QPoint, 25> puzzleCellPositions() {
    std::array<QPoint, 25> cells{};
    // The cells go row by row, five to a row and 80 pixels apart, with an offset of one pixel.
    // Cell 7 is in column 2 of row 1, at (161, 81).
    for (int n = 0; n < 25; ++n) cells[std::size_t(n)] = QPoint(1 + 80 * (n % 5), 1 + 80 * (n / 5));
    return cells;
}

void writePuzzle(const DiscFolder& disc) {
    discwrite::PeResourceWriter library;
    for (int n = 1; n <= kPuzzlePictureCount; ++n) {
        char name[8];
        // Three digits with leading zeros turn 7 into "l007". Numbers up to 999 take five bytes
        // with the final zero and fit the buffer.
        std::snprintf(name, sizeof name, "l%03d", n);
        std::string jpeg = discwrite::encodeJpeg(puzzlePicture(n), 88);
        // The string under the same number holds the JPEG's length in bytes. It must be read
        // before the next line moves the data away.
        library.addString(n, std::to_string(jpeg.size()));
        library.addResource("JPG", name, std::move(jpeg));
    }
    // The library is built once, after the last picture, so an exception while drawing or encoding
    // leaves the file on the disc as it was.
    disc.write("data1\\data004.dat", library.build());
    std::vector<std::vector<std::int64_t>> records;
    for (const QPoint& cell : puzzleCellPositions()) records.push_back({cell.x(), cell.y()});
    disc.write("data2\\ram0090", discwrite::indexText(records));
}

}  // namespace discmaker
