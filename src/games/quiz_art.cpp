/*
 * Paints the quiz's pictures with QPainter at run time. quizBackground comes first and builds the
 * full screen: wells, resting rings, score tablet, clock and idle button. quizLookStrip and
 * quizNextButtonLook then cut their rectangle out of that finished background and paint the
 * changed part over it, so a look copied onto the screen matches its surroundings. Both use the
 * same paintRing and paintNextButton as the background, which keeps resting and lit shapes in the
 * same place. gamePicture lets a PNG on the disc take the place of a drawn picture.
 */
#include "games/quiz_art.h"

#include "platform/files.h"
#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace games {

namespace {

namespace pal = skin::palette;
namespace orn = skin::ornament;

// Subtracting this corner turns a ring's screen position into its place in a strip: ring 1 at
// (566, 135) lands at (2, 19). It has to agree with the rectangle of lookStrip in quiz_layout.cpp.
constexpr QPoint kStripCorner{564, 116};
// The rings on screen, by answer.
constexpr std::array<QRect, 3> kRings = {QRect(566, 135, 60, 45), QRect(566, 194, 59, 45),
                                         QRect(566, 258, 60, 45)};

// The same rectangle as the clickable Label1 in the layout, so the painted button and its click
// area coincide.
constexpr QRect kNextButton{256, 416, 129, 42};
// The rectangle of Image1 in the layout. The button moved into it starts at y = 416 - 419 = -3,
// but paintNextButton insets its plate by 4, so the plate begins at y = 1 and stays whole.
constexpr QRect kNextLook{254, 419, 138, 47};

const QColor kRightGreen(0x2f, 0xa8, 0x5a);
const QColor kWrongRed(0xc0, 0x39, 0x2b);

// The Arabic-Indic digits follow each other from U+0660, so 3 gives U+0663. Valid for a single
// digit, 0 to 9.
QString arabicDigit(int n) { return QString(QChar(0x0660 + n)); }

// A dark well with a gilded edge, where light text is read.
void paintWell(QPainter& p, const QRectF& r, qreal radius) {
    // The same outline serves four times: moved down 3 pixels as a shadow, then filled, then
    // stroked twice. The shadow has to come first or it would darken the well.
    QPainterPath well;
    well.addRoundedRect(r, radius, radius);
    p.fillPath(well.translated(0, 3), pal::withAlpha(pal::nightDeep, 150));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::nightDeep);
    g.setColorAt(1, pal::night.darker(115));
    p.fillPath(well, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::goldDark, 2.4));
    p.drawPath(well);
    // The thin bright line runs along the middle of the 2.4 wide dark one, leaving about 0.7 of
    // dark gold showing on either side.
    p.setPen(QPen(pal::gold, 1.0));
    p.drawPath(well);
}

// One ring: an octagon of gold around a well holding the answer's number,
// or the mark of the look.
void paintRing(QPainter& p, const QRectF& r, int answer, std::optional<RingLook> look) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The octagon needs a square, so the shorter side decides: a 60 by 45 ring gives 45 - 3 = 42,
    // centred in the rectangle.
    const qreal side = std::min(r.width(), r.height()) - 3;
    const QRectF box(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    // An empty look equals none of the enumerators, so a ring at rest keeps these defaults and
    // ends in the number branch below.
    QColor well = pal::teal;
    QColor edge = pal::gold;
    bool glow = false;
    if (look == RingLook::Hover) {
        well = pal::tealLight;
        edge = pal::goldLight;
        glow = true;
    } else if (look == RingLook::Right || look == RingLook::Revealed) {
        // The chosen right answer and the revealed one share the green and the tick; the glow and
        // the light gold edge mark the player's own choice.
        well = kRightGreen;
        edge = look == RingLook::Right ? pal::goldLight : kRightGreen.lighter(150);
        glow = look == RingLook::Right;
    } else if (look == RingLook::Wrong) {
        well = kWrongRed;
        edge = pal::goldLight;
    }
    // Painted before the octagon so that the light shows around it and not over it.
    if (glow) orn::glow(p, box.center(), side * 0.62, pal::withAlpha(pal::goldLight, 150));
    p.setPen(QPen(pal::goldDark, 1.2));
    p.setBrush(edge);
    p.drawPath(orn::octagon(box, side * 0.29));
    QRadialGradient g(box.center() - QPointF(side * 0.12, side * 0.15), side * 0.6);
    g.setColorAt(0, well.lighter(140));
    g.setColorAt(1, well.darker(150));
    p.setBrush(g);
    p.setPen(QPen(pal::withAlpha(pal::nightDeep, 160), 0.8));
    // The inner octagon loses 4 on each side, so its corner value is taken from side - 8; with a
    // side of 42 that is 34 * 0.29, the same proportion as the outer one.
    p.drawPath(orn::octagon(box.adjusted(4, 4, -4, -4), (side - 8) * 0.29));

    const QPointF c = box.center();
    // The marks are measured in tenths of the side, 4.2 pixels for a side of 42, so they scale
    // with the ring.
    const qreal u = side / 10.0;
    if (look == RingLook::Right || look == RingLook::Revealed) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-2.6 * u, 0.2 * u));
        tick.lineTo(c + QPointF(-0.7 * u, 2.1 * u));
        tick.lineTo(c + QPointF(2.8 * u, -2.2 * u));
        // Without this the painter would close the open tick and fill it with the gradient still
        // set as brush.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::ivory, 1.3 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    } else if (look == RingLook::Wrong) {
        p.setPen(QPen(pal::ivory, 1.2 * u, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-2.2 * u, -2.2 * u), c + QPointF(2.2 * u, 2.2 * u));
        p.drawLine(c + QPointF(-2.2 * u, 2.2 * u), c + QPointF(2.2 * u, -2.2 * u));
    } else {
        skin::CaptionStyle style;
        style.face = skin::kTitleFace;
        style.pixelSize = int(side * 0.5);
        style.align = Qt::AlignCenter;
        style.colour = look == RingLook::Hover ? pal::ivory : pal::goldLight;
        // Raising the top edge by 2 lifts the centred digit by 1 pixel.
        skin::drawCaption(p, box.adjusted(0, -2, 0, 0), arabicDigit(answer), style);
    }
    p.restore();
}

