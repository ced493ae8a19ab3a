/*
 * Lays out and paints a caption and, above it, an image that callers draw on. Changes of caption,
 * font, alignment or wrapping go through adjustSize(), which acts when auto-size is on and uses
 * the same line layout as painting, so measured and drawn lines agree. The image is held either as
 * surface_ or as pieces of a shared picture, and surface() turns the second form into the first
 * before anything is drawn on it. A change of size reaches resizeEvent(), which fits an existing
 * image to the label.
 */
#include "platform/controls/label.h"

#include "platform/controls/canvas.h"
#include "platform/controls/line_break.h"
#include "platform/glyph_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace platform {

namespace {

// Glyph captions hold the mapped form of the blank, so both forms have to count as a place to
// break.
bool isGap(QChar c) { return c == QChar(' ') || c == glyphChar(' '); }

QString withoutTrailingGaps(QString s) {
    while (!s.isEmpty() && isGap(s.back())) s.chop(1);
    return s;
}

// The caption cut into lines: at its line breaks, and with word wrap at the
// gaps that fit the width (a word wider than the width keeps its own line).
std::vector<QString> layoutLines(const QString& text, const QFont& font, int width, bool wrap) {
    std::vector<QString> lines;
    const QFontMetrics fm(font);
    // An empty text or paragraph still yields one empty line, so blank lines keep their height.
    for (const QString& para : text.split(QChar('\n'))) {
        if (!wrap) {
            lines.push_back(para);
            continue;
        }
        auto advance = [&](std::size_t i) { return fm.horizontalAdvance(para[qsizetype(i)]); };
        auto gap = [&](std::size_t i) { return isGap(para[qsizetype(i)]); };
        // With characters 10 wide and a width of 35, "ab cd" breaks after the blank into "ab " and
        // "cd", and the first is trimmed to "ab". Without the trim the blank would shift
        // right-aligned and centred lines.
        for (const LinePiece& piece : breakLine(std::size_t(para.size()), width, advance, gap, false))
            lines.push_back(withoutTrailingGaps(
                para.mid(qsizetype(piece.begin), qsizetype(piece.end - piece.begin))));
    }
    return lines;
}

}  // namespace

Label::Label(QWidget* parent) : Control(parent, Layer::Graphic) {}

// No adjustSize() is needed here: a changed font arrives as a FontChange event, and changeEvent()
// measures again.
void Label::setFont(const QString& face, int pixelHeight, bool bold) {
    QWidget::setFont(controlFont(face, pixelHeight, bold));
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    glyphs_.clear();
    glyphCaption_ = false;
    adjustSize();
    update();
}

// The flag is kept apart from the bytes so that an empty glyph caption can still be told from a
// plain one.
void Label::setGlyphCaption(std::string_view bytes) {
    caption_ = glyphsToQString(bytes);
    glyphs_.assign(bytes);
    glyphCaption_ = true;
    adjustSize();
    update();
}

void Label::setFontColor(const QColor& c) {
    fontColor_ = c;
    update();
}

void Label::setColor(const QColor& c) {
    color_ = c;
    update();
}

void Label::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void Label::setAlignment(Qt::Alignment a) {
    alignment_ = a;
    adjustSize();
    update();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    adjustSize();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    adjustSize();
    update();
}

int Label::textWidth(const QString& text) const { return textAdvance(font(), text); }

int Label::glyphTextWidth(std::string_view bytes) const { return glyphTextAdvance(font(), bytes); }

std::vector<QString> Label::captionLines() const {
    return layoutLines(caption_, font(), width(), wordWrap_);
}

