#pragma once
// The content pictures the disc maker draws itself: the main menu's rotating
// star, the hand cursor and the frames of the intro video. Every picture is a
// pure function of its frame number, so rebuilding gives the same bytes.

#include <QImage>
#include <QFont>
#include <QPoint>

#include <cstdint>

namespace discmaker {

// A fixed little generator, so scattered stars and grains are the same on
// every build and every machine.
struct Scatter {
    std::uint32_t state;
    double next() {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) & 0xFFFF) / 65535.0;
    }
};

inline constexpr int kStarFrames = 100;
inline constexpr int kStarSize = 225;

// Frame n (1 to kStarFrames) of the rotating eight-point star: gold on night
// blue. The star turns by one symmetry step (45 degrees) over the whole cycle,
// so frame kStarFrames leads seamlessly back to frame 1.
QImage starFrame(int n);

inline constexpr int kCursorSize = 32;
// The pointing hand, 32 by 32 with alpha; its hotspot is the fingertip.
QImage handCursorImage();
QPoint handCursorHotspot();

inline constexpr int kIntroWidth = 320;
inline constexpr int kIntroHeight = 240;
inline constexpr int kIntroFps = 25;
inline constexpr int kIntroFrames = 5 * kIntroFps;

// Frame i (0 to kIntroFrames - 1) of the intro: a night sky with twinkling
// stars, a golden crescent rising and the title fading in, then out.
QImage introFrame(int i, const QFont& titleFont);

}  // namespace discmaker
