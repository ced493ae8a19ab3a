#pragma once
// A text window on a patterned background, and the pixels the window must
// show: the label's first 5 rows and every band from slot 0 to slot
// windowLines restored from the background under the label, and each drawn
// line's glyph boxes in its slot.

#include "probe_font.h"

#include "textview/render.h"

#include <QImage>

#include <string>
#include <vector>

namespace probe {

// A 640 by 480 background whose every pixel tells where it came from.
QImage patternedBackground();

// What a label showed before the window was drawn.
inline constexpr QRgb kStale = 0xffff00ff;

// Line i of a test text: a few glyphs that differ from line to line, one of
// them a mark.
std::string testLine(int i);
std::vector<std::string> testText(int lineCount);

struct Window {
    explicit Window(const textview::TextWindowParams& params);

    // Draws with the renderer, noting the bands it restores.
    void render(const std::vector<std::string>& lines, int topLine);
    // The pixels the label must show after lines were drawn from topLine,
    // when it showed before what it shows where nothing is restored.
    QImage expected(const std::vector<std::string>& lines, int topLine,
                    QRgb before = kStale) const;
    // The bands that must be restored, in order.
    std::vector<QRect> expectedBands(int drawn) const;

    const textview::TextWindowParams& params;
    textview::WindowStyle style;
    QImage background;
    QImage surface;
    std::vector<QRect> bands;
};

}  // namespace probe
