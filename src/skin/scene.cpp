#include "skin/scene.h"

#include "skin/art.h"
#include "skin/caption.h"
#include "skin/menu_art.h"
#include "skin/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// ---- helpers ----

bool isButton(Part part) {
    return part == Part::Button || part == Part::LabelButton || part == Part::Toggle;
}

bool isLookPicture(Part part) {
    return part == Part::HighlightLook || part == Part::PressedLook || part == Part::SelectedLook ||
           part == Part::HoverPanel || part == Part::ToggleOnLook;
}

QString arabicDigits(int n) {
    QString out;
    for (QChar c : QString::number(n)) out += QChar(0x0660 + (c.unicode() - '0'));
    return out;
}

// The buttons the scene lays in a column (tags from 1, stacked top to
// bottom), which get a ribbon joining them.
std::vector<const Element*> buttonColumn(const Scene& scene) {
    std::vector<const Element*> column;
    for (const auto& e : scene.elements)
        if (e.part == Part::Button && e.tag > 0 && e.rect.width() <= 50 && e.rect.height() <= 50)
            column.push_back(&e);
    std::sort(column.begin(), column.end(),
              [](const Element* a, const Element* b) { return a->rect.top() < b->rect.top(); });
    if (column.size() < 3) return {};
    int minX = column.front()->rect.left(), maxX = minX;
    for (const auto* e : column) {
        minX = std::min(minX, e->rect.left());
        maxX = std::max(maxX, e->rect.left());
    }
    if (maxX - minX > 80) return {};
    // Buttons side by side in a row are no column.
    if (column.back()->rect.top() - column.front()->rect.top() < column.front()->rect.height()) return {};
    return column;
}

// ---- the ground ----

void paintGround(QPainter& p, const Scene& scene) {
    const QRectF all(QPointF(0, 0), QSizeF(scene.size));
    QLinearGradient base(all.topLeft(), all.bottomLeft());
    base.setColorAt(0.0, palette::night);
    base.setColorAt(0.55, palette::nightLift.darker(135));
    base.setColorAt(1.0, palette::nightDeep);
    p.fillRect(all, base);
    // A night sky lit from the left third, where the screens keep their
    // picture.
    QRadialGradient light(QPointF(all.width() * 0.3, all.height() * 0.45), all.width() * 0.55);
    light.setColorAt(0.0, palette::withAlpha(palette::tealLight, 70));
    light.setColorAt(1.0, palette::withAlpha(palette::tealLight, 0));
    p.fillRect(all, light);
    ornament::starLattice(p, all, 40, palette::withAlpha(palette::gold, 26));
    // Darker edges frame the screen.
    QRadialGradient vignette(all.center(), all.width() * 0.75);
    vignette.setColorAt(0.6, palette::withAlpha(palette::nightDeep, 0));
    vignette.setColorAt(1.0, palette::withAlpha(palette::nightDeep, 170));
    p.fillRect(all, vignette);
    ornament::gildedFrame(p, all.adjusted(5.5, 5.5, -5.5, -5.5));
}

// A ribbon of teal edged with gold through the centres of a column of
// buttons, bending as they bend.
void paintRibbon(QPainter& p, const std::vector<const Element*>& column) {
    if (column.empty()) return;
    QPainterPath path;
    QPointF first = QRectF(column.front()->rect).center() - QPointF(0, 30);
    QPointF last = QRectF(column.back()->rect).center() + QPointF(0, 30);
    path.moveTo(first);
    QPointF prev = first;
    for (const auto* e : column) {
        const QPointF c = QRectF(e->rect).center();
        const QPointF mid = (prev + c) / 2;
        path.quadTo(prev, mid);
        prev = c;
    }
    path.quadTo(prev, last);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::nightDeep, 200), 32, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(palette::goldDark, 26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(palette::teal, 23, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(palette::withAlpha(palette::gold, 110), 0.8, Qt::DotLine));
    p.drawPath(path);
    p.restore();
}

// ---- the parts ----

