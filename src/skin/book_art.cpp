/*
 * Draws pictures in memory with QPainter and returns them as images by value, keeping no state
 * between calls. The pointer has a transparent ground to lie over other content, while the plates'
 * picture is opaque and painted from back to front. Digit conversion stands apart, producing text
 * only.
 */
#include "skin/book_art.h"

#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace skin::bookart {

QString arabicNumber(int n) {
    QString out;
    // Digits map by their offset from '0', so 47 becomes U+0664 U+0667; a minus sign passes
    // through unchanged.
    for (QChar c : QString::number(n)) out += c.isDigit() ? QChar(0x0660 + (c.unicode() - '0')) : c;
    return out;
}

QImage versePointer() {
    QImage image(kPointerSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the shape is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded head over a point that ends at the bottom centre.
    const qreal cx = kPointerSize.width() / 2.0;
    QPainterPath shape;
    shape.moveTo(cx, kPointerSize.height() - 0.5);
    shape.cubicTo(cx - 3, 10.5, cx - 8.5, 9, cx - 8.5, 5.5);
    // The arc starts at 180 degrees, the left end where the first curve stopped (x 1.5, y 5.5),
    // and its negative sweep runs clockwise over the top to x 18.5, where the last curve takes
    // over.
    shape.arcTo(QRectF(cx - 8.5, 0.5, 17, 10), 180, -180);
    shape.cubicTo(cx + 8.5, 9, cx + 3, 10.5, cx, kPointerSize.height() - 0.5);
    QLinearGradient fill(0, 0, 0, kPointerSize.height());
    fill.setColorAt(0, QColor(0xe0, 0x3c, 0x31));
    fill.setColorAt(1, QColor(0x8e, 0x14, 0x1c));
    p.setBrush(fill);
    p.setPen(QPen(palette::goldLight, 1.2));
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::goldLight);
    p.drawPath(ornament::star(QPointF(cx, 5.5), 3.2, 1.4, 8));
    p.end();
    return image;
}

QImage indexPlates(QSize size, const std::vector<Plate>& plates) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    QLinearGradient leaf(all.topLeft(), all.bottomLeft());
    leaf.setColorAt(0, palette::night);
    leaf.setColorAt(1, palette::nightDeep);
    p.fillRect(all, leaf);
    ornament::starLattice(p, all, 36, palette::withAlpha(palette::gold, 30));
    ornament::gildedFrame(p, all.adjusted(4.5, 4.5, -4.5, -4.5));

    for (const Plate& plate : plates) {
        // The plate reaches 3 pixels beyond its cell on each side, but the text below is still
        // placed in the cell itself, so neighbouring cells need room between them.
        const QRectF r = QRectF(plate.rect).adjusted(-3, -3, 3, 3);
        QPainterPath shape;
        shape.addRoundedRect(r, 6, 6);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, palette::parchment);
        g.setColorAt(1, palette::parchmentDeep);
        // The shadow is the same shape 2 pixels lower; painted after the face, it would darken it.
        p.fillPath(shape.translated(0, 2), palette::withAlpha(palette::nightDeep, 160));
        p.fillPath(shape, g);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette::goldDark, 2.0));
        p.drawPath(shape);
        p.setPen(QPen(palette::gold, 0.8));
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
        if (plate.glyphText) {
            QFont font(QString::fromLatin1(kBodyFace));
            font.setPixelSize(int(plate.rect.height() * 0.72));
            QFontMetricsF fm(font);
            // Shrinks the text a pixel at a time until it leaves 4 pixels of the width free. A
            // cell 30 high starts at 21 pixels. At 9 the loop stops even if the text is still too
            // wide. The metrics are rebuilt each time because they describe the font as it was
            // when they were made.
            while (fm.horizontalAdvance(plate.text) > plate.rect.width() - 4 && font.pixelSize() > 9) {
                font.setPixelSize(font.pixelSize() - 1);
                fm = QFontMetricsF(font);
            }
            p.setFont(font);
            p.setPen(QColor(0x00, 0x00, 0x80));
            p.drawText(QRectF(plate.rect), Qt::AlignCenter, plate.text);
        } else {
            CaptionStyle style;
            style.face = kTitleFace;
            style.pixelSize = int(plate.rect.height() * 0.7);
            style.align = Qt::AlignCenter;
            style.colour = QColor(0x00, 0x00, 0x80);
            style.bold = true;
            drawCaption(p, QRectF(plate.rect), plate.text, style);
        }
    }
    p.end();
    return image;
}

}  // namespace skin::bookart
