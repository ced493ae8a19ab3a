#pragma once
// A bounded pool for the slow products (narrations, the intro video): at most
// `workers` run at once, so the first build of the disc uses the machine's
// cores without oversubscribing them.

#include <functional>
#include <string>
#include <vector>

namespace discmaker {

struct Job {
    std::string name;
    std::function<void()> run;
};

struct JobFailure {
    std::string name;
    std::string message;
};

// Runs every job, in any order, on up to `workers` threads, and returns the
// jobs that threw with their messages (empty when all succeeded). A failure
// does not stop the other jobs.
std::vector<JobFailure> runJobs(std::vector<Job> jobs, int workers);

}  // namespace discmaker
