#pragma once
// Banner strips: a picture 750 slices wide (or high) shown a few hundred slices
// at a time in a label, moving one slice per tick. This header is the slice
// arithmetic alone, on plain images, so it can be checked pixel by pixel; the
// channels that tick it on a timer are in banner_channel.h.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

namespace effects {

// Every strip is cut into this many slices; slice 0 is never shown, so the
// picture repeats every 749 ticks.
inline constexpr int kStripSlices = 750;

enum class BannerMotion {
    Rightward,  // label slices filled right to left from a falling phase
    Leftward,   // label slices filled left to right from a rising phase
    Upward,     // label rows filled top to bottom from a rising phase
};

// How one banner moves: the number of slices a tick shows and the phase it
// starts from at activation.
struct BannerPlan {
    BannerMotion motion;
    int slicesShown;
    int startPhase;

    bool vertical() const { return motion == BannerMotion::Upward; }
};

// The service screen's three channels and the games menu's own pair.
inline constexpr BannerPlan kTitleBannerPlan{BannerMotion::Rightward, 300, 750};
inline constexpr BannerPlan kShortBannerPlan{BannerMotion::Rightward, 135, 750};
inline constexpr BannerPlan kSideBannerPlan{BannerMotion::Upward, 400, 0};
inline constexpr BannerPlan kGamesLeftBannerPlan{BannerMotion::Leftward, 300, 0};
inline constexpr BannerPlan kGamesRightBannerPlan{BannerMotion::Rightward, 300, 750};

// Slice size in pixels along the strip's moving axis, rounded down: 0 for a
// strip shorter than 750 pixels, which then shows nothing.
int sliceSize(const QImage& strip, const BannerPlan& plan);

// Walks one tick's phase sequence exactly as the banner does, calling
// visit(stripSlice, labelSlice) once per slice in the order the slices are
// copied, and leaves phase where the next tick starts.
template <class Visit>
void walkTick(const BannerPlan& plan, int& phase, Visit&& visit) {
    const int n = plan.slicesShown;
    if (plan.motion == BannerMotion::Rightward) {
        for (int b = n; b >= 1; --b) {
            if (--phase <= 0) phase = kStripSlices - 1;
            visit(phase % kStripSlices, b - 1);
        }
        // One less than before, counted in the cycle 1..749.
        if (phase > kStripSlices - n)
            phase -= kStripSlices - n;
        else
            phase += n - 1;
    } else {
        for (int i = 1; i <= n; ++i) {
            if (++phase >= kStripSlices) phase = 1;
            visit(phase % kStripSlices, i - 1);
        }
        // One more than before, counted in the cycle 1..749.
        if (phase > n - 1)
            phase -= n - 1;
        else
            phase += kStripSlices - n;
    }
}

// One tick as the runs of neighbouring slices it copies: each run's place on
// the label and its rectangle in the strip, in copy order; advances phase.
// Empty for a strip too short to slice.
struct BannerRun {
    QPoint at;
    QRect from;
};
std::vector<BannerRun> tickRuns(const QImage& strip, const BannerPlan& plan, int& phase);

// One tick onto surface: copies, in source-copy mode, every slice of the walk
// from strip to surface (clipped to both) and advances phase. Returns the
// part of the surface that changed, empty when nothing was copied.
QRect drawTick(QImage& surface, const QImage& strip, const BannerPlan& plan, int& phase);

}  // namespace effects
