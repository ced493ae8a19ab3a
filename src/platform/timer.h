#pragma once
// A message timer as the screens use it: an interval, an enabled flag and a
// tick handler. Ticks run inside the error guard. Changing the interval of a
// running timer restarts its count, as does enabling it; setting the same
// value again changes nothing. An interval of 0 never ticks.

#include <functional>

namespace platform {

class Timer {
public:
    explicit Timer(int intervalMs = 1000, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // For clocks: the timer fell due.
    void fire();

private:
    void update();

    int interval_;
    bool enabled_ = false;
    std::function<void()> onTick_;
};

}  // namespace platform