// A small button shows its caption when it has one (a sign on the disc, a
// word on a plate), else its number.
// A small button with a word on it: a gilded plate the word fills.
void paintWordPlate(QPainter& p, const QRectF& r, const QString& caption, Look look) {
    const bool lit = look == Look::Lit || look == Look::Selected;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = r.adjusted(1, look == Look::Pressed ? 2 : 1, -1, -1);
    if (lit) ornament::glow(p, plate.center(), plate.width() * 0.7, palette::withAlpha(palette::goldLight, 90));
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0, lit ? palette::tealLight : palette::teal);
    g.setColorAt(1, look == Look::Pressed ? palette::nightDeep : palette::night);
    p.setBrush(g);
    p.setPen(QPen(lit ? palette::goldLight : palette::gold, lit ? 1.6 : 1.2));
    p.drawRoundedRect(plate, 5, 5);
    p.restore();
    CaptionStyle style;
    style.pixelSize = std::max(10, int(plate.height() * 0.55));
    style.align = Qt::AlignCenter;
    style.colour = lit ? palette::ivory : palette::goldLight;
    drawCaption(p, plate.adjusted(2, 0, -2, 0), caption, style);
}

void paintNumberedMedallion(QPainter& p, const QRectF& r, int tag, Look look, const QString& caption = {}) {
    if (caption.size() > 1) return paintWordPlate(p, r, caption, look);
    ornament::medallion(p, r, look);
    if (tag <= 0 && caption.isEmpty()) return;
    const bool lit = look == Look::Lit || look == Look::Selected;
    // The number sits on a disc over the star's centre.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(lit ? palette::goldLight : palette::withAlpha(palette::goldDark, 200), 0.8));
    p.setBrush(look == Look::Pressed ? palette::nightDeep : lit ? palette::tealLight : palette::teal);
    const qreal disc = r.height() * 0.25;
    p.drawEllipse(r.center(), disc, disc);
    p.restore();
    CaptionStyle style;
    style.face = kTitleFace;
    style.pixelSize = int(r.height() * 0.5);
    style.align = Qt::AlignCenter;
    style.colour = look == Look::Pressed ? palette::gold : lit ? palette::ivory : palette::ivoryDim;
    if (!caption.isEmpty()) {
        // A sign (an arrow) is drawn as large as a digit.
        drawCaption(p, r.adjusted(1, -1, -1, 1), caption, style);
        return;
    }
    drawCaption(p, r.adjusted(0, -1, 0, 1), arabicDigits(tag), style);
}

// A tall button: a pointed arch with a crescent and a star over its caption.
void paintArchButton(QPainter& p, const QRectF& r, const QString& caption, Look look) {
    const bool lit = look == Look::Lit || look == Look::Selected;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF arch = r.adjusted(2, 2, -2, -2);
    const QPainterPath shape = ornament::pointedArch(arch, 0.7);
    if (lit) ornament::glow(p, arch.center(), arch.height() * 0.6, palette::withAlpha(palette::goldLight, 90));
    QLinearGradient g(arch.topLeft(), arch.bottomLeft());
    g.setColorAt(0.0, lit ? palette::tealLight : palette::teal);
    g.setColorAt(1.0, look == Look::Pressed ? palette::nightDeep : palette::night);
    p.setBrush(g);
    p.setPen(QPen(lit ? palette::goldLight : palette::gold, lit ? 2.0 : 1.5));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, 120), 0.8));
    p.drawPath(ornament::pointedArch(arch.adjusted(4, 4, -4, -2), 0.7));

    // Crescent and star in the crown of the arch.
    const QPointF moon(arch.center().x(), arch.top() + arch.height() * 0.36);
    const qreal mr = arch.width() * 0.2;
    QPainterPath crescent;
    crescent.addEllipse(moon, mr, mr);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(mr * 0.45, -mr * 0.2), mr * 0.85, mr * 0.85);
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? palette::ivory : palette::goldLight);
    p.drawPath(crescent.subtracted(bite));
    p.drawPath(ornament::star(moon + QPointF(mr * 0.7, -mr * 0.1), mr * 0.38, mr * 0.16, 8));

    CaptionStyle style;
    style.pixelSize = std::max(11, int(arch.width() * 0.2));
    style.align = Qt::AlignCenter;
    style.colour = lit ? palette::ivory : palette::goldLight;
    drawWordLines(p, arch.left() + 4, arch.width() - 8, arch.bottom() - 6 - wordLinesHeight(caption, style, 1.35),
                  caption, style, 1.35);
    p.restore();
}

}  // namespace

