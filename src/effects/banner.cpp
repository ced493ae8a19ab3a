#include "effects/banner.h"

#include "platform/controls/canvas.h"

#include <algorithm>
#include <array>

namespace effects {

int sliceSize(const QImage& strip, const BannerPlan& plan) {
    if (strip.isNull()) return 0;
    return (plan.vertical() ? strip.height() : strip.width()) / kStripSlices;
}

QRect drawTick(QImage& surface, const QImage& strip, const BannerPlan& plan, int& phase) {
    // Every label slice receives exactly one strip slice per tick. Collecting
    // them first lets neighbouring slices that come from neighbouring strip
    // slices go in one copy: the same pixels as slice by slice, far cheaper.
    std::array<int, kStripSlices> sourceOf{};
    const int n = std::min(plan.slicesShown, kStripSlices);
    walkTick(plan, phase, [&](int stripSlice, int labelSlice) {
        if (labelSlice < n) sourceOf[size_t(labelSlice)] = stripSlice;
    });

    const int s = sliceSize(strip, plan);
    if (s == 0 || surface.isNull()) return {};
    // Converted once a tick, so every run below is a plain row copy.
    const QImage source = strip.format() == surface.format() || strip.format() == QImage::Format_RGB32
                              ? strip
                              : strip.convertToFormat(surface.format());

    QRect changed;
    auto copyRun = [&](int firstLabel, int firstStrip, int count) {
        QRect from = plan.vertical() ? QRect(0, firstStrip * s, source.width(), count * s)
                                     : QRect(firstStrip * s, 0, count * s, source.height());
        QPoint at = plan.vertical() ? QPoint(0, firstLabel * s) : QPoint(firstLabel * s, 0);
        changed |= platform::copyRect(surface, QRect(at, from.size()), source, from);
    };
    int runStart = 0;
    for (int i = 1; i <= n; ++i) {
        const bool continues = i < n && sourceOf[size_t(i)] == sourceOf[size_t(i - 1)] + 1;
        if (continues) continue;
        copyRun(runStart, sourceOf[size_t(runStart)], i - runStart);
        runStart = i;
    }
    return changed;
}

}  // namespace effects
