#include "games/bag_draw.h"

#include "platform/clock.h"

#include <random>

namespace games {

int clockSeededPosition(int n, std::uint64_t salt) {
    if (n < 1) return 0;
    const auto now = static_cast<std::uint64_t>(platform::clock().now());
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(salt), static_cast<std::uint32_t>(salt >> 32)};
    std::mt19937 generator(seed);
    // A draw of 0 from 0..n is taken again, so positions 1..n are equally
    // likely. The generator runs on between the tries rather than being
    // seeded again: the clock may not have moved, and the same seed would
    // give 0 for ever.
    std::uniform_int_distribution<int> pick(0, n);
    int k = 0;
    while (k == 0) k = pick(generator);
    return k;
}

NoRepeatBag::NoRepeatBag(std::vector<int> fill) : fill_(std::move(fill)), entries_(fill_) {}

int NoRepeatBag::draw() {
    if (entries_.empty()) refill();
    if (entries_.empty()) return 0;
    const int k = clockSeededPosition(remaining(), ++draws_);
    const int drawn = entries_[static_cast<std::size_t>(k - 1)];
    entries_.erase(entries_.begin() + (k - 1));
    if (entries_.empty()) refill();
    return drawn;
}

std::vector<int> countFrom0(int n) { return range(0, n - 1); }

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) out.push_back(i);
    return out;
}

}  // namespace games
