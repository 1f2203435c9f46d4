#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace fk {

namespace dataFile {

inline constexpr char settings[] = "data/settings.json";
inline constexpr char colors[] = "data/colors.json";
inline constexpr char economy[] = "data/economy.json";
inline constexpr char sounds[] = "data/sounds.json";
inline constexpr char upgrades[] = "data/upgrades.json";
inline constexpr char progressTrack[] = "data/progress_track.json";
inline constexpr char units[] = "data/units.json";
inline constexpr char bricks[] = "data/bricks.json";
inline constexpr char levels[] = "data/levels.json";
/// Written by the level generator.
inline constexpr char waves[] = "data/waves.json";

} // namespace dataFile

/// A spot in a data file, at which problems can be reported:
/// "data/units.json: knight.actionDatas[0].cooldown: must be above 0".
class DataPlace {
public:
    DataPlace(std::vector<std::string>& problems, std::string file) : problems(&problems), file(std::move(file)) {}

    /// A field, or an entry by its id.
    DataPlace operator[](std::string_view name) const {
        return Longer(fmt::format("{}{}", path.empty() ? "" : ".", name));
    }
    DataPlace At(std::size_t index) const { return Longer(fmt::format("[{}]", index)); }

    void Report(std::string_view problem) const {
        problems->push_back(fmt::format("{}: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
    }

    /// Reports the problem unless the condition holds, and answers whether it does.
    bool Expect(bool condition, std::string_view problem) const {
        if (!condition)
            Report(problem);
        return condition;
    }

private:
    DataPlace Longer(const std::string& step) const {
        DataPlace place = *this;
        place.path += step;
        return place;
    }

    std::vector<std::string>* problems;
    std::string file;
    std::string path;
};

} // namespace fk