// The next-question button: a teal plaque with pointed ends and its
// caption on one line.
void paintNextButton(QPainter& p, const QRectF& r, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) orn::glow(p, r.center(), r.width() * 0.6, pal::withAlpha(pal::goldLight, 110));
    const QRectF plate = r.adjusted(2, 4, -2, -4);
    QPainterPath shape;
    // Half the height as the length of the points makes their edges slope at 45 degrees: a 42 high
    // button has a 34 high plate and points of 17.
    const qreal tip = plate.height() / 2;
    shape.moveTo(plate.left(), plate.center().y());
    shape.lineTo(plate.left() + tip, plate.top());
    shape.lineTo(plate.right() - tip, plate.top());
    shape.lineTo(plate.right(), plate.center().y());
    shape.lineTo(plate.right() - tip, plate.bottom());
    shape.lineTo(plate.left() + tip, plate.bottom());
    shape.closeSubpath();
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, lit ? pal::tealLight : pal::teal);
    g.setColorAt(1, lit ? pal::teal : pal::nightDeep);
    p.setBrush(g);
    p.setPen(QPen(lit ? pal::goldLight : pal::gold, lit ? 2.0 : 1.4));
    p.drawPath(shape);
    skin::CaptionStyle style;
    style.pixelSize = 18;
    style.align = Qt::AlignCenter;
    style.colour = pal::ivory;
    style.gilded = lit;
    // The caption is kept to the straight middle part, clear of both points.
    skin::drawCaption(p, plate.adjusted(tip, 0, -tip, 0), QStringLiteral("السؤال التالي"), style);
    p.restore();
}

// The right-aligned text box runs from x = 122 to 234, just right of the number boxes, which end
// at 116.
void paintScoreCaption(QPainter& p, int top, const QString& text) {
    skin::CaptionStyle style;
    style.pixelSize = 17;
    style.align = Qt::AlignRight | Qt::AlignVCenter;
    style.colour = pal::ivory;
    skin::drawCaption(p, QRectF(122, top, 112, 24), text, style);
}

}  // namespace

