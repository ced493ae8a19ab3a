/*
 * Builds star, arch and octagon outlines as paths, and paints lattices, glows, frames and buttons
 * from them. The path functions only compute geometry and touch no painter; the painting functions
 * save the painter's state, set their own pen and brush, and restore it, so a caller's settings
 * survive. Corner points of the stars come from polar, whose angles run clockwise on screen.
 * Layering depends on call order: wide dark strokes go under narrow bright ones, and full discs
 * are partly covered by smaller ones.
 */
#include "skin/ornament.h"

#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace skin::ornament {

namespace {

constexpr qreal kPi = std::numbers::pi;

// Angle 0 points right, and because y grows downwards a positive angle turns clockwise; -90 is
// straight up.
QPointF polar(QPointF c, qreal r, qreal deg) {
    const qreal a = deg * kPi / 180.0;
    return {c.x() + r * std::cos(a), c.y() + r * std::sin(a)};
}

QLinearGradient goldGradient(const QRectF& r, bool lit) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, lit ? palette::ivory : palette::goldLight);
    g.setColorAt(0.45, palette::gold);
    g.setColorAt(1.0, palette::goldDark);
    return g;
}

}  // namespace

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDeg) {
    QPainterPath path;
    // Tips and notches alternate, so there are twice as many corners as points: 8 points give 16
    // corners 22.5 degrees apart. Even corners are tips, and the first one points up when
    // rotationDeg is 0.
    const qreal step = 180.0 / points;
    for (int i = 0; i < points * 2; ++i) {
        const QPointF pt = polar(centre, (i % 2) ? inner : outer, rotationDeg - 90.0 + i * step);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath khatam(QPointF centre, qreal radius, qreal rotationDeg) {
    // Two squares at 45 degrees, united: the outline of the eight-point star.
    QPainterPath a, b;
    for (int i = 0; i < 4; ++i) {
        const QPointF pa = polar(centre, radius, rotationDeg + 45.0 + i * 90.0);
        const QPointF pb = polar(centre, radius, rotationDeg + i * 90.0);
        if (i == 0) {
            a.moveTo(pa);
            b.moveTo(pb);
        } else {
            a.lineTo(pa);
            b.lineTo(pb);
        }
    }
    a.closeSubpath();
    b.closeSubpath();
    // united drops the edges inside the star, so a pen traces only the outer outline. radius
    // reaches the tips; the notches fall at about 0.765 of it. A turn of 45 degrees gives the same
    // shape, and 22.5 is the half step between.
    return a.united(b);
}

QPainterPath pointedArch(const QRectF& r, qreal sharpness) {
    // Each side is an arc centred on the spring line, radius in from its own edge. For w 100 and
    // sharpness 0.6, radius is 80, off 30 and rise about 74.2, and each arc sweeps phi, about 68
    // degrees, to meet at the middle of the top. r must be at least rise tall for the sides to run
    // straight down from spring.
    const qreal w = r.width();
    // Radius from w/2 (round) to w (equilateral); the apex rises accordingly.
    const qreal radius = w / 2.0 + sharpness * w / 2.0;
    const qreal off = radius - w / 2.0;
    const qreal rise = std::sqrt(radius * radius - off * off);
    const qreal spring = r.top() + rise;
    const qreal phi = std::acos(off / radius) * 180.0 / kPi;

    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), spring);
    path.arcTo(QRectF(r.left() + radius - radius, spring - radius, 2 * radius, 2 * radius), 180.0, -phi);
    path.arcTo(QRectF(r.right() - radius - radius, spring - radius, 2 * radius, 2 * radius), phi, -phi);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath octagon(const QRectF& r, qreal cut) {
    QPainterPath path;
    path.moveTo(r.left() + cut, r.top());
    path.lineTo(r.right() - cut, r.top());
    path.lineTo(r.right(), r.top() + cut);
    path.lineTo(r.right(), r.bottom() - cut);
    path.lineTo(r.right() - cut, r.bottom());
    path.lineTo(r.left() + cut, r.bottom());
    path.lineTo(r.left(), r.bottom() - cut);
    path.lineTo(r.left(), r.top() + cut);
    path.closeSubpath();
    return path;
}

void starLattice(QPainter& p, const QRectF& area, qreal cell, const QColor& colour, qreal width) {
    p.save();
    // Intersecting keeps a clip the caller has already set, such as the one in mosaicStrip; a
    // plain setClipRect would replace it.
    p.setClipRect(area, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    // The grid runs past the far edges and the clip trims it. A width of 100 with cell 28 gives
    // cols 5, so the centres reach 140. cell must be greater than zero.
    const int cols = int(std::ceil(area.width() / cell)) + 1;
    const int rows = int(std::ceil(area.height() / cell)) + 1;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            const QPointF c(area.left() + i * cell, area.top() + j * cell);
            // Stars meet tip to tip along the grid; the gaps between four of
            // them hold a small four-point star and an octagon ring.
            p.drawPath(khatam(c, cell * 0.5));
            // The ring sits at the centre of the star. 0.117 is 0.4 times 0.293, which makes its
            // eight sides equal.
            p.drawPath(octagon(QRectF(c.x() - cell * 0.2, c.y() - cell * 0.2, cell * 0.4, cell * 0.4), cell * 0.117));
            const QPointF mid(c.x() + cell / 2, c.y() + cell / 2);
            // Turned 45 degrees, the small star points at the four large ones. With cell 48 their
            // tips stop 9.9 from mid and its own reach 9.6, so they almost touch.
            p.drawPath(star(mid, cell * 0.2, cell * 0.07, 4, 45.0));
        }
    }
    p.restore();
}

