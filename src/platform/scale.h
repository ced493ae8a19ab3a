#pragma once
// Integer scaling: every window drawn at N times its 640 by 480 design, each
// design pixel an N by N block. Qt's device-independent pixels carry it:
// widgets, layouts and the pointer keep design coordinates, and pictures,
// which are drawn without smoothing, come out as blocks.
//
// The factor is fixed before the QApplication exists. A fractional factor
// would blur every picture, so an automatic one is rounded to a whole number.

#include <QPoint>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

inline constexpr int kMinScale = 1;
inline constexpr int kMaxScale = 4;

// Before the QApplication: a factor (kMinScale..kMaxScale) fixes the scale
// whatever the display says; nullopt takes the display's own, rounded to a
// whole number (0.5 rounds down: 1.5 stays 1).
void prepareScale(std::optional<int> factor);

// After the QApplication: the factor the screens are drawn at.
int screenScale();

// After the QApplication, on X11 at a factor above 1: the pointer's device
// pixels are taken as the design pixel they lie in. Qt divides them by the
// factor and rounds, which puts the right half of a design pixel in its
// neighbour: clicks and hover would miss the pictures by half a pixel.
void snapPointerToDesignPixels();

// The pointer in design pixels, exact at any factor (Qt's own position
// rounds like the events do). Falls back to QCursor::pos() off X11.
QPoint exactPointerPos();

// The device-pixel snapping itself, on one event as the X server sends it
// (core and XInput 2 pointer events; others are left as they are).
// `xiOpcode` is the XInput extension's major opcode, 0 when absent.
void snapPointerEvent(void* xcbEvent, int factor, std::uint8_t xiOpcode);

}  // namespace platform
