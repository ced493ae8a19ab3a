/*
 * Paints the puzzle's pictures with QPainter and returns them as QImages, keeping nothing between
 * calls. The board panel is the base for the change button's look and the puzzle's help icon: both
 * are cut from a freshly painted board, so they blend in when laid over it. The coordinates repeat
 * those of the control tables in puzzle_layout.cpp, on the screen for the background and inside
 * pm1 for the board, so a control moved there has to be moved here too.
 */
#include "games/puzzle_art.h"

#include "games/puzzle.h"
#include "skin/caption.h"
#include "skin/ornament.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace games {

namespace {

namespace pal = skin::palette;
namespace orn = skin::ornament;

// The change button inside the board panel, and its look's corner.
constexpr QRectF kChangeButton(429, 199, 67, 32);
// The corner of Image4, while the button above has the rectangle of Label5. The look is 97 by 58
// and the button 67 by 32, which leaves a margin of 15 pixels at the sides and 13 above and below
// for the glow.
constexpr QPointF kChangeLookCorner(414, 186);

// A picture of that size on the light ground of the board, with the star
// lattice over it.
QImage panelGround(int width, int height) {
    // A new QImage starts with undefined pixels, so the gradient has to cover the whole rectangle
    // before anything is laid over it.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(image.rect());
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pal::parchment);
    g.setColorAt(1, pal::parchmentDeep);
    p.fillRect(r, g);
    orn::starLattice(p, r, 26, pal::withAlpha(pal::goldDark, 34));
    return image;
}

// Paints the button wherever r lies, so the board and the cut-out look share one drawing. Saving
// and restoring the painter keeps the pen and brush set here out of what the caller paints next.
void paintChangeButton(QPainter& p, const QRectF& r, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) orn::glow(p, r.center(), r.width() * 0.75, pal::withAlpha(pal::gold, 120));
    QPainterPath plate;
    // The inset makes room for the outline: the lit pen is 2 wide and reaches 1 pixel beyond the
    // path, just to the edge of r.
    plate.addRoundedRect(r.adjusted(1, 1, -1, -1), 9, 9);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, lit ? pal::tealLight : pal::teal);
    g.setColorAt(1, lit ? pal::teal : pal::night);
    p.fillPath(plate, g);
    p.setPen(QPen(lit ? pal::goldLight : pal::gold, lit ? 2.0 : 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    skin::CaptionStyle style;
    style.pixelSize = 17;
    style.align = Qt::AlignCenter;
    style.colour = pal::ivory;
    style.gilded = lit;
    skin::drawCaption(p, r.adjusted(4, 0, -4, 0), QStringLiteral("قطعة أخرى"), style);
    p.restore();
}

}  // namespace

QImage puzzleBackground(const QImage& ground) {
    // QImage shares its pixels until one side writes, so painting on the result leaves the
    // caller's ground as it was.
    QImage image = ground.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    skin::CaptionStyle title;
    title.face = skin::kTitleFace;
    title.pixelSize = 20;
    title.align = Qt::AlignCenter;
    title.gilded = true;
    skin::drawCaption(p, QRectF(8, 12, 100, 34), QStringLiteral("لعبة الصورة"), title);
    // The thumbnail's frame.
    orn::window(p, QRectF(23, 54, 70, 70), 5);
    skin::CaptionStyle caption;
    caption.pixelSize = 15;
    caption.align = Qt::AlignCenter;
    caption.colour = pal::ivoryDim;
    skin::drawCaption(p, QRectF(8, 130, 100, 20), QStringLiteral("الصورة كاملة"), caption);
    // The time, in a dark cartouche with its caption above.
    skin::drawCaption(p, QRectF(8, 290, 100, 22), QStringLiteral("الوقت الباقي"), caption);
    // The plate spans x 22 to 92 and y 313 to 344, around the time labels tl1 and tl2, which
    // together span x 29 to 84 and y 316 to 341.
    QPainterPath cartouche;
    cartouche.addRoundedRect(QRectF(22, 313, 70, 31), 8, 8);
    p.fillPath(cartouche, pal::nightDeep);
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cartouche);
    // The board's gilded frame around the panel.
    orn::gildedFrame(p, QRectF(106, 31, 524, 416), 3);
    p.end();
    return image;
}

