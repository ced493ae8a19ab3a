// A full window of nine 45-glyph lines drawn glyph by glyph, bands restored
// from the background, against nine plain drawText calls of the same mapped
// strings on the same surface: placing glyphs one at a time must stay within
// twice the cost of letting Qt lay the lines out.
#include "ratio.h"

#include "textview/render.h"
#include "textview/window_table.h"

#include "platform/glyph_text.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace {

struct Scene {
    Scene() {
#ifdef TEXTVIEW_BODY_FONT
        QFontDatabase::addApplicationFont(QStringLiteral(TEXTVIEW_BODY_FONT));
#endif
        const auto& params = textview::textWindowParams("form17");
        style = textview::windowStyle(params);
        labelPos = params.labelRect.topLeft();
        surface = QImage(params.labelRect.size(), QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        background = QImage(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                background.setPixel(x, y, qRgb(x & 0xff, y & 0xff, 0x80));
        // Letters of the glyph fonts (codes 29 to 190) with a mark after
        // every fifth, as vowelled text has them.
        for (int i = 0; i < 9; ++i) {
            std::string line;
            for (int k = 0; line.size() < 45; ++k) {
                line.push_back(static_cast<char>(29 + (i * 37 + k * 11) % 162));
                if (k % 5 == 4 && line.size() < 45) line.push_back(static_cast<char>(198 + k % 4));
            }
            lines.push_back(line);
            mapped.push_back(platform::glyphsToQString(line));
        }
        marks = textview::standardMarkGlyphs();
    }

    textview::WindowStyle style;
    QPoint labelPos;
    QImage surface;
    QImage background;
    std::vector<std::string> lines;
    std::vector<QString> mapped;
    textview::GlyphSet marks;
};

Scene& scene() {
    static Scene s;
    return s;
}

void renderWindow(benchmark::State& state) {
    Scene& s = scene();
    const textview::WindowCanvas canvas{&s.surface, s.labelPos, &s.background, QPoint(0, 0)};
    for (auto _ : state) {
        textview::renderTextWindow(canvas, s.style, s.lines, 0, s.marks);
        benchmark::DoNotOptimize(s.surface.constBits());
    }
}

void drawTextLines(benchmark::State& state) {
    Scene& s = scene();
    const int ascent = QFontMetrics(s.style.font).ascent();
    for (auto _ : state) {
        QPainter painter(&s.surface);
        painter.setFont(s.style.font);
        painter.setPen(s.style.colour);
        for (std::size_t i = 0; i < s.mapped.size(); ++i)
            painter.drawText(QPointF(0, textview::slotTop(int(i)) + ascent), s.mapped[i]);
        painter.end();
        benchmark::DoNotOptimize(s.surface.constBits());
    }
}

const bool registered = [] {
    tavenor::bench::registerRatio("render_text_window", 2.0, renderWindow, drawTextLines);
    return true;
}();

}  // namespace