PlaqueLayout plaqueLayout(const QRectF& r, const QString& caption, Look look) {
    const bool lit = look == Look::Lit || look == Look::Selected || look == Look::Pressed;
    const bool pressed = look == Look::Pressed;
    PlaqueLayout l;
    // Pressed, the plaque sinks a pixel and its well darkens.
    l.plate = r.adjusted(1.5, pressed ? 2.5 : 1.5, -1.5, pressed ? -0.5 : -1.5);
    l.starY = l.plate.top() + l.plate.height() * (lit ? 0.3 : 0.34);
    l.starRadius = std::min(l.plate.width(), l.plate.height()) * (lit ? 0.16 : 0.13);
    l.captionStyle.pixelSize = std::clamp(int(l.plate.width() * (lit ? 0.2 : 0.19)), 11, 22);
    l.captionStyle.align = Qt::AlignCenter;
    l.captionStyle.gilded = lit;
    l.captionStyle.colour = palette::ivory;
    // The words share what is left under the star; on a plaque too low for
    // them at that size (a panel cut by the screen's edge) they are set
    // smaller until they fit.
    const qreal below = l.starY + l.starRadius + 2;
    const qreal room = l.plate.bottom() - 4 - below;
    while (l.captionStyle.pixelSize > 8 && wordLinesHeight(caption, l.captionStyle, 1.3) > room)
        --l.captionStyle.pixelSize;
    const qreal height = wordLinesHeight(caption, l.captionStyle, 1.3);
    l.caption = QRectF(l.plate.left() + 3, below + std::max<qreal>(0, room - height) / 2, l.plate.width() - 6, height);
    return l;
}

namespace {

// A label that acts as a button: a small arch plaque with its caption, or
// with the plaque raised and lit when a hover panel shows it.
void paintPlaque(QPainter& p, const QRectF& r, const QString& caption, Look look) {
    const bool lit = look == Look::Lit || look == Look::Selected || look == Look::Pressed;
    const PlaqueLayout l = plaqueLayout(r, caption, look);
    const QRectF& plate = l.plate;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The glow fades out before the plaque's own rectangle ends: a raised
    // panel is copied by that rectangle, and a glow cut there would show
    // its hard edges against the ground around it.
    if (lit)
        ornament::glow(p, r.center(),
                       std::min({std::max(plate.width(), plate.height()) * 0.7, r.width() / 2, r.height() / 2}),
                       palette::withAlpha(palette::goldLight, 80));
    const bool pressed = look == Look::Pressed;
    const QPainterPath shape = ornament::pointedArch(plate, 0.5);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0.0, pressed ? palette::nightDeep : lit ? palette::tealLight : palette::withAlpha(palette::teal, 210));
    g.setColorAt(1.0, pressed ? palette::teal : lit ? palette::teal : palette::withAlpha(palette::night, 210));
    p.setBrush(g);
    p.setPen(QPen(lit ? palette::goldLight : palette::gold, lit ? 2.0 : 1.2));
    p.drawPath(shape);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::withAlpha(palette::gold, lit ? 170 : 100), 0.8));
    p.drawPath(ornament::pointedArch(plate.adjusted(3.5, 3.5, -3.5, -2), 0.5));

    p.setPen(QPen(palette::goldDark, 0.6));
    p.setBrush(lit ? palette::goldLight : palette::gold);
    p.drawPath(ornament::khatam(QPointF(plate.center().x(), l.starY), l.starRadius, 22.5));

    drawWordLines(p, l.caption.left(), l.caption.width(), l.caption.top(), caption, l.captionStyle, 1.3);
    p.restore();
}

