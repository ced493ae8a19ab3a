#include "effects/pixels.h"

#include <QPainter>

#include <cstring>

namespace effects {

namespace {

// Opaque 32-bit pixels are valid in every one of these formats, so a copy
// from an opaque source into any of them needs no conversion.
bool isRgb32Family(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
           f == QImage::Format_ARGB32_Premultiplied;
}

bool copiesAsIs(const QImage& src, const QImage& dst) {
    if (src.format() == dst.format()) return src.depth() == 32;
    return src.format() == QImage::Format_RGB32 && isRgb32Family(dst.format());
}

}  // namespace

QImage compatibleSource(const QImage& src, const QImage& dst) {
    if (src.isNull() || copiesAsIs(src, dst)) return src;
    return src.convertToFormat(isRgb32Family(dst.format()) ? dst.format()
                                                           : QImage::Format_ARGB32_Premultiplied);
}

QRect copyRect(QImage& dst, QPoint at, const QImage& src, QRect from) {
    if (dst.isNull() || src.isNull()) return {};
    // Clip the source rectangle to the source, then the destination to the
    // destination, keeping the two aligned.
    QRect source = from.intersected(src.rect());
    if (source.isEmpty()) return {};
    QPoint target = at + (source.topLeft() - from.topLeft());
    QRect dest = QRect(target, source.size()).intersected(dst.rect());
    if (dest.isEmpty()) return {};
    source = QRect(source.topLeft() + (dest.topLeft() - target), dest.size());

    if (copiesAsIs(src, dst)) {
        const qsizetype bytes = qsizetype(dest.width()) * 4;
        for (int y = 0; y < dest.height(); ++y) {
            const uchar* s = src.constScanLine(source.top() + y) + qsizetype(source.left()) * 4;
            uchar* d = dst.scanLine(dest.top() + y) + qsizetype(dest.left()) * 4;
            std::memcpy(d, s, size_t(bytes));
        }
        return dest;
    }
    QPainter p(&dst);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(dest.topLeft(), src, source);
    return dest;
}

}  // namespace effects
