#include "effects/banner_channel.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"

namespace effects {

BannerDriver::BannerDriver(shared::BannerChannel& channel, BannerPlan plan)
    : channel_(channel), plan_(plan), timer_(kBannerFirstTickMs) {
    timer_.setOnTick([this] { tick(); });
    channel_.timer = &timer_;
}

BannerDriver::~BannerDriver() {
    if (channel_.timer == &timer_) channel_.timer = nullptr;
}

void BannerDriver::start(platform::Label* target, const platform::Picture* strip) {
    start(target, strip ? strip->picture() : QImage());
}

void BannerDriver::start(platform::Label* target, const QImage& strip) {
    channel_.target = target;
    channel_.strip = strip;
    // The shared state may have been put back since this driver was made.
    channel_.timer = &timer_;
    timer_.setInterval(kBannerFirstTickMs);
    timer_.start();
    channel_.phase = plan_.startPhase;
}

void BannerDriver::stop() { timer_.stop(); }

namespace {

// Whether every tick covers the whole label with an opaque strip: nothing
// the label showed before would stay visible.
bool coversLabel(QSize label, const QImage& strip, const BannerPlan& plan) {
    if (strip.isNull() || strip.hasAlphaChannel()) return false;
    const int along = sliceSize(strip, plan) * plan.slicesShown;
    const int across = plan.vertical() ? strip.width() : strip.height();
    return plan.vertical() ? along >= label.height() && across >= label.width()
                           : along >= label.width() && across >= label.height();
}

}  // namespace

void BannerDriver::tick() {
    timer_.setInterval(kBannerTickMs);
    auto* label = qobject_cast<platform::Label*>(channel_.target.data());
    if (!label) {
        // The screen that owned the label is gone; the phase walks on.
        walkTick(plan_, channel_.phase, [](int, int) {});
        return;
    }
    const QImage& strip = channel_.strip;
    if (!coversLabel(label->size().expandedTo(QSize(1, 1)), strip, plan_)) {
        const QRect changed = drawTick(label->surface(), strip, plan_, channel_.phase);
        if (!changed.isEmpty()) label->updateSurface(changed);
        return;
    }
    // The tick replaces the whole surface: its runs are painted straight
    // from the strip onto the screen, which is the one copy of its pixels.
    // The label paints every one of its pixels, so what lies beneath need
    // not be painted first.
    label->setAttribute(Qt::WA_OpaquePaintEvent);
    if (strip.format() != QImage::Format_RGB32 && (opaqueStrip_.isNull() || opaqueStripOf_ != strip.cacheKey())) {
        opaqueStrip_ = strip.convertToFormat(QImage::Format_RGB32);
        opaqueStripOf_ = strip.cacheKey();
    }
    const QImage& source = strip.format() == QImage::Format_RGB32 ? strip : opaqueStrip_;
    std::vector<platform::Label::Piece> pieces;
    QRect changed;
    for (const BannerRun& run : tickRuns(source, plan_, channel_.phase)) {
        pieces.push_back({run.at, run.from});
        changed |= QRect(run.at, run.from.size()) & label->rect();
    }
    label->showPieces(source, std::move(pieces), changed);
}

}  // namespace effects
