#include "platform/controls/canvas.h"

#include <cstring>

namespace platform {

namespace {

bool is32(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

// The source pixels in the layout of the destination, with the offset of
// `area` inside what is returned.
struct SourceView {
    QImage image;
    QPoint origin;  // source coordinates of image's (0,0)
    bool forceOpaque = false;

    const QRgb* row(int sy) const {
        return reinterpret_cast<const QRgb*>(image.constScanLine(sy - origin.y()));
    }
    QRgb at(int sx, int sy) const {
        const QRgb p = row(sy)[sx - origin.x()];
        return forceOpaque ? (p | 0xff000000u) : p;
    }
};

SourceView viewFor(const QImage& source, const QRect& area, QImage::Format destFormat) {
    SourceView view;
    // A bitmap destination keeps each pixel's colour, never a colour blended
    // with black, so the source is read unpremultiplied.
    const QImage::Format wanted =
        destFormat == QImage::Format_RGB32 ? QImage::Format_ARGB32 : destFormat;
    // Opaque pixels are the same words in every 32-bit layout, and Qt keeps
    // the alpha byte of an RGB32 image at 0xff, so those copy as they are;
    // only a bitmap destination fed from a source with alpha drops it.
    const bool opaqueSource = source.format() == QImage::Format_RGB32;
    view.forceOpaque = destFormat == QImage::Format_RGB32 && !opaqueSource;
    if (source.format() == wanted || opaqueSource) {
        view.image = source;
        view.origin = QPoint(0, 0);
    } else {
        view.image = source.copy(area).convertToFormat(wanted);
        view.origin = area.topLeft();
    }
    return view;
}

QRect copySameSize(QImage& dest, const QRect& destRect, const QImage& source,
                   const QRect& sourceRect) {
    const QPoint delta = destRect.topLeft() - sourceRect.topLeft();
    const QRect region = destRect & dest.rect() & source.rect().translated(delta);
    if (region.isEmpty()) return {};
    const SourceView view = viewFor(source, region.translated(-delta), dest.format());
    const int sx0 = region.x() - delta.x();
    for (int y = region.top(); y <= region.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(y)) + region.x();
        const QRgb* in = view.row(y - delta.y()) + (sx0 - view.origin.x());
        std::memcpy(out, in, sizeof(QRgb) * static_cast<std::size_t>(region.width()));
        if (view.forceOpaque)
            for (int i = 0; i < region.width(); ++i) out[i] |= 0xff000000u;
    }
    return region;
}

QRect copyStretched(QImage& dest, const QRect& destRect, const QImage& source,
                    const QRect& sourceRect) {
    const QRect region = destRect & dest.rect();
    const QRect readable = sourceRect & source.rect();
    if (region.isEmpty() || readable.isEmpty()) return {};
    const SourceView view = viewFor(source, readable, dest.format());
    auto mapped = [](int d, int destStart, int destLen, int srcStart, int srcLen) {
        return srcStart + static_cast<int>(static_cast<long long>(d - destStart) * srcLen / destLen);
    };
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const int sy = mapped(y, destRect.y(), destRect.height(), sourceRect.y(), sourceRect.height());
        if (sy < readable.top() || sy > readable.bottom()) continue;
        auto* out = reinterpret_cast<QRgb*>(dest.scanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            const int sx = mapped(x, destRect.x(), destRect.width(), sourceRect.x(), sourceRect.width());
            if (sx < readable.left() || sx > readable.right()) continue;
            out[x] = view.at(sx, sy);
        }
    }
    return region;
}

}  // namespace

QImage toPictureFormat(QImage image) {
    if (image.isNull()) return image;
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                         : QImage::Format_RGB32);
}

QRect copyRect(QImage& dest, const QRect& destRect, const QImage& source, const QRect& sourceRect) {
    if (dest.isNull() || source.isNull() || destRect.isEmpty() || sourceRect.isEmpty()) return {};
    if (!is32(dest.format())) dest = toPictureFormat(dest);
    if (destRect.size() == sourceRect.size())
        return copySameSize(dest, destRect, source, sourceRect);
    return copyStretched(dest, destRect, source, sourceRect);
}

}  // namespace platform
