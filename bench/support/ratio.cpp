#include "ratio.h"

#include <cstdio>

namespace tavenor::bench {

static std::string limitLabel(double limit) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "limit=%g", limit);
    return buf;
}

void registerRatio(const std::string& target, double limit, Case subject, Case baseline) {
    const std::string label = limitLabel(limit);
    benchmark::RegisterBenchmark((target + "/subject").c_str(),
                                 [subject, label](benchmark::State& s) {
                                     subject(s);
                                     s.SetLabel(label);
                                 });
    benchmark::RegisterBenchmark((target + "/baseline").c_str(), baseline);
}

void registerMeasured(const std::string& target, double limit, Case measure) {
    const std::string label = limitLabel(limit);
    benchmark::RegisterBenchmark((target + "/ratio").c_str(),
                                 [measure, label](benchmark::State& s) {
                                     measure(s);
                                     s.SetLabel(label);
                                 })
        ->Iterations(1)
        ->Repetitions(1);
}

}  // namespace tavenor::bench
