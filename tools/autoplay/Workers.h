#pragma once

#include "players/RunRecord.h"

#include <functional>
#include <vector>

namespace fk {

using Runs = std::vector<RunRecord>;

/// Runs jobs side by side. A process holds one game at a time, so each job gets a process of its own.
class Workers {
public:
    explicit Workers(int count) : count(count) {}

    /// The job adds its runs to `results`, which stays where it is until `Run` returns.
    void Add(Runs& results, std::function<Runs()> job) { jobs.push_back({&results, std::move(job)}); }
    /// Starts the jobs in the order they were added, and waits for all. Returns how many threw or crashed.
    int Run();

private:
    struct Job {
        Runs* results;
        std::function<Runs()> work;
    };

    int count;
    std::vector<Job> jobs;
};

} // namespace fk