// Does nothing unless auto-size is on. Without wrapping both sides follow the text; with wrapping
// the width is an input to the layout, so only the height changes.
void Label::adjustSize() {
    if (!autoSize_) return;
    const QFontMetrics fm(font());
    // An empty caption measures as one blank, so the label keeps a line's height.
    const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
    const std::vector<QString> lines = layoutLines(text, font(), width(), wordWrap_);
    int w = 0;
    for (const QString& line : lines) w = std::max(w, fm.horizontalAdvance(line));
    const int h = fm.height() * int(lines.size());
    if (wordWrap_) w = width();
    QRect r = geometry();
    // A label at x = 100 and 50 wide has its right edge at 149; shrunk to 30 and moved back to
    // that edge it starts at x = 120.
    const int right = r.right();
    r.setSize(QSize(w, h));
    // A right-aligned label keeps its right edge.
    if (alignment_ & Qt::AlignRight) r.moveRight(right);
    setGeometry(r);
}

// Brings the image to the label's present size and returns the member itself, so a later resize,
// showPieces() or clearSurface() changes what the reference shows.
QImage& Label::surface() {
    // A QImage with a zero side is null and would read as no surface, hence at least 1 x 1.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (!pieces_.empty()) {
        // They cover the label: nothing of the old surface stays.
        surface_ = QImage(wanted, QImage::Format_RGB32);
        // The qualified name is needed because the member copyRect() hides the free function, and
        // the member would call surface() again.
        for (const Piece& piece : pieces_)
            platform::copyRect(surface_, QRect(piece.at, piece.from.size()), piecesPicture_, piece.from);
        pieces_.clear();
        piecesPicture_ = QImage();
    }
    // Serves both the first call, when surface_ is null, and a resize. Old pixels stay at the top
    // left; a smaller label cuts off what lies beyond its new size.
    if (surface_.size() != wanted) {
        QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!surface_.isNull()) {
            QPainter p(&grown);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    return surface_;
}

// repaint() paints before it returns, whereas update() waits for the event loop.
void Label::updateSurface(const QRect& r) { repaint(r.isEmpty() ? rect() : r); }

// Copying the QImage shares its pixels, so keeping the picture costs little. The old surface has
// to go, because paintEvent() would draw it over the pieces.
void Label::showPieces(const QImage& picture, std::vector<Piece> pieces, const QRect& changed) {
    piecesPicture_ = picture;
    pieces_ = std::move(pieces);
    surface_ = QImage();
    updateSurface(changed);
}

void Label::clearSurface() {
    surface_ = QImage();
    pieces_.clear();
    piecesPicture_ = QImage();
    update();
}

void Label::copyRect(const QRect& destRect, const QImage& source, const QRect& sourceRect) {
    // surface() runs first, so pieces still pending become real pixels before the copy lands on
    // them. An empty result means nothing was written and needs no repaint.
    const QRect changed = platform::copyRect(surface(), destRect, source, sourceRect);
    if (!changed.isEmpty()) update(changed);
}

void Label::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A label without an image is left without one. Pieces are turned into a plain surface here,
    // since they were laid out for the old size.
    if (hasSurface()) surface();  // keeps what was drawn, grows transparent
}

void Label::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        adjustSize();
        update();
    }
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), color_);
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(fontColor_);
        const QFontMetrics fm(font());
        const std::vector<QString> lines = captionLines();
        const int lineHeight = fm.height();
        const int total = lineHeight * int(lines.size());
        // A label 40 high with two lines of 12 has 24 of text, so centring starts at y = 8 and the
        // second line at 20. Text taller than the label gives a negative start when centred or at
        // the bottom, and its top is cut off.
        int y = 0;
        if (alignment_ & Qt::AlignVCenter) y = (height() - total) / 2;
        if (alignment_ & Qt::AlignBottom) y = height() - total;
        for (const QString& line : lines) {
            const int w = fm.horizontalAdvance(line);
            int x = 0;
            if (alignment_ & Qt::AlignRight) x = width() - w;
            if (alignment_ & Qt::AlignHCenter) x = (width() - w) / 2;
            // drawText() takes the baseline, so the ascent is added to the top of the line.
            p.drawText(QPoint(x, y + fm.ascent()), line);
            y += lineHeight;
        }
    }
    // Painted last so that the image covers the caption; where a surface is still transparent, the
    // caption shows through.
    for (const Piece& piece : pieces_) p.drawImage(piece.at, piecesPicture_, piece.from);
    if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

}  // namespace platform
