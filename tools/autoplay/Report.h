#pragma once

#include "Workers.h"

#include <string_view>

namespace fk {

/// 0 for no values.
double Median(std::vector<double> values);
/// Of the runs for which `holds` is true; 0 for no runs.
double Share(const Runs& runs, bool RunRecord::*holds);
int Sum(const Runs& runs, int RunRecord::*figure);
int CountWins(const Runs& runs);
int MostLossesInARow(const Runs& campaign);
double MedianMinutesOfAWin(const Runs& runs);

/// A table of means, with a row for each level played.
void PrintLevels(std::string_view title, const Runs& runs);
/// One line: the attempts that each level took.
void PrintCampaign(std::string_view name, const Runs& campaign);

} // namespace fk
