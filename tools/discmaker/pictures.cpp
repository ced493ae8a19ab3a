/*
 * Paints the star animation, the hand cursor and the intro video from fixed shapes, with time as
 * the one thing that moves them. A frame number becomes a position in the cycle or the film, and
 * angles, glows and opacities are computed from that position, so frames can be made in any order.
 * Layers are painted from back to front, and save and restore keep one layer's rotation from
 * reaching the next. Scattered stars restart from a constant seed, which holds them in place from
 * frame to frame.
 */
#include "discmaker/pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace discmaker {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

const QColor kNightDeep(8, 16, 46);
const QColor kNight(24, 44, 102);
const QColor kGoldLight(250, 222, 128);
const QColor kGold(214, 164, 52);
const QColor kGoldDark(128, 88, 20);


// The eight-point star: two squares, one turned by 45 degrees.
QPolygonF eightPointStar(double outer, double inner) {
    QPolygonF star;
    for (int k = 0; k < 16; ++k) {
        const double r = k % 2 == 0 ? outer : inner;
        // The sixteen vertices lie 22.5 degrees apart, outer and inner in turn. Taking off a
        // quarter turn puts the first one at the top, since y grows downwards.
        const double a = k * kTau / 16 - kTau / 4;
        star << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}

void drawTwinklingStars(QPainter& p, int count, QSizeF area, double cycle, std::uint32_t seed) {
    Scatter s{seed};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        const QPointF at(s.next() * area.width(), s.next() * area.height());
        const double phase = s.next();
        const double size = 0.6 + s.next() * 1.2;
        // The sine is mapped to 0.45 to 1, so a star dims but never goes out. Its phase shifts it
        // against the others, and adding a whole number to cycle gives the same glow again.
        const double glow = 0.45 + 0.55 * (0.5 + 0.5 * std::sin(kTau * (cycle + phase)));
        p.setBrush(QColor(255, 250, 225, static_cast<int>(255 * glow)));
        p.drawEllipse(at, size, size);
    }
}

// Gold lit from the top left of the picture whatever the painter's turn, so
// a turned star keeps its light and the cycle closes without a jump.
QBrush goldBrush(double radius, double turnedDegrees) {
    QLinearGradient g(QPointF(-radius, -radius), QPointF(radius, radius));
    g.setColorAt(0, kGoldLight);
    g.setColorAt(0.55, kGold);
    g.setColorAt(1, kGoldDark);
    QBrush brush(g);
    // The painter's rotation also turns the brush, so the gradient is turned back by the same
    // angle. The caller must pass the angle it gave to rotate.
    brush.setTransform(QTransform().rotate(-turnedDegrees));
    return brush;
}

}  // namespace

