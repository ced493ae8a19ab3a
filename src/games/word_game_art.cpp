/*
 * Draws the word game's pictures with QPainter: the 640 by 480 screen background, the lit strip
 * for its bottom panel, the ground of the help icon, the on-screen keyboard and the result dialog.
 * One routine paints the panel in screen coordinates for the background, the strip and the help
 * icon, so whatever is cut from it lines up with the background. The keyboard picture takes its
 * key positions from the keyboard's control list and its glyphs from the key table passed in.
 * Nothing is kept between calls; each picture is built afresh and returned by value.
 */
#include "games/word_game_art.h"

#include "games/puzzle_art.h"
#include "games/word_game.h"
#include "platform/controls/control.h"
#include "platform/glyph_text.h"
#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace games {

namespace {

namespace pal = skin::palette;
namespace orn = skin::ornament;

// Must stay equal to the top left of kPanel, because wordHoverStrip cuts its picture from this
// point.
constexpr QPoint kPanelCorner(9, 384);
constexpr QRectF kPanel(9, 384, 424, 87);

enum class Icon { NewGame, Reveal, Keyboard };

// The caption is held as UTF-8 bytes and becomes a QString in paintButton.
struct PanelButton {
    QRectF rect;
    Icon icon;
    const char* caption;
};

// Rectangles are in screen coordinates, not relative to the panel: the first button, at 156, 395,
// lands at 147, 11 in the strip cut from 9, 384.
const PanelButton kButtons[] = {
    {{156, 395, 57, 45}, Icon::NewGame, "لعبة جديدة"},
    {{317, 398, 49, 42}, Icon::Reveal, "أظهر حرفا"},
    {{376, 398, 52, 43}, Icon::Keyboard, "لوحة المفاتيح"},
};

skin::CaptionStyle smallCaption(QColor colour) {
    skin::CaptionStyle s;
    s.pixelSize = 13;
    s.align = Qt::AlignCenter;
    s.colour = colour;
    return s;
}

// Draws around the centre of the rectangle with fixed offsets, so the icon keeps its size whatever
// the button's size; lit changes only the ink.
void paintIcon(QPainter& p, const QRectF& r, Icon icon, bool lit) {
    const QColor ink = lit ? pal::goldLight : pal::ivory;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = r.center();
    switch (icon) {
    case Icon::NewGame: {
        // A turning arrow.
        p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(c.x() - 11, c.y() - 11, 22, 22);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 100 and sweeping 290 ends at 30 degrees, which leaves a gap at the upper
        // right for the arrowhead.
        p.drawArc(ring, 100 * 16, 290 * 16);
        QPainterPath head;
        head.moveTo(c.x() + 1, c.y() - 17);
        head.lineTo(c.x() + 9, c.y() - 11);
        head.lineTo(c.x() + 1, c.y() - 5);
        head.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(head);
        break;
    }
    case Icon::Reveal: {
        // A lamp's flame over an eye.
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        QPainterPath eye;
        eye.moveTo(c.x() - 14, c.y());
        // A quadratic curve reaches only half way to its control point, so an offset of 12 raises
        // the lid by 6 pixels and leaves room for the pupil of radius 4.
        eye.quadTo(c.x(), c.y() - 12, c.x() + 14, c.y());
        eye.quadTo(c.x(), c.y() + 12, c.x() - 14, c.y());
        p.drawPath(eye);
        p.setBrush(ink);
        p.drawEllipse(c, 4, 4);
        break;
    }
    case Icon::Keyboard: {
        const QRectF body(c.x() - 17, c.y() - 9, 34, 19);
        p.setPen(QPen(ink, 1.6));
        p.setBrush(pal::withAlpha(pal::nightDeep, 200));
        p.drawRoundedRect(body, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // Six keys at a step of 5 end at 3 + 25 + 3.2 = 31.2 of the body's 34 pixels; the second
        // row ends at 11.2, clear of the long key at 13.
        for (int row = 0; row < 2; ++row)
            for (int k = 0; k < 6; ++k)
                p.drawRect(QRectF(body.left() + 3 + 5 * k, body.top() + 3 + 5 * row, 3.2, 3.2));
        p.drawRect(QRectF(body.left() + 8, body.top() + 13, 18, 3));
        break;
    }
    }
    p.restore();
}

void paintButton(QPainter& p, const PanelButton& b, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The glow goes down before the plate, so the plate covers its middle and the light shows
    // around the edge.
    if (lit) orn::glow(p, b.rect.center(), b.rect.width() * 0.7, pal::withAlpha(pal::gold, 110));
    QPainterPath plate;
    plate.addRoundedRect(b.rect.adjusted(1, 1, -1, -1), 8, 8);
    QLinearGradient g(b.rect.topLeft(), b.rect.bottomLeft());
    g.setColorAt(0, lit ? pal::tealLight : pal::teal);
    g.setColorAt(1, lit ? pal::teal : pal::nightDeep);
    p.fillPath(plate, g);
    p.setPen(QPen(lit ? pal::goldLight : pal::gold, lit ? 2.0 : 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    paintIcon(p, b.rect, b.icon, lit);
    // The caption stands below the button and is 6 pixels wider on each side, so a button needs
    // about 16 free pixels under it.
    skin::drawCaption(p, QRectF(b.rect.left() - 6, b.rect.bottom() + 1, b.rect.width() + 12, 15),
                      QString::fromUtf8(b.caption), smallCaption(lit ? pal::goldLight : pal::ivoryDim));
    p.restore();
}

void well(QPainter& p, const QRectF& r, QColor fill) {
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, fill);
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The panel in screen coordinates, its buttons lit or at rest.
void paintPanel(QPainter& p, bool lit) {
    // Lit applies to all three buttons at once, while plate, wells and their captions look the
    // same in both states. The time, the points and the help icon itself are not drawn here, only
    // their places and captions.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(kPanel.adjusted(1, 1, -1, -1), 10, 10);
    QLinearGradient g(kPanel.topLeft(), kPanel.bottomLeft());
    g.setColorAt(0, pal::nightLift);
    g.setColorAt(1, pal::night);
    p.fillPath(plate, g);
    p.setPen(QPen(pal::gold, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    // The time and the points in their wells, captions under them.
    well(p, QRectF(66, 399, 64, 31), pal::nightDeep);
    skin::drawCaption(p, QRectF(62, 432, 72, 16), QStringLiteral("الوقت"), smallCaption(pal::ivoryDim));
    well(p, QRectF(229, 399, 71, 33), pal::parchment);
    skin::drawCaption(p, QRectF(225, 434, 79, 16), QStringLiteral("النقاط"), smallCaption(pal::ivoryDim));
    skin::drawCaption(p, QRectF(14, 440, 46, 16), QStringLiteral("مساعدة"), smallCaption(pal::ivoryDim));
    for (const PanelButton& b : kButtons) paintButton(p, b, lit);
    orn::starRow(p, QPointF(40, 462), QPointF(400, 462), 4, pal::withAlpha(pal::gold, 120));
    p.restore();
}

}  // namespace

QImage wordBackground(const QImage& ground) {
    QImage image = ground.convertToFormat(QImage::Format_RGB32);
    // Every later coordinate assumes 640 by 480, so a ground of another size is stretched to fit,
    // without keeping its proportions.
    if (image.size() != QSize(640, 480)) image = image.scaled(640, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The board the cells stand on, under the title's band.
    const QRectF board(6, 46, 628, 334);
    QLinearGradient g(board.topLeft(), board.bottomLeft());
    g.setColorAt(0, pal::parchment);
    g.setColorAt(1, pal::parchmentDeep);
    p.fillRect(board, g);
    orn::starLattice(p, board, 30, pal::withAlpha(pal::goldDark, 26));
    // The frame's rectangle ends at 380 + 3 = 383, one pixel above the panel, and begins at 43, so
    // the title band, which reaches down to 44, has to be painted after it.
    orn::gildedFrame(p, board.adjusted(-3, -3, 3, 3), 3);
    QPainterPath band;
    band.addRoundedRect(QRectF(70, 10, 560, 34), 8, 8);
    p.fillPath(band, pal::parchment);
    p.setPen(QPen(pal::gold, 1.4));
    p.drawPath(band);
    skin::CaptionStyle title;
    title.face = skin::kTitleFace;
    title.pixelSize = 20;
    title.align = Qt::AlignCenter;
    title.gilded = true;
    skin::drawCaption(p, QRectF(6, 10, 62, 34), QStringLiteral("الحروف"), title);
    paintPanel(p, false);
    p.end();
    return image;
}

// Paints on a full screen-sized image so that paintPanel can keep its screen coordinates, then
// cuts out the panel. The size 424 by 87 must match kPanel. Outside the plate's rounded corners
// the strip shows the plain night fill, not the background's ground.
QImage wordHoverStrip() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(pal::night);
    QPainter p(&image);
    paintPanel(p, true);
    p.end();
    return image.copy(QRect(kPanelCorner, QSize(424, 87)));
}

QImage wordHelpIcon(bool lit) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(pal::night);
    {
        QPainter p(&image);
        paintPanel(p, false);
    }
    return helpIcon(image.copy(25, 405, 30, 30), lit);
}

QImage keyboardPicture(const std::array<int, 127>& keys) {
    QImage image(311, 124, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 124);
    g.setColorAt(0, pal::nightLift);
    g.setColorAt(1, pal::nightDeep);
    p.fillRect(image.rect(), g);
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 308, 121), 6, 6);
    QFont glyphs = platform::controlFont(QStringLiteral("Varo01 Zedad"), 18);
    for (const platform::ControlSpec& key : keyboardControls()) {
        // Only labels are drawn as keys; other kinds of control in the list leave no mark on the
        // picture.
        if (key.kind != platform::ControlKind::Label) continue;
        const QRectF r = QRectF(key.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath cap;
        cap.addRoundedRect(r, 3, 3);
        p.fillPath(cap, pal::parchment);
        p.setPen(QPen(pal::goldDark, 0.8));
        p.drawPath(cap);
        if (key.tag == 0) {
            // The space bar clears the selected symbol's letter.
            skin::drawCaption(p, r, QStringLiteral("مسح الحرف"), smallCaption(pal::goldDark));
            continue;
        }
        // The table has 127 entries, entry c - 1 for character c: tag 97 reads keys[96], and tag
        // 127 reads the last one. A larger tag would read past the end, so its cap stays blank, as
        // does a key whose glyph is zero.
        if (key.tag > 127) continue;
        const int glyph = keys[std::size_t(key.tag - 1)];
        if (glyph <= 0) continue;
        p.setFont(glyphs);
        p.setPen(pal::nightDeep);
        const std::string code(1, char(glyph));
        // The text rectangle gains 3 pixels above and below, which gives tall glyphs more room
        // without moving their centre.
        p.drawText(r.adjusted(0, -3, 0, 3), Qt::AlignCenter, platform::glyphsToQString(code));
    }
    p.end();
    return image;
}

QImage resultPicture() {
    QImage image(398, 251, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 251);
    g.setColorAt(0, pal::parchment);
    g.setColorAt(1, pal::parchmentDeep);
    p.fillRect(image.rect(), g);
    orn::starLattice(p, QRectF(image.rect()), 28, pal::withAlpha(pal::goldDark, 24));
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 392, 245));
    p.setPen(QPen(pal::gold, 1));
    // The half-pixel offset centres the one-pixel pen on whole pixels, which keeps this inner line
    // sharp under antialiasing.
    p.drawRect(QRectF(6.5, 6.5, 385, 238));
    p.setPen(QPen(pal::withAlpha(pal::goldDark, 150), 1));
    p.drawLine(QPointF(14, 70), QPointF(384, 70));
    // The exclamation badge, which is also the way out (Label2).
    orn::medallion(p, QRectF(15, 197, 35, 35), skin::Look::Rest);
    p.setBrush(pal::teal);
    p.setPen(Qt::NoPen);
    // The disc shares the medallion's centre, 15 + 17.5 = 32.5 across and 197 + 17.5 = 214.5 down;
    // the stem and dot use the same 32.5, so moving the badge means changing all four shapes.
    p.drawEllipse(QPointF(32.5, 214.5), 11, 11);
    p.setBrush(pal::ivory);
    p.drawRoundedRect(QRectF(30.5, 206, 4, 11), 2, 2);
    p.drawEllipse(QPointF(32.5, 221.5), 2.2, 2.2);
    p.end();
    return image;
}

}  // namespace games
