/*
 * Paints two simple controls: a filled panel with an optional centred caption, and a rectangle or
 * rounded rectangle with an outline and a brush. The colour, caption, kind and pen setters store a
 * value and call update(), so several changes in a row can end in one later paintEvent() that
 * reads the stored state.
 */
#include "platform/controls/panel.h"

#include "platform/glyph_text.h"

#include <QPainter>

#include <algorithm>

namespace platform {

Panel::Panel(QWidget* parent) : Control(parent, Layer::Windowed) {}

void Panel::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void Panel::setColor(const QColor& c) {
    color_ = c;
    update();
}

void Panel::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void Panel::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void Panel::setGlyphCaption(std::string_view bytes) { setCaption(glyphsToQString(bytes)); }

void Panel::setFontColor(const QColor& c) {
    fontColor_ = c;
    update();
}

// Fill and caption are independent: a transparent panel still draws its caption.
void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), color_);
    if (caption_.isEmpty()) return;
    p.setFont(font());
    p.setPen(fontColor_);
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

Shape::Shape(QWidget* parent) : Control(parent, Layer::Graphic) {}

void Shape::setKind(Kind k) {
    kind_ = k;
    update();
}

void Shape::setPenColor(const QColor& c) {
    pen_ = c;
    update();
}

// A negative width becomes 0, which paintEvent() takes as no outline.
void Shape::setPenWidth(int w) {
    penWidth_ = std::max(0, w);
    update();
}

void Shape::setBrushColor(const QColor& c) {
    brush_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The outline runs along the middle of the pen, inside the control.
    const int inset = penWidth_ / 2;
    // With a width of 20 and a pen of 3, inset is 1, w is 18 and the box runs from 1 to 18, so the
    // pen covers 0 to 19.
    int w = width() - penWidth_ + 1;
    int h = height() - penWidth_ + 1;
    if (penWidth_ == 0) {
        --w;
        --h;
    }
    const QRectF box(inset, inset, std::max(0, w - 1), std::max(0, h - 1));
    if (penWidth_ > 0)
        p.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(brush_.isValid() ? QBrush(brush_) : QBrush(Qt::NoBrush));
    if (kind_ == Kind::Rectangle) {
        p.drawRect(box);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    // A 40 by 20 control with a pen of 1 gives a corner of 5 and radii of 2.5.
    const qreal corner = std::min(w, h) / 4.0;  // corner ellipse diameter
    p.drawRoundedRect(box, corner / 2, corner / 2);
}

}  // namespace platform
