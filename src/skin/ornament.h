#pragma once
// Procedural ornament: eight-point stars and their lattices, pointed arches,
// gilded frames and button medallions. All of it is drawn with QPainter at
// the size it is needed, so nothing is scaled and every edge is crisp.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace skin {

// The looks a control can be drawn in.
enum class Look { Rest, Lit, Pressed, Selected };

namespace ornament {

// A star polygon of `points` tips between radius inner and outer.
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 8, qreal rotationDeg = 0);
// The eight-point star of two interlaced squares (the khatam).
QPainterPath khatam(QPointF centre, qreal radius, qreal rotationDeg = 0);
// A pointed arch filling r: straight sides, then two arcs meeting at the
// apex. sharpness 0 is a round arch, 1 an equilateral one.
QPainterPath pointedArch(const QRectF& r, qreal sharpness = 0.6);
// An octagon inscribed in r with its corners cut by `cut` pixels.
QPainterPath octagon(const QRectF& r, qreal cut);

// The star lattice laid over grounds: khatam stars on a square grid with
// small four-point stars between them, in thin lines of the given colour.
void starLattice(QPainter& p, const QRectF& area, qreal cell, const QColor& colour, qreal width = 1.0);
// A soft radial light.
void glow(QPainter& p, QPointF centre, qreal radius, const QColor& colour);
// Double gold rule with a small star at each corner.
void gildedFrame(QPainter& p, const QRectF& r, qreal gap = 3.0);
// A round button: gold ring, teal well, a star (or the caption drawn over it
// by the caller) in the given look.
void medallion(QPainter& p, const QRectF& r, Look look);
// A frame of gold around a window of the screen (a picture, a banner).
void window(QPainter& p, const QRectF& inner, qreal margin);
// A string of small stars and diamonds along a line, for borders and bands.
void starRow(QPainter& p, QPointF from, QPointF to, qreal size, const QColor& colour);

}  // namespace ornament
}  // namespace skin
