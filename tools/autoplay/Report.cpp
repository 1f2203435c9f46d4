/*
 * Boils lists of runs down to figures and prints them as text. The table is driven by an array of
 * columns, each a title with a function that takes the runs of one level, so a new column needs
 * only a new entry there.
 */
#include "Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace fk {
namespace {

struct Column {
    std::string_view title;
    double (*figure)(const Runs&);
};

// The member is a template argument, so each Mean is a plain function that fits the pointer in
// Column. It divides by the number of runs and needs at least one, which holds for the groups from
// ByLevel.
template <auto figure>
double Mean(const Runs& runs) {
    double sum = 0;
    for (const RunRecord& run : runs)
        sum += run.*figure;
    return sum / runs.size();
}

constexpr Column columns[] = {
    {"runs", [](const Runs& runs) -> double { return runs.size(); }},
    {"won %", [](const Runs& runs) { return 100 * Share(runs, &RunRecord::won); }},
    {"waves", Mean<&RunRecord::wavesCleared>},
    {"minutes", MedianMinutesOfAWin},
    {"wave 1 s", Mean<&RunRecord::firstWaveSeconds>},
    {"longest s", Mean<&RunRecord::longestWaveSeconds>},
    {"low life", Mean<&RunRecord::lowestLife>},
    {"minions", Mean<&RunRecord::mostMinions>},
    {"enemies", Mean<&RunRecord::mostEnemies>},
    {"bought", Mean<&RunRecord::purchases>},
    {"merges", Mean<&RunRecord::merges>},
    {"rerolls", Mean<&RunRecord::rerolls>},
    {"sold", Mean<&RunRecord::sales>},
    {"frets", Mean<&RunRecord::frets>},
    {"cells", Mean<&RunRecord::cells>},
    {"level-ups", Mean<&RunRecord::levelUps>},
    {"wheel", Mean<&RunRecord::wheelSteps>},
    {"progress", Mean<&RunRecord::progressLevel>},
};

// A level gets an entry only through a run, so no group is empty. Within a group the runs keep
// their order.
std::map<int, Runs> ByLevel(const Runs& runs) {
    std::map<int, Runs> levels;
    for (const RunRecord& run : runs)
        levels[run.level].push_back(run);
    return levels;
}

} // namespace

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // For an odd count both indices meet in the middle: of 3 values, 1 and 1. Of 4 values they are
    // 1 and 2, and the mean of the two is taken.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

double Share(const Runs& runs, bool RunRecord::*holds) {
    return runs.empty() ? 0 : static_cast<double>(std::ranges::count(runs, true, holds)) / runs.size();
}

int Sum(const Runs& runs, int RunRecord::*figure) {
    int sum = 0;
    for (const RunRecord& run : runs)
        sum += run.*figure;
    return sum;
}

int CountWins(const Runs& runs) {
    return static_cast<int>(std::ranges::count(runs, true, &RunRecord::won));
}

int MostLossesInARow(const Runs& campaign) {
    int most = 0;
    int losses = 0;
    for (const RunRecord& run : campaign) {
        // A win ends the row: loss, win, loss, loss gives 2. The runs must therefore come in the
        // order in which they were played.
        losses = run.won ? 0 : losses + 1;
        most = std::max(most, losses);
    }
    return most;
}

double MedianMinutesOfAWin(const Runs& runs) {
    std::vector<double> minutes;
    for (const RunRecord& run : runs)
        if (run.won)
            minutes.push_back(run.seconds / 60);
    return Median(minutes);
}

void PrintLevels(std::string_view title, const Runs& runs) {
    if (runs.empty())
        return;
    fmt::print("\n{}\nlevel", title);
    for (const Column& column : columns)
        fmt::print("  {:>5}", column.title);
    for (const auto& [level, attempts] : ByLevel(runs)) {
        fmt::print("\n{:5}", level + 1);
        // The same width as in the heading, which is at least 5 and grows with a longer title.
        // "longest s" makes its column 9 wide.
        for (const Column& column : columns)
            fmt::print("  {:{}.1f}", column.figure(attempts), std::max<std::size_t>(column.title.size(), 5));
    }
    fmt::print("\n");
}

void PrintCampaign(std::string_view name, const Runs& campaign) {
    std::vector<std::size_t> attempts;
    // One number for each level, in rising order: 1 3 2 means that the second level played took
    // three of the six runs.
    for (const auto& [level, runs] : ByLevel(campaign))
        attempts.push_back(runs.size());
    fmt::print("{:>12}: {:2} levels in {:2} runs ({})\n", name, CountWins(campaign), campaign.size(),
               fmt::join(attempts, " "));
}

} // namespace fk
