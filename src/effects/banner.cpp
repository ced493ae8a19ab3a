#include "effects/banner.h"

#include "platform/controls/canvas.h"

#include <algorithm>
#include <array>

namespace effects {

int sliceSize(const QImage& strip, const BannerPlan& plan) {
    if (strip.isNull()) return 0;
    return (plan.vertical() ? strip.height() : strip.width()) / kStripSlices;
}

std::vector<BannerRun> tickRuns(const QImage& strip, const BannerPlan& plan, int& phase) {
    // Every label slice receives exactly one strip slice per tick. Collecting
    // them first lets neighbouring slices that come from neighbouring strip
    // slices go in one copy: the same pixels as slice by slice, far cheaper.
    std::array<int, kStripSlices> sourceOf{};
    const int n = std::min(plan.slicesShown, kStripSlices);
    walkTick(plan, phase, [&](int stripSlice, int labelSlice) {
        if (labelSlice < n) sourceOf[size_t(labelSlice)] = stripSlice;
    });

    std::vector<BannerRun> runs;
    const int s = sliceSize(strip, plan);
    if (s == 0) return runs;
    int runStart = 0;
    for (int i = 1; i <= n; ++i) {
        const bool continues = i < n && sourceOf[size_t(i)] == sourceOf[size_t(i - 1)] + 1;
        if (continues) continue;
        const int firstStrip = sourceOf[size_t(runStart)], count = i - runStart;
        runs.push_back(plan.vertical()
                           ? BannerRun{QPoint(0, runStart * s), QRect(0, firstStrip * s, strip.width(), count * s)}
                           : BannerRun{QPoint(runStart * s, 0), QRect(firstStrip * s, 0, count * s, strip.height())});
        runStart = i;
    }
    return runs;
}

QRect drawTick(QImage& surface, const QImage& strip, const BannerPlan& plan, int& phase) {
    const std::vector<BannerRun> runs = tickRuns(strip, plan, phase);
    if (runs.empty() || surface.isNull()) return {};
    // Converted once a tick, so every run below is a plain row copy.
    const QImage source = strip.format() == surface.format() || strip.format() == QImage::Format_RGB32
                              ? strip
                              : strip.convertToFormat(surface.format());
    QRect changed;
    for (const BannerRun& run : runs)
        changed |= platform::copyRect(surface, QRect(run.at, run.from.size()), source, run.from);
    return changed;
}

}  // namespace effects
