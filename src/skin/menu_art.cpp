/*
 * Paints menu controls straight onto a caller's painter, and builds two finished images, a
 * captioned tile and a looping night skyline. The painter functions share one pattern: save the
 * state, lay down the ground, add ornaments from skin::ornament, draw the caption last through
 * drawCaption, and restore. Within them the order of calls is the stacking order, so moving a step
 * changes what covers what. The image functions open a painter on their own QImage and end it
 * before returning the image. Sizes mix fractions of the given rectangle with fixed pixel insets.
 */
#include "skin/menu_art.h"

#include "skin/caption.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace skin::menuart {

namespace {

// Lit and Selected share one appearance here. Pressed counts as unlit, so paintPanelRow draws it
// just like Rest, while paintTablet tests for it separately.
bool isLit(Look look) { return look == Look::Lit || look == Look::Selected; }

// A cartouche: a rectangle whose short ends come to a blunt point.
QPainterPath cartouche(const QRectF& r, qreal point) {
    // point is how far each end tapers inward. The width must be at least twice point, or the top
    // and bottom edges run backwards and the outline crosses itself.
    QPainterPath path;
    const qreal cy = r.center().y();
    path.moveTo(r.left(), cy);
    path.lineTo(r.left() + point, r.top());
    path.lineTo(r.right() - point, r.top());
    path.lineTo(r.right(), cy);
    path.lineTo(r.right() - point, r.bottom());
    path.lineTo(r.left() + point, r.bottom());
    path.closeSubpath();
    return path;
}

// A small deterministic generator, so the drawn pictures are the same on
// every run.
struct Lcg {
    std::uint32_t state;
    qreal next() {
        // Unsigned arithmetic wraps at 32 bits, which serves as the modulus. The low 8 bits are
        // dropped because they repeat soonest in such a generator; the remaining 24, divided by
        // 2^24, give a value from 0 up to but not including 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / qreal(1 << 24);
    }
};

}  // namespace

void paintTablet(QPainter& p, const QRectF& r, const QString& caption, Look look) {
    const bool lit = isLit(look);
    const bool pressed = look == Look::Pressed;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Pressed moves both the top and the bottom edge down by one pixel, so the plate sinks without
    // changing height and everything placed from plate follows it.
    const QRectF plate = r.adjusted(1.5, pressed ? 2.5 : 1.5, -1.5, pressed ? -0.5 : -1.5);
    const qreal point = std::min(plate.height() * 0.42, 16.0);
    if (lit) ornament::glow(p, plate.center(), plate.width() * 0.55, palette::withAlpha(palette::goldLight, 60));
    const QPainterPath shape = cartouche(plate, point);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0.0, pressed ? palette::nightDeep : lit ? palette::tealLight : palette::teal);
    g.setColorAt(0.55, pressed ? palette::teal : lit ? palette::teal : palette::night);
    g.setColorAt(1.0, palette::nightDeep);
    p.setBrush(g);
    p.setPen(QPen(lit ? palette::goldLight : palette::gold, lit ? 2.0 : 1.3));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, lit ? 170 : 90), 0.8));
    p.drawPath(cartouche(plate.adjusted(4, 3.5, -4, -3.5), point * 0.8));

    // The star at the right end, where an Arabic caption begins.
    const qreal sr = std::min(plate.height() * 0.3, 11.0);
    // Places the star just inside the taper. For a plate 30 high, point is 12.6 and sr is 9, so
    // the centre lies 18 left of the plate's right tip.
    const QPointF starAt(plate.right() - point - sr * 0.6, plate.center().y());
    p.setPen(QPen(palette::goldDark, 0.6));
    p.setBrush(lit ? palette::goldLight : palette::gold);
    p.drawPath(ornament::khatam(starAt, sr, lit ? 22.5 : 0.0));
    p.setBrush(lit ? palette::tealLight : palette::teal);
    p.setPen(Qt::NoPen);
    p.drawEllipse(starAt, sr * 0.32, sr * 0.32);

    CaptionStyle style;
    style.pixelSize = std::clamp(int(plate.height() * 0.5), 12, 22);
    style.align = Qt::AlignRight | Qt::AlignVCenter;
    style.gilded = lit;
    style.colour = palette::ivory;
    // The caption's box runs from the left taper to 5 pixels short of the star. In a plate 197 by
    // 30 it ends 32 from the right and is 152.4 wide. If the plate is too narrow the width drops
    // to zero or below, and drawCaption then draws nothing.
    const QRectF text(plate.left() + point, plate.top(), starAt.x() - sr - 5 - plate.left() - point,
                      plate.height());
    drawCaption(p, text, caption, style);
    p.restore();
}

