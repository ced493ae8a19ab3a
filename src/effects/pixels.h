#pragma once
// Source-copy of rectangles between images: the pixels land exactly as they
// are in the source, alpha included, with no blending. The banners copy
// hundreds of small rectangles a tick, so the common case (both images 32
// bits a pixel in compatible layouts) is a plain row copy.

#include <QImage>
#include <QPoint>
#include <QRect>

namespace effects {

// Copies from (a rectangle of src) to dst at `at`, clipped to both images.
// Returns the rectangle of dst that was written (empty when none).
QRect copyRect(QImage& dst, QPoint at, const QImage& src, QRect from);

// src in a format whose pixels can be copied into dst as they are: src itself
// when it already is, else a converted copy.
QImage compatibleSource(const QImage& src, const QImage& dst);

}  // namespace effects
