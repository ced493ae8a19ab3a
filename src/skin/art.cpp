#include "skin/art.h"

#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"
#include "skin/skin.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace skin::art {

namespace {

constexpr int kSlices = 750;

// ---- banner strips ----

struct BandItem {
    QString text;  // empty: an ornament
    qreal length;
};

QLinearGradient bandGround(qreal thickness, bool vertical) {
    QLinearGradient g(0, 0, vertical ? thickness : 0, vertical ? 0 : thickness);
    g.setColorAt(0.0, palette::teal);
    g.setColorAt(0.18, palette::night);
    g.setColorAt(0.5, palette::nightLift);
    g.setColorAt(0.82, palette::night);
    g.setColorAt(1.0, palette::teal);
    return g;
}

// Paints the repeating ground of a band `length` long along the x axis and
// `thickness` across it: gilded rules near both edges with a run of small
// stars between them, at spacings that divide the loop evenly.
void paintBandGround(QPainter& p, qreal length, qreal thickness) {
    p.fillRect(QRectF(0, 0, length, thickness), bandGround(thickness, false));
    const qreal edge = std::max<qreal>(4.0, thickness * 0.12);
    p.setRenderHint(QPainter::Antialiasing);
    for (qreal y : {edge, thickness - edge}) {
        p.setPen(QPen(palette::goldDark, 2.0));
        p.drawLine(QPointF(-2, y), QPointF(length + 2, y));
        p.setPen(QPen(palette::gold, 0.9));
        p.drawLine(QPointF(-2, y), QPointF(length + 2, y));
    }
    const int dots = std::max(1, int(length / 14.0));
    const qreal step = length / dots;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withAlpha(palette::gold, 200));
    for (int i = 0; i < dots; ++i) {
        for (qreal y : {edge / 2.0, thickness - edge / 2.0}) {
            p.drawPath(ornament::star(QPointF(i * step + step / 2, y), edge * 0.45, edge * 0.2, 4, 45.0));
        }
    }
}

void paintBandOrnament(QPainter& p, QPointF c, qreal size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ornament::glow(p, c, size * 0.9, palette::withAlpha(palette::gold, 60));
    p.setPen(QPen(palette::goldDark, 1.0));
    p.setBrush(palette::gold);
    p.drawPath(ornament::khatam(c, size * 0.5, 22.5));
    p.setBrush(palette::night);
    p.setPen(QPen(palette::goldLight, 0.8));
    p.drawPath(ornament::star(c, size * 0.26, size * 0.12, 8));
    p.restore();
}

// Lays the phrases and a star after each along a loop of `length`,
// spreading what is left over evenly, and shrinking the text when the loop
// is too short for it.
std::vector<BandItem> layoutBand(const QStringList& phrases, qreal length, CaptionStyle& style,
                                 qreal ornament) {
    std::vector<BandItem> items;
    for (;;) {
        items.clear();
        qreal used = 0;
        for (const QString& text : phrases) {
            const qreal w = captionWidth(text, style);
            items.push_back({text, w});
            items.push_back({QString(), ornament});
            used += w + ornament;
        }
        if (items.empty()) items.push_back({QString(), ornament}), used = ornament;
        if (used <= length * 0.92 || style.pixelSize <= 9) {
            const qreal spare = std::max<qreal>(0, length - used) / items.size();
            for (auto& item : items) item.length += spare;
            return items;
        }
        --style.pixelSize;
    }
}

// Paints the band along x (0 … length) in thickness; painting each item
// also one loop to the left and right makes the band wrap without a seam.
QImage paintBand(qreal length, qreal thickness, const QStringList& phrases) {
    QImage band(int(std::ceil(length)), int(thickness), QImage::Format_RGB32);
    QPainter p(&band);
    paintBandGround(p, length, thickness);
    CaptionStyle style;
    style.face = kTitleFace;
    // A deep band (the games menu's) keeps its text and stars at a size a
    // passing phrase can be read at.
    style.pixelSize = std::min(int(thickness * 0.5), 40);
    style.gilded = true;
    style.align = Qt::AlignHCenter | Qt::AlignVCenter;
    const qreal ornament = std::min(thickness * 0.9, 64.0);
    const auto items = layoutBand(phrases, length, style, ornament);
    qreal x = 0;
    const qreal inset = std::max<qreal>(4.0, thickness * 0.12) + 1;
    for (const auto& item : items) {
        for (qreal shift : {-length, 0.0, length}) {
            const QRectF cell(x + shift, inset, item.length, thickness - 2 * inset);
            if (cell.right() < 0 || cell.left() > length) continue;
            if (item.text.isEmpty())
                paintBandOrnament(p, cell.center(), std::min(cell.height(), ornament) * 0.8);
            else
                drawCaption(p, cell, item.text, style);
        }
        x += item.length;
    }
    return band;
}

