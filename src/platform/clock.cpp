#include "platform/clock.h"

#include "platform/guard.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace platform {

namespace {
SystemClock& systemClock() {
    static SystemClock c;
    return c;
}
Clock* current = nullptr;
}  // namespace

Clock& clock() { return current ? *current : systemClock(); }

void setClock(Clock* c) { current = c; }

// ---- system clock ----

static QElapsedTimer& monotonic() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

SystemClock::SystemClock() { monotonic(); }
SystemClock::~SystemClock() = default;

std::int64_t SystemClock::now() const { return monotonic().elapsed(); }

QDateTime SystemClock::localTime() const { return QDateTime::currentDateTime(); }

void SystemClock::arm(Timer& timer, int intervalMs) {
    auto& qt = timers_[&timer];
    if (!qt) {
        qt = std::make_unique<QTimer>();
        // Short intervals (the 1 ms first banner tick) need the precise kind.
        qt->setTimerType(Qt::PreciseTimer);
        Timer* t = &timer;
        QObject::connect(qt.get(), &QTimer::timeout, [t] { t->fire(); });
    }
    qt->start(intervalMs);
}

void SystemClock::disarm(Timer& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    // The QTimer may be the one whose timeout is being delivered right now.
    it->second->stop();
    it->second.release()->deleteLater();
    timers_.erase(it);
}

// ---- virtual clock ----

VirtualClock::VirtualClock(QDateTime start) : start_(std::move(start)) {}

VirtualClock::~VirtualClock() {
    if (current == this) current = nullptr;
}

void VirtualClock::arm(Timer& timer, int intervalMs) {
    armed_[&timer] = Armed{now_ + intervalMs, nextOrder_++};
}

void VirtualClock::disarm(Timer& timer) { armed_.erase(&timer); }

void VirtualClock::setLocalTime(const QDateTime& t) { start_ = t.addMSecs(-now_); }

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        Timer* next = nullptr;
        Armed best{};
        for (auto& [timer, a] : armed_) {
            if (a.due > target) continue;
            if (!next || a.due < best.due || (a.due == best.due && a.order < best.order)) {
                next = timer;
                best = a;
            }
        }
        if (!next) break;
        now_ = std::max(now_, best.due);
        // Re-arm before the tick at the next multiple, keeping its place among
        // timers due at the same moment; a handler that changes the interval
        // or restarts the timer re-arms it from now instead.
        armed_[next] = Armed{best.due + next->interval(), best.order};
        next->fire();
        if (afterFire_) afterFire_();
    }
    // A nested advance (inside a modal dialog) may already have gone further.
    now_ = std::max(now_, target);
}

// ---- timer ----

Timer::Timer(int intervalMs, std::function<void()> onTick)
    : interval_(intervalMs), onTick_(std::move(onTick)) {}

Timer::~Timer() {
    if (enabled_) clock().disarm(*this);
}

void Timer::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    update();
}

void Timer::update() {
    if (enabled_ && interval_ > 0) {
        clock().arm(*this, interval_);
    } else {
        clock().disarm(*this);
    }
}

void Timer::fire() {
    if (!enabled_ || !onTick_) return;
    // A copy: the handler may replace itself or destroy this timer.
    auto handler = onTick_;
    guard(handler);
}

}  // namespace platform