void paintPanelPlate(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, palette::nightLift);
    g.setColorAt(1.0, palette::nightDeep);
    p.fillRect(r, g);
    ornament::starLattice(p, r, 28, palette::withAlpha(palette::gold, 22));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::goldDark, 3.0));
    // The inset of 1.5 is half the 3-pixel pen, which keeps the stroke inside r. The 1.2 gold line
    // on the same rectangle leaves 0.9 of the darker gold showing on either side.
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(palette::gold, 1.2));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(palette::withAlpha(palette::gold, 120), 0.8));
    p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
    p.restore();
}

void paintPanelRow(QPainter& p, const QRectF& r, const QString& caption, Look look) {
    const bool lit = isLit(look);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF band = r.adjusted(1, 1.5, -1, -1.5);
    if (lit) {
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0.0, palette::tealLight);
        g.setColorAt(1.0, palette::teal);
        QPainterPath path;
        path.addRoundedRect(band, 5, 5);
        p.fillPath(path, g);
        p.setPen(QPen(palette::goldLight, 1.2));
        p.drawPath(path);
    } else {
        // A faint rule under each choice keeps the rows apart.
        QLinearGradient rule(band.left(), 0, band.right(), 0);
        rule.setColorAt(0.0, palette::withAlpha(palette::gold, 0));
        rule.setColorAt(1.0, palette::withAlpha(palette::gold, 140));
        p.setPen(QPen(QBrush(rule), 0.8));
        p.drawLine(QPointF(band.left() + 6, band.bottom()), QPointF(band.right() - 4, band.bottom()));
    }
    const qreal sr = std::min(band.height() * 0.22, 6.0);
    // The star's centre is 8 from the right and its radius at most 6, so it reaches no further
    // than 14 in. The caption box below ends 20 in, leaving at least 6 pixels between them.
    const QPointF starAt(band.right() - 8, band.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? palette::ivory : palette::gold);
    p.drawPath(ornament::star(starAt, sr, sr * 0.45, 8));
    CaptionStyle style;
    style.pixelSize = std::clamp(int(band.height() * 0.58), 11, 19);
    style.align = Qt::AlignRight | Qt::AlignVCenter;
    style.colour = lit ? palette::ivory : palette::ivoryDim.lighter(112);
    style.gilded = false;
    drawCaption(p, QRectF(band.left() + 4, band.top(), band.width() - 24, band.height()), caption, style);
    p.restore();
}

void paintEmblem(QPainter& p, QPointF c, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ornament::glow(p, c, radius * 1.15, palette::withAlpha(palette::tealLight, 70));
    p.setBrush(Qt::NoBrush);
    // Rings of gold, the outer one beaded with small stars.
    for (qreal f : {1.0, 0.93}) {
        p.setPen(QPen(palette::withAlpha(palette::gold, f == 1.0 ? 150 : 90), f == 1.0 ? 1.6 : 0.9));
        p.drawEllipse(c, radius * f, radius * f);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withAlpha(palette::gold, 150));
    for (int i = 0; i < 32; ++i) {
        const qreal a = i * 2 * 3.14159265358979 / 32;
        // A factor of 0.965 sets the beads midway between the rings at 1.0 and 0.93. Their size is
        // fixed in pixels, so on a small emblem they crowd together.
        p.drawPath(ornament::star(c + QPointF(std::cos(a), std::sin(a)) * radius * 0.965, 3.2, 1.3, 4, 45));
    }
    // Two turned sixteen-point stars, then the khatam at the heart.
    p.setBrush(palette::withAlpha(palette::nightLift, 160));
    p.setPen(QPen(palette::withAlpha(palette::gold, 130), 1.1));
    p.drawPath(ornament::star(c, radius * 0.86, radius * 0.62, 16));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, 80), 0.8));
    // Sixteen tips stand 22.5 degrees apart, so a turn of 11.25 puts the tips of this star into
    // the gaps of the first.
    p.drawPath(ornament::star(c, radius * 0.86, radius * 0.62, 16, 11.25));
    QRadialGradient heart(c, radius * 0.55);
    heart.setColorAt(0.0, palette::withAlpha(palette::teal, 220));
    heart.setColorAt(1.0, palette::withAlpha(palette::night, 200));
    p.setBrush(heart);
    p.setPen(QPen(palette::withAlpha(palette::goldLight, 170), 1.3));
    p.drawPath(ornament::khatam(c, radius * 0.55, 22.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, 110), 0.8));
    p.drawPath(ornament::khatam(c, radius * 0.42, 22.5));
    // A crescent and a star in the middle.
    const qreal mr = radius * 0.2;
    QPainterPath moon;
    moon.addEllipse(c, mr, mr);
    QPainterPath bite;
    // The cutting circle is moved right and slightly up, and reaches past the moon's right edge
    // (0.45 + 0.85 = 1.3 of mr), so the crescent opens to the right. The small star fits wholly
    // within the cut and doesn't touch the crescent.
    bite.addEllipse(c + QPointF(mr * 0.45, -mr * 0.2), mr * 0.85, mr * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withAlpha(palette::goldLight, 220));
    p.drawPath(moon.subtracted(bite));
    p.drawPath(ornament::star(c + QPointF(mr * 0.75, -mr * 0.05), mr * 0.36, mr * 0.15, 8));
    p.restore();
}