// A column for the side banners: short phrases one above the other, each
// between two stars, on a teal ground with gilded rules at both sides.
QImage paintColumn(qreal length, qreal thickness, const QStringList& phrases) {
    // Drawn lying along x, then turned upright, so the ground code is shared;
    // the captions are drawn upright afterwards.
    QImage lying = QImage(int(std::ceil(length)), int(thickness), QImage::Format_RGB32);
    {
        QPainter p(&lying);
        paintBandGround(p, length, thickness);
    }
    QImage column = lying.transformed(QTransform().rotate(90));
    QPainter p(&column);
    p.setRenderHint(QPainter::Antialiasing);
    CaptionStyle style;
    style.face = kTitleFace;
    style.pixelSize = std::clamp(int(thickness * 0.3), 10, 22);
    style.gilded = true;
    style.align = Qt::AlignHCenter | Qt::AlignVCenter;
    const qreal ornament = thickness * 0.8;
    QStringList words;
    for (const QString& phrase : phrases) words << phrase;
    if (words.isEmpty()) words << QString();
    // Each phrase gets an equal share of the loop; it is written on as many
    // lines as it needs to fit the column.
    const qreal share = length / words.size();
    const qreal inset = std::max<qreal>(4.0, thickness * 0.12) + 2;
    for (int i = 0; i < words.size(); ++i) {
        const qreal top = i * share;
        for (qreal shift : {-length, 0.0, length}) {
            const qreal t = top + shift;
            if (t + share < 0 || t > length) continue;
            paintBandOrnament(p, QPointF(thickness / 2, t + ornament / 2), ornament * 0.8);
            const qreal height = wordLinesHeight(words[i], style, 1.5);
            drawWordLines(p, inset, thickness - 2 * inset, t + ornament + (share - ornament - height) / 2, words[i],
                          style, 1.5);
        }
    }
    return column;
}

// ---- the narration bar ----

void paintBarButton(QPainter& p, const QRectF& r, bool play, bool pressed) {
    p.save();
    // The pressed look is copied by the button's rectangle: none of it
    // may spill onto the face around.
    p.setClipRect(r, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = r.adjusted(1, 1, -1, -1);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    if (pressed) {
        g.setColorAt(0, palette::nightDeep);
        g.setColorAt(1, palette::teal);
    } else {
        g.setColorAt(0, palette::tealLight);
        g.setColorAt(1, palette::night);
    }
    p.setBrush(g);
    p.setPen(QPen(pressed ? palette::goldLight : palette::gold, pressed ? 1.6 : 1.1));
    p.drawRoundedRect(plate, 5, 5);
    if (pressed) ornament::glow(p, plate.center(), plate.width() * 0.55, palette::withAlpha(palette::goldLight, 90));
    const QPointF c = plate.center() + (pressed ? QPointF(0.6, 0.8) : QPointF());
    const qreal s = std::min(plate.width(), plate.height()) * 0.26;
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? palette::goldLight : palette::ivory);
    if (play) {
        QPainterPath tri;
        tri.moveTo(c + QPointF(-s * 0.75, -s));
        tri.lineTo(c + QPointF(s * 1.05, 0));
        tri.lineTo(c + QPointF(-s * 0.75, s));
        tri.closeSubpath();
        p.drawPath(tri);
    } else {
        p.drawRoundedRect(QRectF(c.x() - s * 0.85, c.y() - s, s * 0.6, s * 2), 1, 1);
        p.drawRoundedRect(QRectF(c.x() + s * 0.25, c.y() - s, s * 0.6, s * 2), 1, 1);
    }
    p.restore();
}

