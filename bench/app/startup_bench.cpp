// startup: from process start to the main menu's first paint, the intro
// skipped (tavenor --no-intro --quit-after-first-paint on the sample disc),
// against a bare Qt program that shows one frameless 640x480 window, in the
// same run. Both print the monotonic time of their first paint; the time
// counted is from just before the process is spawned to that moment, so the
// programs' shutdowns are not in it. Runs alternate between the two, and
// each side is judged by its median, so a noisy neighbour moves both alike.
#include "ratio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Spawns the program and returns the nanoseconds from just before the spawn
// to its first paint.
double startToFirstPaint(const std::vector<std::string>& argv) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const long long start = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = text.find("first-paint ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " ended without a first paint: " + text);
    return double(std::atoll(text.c_str() + at + 12) - start);
}

void startup(benchmark::State& state) {
    const std::vector<std::string> program = {TAVENOR_PROGRAM, "--disc", TAVENOR_SAMPLE_DISC, "--no-intro",
                                              "--windowed", "--quit-after-first-paint"};
    const std::vector<std::string> bare = {TAVENOR_BARE_WINDOW};
    constexpr int kRuns = 15;
    std::vector<double> subject, baseline;
    for (auto _ : state) {
        try {
            // One of each first, unmeasured: the page cache is warm for both.
            startToFirstPaint(program);
            startToFirstPaint(bare);
            for (int i = 0; i < kRuns; ++i) {
                subject.push_back(startToFirstPaint(program));
                baseline.push_back(startToFirstPaint(bare));
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["ratio"] = tavenor::bench::median(subject) / tavenor::bench::median(baseline);
    state.counters["program_ms"] = tavenor::bench::median(subject) / 1e6;
    state.counters["bare_ms"] = tavenor::bench::median(baseline) / 1e6;
}

const bool registered = [] {
    tavenor::bench::registerMeasured("startup", 3.0, startup);
    return true;
}();

}  // namespace