QImage occasionTile(QSize size, const QString& caption) {
    // A new QImage holds undefined pixels; the gradient fill over the whole of r gives each one a
    // value before anything translucent is blended on top.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, palette::teal);
    g.setColorAt(0.6, palette::night);
    g.setColorAt(1.0, palette::nightDeep);
    p.fillRect(r, g);
    ornament::starLattice(p, r, 22, palette::withAlpha(palette::gold, 30));
    // A pointed arch opens over the caption, and the frame is gilded.
    p.setPen(QPen(palette::withAlpha(palette::gold, 120), 0.8));
    p.setBrush(palette::withAlpha(palette::nightDeep, 120));
    // The translucent fill dims the lattice behind the caption, so the arch has to come after
    // starLattice and before the text.
    p.drawPath(ornament::pointedArch(r.adjusted(10, 6, -10, -5), 0.35));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::goldDark, 3.0));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(palette::gold, 1.2));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(palette::gold);
    for (QPointF c : {r.topLeft() + QPointF(5, 5), r.topRight() + QPointF(-5, 5), r.bottomLeft() + QPointF(5, -5),
                      r.bottomRight() + QPointF(-5, -5)})
        p.drawPath(ornament::star(c, 4, 1.8, 8));
    p.setBrush(palette::goldLight);
    p.drawPath(ornament::khatam(QPointF(r.center().x(), 13), 5.5));

    CaptionStyle style;
    style.pixelSize = 17;
    style.align = Qt::AlignCenter;
    style.gilded = true;
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Two lines when one does not fit: the words split in the middle.
    if (captionWidth(caption, style) > r.width() - 16 && words.size() > 1) {
        // Rounds up, so the first line takes the extra word: five words split into three and two.
        // A single word too wide for the tile never gets here; it stays on one line and
        // drawCaption shrinks it.
        const int half = int((words.size() + 1) / 2);
        drawCaption(p, QRectF(6, 18, r.width() - 12, 20), words.mid(0, half).join(QLatin1Char(' ')), style);
        drawCaption(p, QRectF(6, 37, r.width() - 12, 20), words.mid(half).join(QLatin1Char(' ')), style);
    } else {
        drawCaption(p, QRectF(6, 22, r.width() - 12, 32), caption, style);
    }
    // Ending the painter releases the image, so it is no longer being painted on when it is
    // returned.
    p.end();
    return image;
}

