#pragma once
// Drawing a window of consecutive lines of a line store into a text label.
// The label is transparent over the screen's background picture; before a
// line is drawn, the background under its band is copied back onto the
// label, so a scroll step never repaints more of the screen than the window.

#include "textview/glyph_face.h"
#include "textview/window_table.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <span>
#include <string>
#include <vector>

namespace textview {

// What the window is drawn on.
struct WindowCanvas {
    QImage* surface = nullptr;           // the label's drawing surface, label-sized
    QPoint labelPos;                     // the label's top-left on the screen
    const QImage* background = nullptr;  // the screen's background picture
    QPoint backgroundPos;                // its top-left on the screen
    // When set, every band restored is noted here in order (label
    // coordinates, before clipping): for tools and tests that follow the
    // copies.
    std::vector<QRect>* bands = nullptr;
};

// How the window draws.
struct WindowStyle {
    QFont font;
    QColor colour;
    int windowLines = 9;
    int rightMargin = 5;
    int drawnBand = 25;
};

WindowStyle windowStyle(const TextWindowParams& params);

// The top of slot j in label coordinates.
constexpr int slotTop(int j) { return kFirstSlotTop + kSlotStep * j; }

// Restores the rows above slot 0, draws lines topLine .. topLine +
// windowLines - 1 (those that exist) into consecutive slots from slot 0, then
// restores every later slot up to slot windowLines inclusive from the
// background. A line's marks may stand above its slot, in the band of the
// line before or, for slot 0, in the rows above it (the font keeps them
// there). Returns the part of the label
// that may have changed, for the caller to show at once.
QRect renderTextWindow(const WindowCanvas& canvas, const WindowStyle& style,
                       std::span<const std::string> lines, int topLine, const GlyphSet& marks);

}  // namespace textview