QImage starFrame(int n) {
    QImage image(kStarSize, kStarSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Frame 1 gives 0 and frame 100 gives 0.99; the position 1 would repeat frame 1, so it is left
    // out.
    const double cycle = static_cast<double>(n - 1) / kStarFrames;  // 0 .. <1
    const QPointF centre(kStarSize / 2.0, kStarSize / 2.0);

    QRadialGradient sky(centre, kStarSize * 0.75);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kNightDeep);
    p.fillRect(image.rect(), sky);
    drawTwinklingStars(p, 40, QSizeF(kStarSize, kStarSize), cycle, 77);

    // From here the origin is the centre, which the rotations below turn about; the sky and the
    // stars needed the corner as origin.
    p.translate(centre);

    // A soft halo that breathes once per cycle.
    const double breath = 0.5 + 0.5 * std::sin(kTau * cycle);
    QRadialGradient halo(QPointF(0, 0), 104);
    halo.setColorAt(0, QColor(255, 214, 110, static_cast<int>(70 + 50 * breath)));
    halo.setColorAt(1, QColor(255, 214, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, 0), 104, 104);

    // A ring of sixteen beads turning the other way (one bead step a cycle).
    p.save();
    // Sixteen beads stand 22.5 degrees apart, so after one cycle each bead sits where its
    // neighbour was.
    p.rotate(-22.5 * cycle);
    p.setBrush(kGoldLight);
    for (int k = 0; k < 16; ++k) {
        const double a = k * kTau / 16;
        p.drawEllipse(QPointF(96 * std::cos(a), 96 * std::sin(a)), 3.2, 3.2);
    }
    p.restore();

    // The star itself, one symmetry step (45 degrees) a cycle.
    p.save();
    p.rotate(45.0 * cycle);
    p.setPen(QPen(kGoldDark, 2.5));
    p.setBrush(goldBrush(82, 45.0 * cycle));
    p.drawPolygon(eightPointStar(82, 62));
    p.setPen(QPen(kGoldDark, 1.5));
    p.setBrush(kNight);
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.restore();

    // An inner star turning back at twice the pace.
    p.save();
    // Ninety degrees is two symmetry steps of the inner star, so it too closes without a jump. A
    // turn that is not a multiple of 45 would break the loop.
    p.rotate(-90.0 * cycle);
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldBrush(30, -90.0 * cycle));
    p.drawPolygon(eightPointStar(31, 21));
    p.setBrush(kGoldLight);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 6, 6);
    p.restore();
    // The painter is ended before the image it draws on is converted to three bytes a pixel.
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage handCursorImage() {
    QImage image(kCursorSize, kCursorSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath hand;
    // The parts overlap, and the default odd-even rule would leave holes where two of them meet.
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(7, 0.5, 5, 18), 2.5, 2.5);     // the pointing finger
    hand.addRoundedRect(QRectF(11.5, 8, 4.5, 11), 2.2, 2.2);  // three curled fingers
    hand.addRoundedRect(QRectF(15.5, 9, 4.5, 10), 2.2, 2.2);
    hand.addRoundedRect(QRectF(19.5, 10.5, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(7, 14, 17, 12), 4, 4);         // the palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.5, -2, 5, 10), 2.4, 2.4);
    // The mapping turns the thumb about its own origin first and then moves it to (6, 17).
    hand.addPath(QTransform().translate(6, 17).rotate(-40).map(thumb));
    hand.addRect(QRectF(9, 25, 13, 5));                        // the cuff
    // Merging the parts into one outline keeps the black pen off the edges inside the hand.
    hand = hand.simplified();

    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    // Finger creases, so the hand reads at 32 pixels.
    p.setPen(QPen(QColor(60, 60, 60), 0.9));
    p.drawLine(QPointF(15.7, 12), QPointF(15.7, 17));
    p.drawLine(QPointF(19.7, 13), QPointF(19.7, 17.5));
    p.drawLine(QPointF(9, 25), QPointF(22, 25));
    p.end();
    return image;
}

QPoint handCursorHotspot() { return QPoint(9, 1); }

QImage introFrame(int i, const QFont& titleFont) {
    QImage image(kIntroWidth, kIntroHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Dividing by the frame count less one makes the last frame, 124, reach exactly 1, where the
    // fade to black is complete.
    const double t = static_cast<double>(i) / (kIntroFrames - 1);  // 0 .. 1
    const auto ease = [](double x) { x = std::clamp(x, 0.0, 1.0); return x * x * (3 - 2 * x); };

    QLinearGradient sky(QPointF(0, 0), QPointF(0, kIntroHeight));
    sky.setColorAt(0, QColor(4, 9, 32));
    sky.setColorAt(1, QColor(22, 40, 96));
    p.fillRect(image.rect(), sky);
    drawTwinklingStars(p, 70, QSizeF(kIntroWidth, kIntroHeight * 0.8), t * 2.5, 2024);

    // The crescent rises and brightens over the first two thirds.
    const double rise = ease(t / 0.65);
    // The moon's centre climbs from y 150 to 88 and stops at t = 0.65, where rise reaches 1.
    const QPointF moon(kIntroWidth * 0.5, 150 - 62 * rise);
    QPainterPath disc;
    disc.addEllipse(moon, 34, 34);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(14, -8), 29, 29);
    QRadialGradient glow(moon, 70);
    glow.setColorAt(0, QColor(255, 220, 120, static_cast<int>(90 * rise)));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(moon, 70, 70);
    QColor gold = kGoldLight;
    gold.setAlphaF(0.35 + 0.65 * rise);
    p.setBrush(gold);
    p.drawPath(disc.subtracted(bite));

    // The title fades in under the crescent.
    const double words = ease((t - 0.35) / 0.25);
    p.setFont(titleFont);
    QColor ink = kGoldLight;
    // The opacity is 0 up to t = 0.35 and full from 0.6, roughly frames 44 to 75.
    ink.setAlphaF(words);
    p.setPen(ink);
    p.drawText(QRectF(0, 168, kIntroWidth, 46), Qt::AlignCenter,
               QString::fromUtf8("\u0634\u0647\u0631 \u0631\u0645\u0636\u0627\u0646 "
                                 "\u0627\u0644\u0645\u0628\u0627\u0631\u0643"));

    // In from black at the start, out to black at the end.
    const double fade = std::min(ease(t / 0.1), ease((1 - t) / 0.12));
    // Painted last so that it covers the title too. At both ends fade is 0 and the black is
    // opaque; between t = 0.1 and 0.88 it is fully transparent.
    p.fillRect(image.rect(), QColor(0, 0, 0, static_cast<int>(255 * (1 - fade))));
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace discmaker
