#pragma once
// Registration of benchmark targets as ratios against a baseline measured in
// the same run, so that the verdict holds however fast the machine is today.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tavenor::bench {

using Case = std::function<void(benchmark::State&)>;

// "<target>/subject" and "<target>/baseline"; scripts/bench divides their
// real times and compares the quotient with limit.
void registerRatio(const std::string& target, double limit, Case subject, Case baseline);

// "<target>/ratio": the case sets state.counters["ratio"] itself (for targets
// such as CPU share over wall time that have no natural baseline case).
void registerMeasured(const std::string& target, double limit, Case measure);

}  // namespace tavenor::bench
