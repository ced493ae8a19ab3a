#pragma once
// Rectangle copies between the pictures of controls, in source-copy mode:
// the destination pixels become the source pixels, nothing is blended and no
// colour is keyed out. A destination of RGB32 takes the colour of each pixel
// and is opaque (a bitmap has no alpha); any other destination takes the
// pixel with its alpha. A destination rectangle of another size than the
// source rectangle stretches it, nearest pixel, as a bitmap stretch does.
// Both rectangles are clipped to their images; pixels whose source lies
// outside the source image stay as they were.

#include <QImage>
#include <QRect>

namespace platform {

// Returns the part of dest that was written (empty when nothing was).
QRect copyRect(QImage& dest, const QRect& destRect, const QImage& source, const QRect& sourceRect);

// The two formats pictures are kept in: RGB32 for opaque pictures, ARGB32
// for pictures with alpha.
QImage toPictureFormat(QImage image);

}  // namespace platform
