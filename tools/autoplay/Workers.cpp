/*
 * Forks a child process for each job and passes its runs back through a file in a temporary
 * folder, named by the job's index. Once `count` children have started, each new one waits for an
 * earlier one to end. The parent reads the files after the last child has gone, in job order, so
 * the results do not depend on who finished first. A job that left no file counts as failed.
 */
#include "Workers.h"

#include "engine/storage/Files.h"
#include "support/driver/TemporaryFolder.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace fk {
namespace {

static_assert(std::is_trivially_copyable_v<RunRecord>);

[[noreturn]] void WorkAndExit(const std::function<Runs()>& work, const std::string& resultPath) {
    int status = EXIT_SUCCESS;
    try {
        const Runs runs = work();
        files::Write(resultPath, {reinterpret_cast<const char*>(runs.data()), runs.size() * sizeof(RunRecord)});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        status = EXIT_FAILURE;
    }
    // `_exit` skips the flushing that a normal exit does, so buffered output would be lost without
    // this.
    std::fflush(nullptr);
    // The destructors are the parent's to run.
    _exit(status);
}

Runs ParseRuns(const std::string& bytes) {
    Runs runs(bytes.size() / sizeof(RunRecord));
    std::memcpy(runs.data(), bytes.data(), bytes.size());
    return runs;
}

} // namespace

int Workers::Run() {
    const TemporaryFolder folder;
    const auto resultPath = [&](std::size_t job) { return fmt::format("{}/{}", folder.Path(), job); };

    // Text still in the buffers would be copied into each child and printed again there.
    std::fflush(nullptr);
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        // With a count of 3, jobs 0 to 2 start at once and job 3 waits for one child to end.
        if (std::cmp_greater_equal(job, count))
            wait(nullptr);
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("Cannot start a worker");
        if (child == 0)
            WorkAndExit(jobs[job].work, resultPath(job));
    }
    while (wait(nullptr) > 0) {
    }

    int failures = 0;
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        if (!files::Exists(resultPath(job))) {
            ++failures;
            continue;
        }
        for (const RunRecord& run : ParseRuns(files::Read(resultPath(job))))
            jobs[job].results->push_back(run);
    }
    jobs.clear();
    return failures;
}

} // namespace fk
