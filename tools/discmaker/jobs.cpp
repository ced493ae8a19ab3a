/*
 * Spreads the jobs over threads that share one atomic index: a thread claims a job by advancing
 * it, so no job runs twice, and failures are gathered under a mutex until the threads have been
 * joined.
 */
#include "discmaker/jobs.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace discmaker {

std::vector<JobFailure> runJobs(std::vector<Job> jobs, int workers) {
    std::vector<JobFailure> failures;
    std::mutex failuresMutex;
    std::atomic<std::size_t> next{0};

    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run();
            } catch (const std::exception& e) {
                const std::lock_guard lock(failuresMutex);
                failures.push_back({jobs[i].name, e.what()});
            } catch (...) {
                const std::lock_guard lock(failuresMutex);
                failures.push_back({jobs[i].name, "unknown error"});
            }
        }
    };

    // Three jobs with eight workers start three threads; a worker count of zero or less is taken
    // as one, and an empty list starts none.
    const std::size_t count =
        std::min<std::size_t>(jobs.size(), static_cast<std::size_t>(std::max(1, workers)));
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (std::size_t t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return failures;
}

}  // namespace discmaker