// The speaker: a loudspeaker with sound waves when on, struck through when
// off.
void paintSpeaker(QPainter& p, const QRectF& r, bool on) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF well = r.adjusted(2, 2, -2, -2);
    if (on) ornament::glow(p, well.center(), well.width() * 0.6, palette::withAlpha(palette::goldLight, 90));
    p.setPen(QPen(on ? palette::goldLight : palette::goldDark, 1.5));
    QRadialGradient g(well.center() - QPointF(well.width() * 0.15, well.height() * 0.2), well.width() * 0.7);
    g.setColorAt(0, on ? palette::tealLight : palette::teal);
    g.setColorAt(1, palette::night);
    p.setBrush(g);
    p.drawEllipse(well);

    const qreal u = well.width() / 10.0;
    const QPointF c = well.center() - QPointF(u * 1.2, 0);
    QPainterPath cone;
    cone.moveTo(c + QPointF(-u * 2.2, -u * 1.1));
    cone.lineTo(c + QPointF(-u * 0.9, -u * 1.1));
    cone.lineTo(c + QPointF(u * 1.0, -u * 2.6));
    cone.lineTo(c + QPointF(u * 1.0, u * 2.6));
    cone.lineTo(c + QPointF(-u * 0.9, u * 1.1));
    cone.lineTo(c + QPointF(-u * 2.2, u * 1.1));
    cone.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(on ? palette::ivory : palette::ivoryDim);
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    if (on) {
        for (int i = 1; i <= 3; ++i) {
            p.setPen(QPen(palette::withAlpha(palette::goldLight, 255 - i * 45), u * 0.6, Qt::SolidLine, Qt::RoundCap));
            const qreal rr = u * (1.1 + i * 1.05);
            p.drawArc(QRectF(c.x() + u * 1.2 - rr, c.y() - rr, 2 * rr, 2 * rr), -45 * 16, 90 * 16);
        }
    } else {
        p.setPen(QPen(palette::withAlpha(palette::gold, 200), u * 0.55, Qt::SolidLine, Qt::RoundCap));
        const QPointF x0 = c + QPointF(u * 2.2, -u * 1.2);
        p.drawLine(x0, x0 + QPointF(u * 2.4, u * 2.4));
        p.drawLine(x0 + QPointF(0, u * 2.4), x0 + QPointF(u * 2.4, 0));
    }
    p.restore();
}

void paintButton(QPainter& p, const Element& e, Look look) {
    const QRectF r(e.rect);
    // A look is copied by its rectangle alone: nothing of it may fall
    // outside, or the background and the look would disagree there.
    p.save();
    p.setClipRect(e.rect, Qt::IntersectClip);
    if (e.part == Part::Toggle) {
        paintSpeaker(p, r, look == Look::Selected);
    } else if (e.part == Part::LabelButton && !e.panel.isEmpty()) {
        menuart::paintPanelRow(p, r, e.caption, look);
    } else if (e.part == Part::LabelButton) {
        paintPlaque(p, r, e.caption, look);
    } else if (r.width() > 60 && r.height() <= 60 && !e.caption.isEmpty()) {
        menuart::paintTablet(p, r, e.caption, look);
    } else if (r.height() > 60 || r.width() > 60) {
        paintArchButton(p, r, e.caption, look);
    } else {
        paintNumberedMedallion(p, r, e.tag, look, e.caption);
    }
    p.restore();
}

void paintPage(QPainter& p, const QRectF& r, bool lightInk, qreal corner);

void paintCaption(QPainter& p, const Element& e) {
    // A title the screen writes itself (a text's title line) reads on a
    // plaque of its own: light under dark ink, deep under light ink.
    if (e.caption.isEmpty() && e.inked) {
        paintPage(p, QRectF(e.rect).adjusted(-8, -3, 8, 3), e.lightInk, 7);
        return;
    }
    if (e.caption.isEmpty()) return;
    p.save();
    p.setClipRect(e.rect, Qt::IntersectClip);
    CaptionStyle style;
    style.pixelSize = std::clamp(int(e.rect.height() * 0.62), 12, 26);
    style.align = Qt::AlignRight | Qt::AlignVCenter;
    const QRectF r = QRectF(e.rect).adjusted(2, 0, -4, 0);
    const QRectF took = drawCaption(p, r, e.caption, style);
    // A thin gilded rule under the caption, fading to the left.
    QLinearGradient g(took.left() - 20, 0, took.right(), 0);
    g.setColorAt(0, palette::withAlpha(palette::gold, 0));
    g.setColorAt(1, palette::withAlpha(palette::gold, 170));
    p.save();
    p.setPen(QPen(QBrush(g), 1.0));
    const qreal y = std::min(r.bottom() - 2, took.bottom() - 3);
    p.drawLine(QPointF(took.left() - 20, y), QPointF(r.right(), y));
    p.restore();
    p.restore();
}

