#pragma once

#include "Options.h"
#include "Workers.h"

#include <map>

namespace fk {

/// The measure of the game's balance: the trials that the options ask for, and the figures that come of them.
class Survey {
public:
    explicit Survey(Options options) : options(std::move(options)), workers(this->options.workers) {}

    /// False when a game crashed, stopped answering or logged an error.
    bool Play(const GameData& data);
    /// Tables first, then a `name value` line for each figure.
    void Print() const;

private:
    void AddCampaigns();
    void AddSingleBrickCampaigns(const GameData& data);
    void AddStallProbes(const GameData& data, Runs& results, const Taste& taste);
    void AddLevel(Runs& results, Trial trial, Progress progress);
    Trial TrialWith(Taste taste) const;
    Trial SingleBrickTrial(const std::string& id) const;

    void PrintCampaignFigures() const;
    Runs CampaignRuns() const;
    Runs AllRuns() const;

    Options options;
    Workers workers;
    int failures = 0;

    Runs firstLevel;
    Runs plainFirstLevel;
    Runs idle;
    Runs freshLevel10;
    Runs meleeOnly;
    Runs healingOnly;
    Runs chosenLevel;
    std::map<std::uint64_t, Runs> campaignsBySeed;
    std::map<std::string, Runs> campaignsByBrick;
};

} // namespace fk
