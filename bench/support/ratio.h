#pragma once
// Registration of benchmark targets as ratios against a baseline measured in
// the same run, so that the verdict holds however fast the machine is today.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace tavenor::bench {

using Case = std::function<void(benchmark::State&)>;

// "<target>/subject" and "<target>/baseline"; scripts/bench divides their
// real times and compares the quotient with limit.
void registerRatio(const std::string& target, double limit, Case subject, Case baseline);

// "<target>/ratio": the case sets state.counters["ratio"] itself (for targets
// such as CPU share over wall time that have no natural baseline case).
void registerMeasured(const std::string& target, double limit, Case measure);

// The middle of a run's timings, which a noisy neighbour moves least.
double median(std::vector<double> v);

// The two sides of a paired target, each one unit of work.
struct Sides {
    std::function<void()> subject;
    std::function<void()> baseline;
};

// "<target>/ratio" for two sides that take turns unit by unit, each unit
// timed, the order inside a pair alternating; the ratio is that of their
// median units. Measured in stretches of their own, two sides drift apart
// with whatever else the machine runs between the stretches. make prepares
// the sides (and may skip the case with an error).
void registerPaired(const std::string& target, double limit, std::function<Sides(benchmark::State&)> make,
                    int pairs);

}  // namespace tavenor::bench
