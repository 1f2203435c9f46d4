/*
 * Plays the parts that were asked for and prints what came of them. Play hands jobs to the
 * workers, each tied to the list of runs that its results belong to, and then runs them; Print
 * reads those lists, so it has to come afterwards. A part that was not played leaves its list
 * empty, and its table and win rate are then left out. Parts differ in the copy of the trial they
 * use: its taste, its manner, its seed or its edit of the game data.
 */
#include "Survey.h"

#include "Report.h"
#include "game/data/GameData.h"

#include <fmt/core.h>

namespace fk {
namespace {

// Both numbers of seeds give way to --seeds.
constexpr int levelSeeds = 40;
constexpr int campaignSeeds = 5;
/// Far past what the game may ask of anyone, so that a wall shows in the figures.
constexpr int campaignRetries = 15;
/// The most that the game may ask of an ordinary player.
constexpr int singleBrickRetries = 6;

void PrintFigure(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
}

// Without this test, a part that was not played would look like one that was always lost.
void PrintWinRate(std::string_view name, const Runs& runs) {
    if (!runs.empty())
        PrintFigure(name, Share(runs, &RunRecord::won));
}

// The pool holds pointers, so the brick has to be an item of this same data. One that is already
// in the pool is not added twice.
void UnlockAtStart(GameData& data, ItemData& brick) {
    auto& pool = data.settings.bricksSettings.availableItemsAtStart;
    brick.unlockedAtStart = true;
    if (std::ranges::count(pool, &brick) == 0)
        pool.push_back(&brick);
}

/// The shop holds little but what the player wants, and the keep cannot fall, so every wave has to end by itself.
void PrepareStallProbe(GameData& data, const Taste& taste) {
    data.settings.basePlayerHP = 1'000'000;
    for (ItemData& brick : data.items) {
        UnlockAtStart(data, brick);
        // Takes back the flag that UnlockAtStart has just set, unless the taste allows the brick.
        // Its place in the pool remains.
        brick.unlockedAtStart = taste.Allows(brick);
        brick.Rarity = BrickRarity::Common;
    }
    // No level can open without a summon on offer.
    std::ranges::find(data.items, ItemActionType::Summon, &ItemData::actionType)->unlockedAtStart = true;
}

} // namespace

bool Survey::Play(const GameData& data) {
    // The longest jobs first, so that no worker is left to finish alone.
    if (options.Wants("campaign"))
        AddCampaigns();
    if (options.Wants("single"))
        AddSingleBrickCampaigns(data);
    if (options.Wants("stalls")) {
        AddStallProbes(data, meleeOnly, Taste::Melee());
        AddStallProbes(data, healingOnly, Taste::Healing());
    }
    if (options.Wants("first"))
        AddLevel(firstLevel, options.trial, {});
    if (options.Wants("plain")) {
        // A copy, so that the plain manner does not reach the parts added below.
        Trial plain = options.trial;
        plain.manner = Manner::Plain;
        AddLevel(plainFirstLevel, plain, {});
    }
    if (options.Wants("idle"))
        AddLevel(idle, TrialWith(Taste::Nothing()), {});
    // Levels count from 0 here, so 9 is level 10.
    if (options.Wants("fresh"))
        AddLevel(freshLevel10, options.trial, {.level = 9});
    if (options.Wants("level"))
        AddLevel(chosenLevel, options.brick.empty() ? options.trial : SingleBrickTrial(options.brick),
                 options.progress);

    failures = workers.Run();
    // Only games that failed and errors in the log make the answer false. Lost runs and stalled
    // waves are figures to read, not failures.
    return failures == 0 && Sum(AllRuns(), &RunRecord::errorsLogged) == 0;
}

void Survey::AddCampaigns() {
    Trial trial = options.trial;
    // The job copies the trial before its seed moves on. With --seed 7 and --seeds 3 the campaigns
    // get 7, 8 and 9, each with an entry of its own.
    for (int i = 0; i < options.seeds.value_or(campaignSeeds); ++i, ++trial.seed)
        workers.Add(campaignsBySeed[trial.seed], [trial] { return PlayCampaign(trial, campaignRetries); });
}

// One campaign for each brick, all from the same seed, as --seeds is not used here. With --brick
// only the brick of that id is played.
void Survey::AddSingleBrickCampaigns(const GameData& data) {
    for (const ItemData& brick : data.items)
        if (options.brick.empty() || options.brick == brick.id)
            workers.Add(campaignsByBrick[brick.id],
                        [trial = SingleBrickTrial(brick.id)] { return PlayCampaign(trial, singleBrickRetries); });
}

void Survey::AddStallProbes(const GameData& data, Runs& results, const Taste& taste) {
    Trial trial = TrialWith(taste);
    // The edit keeps its own copy of the taste, because it runs later, inside the job.
    trial.editData = [taste](GameData& edited) { PrepareStallProbe(edited, taste); };
    for (int level = 0; level < data.settings.levelsSettings.GetLevelsCount(); ++level) {
        // About what a player has earned by then.
        const Progress progress{.level = level, .trackLevel = level / 2, .wheelSteps = 2 * level};
        workers.Add(results, [=] { return Runs{PlayLevel(trial, progress)}; });
    }
}

// The trial is taken by value, so counting up its seed leaves the caller's as it was.
void Survey::AddLevel(Runs& results, Trial trial, Progress progress) {
    for (int i = 0; i < options.seeds.value_or(levelSeeds); ++i, ++trial.seed)
        workers.Add(results, [=] { return Runs{PlayLevel(trial, progress)}; });
}

// Seed, trace and screenshots stay as the command line set them.
Trial Survey::TrialWith(Taste taste) const {
    Trial trial = options.trial;
    trial.taste = std::move(taste);
    return trial;
}

Trial Survey::SingleBrickTrial(const std::string& id) const {
    Trial trial = TrialWith(Taste::Only(id));
    // The only brick that the player will buy must be on offer from the start. It is looked up by
    // id in the data being edited, not in the data that the survey was given.
    trial.editData = [id](GameData& data) { UnlockAtStart(data, data.Item(id)); };
    return trial;
}

void Survey::Print() const {
    PrintLevels("The first level", firstLevel);
    PrintLevels("The first level, played plainly", plainFirstLevel);
    PrintLevels("Buying nothing", idle);
    PrintLevels("Level 10 on a fresh save", freshLevel10);
    PrintLevels("Melee only, with a keep that cannot fall", meleeOnly);
    PrintLevels("Healing only, with a keep that cannot fall", healingOnly);
    PrintLevels("The chosen level", chosenLevel);
    PrintLevels("The campaigns", CampaignRuns());
    fmt::print("\n");
    for (const auto& [seed, campaign] : campaignsBySeed)
        PrintCampaign(fmt::format("seed {}", seed), campaign);
    // The most wins that any one brick reached, not a sum over the bricks.
    int bestSingleBrick = 0;
    for (const auto& [brick, campaign] : campaignsByBrick) {
        PrintCampaign(brick, campaign);
        bestSingleBrick = std::max(bestSingleBrick, CountWins(campaign));
    }

    fmt::print("\n");
    PrintWinRate("first_level_win_rate", firstLevel);
    PrintWinRate("plain_first_level_win_rate", plainFirstLevel);
    PrintWinRate("idle_win_rate", idle);
    PrintWinRate("fresh_level_10_win_rate", freshLevel10);
    if (!campaignsBySeed.empty())
        PrintCampaignFigures();
    if (!campaignsByBrick.empty())
        PrintFigure("best_single_brick_levels", bestSingleBrick);
    const Runs all = AllRuns();
    PrintFigure("stalled_waves", std::ranges::count(all, true, &RunRecord::stalled));
    PrintFigure("logged_errors", Sum(all, &RunRecord::errorsLogged));
    PrintFigure("failed_games", failures);
}

void Survey::PrintCampaignFigures() const {
    std::vector<double> lengths;
    int worstRetries = 0;
    for (const auto& [seed, campaign] : campaignsBySeed) {
        // A campaign counts as cleared when its last run was won.
        const bool wasCleared = !campaign.empty() && campaign.back().won;
        // An unfinished campaign counts as endlessly long instead of short. Lengths of 30, 34, 41
        // and two infinities still give a median of 41; with a third infinity the median is
        // infinite, which shows the wall.
        lengths.push_back(wasCleared ? campaign.size() : std::numeric_limits<double>::infinity());
        worstRetries = std::max(worstRetries, MostLossesInARow(campaign));
    }
    const Runs runs = CampaignRuns();
    PrintFigure("campaign_runs", Median(lengths));
    PrintFigure("campaign_worst_retries", worstRetries);
    PrintFigure("level_minutes", MedianMinutesOfAWin(runs));
    // Phases are summed over all runs before dividing, so a long run weighs more than a short one.
    // The share after a run, below, counts each run once.
    PrintFigure("loot_phase_buy_share",
                static_cast<double>(Sum(runs, &RunRecord::lootPhasesWithAChoice)) / Sum(runs, &RunRecord::lootPhases));
    PrintFigure("after_run_buy_share", Share(runs, &RunRecord::couldBuyAfterwards));
}

Runs Survey::CampaignRuns() const {
    Runs runs;
    for (const auto& [seed, campaign] : campaignsBySeed)
        runs.insert(runs.end(), campaign.begin(), campaign.end());
    return runs;
}

Runs Survey::AllRuns() const {
    Runs runs = CampaignRuns();
    // The list is kept by hand. A new part has to be added here, or its errors and stalls would be
    // missing from the figures and from the answer of Play.
    for (const Runs* part :
         {&firstLevel, &plainFirstLevel, &idle, &freshLevel10, &meleeOnly, &healingOnly, &chosenLevel})
        runs.insert(runs.end(), part->begin(), part->end());
    for (const auto& [brick, campaign] : campaignsByBrick)
        runs.insert(runs.end(), campaign.begin(), campaign.end());
    return runs;
}

} // namespace fk