void paintTitle(QPainter& p, const Scene& scene, const Element& background) {
    if (background.caption.isEmpty()) return;
    // Under the scene's picture window when it has one, else across the top,
    // below a banner that runs there.
    QRectF area(scene.size.width() * 0.2, 70, scene.size.width() * 0.6, 50);
    for (const auto& e : scene.elements)
        if (e.part == Part::BannerLabel && e.rect.top() < 70 && e.rect.width() > e.rect.height())
            area = QRectF(scene.size.width() * 0.2, e.rect.bottom() + 13, scene.size.width() * 0.6, 40);
    for (const auto& e : scene.elements) {
        if (e.part == Part::PictureWindow) {
            area = QRectF(e.rect.left() - 20, e.rect.bottom() + 10, e.rect.width() + 40, 44);
            break;
        }
    }
    CaptionStyle style;
    style.face = kTitleFace;
    style.pixelSize = 34;
    style.align = Qt::AlignCenter;
    style.gilded = true;
    const QRectF took = drawCaption(p, area, background.caption, style);
    const qreal rowY = std::min(took.bottom() + 2, area.bottom());
    ornament::starRow(p, QPointF(took.left() + 10, rowY), QPointF(took.right() - 10, rowY), 7,
                      palette::withAlpha(palette::gold, 200));
}

