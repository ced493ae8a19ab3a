#include "textview/render.h"

#include "textview/glyph_line.h"

#include "platform/controls/canvas.h"

#include <QPainter>

namespace textview {

namespace {

// Without a background, a band is made clear, so the label shows what lies
// under it.
void clearBand(QImage& surface, const QRect& band) {
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(band, Qt::transparent);
}

// Copies the background under the band [y, y + height) of the label back
// onto the label, source copy.
void restoreBand(const WindowCanvas& canvas, int y, int height) {
    const int width = canvas.surface->width();
    const QRect target(0, y, width, height);
    if (canvas.bands) canvas.bands->push_back(target);
    if (!canvas.background || canvas.background->isNull()) {
        clearBand(*canvas.surface, target);
        return;
    }
    const QRect source(canvas.labelPos - canvas.backgroundPos + QPoint(0, y), QSize(width, height));
    platform::copyRect(*canvas.surface, target, *canvas.background, source);
}

void drawLine(const WindowCanvas& canvas, const WindowStyle& style, const GlyphFace& face,
              std::string_view line, int y, const GlyphSet& marks) {
    if (line.empty()) return;
    QPainter painter(canvas.surface);
    painter.setPen(style.colour);
    drawGlyphLine(painter, face, line, canvas.surface->width() - style.rightMargin, y, marks);
}

}  // namespace

WindowStyle windowStyle(const TextWindowParams& params) {
    return {toQFont(kTextFont), QColor::fromRgb(params.colour), params.windowLines,
            params.rightMargin, params.drawnBand};
}

QRect renderTextWindow(const WindowCanvas& canvas, const WindowStyle& style,
                       std::span<const std::string> lines, int topLine, const GlyphSet& marks) {
    if (!canvas.surface || canvas.surface->isNull()) return {};
    const GlyphFace& face = GlyphFace::of(style.font);
    const auto lineCount = static_cast<long long>(lines.size());

    // The first line's marks stand in the rows above its slot: they are
    // restored with every draw, or marks of earlier top lines would stay.
    restoreBand(canvas, 0, kFirstSlotTop);
    int j = 0;
    for (long long i = topLine; i < static_cast<long long>(topLine) + style.windowLines; ++i) {
        if (i < 0 || i > lineCount - 1) continue;
        const int y = slotTop(j);
        restoreBand(canvas, y, style.drawnBand);
        ++j;
        drawLine(canvas, style, face, lines[static_cast<std::size_t>(i)], y, marks);
    }
    for (; j <= style.windowLines; ++j) restoreBand(canvas, slotTop(j), kEmptyBand);

    // Glyph ink may reach outside its band, so the whole label is shown again.
    return canvas.surface->rect();
}

}  // namespace textview