void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, colour);
    // Fading to zero exactly at the ellipse's rim leaves no visible edge; the alpha of colour is
    // the strength at the centre.
    g.setColorAt(1.0, palette::withAlpha(colour, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void starRow(QPainter& p, QPointF from, QPointF to, qreal size, const QColor& colour) {
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    if (len < size) return;
    // n counts gaps, so n + 1 stars are drawn, one at each end. A length of 100 at size 8 gives 5
    // gaps of 20. A line shorter than 2.2 sizes has no gap and gets one star at its middle.
    const int n = int(len / (size * 2.2));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i <= n; ++i) {
        const QPointF c = from + d * (n ? qreal(i) / n : 0.5);
        if (i % 2 == 0)
            p.drawPath(star(c, size * 0.5, size * 0.22, 8));
        else
            p.drawPath(star(c, size * 0.28, size * 0.12, 4));
    }
    p.restore();
}

void gildedFrame(QPainter& p, const QRectF& r, qreal gap) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on r, so it reaches 1.5 outside, and the corner stars reach gap * 2.6
    // beyond the corners, 7.8 for a gap of 3. The caller has to leave that room.
    p.setPen(QPen(palette::goldDark, 3.0));
    p.drawRect(r);
    p.setPen(QPen(palette::gold, 1.2));
    p.drawRect(r);
    p.setPen(QPen(palette::withAlpha(palette::gold, 170), 0.8));
    p.drawRect(r.adjusted(gap, gap, -gap, -gap));
    const qreal s = gap * 2.6;
    p.setPen(QPen(palette::goldDark, 0.8));
    p.setBrush(palette::gold);
    for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        p.drawPath(khatam(c, s));
    p.restore();
}

void window(QPainter& p, const QRectF& inner, qreal margin) {
    const QRectF outer = inner.adjusted(-margin, -margin, margin, margin);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A dark mat, the gilded rule, and a thin ivory line at the opening.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withAlpha(palette::nightDeep, 220));
    // The cut of 1.6 margins stays clear of the opening, whose corner lies two margins along the
    // same diagonal measure: 16 against 20 for a margin of 10.
    p.drawPath(octagon(outer, margin * 1.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldGradient(outer, false), 2.0));
    p.drawPath(octagon(outer.adjusted(1, 1, -1, -1), margin * 1.6));
    p.setPen(QPen(palette::withAlpha(palette::gold, 150), 0.8));
    p.drawPath(octagon(outer.adjusted(4, 4, -4, -4), margin * 1.3));
    p.setPen(QPen(palette::withAlpha(palette::ivory, 90), 1.0));
    p.drawRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5));
    p.restore();
}

void medallion(QPainter& p, const QRectF& r, Look look) {
    const QPointF c = r.center();
    // The spare pixel leaves room for the glow, which ends at radius + 1. In a 32-pixel square
    // radius is 15 and ring 2.4; at rest the gold disc is 14 and the well 11.6.
    const qreal radius = std::min(r.width(), r.height()) / 2.0 - 1.0;
    const bool lit = look == Look::Lit || look == Look::Selected;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) glow(p, c, radius + 1.0, palette::withAlpha(palette::goldLight, 230));

    // Gold ring.
    const qreal ring = std::max<qreal>(2.0, radius * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), lit));
    // This is a full disc; the well painted over its middle leaves the ring. Lit drops the
    // one-pixel inset, so the button seems to swell.
    p.drawEllipse(c, radius - (lit ? 0.0 : 1.0), radius - (lit ? 0.0 : 1.0));

    // The well: teal at rest, lighter when lit, sunk when pressed.
    const qreal well = radius - ring - (lit ? 0.0 : 1.0);
    // The gradient's centre is moved up and left, so the well looks lit from that side.
    QRadialGradient wg(c - QPointF(well * 0.3, well * 0.35), well * 1.4);
    QColor inner = look == Look::Pressed ? palette::nightDeep
                   : lit                 ? palette::tealLight
                                         : palette::teal;
    wg.setColorAt(0.0, inner.lighter(look == Look::Pressed ? 100 : lit ? 175 : 130));
    wg.setColorAt(1.0, look == Look::Pressed ? palette::nightDeep : palette::night);
    p.setBrush(wg);
    p.drawEllipse(c, well, well);

    // The star in the well.
    const qreal sr = well * 0.72;
    p.setBrush(look == Look::Pressed ? palette::goldDark : lit ? palette::goldLight : palette::gold);
    p.setPen(QPen(palette::withAlpha(palette::nightDeep, 160), 0.6));
    p.drawPath(khatam(c, sr, look == Look::Pressed ? 22.5 : 0.0));
    p.setBrush(look == Look::Pressed ? palette::nightDeep : palette::teal);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, sr * 0.34, sr * 0.34);
    if (lit) {
        // A bright rim, as if the button caught the light.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::withAlpha(palette::ivory, 220), 1.2));
        p.drawEllipse(c, radius - 0.6, radius - 0.6);
    }
    p.restore();
}

}  // namespace skin::ornament