// Builds the picture in loop coordinates, where 0 and loop are the same place on the circle. The
// width must exceed slice. With a width of 900 and a slice of 100, loop is 800 and each of the
// eight buildings gets 100.
QImage mosaicStrip(QSize size, int slice) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(palette::nightDeep);
    const qreal loop = size.width() - slice;  // slices 1 … last
    const qreal h = size.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip is set before the translation, in image coordinates, so the repeated copies drawn
    // below can't spill into slice 0, which keeps its plain fill.
    p.setClipRect(QRectF(slice, 0, loop, h));
    p.translate(slice, 0);
    // The sky: deep at the top, teal over the horizon.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, palette::nightDeep);
    sky.setColorAt(0.55, palette::night);
    sky.setColorAt(0.8, palette::teal.darker(130));
    sky.setColorAt(1.0, palette::nightDeep);
    // The gradient varies only with height, so its two ends match without being repeated.
    p.fillRect(QRectF(0, 0, loop, h), sky);
    // Everything below is drawn at u and once more a loop to each side, so
    // the last slice joins the first.
    auto each = [&](auto&& draw) {
        for (qreal shift : {-loop, 0.0, loop}) {
            p.save();
            p.translate(shift, 0);
            draw();
            p.restore();
        }
    };
    ornament::starLattice(p, QRectF(0, 0, loop, h), 48, palette::withAlpha(palette::gold, 14));
    Lcg rng{20240311u};
    struct Dot {
        QPointF at;
        qreal r;
        int alpha;
    };
    // The stars are chosen once, before each() runs. Calling rng inside the drawing would give
    // every copy different stars and break the join.
    std::vector<Dot> stars;
    for (int i = 0; i < 220; ++i)
        stars.push_back({QPointF(rng.next() * loop, rng.next() * h * 0.62), 0.6 + rng.next() * 1.6,
                         110 + int(rng.next() * 140)});
    each([&] {
        p.setPen(Qt::NoPen);
        // Radii run from 0.6 to just under 2.2. Those above 1.7, roughly three in ten, become
        // four-point sparkles; the rest are plain dots.
        for (const Dot& s : stars) {
            p.setBrush(palette::withAlpha(palette::goldLight, s.alpha));
            if (s.r > 1.7)
                p.drawPath(ornament::star(s.at, s.r * 2.2, s.r * 0.7, 4, 45));
            else
                p.drawEllipse(s.at, s.r, s.r);
        }
    });
    // Two crescents on the loop.
    each([&] {
        // The two positions are half a loop apart, so the crescents are evenly spaced around the
        // circle.
        for (qreal x : {loop * 0.18, loop * 0.68}) {
            const QPointF c(x, h * 0.2);
            ornament::glow(p, c, 60, palette::withAlpha(palette::goldLight, 50));
            QPainterPath moon;
            moon.addEllipse(c, 26, 26);
            QPainterPath bite;
            bite.addEllipse(c + QPointF(11, -6), 22, 22);
            p.setPen(Qt::NoPen);
            p.setBrush(palette::goldLight);
            p.drawPath(moon.subtracted(bite));
        }
    });
    // The skyline: domes on drums and minarets with lanterns, repeated
    // along the loop at spacings that divide it.
    const int buildings = 8;
    const qreal span = loop / buildings;
    QPainterPath skyline;
    for (int i = 0; i < buildings; ++i) {
        const qreal x0 = i * span;
        const qreal ground = h * 0.86;
        const qreal domeW = span * (0.42 + 0.12 * (i % 3));
        const qreal drumH = h * (0.08 + 0.03 * (i % 2));
        const qreal cx = x0 + span * 0.5;
        skyline.addRect(QRectF(cx - domeW / 2, ground - drumH, domeW, drumH + 2));
        QPainterPath dome;
        // The dome rises three quarters of its width above the drum. With h 400 and span 100,
        // building 0 has ground 344, a drum 32 high and a dome 42 wide, so top is 280.5.
        const qreal top = ground - drumH - domeW * 0.75;
        dome.moveTo(cx - domeW / 2, ground - drumH);
        // The first control point is straight above the drum's edge, so the side starts upright;
        // the second lies beside and below the apex, so the two curves meet in a point.
        dome.cubicTo(cx - domeW / 2, top + domeW * 0.2, cx - domeW * 0.12, top + domeW * 0.05, cx, top);
        dome.cubicTo(cx + domeW * 0.12, top + domeW * 0.05, cx + domeW / 2, top + domeW * 0.2, cx + domeW / 2,
                     ground - drumH);
        dome.closeSubpath();
        skyline.addPath(dome);
        skyline.addRect(QRectF(cx - 1.2, top - 16, 2.4, 16));
        // A minaret at the side of every other dome.
        if (i % 2 == 0) {
            const qreal mx = x0 + span * 0.08;
            const qreal mTop = ground - h * 0.42;
            skyline.addRect(QRectF(mx - 6, mTop, 12, ground - mTop + 2));
            skyline.addRect(QRectF(mx - 9, mTop + 24, 18, 5));
            QPainterPath cap;
            cap.moveTo(mx - 7, mTop);
            cap.lineTo(mx, mTop - 22);
            cap.lineTo(mx + 7, mTop);
            cap.closeSubpath();
            skyline.addPath(cap);
        }
    }
    skyline.addRect(QRectF(-2, h * 0.86, loop + 4, h * 0.14 + 2));
    // The parts overlap on purpose, and the default odd-even rule would turn the overlaps into
    // holes. Winding fill works because all the parts are traced in the same direction.
    skyline.setFillRule(Qt::WindingFill);
    each([&] {
        p.setPen(QPen(palette::withAlpha(palette::gold, 160), 1.2));
        p.setBrush(palette::withAlpha(palette::nightDeep, 245));
        // simplified merges the parts into one outline; otherwise the gold pen would also trace
        // the edges where drums, domes and ground overlap.
        p.drawPath(skyline.simplified());
        // Lit windows along the ground.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < buildings; ++i) {
            const qreal cx = i * span + span * 0.5;
            for (int w = -1; w <= 1; ++w) {
                const QRectF win(cx + w * 14 - 3, h * 0.86 - 24, 6, 12);
                p.setBrush(palette::withAlpha(palette::goldLight, 170));
                p.drawPath(ornament::pointedArch(win, 0.6));
            }
        }
    });
    // A band of gold stars along the ground line.
    each([&] { ornament::starRow(p, QPointF(0, h * 0.93), QPointF(loop, h * 0.93), 8, palette::withAlpha(palette::gold, 170)); });
    p.end();
    return image;
}

}  // namespace skin::menuart