QImage puzzleBoard() {
    QImage image = panelGround(512, 404);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The board: a dark seat for each cell, so the grid shows between the
    // pieces as thin lines.
    p.fillRect(QRectF(0, 0, kBoardSize + 1, kBoardSize + 2), pal::goldDark);
    // Seats repeat every 80 pixels but are 78 wide, which leaves 2 pixels of the gold fill between
    // them: the first column covers x 1 to 79, the second starts at 81, and the last ends at 399.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            p.fillRect(QRectF(1 + 80 * c, 1 + 80 * r, kPieceSize, kPieceSize), pal::nightLift);
    // The right column: the tray under its caption, then the change button.
    skin::CaptionStyle caption;
    caption.pixelSize = 17;
    caption.align = Qt::AlignCenter;
    caption.colour = pal::nightDeep;
    skin::drawCaption(p, QRectF(404, 56, 108, 30), QStringLiteral("القطعة التالية"), caption);
    orn::window(p, QRectF(422, 95, kPieceSize, kPieceSize), 6);
    paintChangeButton(p, kChangeButton, false);
    skin::CaptionStyle hint;
    hint.pixelSize = 13;
    hint.bold = false;
    hint.align = Qt::AlignCenter;
    hint.colour = pal::goldDark;
    skin::drawCaption(p, QRectF(404, 262, 108, 20), QStringLiteral("اسحب القطعة"), hint);
    skin::drawCaption(p, QRectF(404, 282, 108, 20), QStringLiteral("إلى مكانها"), hint);
    p.setPen(QPen(pal::goldDark, 0.6));
    p.setBrush(pal::gold);
    p.drawPath(orn::khatam(QPointF(458, 330), 14));
    p.drawPath(orn::khatam(QPointF(458, 370), 8, 22.5));
    p.end();
    return image;
}

// Paints the lit button over the resting one in a cut of the board. Shifting the button by the
// cut's corner keeps it in place: 429 - 414 and 199 - 186 put it at 15, 13.
QImage puzzleChangeLook() {
    const QImage board = puzzleBoard();
    QImage look = board.copy(QRect(kChangeLookCorner.toPoint(), QSize(97, 58)));
    QPainter p(&look);
    paintChangeButton(p, kChangeButton.translated(-kChangeLookCorner), true);
    p.end();
    return look;
}

QImage puzzleHelpIcon(bool lit) { return helpIcon(puzzleBoard().copy(449, 10, 30, 30), lit); }

// Paints on its own copy of the ground, so a caller's image stays unchanged. The drawing is fixed
// around the centre 15, 15 and is not scaled to a ground of another size.
QImage helpIcon(QImage ground, bool lit) {
    QImage image = std::move(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    orn::medallion(p, QRectF(0, 0, 30, 30), lit ? skin::Look::Lit : skin::Look::Rest);
    p.setBrush(lit ? pal::tealLight : pal::teal);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(15, 15), 9, 9);
    skin::CaptionStyle style;
    style.pixelSize = 18;
    style.align = Qt::AlignCenter;
    style.colour = pal::ivory;
    skin::drawCaption(p, QRectF(0, 1, 30, 28), QStringLiteral("؟"), style);
    p.end();
    return image;
}

QImage puzzleCoveredCell() {
    QImage image(kPieceSize, kPieceSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(image.rect());
    // The radius is 54.6 pixels and a corner lies about 55.2 from the centre, so the deepest tone
    // is reached just at the corners.
    QRadialGradient g(r.center(), kPieceSize * 0.7);
    g.setColorAt(0, pal::parchment);
    g.setColorAt(1, pal::parchmentDeep.darker(106));
    p.fillRect(r, g);
    p.setPen(QPen(pal::withAlpha(pal::goldDark, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(orn::khatam(r.center(), 30, 22.5));
    p.setPen(QPen(pal::goldDark, 1.5));
    // Half of the 1.5 pen is 0.75, so this inset keeps the full width of the outline inside the
    // image.
    p.drawRect(r.adjusted(0.75, 0.75, -0.75, -0.75));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.setPen(pal::teal);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    return image;
}

QImage puzzleMessagePicture() {
    QImage image = panelGround(299, 100);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(pal::goldDark, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 293, 94));
    p.setPen(QPen(pal::gold, 1));
    p.drawRect(QRectF(6.5, 6.5, 286, 87));
    // The exit button at Label2.
    orn::medallion(p, QRectF(16, 55, 33, 34), skin::Look::Rest);
    p.setPen(QPen(pal::ivory, 2.2, Qt::SolidLine, Qt::RoundCap));
    // The strokes cross at 32.5, 72, the centre of the medallion, whose rectangle is that of
    // Label2 in the message table.
    p.drawLine(QPointF(27, 66.5), QPointF(38, 77.5));
    p.drawLine(QPointF(27, 77.5), QPointF(38, 66.5));
    orn::starRow(p, QPointF(70, 72), QPointF(280, 72), 6, pal::withAlpha(pal::goldDark, 180));
    p.end();
    return image;
}

}  // namespace games