void paintBannerSeat(QPainter& p, const Element& e) {
    const QRectF r(e.rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A cartouche: a dark plate with pointed ends and a double gold edge.
    const qreal m = 8;
    QPainterPath plate;
    plate.moveTo(r.left() - m * 2.2, r.center().y());
    plate.lineTo(r.left() - m * 0.4, r.top() - m);
    plate.lineTo(r.right() + m * 0.4, r.top() - m);
    plate.lineTo(r.right() + m * 2.2, r.center().y());
    plate.lineTo(r.right() + m * 0.4, r.bottom() + m);
    plate.lineTo(r.left() - m * 0.4, r.bottom() + m);
    plate.closeSubpath();
    p.setPen(QPen(palette::goldDark, 3));
    p.setBrush(palette::nightDeep);
    p.drawPath(plate);
    p.setPen(QPen(palette::gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plate);
    p.setPen(QPen(palette::withAlpha(palette::gold, 140), 0.8));
    p.drawRect(r.adjusted(-2.5, -2.5, 2.5, 2.5));
    for (QPointF tip : {QPointF(r.left() - m * 2.2, r.center().y()), QPointF(r.right() + m * 2.2, r.center().y())}) {
        p.setBrush(palette::gold);
        p.setPen(Qt::NoPen);
        p.drawPath(ornament::khatam(tip, 5.5));
    }
    p.restore();
}

void paintPictureWindow(QPainter& p, const Element& e) {
    const QRectF r(e.rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A pointed crown above the window, then the gilded frame around it.
    const QRectF crown(r.left() + r.width() * 0.3, r.top() - 34, r.width() * 0.4, 40);
    p.setPen(QPen(palette::gold, 1.3));
    p.setBrush(palette::withAlpha(palette::nightDeep, 230));
    p.drawPath(ornament::pointedArch(crown, 0.8));
    p.setBrush(palette::gold);
    p.setPen(Qt::NoPen);
    p.drawPath(ornament::khatam(QPointF(crown.center().x(), crown.top() + 22), 7));
    p.restore();
    ornament::window(p, r, 10);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient well(r.center(), r.width() * 0.6);
    well.setColorAt(0, palette::nightLift);
    well.setColorAt(1, palette::nightDeep);
    p.fillRect(r, well);
    p.setPen(QPen(palette::withAlpha(palette::gold, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ornament::khatam(r.center(), r.width() * 0.3));
    p.restore();
}

// The page a text is read on. Glyphs are drawn straight onto the background
// (each line's band is restored from it before the line is drawn), so the
// page is part of the background: ivory under dark ink, a deep well under
// light ink, always with room around the text for the gilded edge.
void paintTextPage(QPainter& p, const Element& e) {
    paintPage(p, QRectF(e.rect).adjusted(-10, -6, 10, 8), e.lightInk, 9);
}

// A page or plaque with its gilded edge and corner stars.
void paintPage(QPainter& p, const QRectF& r, bool lightInk, qreal corner) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.addRoundedRect(r, corner, corner);
    // A soft shadow lifts the page off the ground.
    p.fillPath(page.translated(0, 3), palette::withAlpha(palette::nightDeep, 150));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lightInk) {
        g.setColorAt(0, palette::nightDeep);
        g.setColorAt(1, palette::night);
    } else {
        g.setColorAt(0, palette::parchment);
        g.setColorAt(1, palette::parchmentDeep);
    }
    p.fillPath(page, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::goldDark, 2.6));
    p.drawPath(page);
    p.setPen(QPen(palette::gold, 1.1));
    p.drawPath(page);
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(4, 4, -4, -4), corner - 3, corner - 3);
    p.setPen(QPen(palette::withAlpha(palette::goldDark, lightInk ? 160 : 110), 0.8));
    p.drawPath(inner);
    p.setPen(QPen(palette::goldDark, 0.6));
    p.setBrush(palette::gold);
    for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        p.drawPath(ornament::khatam(c, corner * 2 / 3));
    p.restore();
}

void paintElementAtRest(QPainter& p, const Scene& scene, const Element& e, Look look) {
    switch (e.part) {
    case Part::Button:
    case Part::LabelButton:
    case Part::Toggle:
        paintButton(p, e, look);
        break;
    case Part::Caption:
        paintCaption(p, e);
        break;
    case Part::Background:
        paintTitle(p, scene, e);
        break;
    case Part::BannerLabel:
        paintBannerSeat(p, e);
        break;
    case Part::ExitButton:
        p.drawImage(e.rect.topLeft(), art::exitFrame(0));
        break;
    case Part::PictureWindow:
        paintPictureWindow(p, e);
        break;
    case Part::TextPage:
        paintTextPage(p, e);
        break;
    default:
        break;
    }
}

// The elements a look picture covers, in the given look, over the scene at
// rest.
QImage lookOver(const Scene& scene, const Element& look, Look as, const QImage& rest) {
    QImage image = rest.isNull() ? paintScene(scene, Look::Rest) : rest.copy();
    QPainter p(&image);
    for (const auto& e : scene.elements) {
        if (!isButton(e.part) || !look.rect.intersects(e.rect) || e.panel != look.panel) continue;
        if (e.part == Part::Toggle && look.part != Part::ToggleOnLook) continue;
        if (look.part == Part::HoverPanel) {
            p.setClipRect(look.rect);
            paintPlaque(p, QRectF(look.rect), e.caption, Look::Lit);
        } else {
            paintButton(p, e, as);
        }
    }
    p.end();
    return image.copy(look.rect);
}

// A pop-up panel's face with its rows in the given look, as big as the
// panel.
QImage panelFace(const Scene& scene, const QString& panel, Look look) {
    const Element* face = nullptr;
    for (const auto& e : scene.elements)
        if (e.part == Part::PanelFace && e.panel == panel) face = &e;
    if (!face) return {};
    QImage image(face->rect.size(), QImage::Format_RGB32);
    QPainter p(&image);
    p.translate(-face->rect.topLeft());
    menuart::paintPanelPlate(p, QRectF(face->rect));
    for (const auto& e : scene.elements)
        if (e.panel == panel && isButton(e.part)) paintButton(p, e, look);
    p.end();
    return image;
}

// A look picture inside a pop-up panel: the panel's face with its rows in
// that look, cut to the picture's rectangle.
QImage panelLook(const Scene& scene, const Element& look, Look as) {
    const QImage face = panelFace(scene, look.panel, as);
    const Element* faceElement = nullptr;
    for (const auto& e : scene.elements)
        if (e.part == Part::PanelFace && e.panel == look.panel) faceElement = &e;
    if (face.isNull() || !faceElement) return {};
    return face.copy(look.rect.translated(-faceElement->rect.topLeft()));
}

}  // namespace