// The conversion gives the painter a direct-colour image to work on; the caller's ground stays as
// it was.
QImage quizBackground(const QImage& ground) {
    QImage image = ground.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The question, and a star at each end of its well.
    paintWell(p, QRectF(12, 24, 616, 76), 10);
    // 12 and 628 are the left and right edges of the question's well, and 62 is its middle height.
    for (qreal x : {12.0, 628.0}) {
        p.setPen(QPen(pal::goldDark, 0.6));
        p.setBrush(pal::gold);
        p.drawPath(orn::khatam(QPointF(x, 62), 7));
    }
    // The answers, each in its own well beside its ring.
    const std::array<QRectF, 3> answers = {QRectF(8, 131, 562, 58), QRectF(13, 190, 557, 58),
                                           QRectF(13, 254, 557, 58)};
    // All wells come before the rings, because the wells reach x = 570 and the rings start at 566;
    // the other order would cover the rings' left edge.
    for (const QRectF& r : answers) paintWell(p, r, 8);
    for (int i = 0; i < 3; ++i) paintRing(p, kRings[size_t(i)], i + 1, std::nullopt);

    // The scores: a tablet with the three captions right of their numbers.
    QPainterPath tablet;
    tablet.addRoundedRect(QRectF(62, 372, 182, 86), 8, 8);
    p.fillPath(tablet, pal::withAlpha(pal::nightDeep, 200));
    p.setPen(QPen(pal::goldDark, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tablet);
    paintScoreCaption(p, 381, QStringLiteral("الإجابات الصحيحة"));
    paintScoreCaption(p, 406, QStringLiteral("الإجابات الخاطئة"));
    paintScoreCaption(p, 429, QStringLiteral("مجموع الأسئلة"));
    for (int top : {381, 406, 429}) {
        p.setPen(QPen(pal::withAlpha(pal::gold, 150), 1));
        p.setBrush(pal::withAlpha(pal::night, 230));
        p.drawRoundedRect(QRectF(74, top + 1, 42, 22), 4, 4);
    }

    // The clock: a gilded octagon the seconds are shown in.
    const QRectF clock(286, 337, 60, 60);
    // The clock's centre, (316, 367), is also the centre of the label l17 in the layout, so the
    // centred seconds sit in the middle of the octagon.
    orn::glow(p, clock.center(), 40, pal::withAlpha(pal::gold, 70));
    p.setPen(QPen(pal::goldDark, 1.5));
    p.setBrush(pal::gold);
    p.drawPath(orn::octagon(clock, 17));
    p.setBrush(pal::nightDeep);
    p.setPen(QPen(pal::goldLight, 0.8));
    p.drawPath(orn::octagon(clock.adjusted(5, 5, -5, -5), 15));
    skin::CaptionStyle small;
    small.pixelSize = 14;
    small.align = Qt::AlignCenter;
    small.colour = pal::ivoryDim;
    skin::drawCaption(p, QRectF(270, 398, 92, 18), QStringLiteral("الوقت المتبقي"), small);

    paintNextButton(p, QRectF(kNextButton), false);

    // Where the title of the set stands.
    p.setPen(QPen(pal::withAlpha(pal::gold, 90), 1));
    p.setBrush(Qt::NoBrush);
    // Leaves 2.5 pixels around the 214 by 64 title pictures placed at (412, 338).
    p.drawRoundedRect(QRectF(409.5, 335.5, 219, 69), 10, 10);
    // The painter has to let go of the image before the image is returned.
    p.end();
    return image;
}

QImage quizLookStrip(RingLook look, const QImage& background) {
    // The copy already holds the resting rings; the new look is painted over them at the same size
    // and place.
    QImage strip = background.copy(QRect(kStripCorner, QSize(64, 217))).convertToFormat(QImage::Format_RGB32);
    QPainter p(&strip);
    for (int i = 0; i < 3; ++i) {
        const QRectF r = QRectF(kRings[size_t(i)]).translated(-kStripCorner);
        paintRing(p, r, i + 1, look);
    }
    p.end();
    return strip;
}

QImage quizNextButtonLook(const QImage& background) {
    QImage look = background.copy(kNextLook).convertToFormat(QImage::Format_RGB32);
    QPainter p(&look);
    paintNextButton(p, QRectF(kNextButton.translated(-kNextLook.topLeft())), true);
    p.end();
    return look;
}

// Any set other than 1 gets the Quran title, the same rule quizSetFiles follows.
QImage quizTitlePicture(int set) {
    QImage image(214, 64, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 64);
    g.setColorAt(0, pal::teal);
    g.setColorAt(1, pal::nightDeep);
    // A new QImage has undefined pixels, so the ground has to fill all of it before anything
    // translucent is laid on top.
    p.fillRect(image.rect(), g);
    orn::starLattice(p, QRectF(image.rect()), 16, pal::withAlpha(pal::gold, 40));
    orn::gildedFrame(p, QRectF(2.5, 2.5, 209, 59), 3);
    skin::CaptionStyle style;
    style.face = skin::kTitleFace;
    style.pixelSize = 28;
    style.align = Qt::AlignCenter;
    style.gilded = true;
    skin::drawCaption(p, QRectF(12, 6, 190, 50), set == 1 ? QStringLiteral("مسابقة الفقه")
                                                          : QStringLiteral("مسابقة القرآن"), style);
    p.end();
    return image;
}

// Falls back to the drawn picture both when the disc has no such file and when the file does not
// load as a PNG.
QImage gamePicture(const QString& screenClass, const QString& control, const QImage& drawn) {
    const std::string name = "skin\\" + screenClass.toStdString() + "\\" + control.toStdString() + ".png";
    if (const auto path = platform::resolveDiscPath(name)) {
        QImage image;
        if (image.load(QString::fromStdString(path->string()), "PNG")) return image;
    }
    return drawn;
}

}  // namespace games
