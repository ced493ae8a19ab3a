#pragma once
// One clock for the whole program: every Timer runs on it, it gives the time of
// day (alarms) and seeds the random draws. Tests install a VirtualClock and
// advance it by hand, so no test ever sleeps.

#include <QDateTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

class QTimer;

namespace platform {

class Timer;

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual std::int64_t now() const = 0;
    // Local date and time of day.
    virtual QDateTime localTime() const = 0;

    // Timer plumbing: arm() (re)starts counting an interval from now.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
};

// The clock in force. The system clock unless a test installed another.
Clock& clock();
// Installs a clock (not owned); nullptr goes back to the system clock. Only
// while no timer is running.
void setClock(Clock* c);

class SystemClock final : public Clock {
public:
    SystemClock();
    ~SystemClock() override;
    std::int64_t now() const override;
    QDateTime localTime() const override;
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

private:
    std::unordered_map<Timer*, std::unique_ptr<QTimer>> timers_;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0)));
    ~VirtualClock() override;

    std::int64_t now() const override { return now_; }
    QDateTime localTime() const override { return start_.addMSecs(now_); }
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;

    // Moves time forward by ms, firing every timer that falls due on the way in
    // time order (timers due at the same moment in the order they were armed).
    void advance(std::int64_t ms);
    // Sets the time of day without firing timers.
    void setLocalTime(const QDateTime& t);
    // Called after each timer fire, e.g. to let deferred deletions happen.
    void setAfterFire(std::function<void()> hook) { afterFire_ = std::move(hook); }

private:
    struct Armed {
        std::int64_t due;
        std::uint64_t order;
    };
    std::int64_t now_ = 0;
    QDateTime start_;
    std::uint64_t nextOrder_ = 0;
    std::unordered_map<Timer*, Armed> armed_;
    std::function<void()> afterFire_;
};

}  // namespace platform