const Element* Scene::find(const QString& name) const {
    for (const auto& e : elements)
        if (e.name == name) return &e;
    return nullptr;
}

QStringList bannerPhrases(const QString& caption) {
    QStringList phrases;
    for (const QString& part : caption.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        if (!t.isEmpty()) phrases << t;
    }
    return phrases;
}

namespace {

// A menu of captioned tablets gets a rosette in the widest stretch of open
// ground between its controls, where its panels rise.
void paintOpenGround(QPainter& p, const Scene& scene) {
    const QRect band(0, 140, scene.size.width(), 260);
    bool tablets = false;
    std::vector<std::pair<int, int>> taken;
    for (const auto& e : scene.elements) {
        if (e.part == Part::PictureWindow || e.part == Part::TextPage) return;
        tablets |= e.part == Part::Button && e.rect.width() > 60 && e.rect.height() <= 60 && !e.caption.isEmpty();
        const bool occupies = isButton(e.part) || e.part == Part::BannerLabel || e.part == Part::NarrationBar ||
                              e.part == Part::Caption;
        // Banners are seated in a cartouche a little wider than they are.
        if (occupies && e.panel.isEmpty() && e.rect.intersects(band))
            taken.emplace_back(e.rect.left() - 20, e.rect.right() + 20);
    }
    if (!tablets && !taken.empty()) return;
    std::sort(taken.begin(), taken.end());
    int from = 16, bestFrom = 0, bestWidth = 0;
    taken.emplace_back(scene.size.width() - 16, scene.size.width());
    for (const auto& [left, right] : taken) {
        if (left - from > bestWidth) {
            bestWidth = left - from;
            bestFrom = from;
        }
        from = std::max(from, right);
    }
    if (bestWidth < 200) return;
    const qreal radius = std::min(bestWidth / 2.0 - 14, 122.0);
    menuart::paintEmblem(p, QPointF(bestFrom + bestWidth / 2.0, band.center().y()), radius);
}

}  // namespace

QImage paintScene(const Scene& scene, Look look) {
    QImage image(scene.size, QImage::Format_RGB32);
    QPainter p(&image);
    paintGround(p, scene);
    paintOpenGround(p, scene);
    paintRibbon(p, buttonColumn(scene));
    for (const auto& e : scene.elements) {
        // What lies in a pop-up panel is painted on the panel's face.
        if (isLookPicture(e.part) || !e.panel.isEmpty()) continue;
        paintElementAtRest(p, scene, e, (isButton(e.part) && e.part != Part::Toggle) ? look : Look::Rest);
    }
    return image;
}

QImage paintElement(const Scene& scene, const Element& e, const QImage& rest) {
    switch (e.part) {
    case Part::Background:
        return rest.isNull() ? paintScene(scene, Look::Rest) : rest;
    case Part::HighlightLook:
    case Part::HoverPanel:
        if (!e.panel.isEmpty()) return panelLook(scene, e, Look::Lit);
        return lookOver(scene, e, Look::Lit, rest);
    case Part::PressedLook:
        if (!e.panel.isEmpty()) return panelLook(scene, e, Look::Pressed);
        return lookOver(scene, e, Look::Pressed, rest);
    case Part::SelectedLook:
    case Part::ToggleOnLook:
        if (!e.panel.isEmpty()) return panelLook(scene, e, Look::Selected);
        return lookOver(scene, e, Look::Selected, rest);
    case Part::PanelFace:
        return panelFace(scene, e.panel, Look::Rest);
    case Part::Tile:
        return menuart::occasionTile(e.rect.size(), e.caption);
    case Part::Mosaic:
        // A mosaic strip is cut into 25 slices; the first is never shown.
        return menuart::mosaicStrip(e.rect.size(), e.rect.width() / 25);
    case Part::BannerStrip:
        return art::bannerStrip(e.rect.size(), false, bannerPhrases(e.caption));
    case Part::SideBannerStrip:
        return art::bannerStrip(e.rect.size(), true, bannerPhrases(e.caption));
    case Part::ExitFrame:
        return art::exitFrame(e.tag - 1);
    case Part::NarrationFace:
        return art::narrationFace();
    case Part::NarrationPressed:
        return art::narrationPressed();
    default:
        return {};
    }
}

}  // namespace skin
