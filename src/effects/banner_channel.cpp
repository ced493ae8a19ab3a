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

// When a tick covers the whole label with an opaque strip, the label's
// surface is made opaque too: nothing of the transparent surface would show
// anyway, and an opaque surface is copied and painted without blending.
void prepareSurface(platform::Label& label, const QImage& strip, const BannerPlan& plan) {
    QImage& surface = label.surface();
    if (surface.format() == QImage::Format_RGB32 || strip.hasAlphaChannel()) return;
    const int slice = sliceSize(strip, plan);
    const int along = slice * plan.slicesShown;
    const int across = plan.vertical() ? strip.width() : strip.height();
    const bool covers = plan.vertical() ? along >= surface.height() && across >= surface.width()
                                        : along >= surface.width() && across >= surface.height();
    if (!covers) return;
    surface = QImage(surface.size(), QImage::Format_RGB32);
    // The label now paints every one of its pixels: what lies beneath need
    // not be painted first.
    label.setAttribute(Qt::WA_OpaquePaintEvent);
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
    prepareSurface(*label, channel_.strip, plan_);
    const QRect changed = drawTick(label->surface(), channel_.strip, plan_, channel_.phase);
    if (!changed.isEmpty()) label->updateSurface(changed);
}

}  // namespace effects
