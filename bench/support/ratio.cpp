/*
 * Turns targets into Google Benchmark cases that carry their limit as a label; nothing here
 * compares a result with it. A target becomes either two separate cases or one case that reports
 * its own ratio. The paired form builds on the latter: it times both sides itself and divides
 * their medians.
 */
#include "ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace tavenor::bench {

// %g drops trailing zeros, so 3.0 gives "limit=3" and 1.5 gives "limit=1.5".
static std::string limitLabel(double limit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "limit=%g", limit);
    return buf;
}

void registerRatio(const std::string& target, double limit, Case subject, Case baseline) {
    const std::string label = limitLabel(limit);
    // The lambda holds copies of the case and label, since it runs after this function has
    // returned.
    benchmark::RegisterBenchmark((target + "/subject").c_str(),
                                 [subject, label](benchmark::State& s) {
                                     subject(s);
                                     s.SetLabel(label);
                                 });
    benchmark::RegisterBenchmark((target + "/baseline").c_str(), baseline);
}

void registerMeasured(const std::string& target, double limit, Case measure) {
    const std::string label = limitLabel(limit);
    // One iteration, once: the case does its own repeating.
    benchmark::RegisterBenchmark((target + "/ratio").c_str(),
                                 [measure, label](benchmark::State& s) {
                                     measure(s);
                                     s.SetLabel(label);
                                 })
        ->Iterations(1)
        ->Repetitions(1);
}

// Sorts its own copy and needs at least one value; of 21 it takes index 10, of an even count the
// upper middle one.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void registerPaired(const std::string& target, double limit, std::function<Sides(benchmark::State&)> make,
                    int pairs) {
    registerMeasured(target, limit, [make, pairs](benchmark::State& state) {
        for (auto _ : state) {
            const Sides sides = make(state);
            // After a skip the sides may be empty, and calling an empty std::function throws.
            if (state.error_occurred()) return;
            auto timed = [](const std::function<void()>& side, std::vector<double>& times) {
                const auto start = std::chrono::steady_clock::now();
                side();
                times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                                    .count());
            };
            std::vector<double> subject, baseline, ignored;
            // Five untallied turns each, so first-call costs stay out of the medians.
            for (int i = 0; i < 5; ++i) {
                timed(sides.subject, ignored);
                timed(sides.baseline, ignored);
            }
            for (int i = 0; i < pairs; ++i) {
                // Even pairs run the baseline first, odd ones the subject, so neither side always
                // follows the other.
                if (i % 2) {
                    timed(sides.subject, subject);
                    timed(sides.baseline, baseline);
                } else {
                    timed(sides.baseline, baseline);
                    timed(sides.subject, subject);
                }
            }
            const double s = median(subject), b = median(baseline);
            state.counters["subject_us"] = s;
            state.counters["baseline_us"] = b;
            state.counters["ratio"] = s / b;
        }
    });
}

}  // namespace tavenor::bench