// The whole bar in its own coordinates (189 by 53), both buttons in the
// given look; the face and the pressed picture are cut from it, so the two
// always agree pixel for pixel outside the buttons.
QImage paintBar(bool pressed) {
    QImage bar(189, 53, QImage::Format_RGB32);
    bar.fill(palette::nightDeep);
    QPainter p(&bar);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0.5, 1.5, 187, 51);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, palette::nightLift);
    g.setColorAt(1, palette::night);
    p.setBrush(g);
    p.setPen(QPen(palette::gold, 1.2));
    p.drawRoundedRect(plate, 7, 7);
    p.setPen(QPen(palette::withAlpha(palette::gold, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);

    // Time windows behind the six labels, and the groove of the seek bar.
    p.setBrush(palette::nightDeep);
    p.setPen(QPen(palette::withAlpha(palette::gold, 150), 0.8));
    p.drawRoundedRect(QRectF(62.5, 8.5, 57, 23), 4, 4);
    p.drawRoundedRect(QRectF(120.5, 8.5, 61, 23), 4, 4);
    p.drawRoundedRect(QRectF(6.5, 35.5, 176, 13), 4, 4);
    p.setPen(QPen(palette::withAlpha(palette::gold, 200), 1.0));
    p.drawLine(QPointF(120.5, 12), QPointF(120.5, 28));

    paintBarButton(p, kPauseInBar, false, pressed);
    paintBarButton(p, kPlayInBar, true, pressed);
    return bar;
}

// ---- the exit button ----

void paintExit(QPainter& p, int index) {
    const qreal s = kExitFrameSize;
    p.fillRect(QRectF(0, 0, s, s), palette::nightDeep);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(1, 1, s - 2, s - 2);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, palette::teal);
    g.setColorAt(1, palette::night);
    p.setBrush(g);
    p.setPen(QPen(palette::gold, 1.5));
    p.drawPath(ornament::octagon(plate, 9));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, 110), 0.8));
    p.drawPath(ornament::octagon(plate.adjusted(3, 3, -3, -3), 7.5));

    const QPointF c(s / 2, 17.0);
    ornament::glow(p, c, 14, palette::withAlpha(palette::goldLight, 60 + 25 * index));
    p.setPen(QPen(palette::goldDark, 0.8));
    p.setBrush(palette::gold);
    p.drawPath(ornament::star(c, 11.5, 5.2, 8, 15.0 * index));
    p.setBrush(palette::ivory);
    p.setPen(Qt::NoPen);
    p.drawPath(ornament::star(c, 4.2, 2.0, 8, 15.0 * index + 22.5));

    CaptionStyle style;
    style.pixelSize = 12;
    style.align = Qt::AlignHCenter | Qt::AlignTop;
    drawCaption(p, QRectF(6, 28, s - 12, 16), QString::fromUtf8("خروج"), style);
}

}  // namespace

QImage bannerStrip(QSize size, bool vertical, const QStringList& phrases) {
    QImage strip(size, QImage::Format_RGB32);
    strip.fill(palette::night);
    const int extent = vertical ? size.height() : size.width();
    const int thickness = vertical ? size.width() : size.height();
    const int slice = extent / kSlices;
    if (slice == 0 || thickness == 0) return strip;
    const int loop = (kSlices - 1) * slice;
    const QImage band = vertical ? paintColumn(loop, thickness, phrases) : paintBand(loop, thickness, phrases);
    // Slice 0 is never shown: it repeats the last slice, so it joins too.
    QPainter p(&strip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (vertical) {
        p.drawImage(QPoint(0, slice), band, QRect(0, 0, thickness, loop));
        p.drawImage(QPoint(0, 0), band, QRect(0, loop - slice, thickness, slice));
    } else {
        p.drawImage(QPoint(slice, 0), band, QRect(0, 0, loop, thickness));
        p.drawImage(QPoint(0, 0), band, QRect(loop - slice, 0, slice, thickness));
    }
    return strip;
}

QImage exitFrame(int index) {
    QImage frame(kExitFrameSize, kExitFrameSize, QImage::Format_RGB32);
    QPainter p(&frame);
    paintExit(p, std::clamp(index, 0, 2));
    return frame;
}

std::array<QImage, 3> exitFrames() {
    std::array<QImage, 3> frames;
    for (int i = 0; i < 3; ++i)
        frames[std::size_t(i)] = commonPicture(QStringLiteral("exit%1").arg(i + 1), [i] { return exitFrame(i); });
    return frames;
}

QImage narrationFace() {
    return paintBar(false).copy(QRect(kFaceInBar, kNarrationFaceSize));
}

QImage narrationPressed() {
    return paintBar(true).copy(QRect(kPressedInBar, kNarrationPressedSize));
}

}  // namespace skin::art
