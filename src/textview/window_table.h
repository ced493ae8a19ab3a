#pragma once
// The text windows of the reading screens: where each screen's text label
// lies, how it draws, and the line store that feeds it. One row per screen;
// the screens and the renderer read their geometry from here only.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

#include <span>
#include <string_view>

namespace textview {

struct FontSpec {
    std::string_view face;
    int pixelHeight = 0;
};

QFont toQFont(const FontSpec& spec);

struct TextWindowParams {
    std::string_view screen;      // "form17"
    std::string_view label;       // the text label drawn into: "lmtn"
    QRect labelRect;              // in screen client coordinates
    QRgb colour;
    int windowLines;              // lines drawn per window
    int rightMargin;              // the pen starts at label width - margin
    int drawnBand;                // height restored under a drawn line
    std::string_view store;       // the hidden line store memo: "me3"
    QSize storeSize;              // the store's outer size
    FontSpec storeFont;
    bool storeScrollBar;          // the store has a vertical scroll bar
    std::string_view drawTrigger; // hidden label whose click draws the window
};

// Every window is drawn in the body face at 27 pixels.
inline constexpr FontSpec kTextFont{"Varo01 Zedad", 27};
// The top of the first slot and the step between slots, in label pixels.
inline constexpr int kFirstSlotTop = 5;
inline constexpr int kSlotStep = 25;
// Height restored over a slot that receives no line.
inline constexpr int kEmptyBand = 30;
// The full-screen background picture the bands are restored from.
inline constexpr std::string_view kBackground = "m1";

std::span<const TextWindowParams> textWindowTable();
// The row of screen ("form17"); throws platform::Error for a screen without
// a text window.
const TextWindowParams& textWindowParams(std::string_view screen);

}  // namespace textview
