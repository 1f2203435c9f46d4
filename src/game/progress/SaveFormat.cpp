/*
 * Converts the save's records to JSON text and back. Each record type has one ForEachMember that
 * names its members, and Writer and Reader both go through it, so the two directions cannot drift
 * apart. Their overloads call each other down through optionals, lists and nested records. Missing
 * members keep their defaults when read, while a wrong type, a number out of range or malformed
 * text throws to the caller.
 */
#include "game/progress/SaveFormat.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace fk {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real save. Without a limit, a file of nothing but brackets would overflow the stack.
constexpr int maxDepth = 64;
// The step count is private to its record, so it is not in the member list; writing and reading
// each handle it separately and share this name.
constexpr char skillStepsMember[] = "MenuSkillUpgradeLevel";

// Each record lists its members once, in the order of the file, for both reading and writing.

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The auto parameter accepts const and non-const records alike, so one list serves both
// directions. The strings are the keys in the file: changing one makes existing saves lose that
// value on loading.
void ForEachMember(Is<ProgressionSaveData> auto& record, auto visit) {
    visit("currentLevelGlobal", record.currentLevelGlobal);
    visit("gameLoop", record.gameLoop);
    visit("maxLevelGlobal", record.maxLevelGlobal);
    visit("levelAttempts", record.levelAttempts);
    visit("tutorialsSeen", record.tutorialsSeen);
    visit("tracksLevels", record.tracksLevels);
}

void ForEachMember(Is<CurrenciesSaveData> auto& record, auto visit) {
    visit("values", record.values);
}

void ForEachMember(Is<ShopSaveData> auto& record, auto visit) {
    visit("dailyOfferAddIndex", record.dailyOfferAddIndex);
}

void ForEachMember(Is<VersionSaveData> auto& record, auto visit) {
    visit("transitionToSaveNotDone", record.transitionToSaveNotDone);
    visit("hasInit", record.hasInit);
    visit("versionID", record.versionID);
}

void ForEachMember(Is<ProgressTrackSaveData> auto& record, auto visit) {
    visit("playerLevel", record.playerLevel);
    visit("validatedExperience", record.validatedExperience);
    visit("lastCompletedChapter", record.lastCompletedChapter);
    visit("levelLastRewardCollected", record.levelLastRewardCollected);
    visit("tutoShown", record.tutoShown);
}

void ForEachMember(Is<SerializableSaveData> auto& record, auto visit) {
    visit("Progression", record.Progression);
    visit("Currencies", record.Currencies);
    visit("Shop", record.Shop);
    visit("Version", record.Version);
    visit("ProgressTrack", record.ProgressTrack);
    visit("hasInit", record.hasInit);
    visit("versionID", record.versionID);
}

// True for any type with a ForEachMember overload above, so a new record takes part by gaining
// one, with no change to Writer or Reader.
template <class T>
concept Record = requires(T record) {
    ForEachMember(record, [](const char*, auto&) {});
};

// These are structs so that their overloads can call each other in any order.

struct Writer {
    template <class T>
    static Json Write(const T& plain) {
        return plain;
    }

    template <class T>
    static Json Write(const std::optional<T>& member) {
        // A default Json is null, which is how an absent member is written.
        return member ? Write(*member) : Json();
    }

    // Without this overload the general one would write the counts as an array of pairs instead of
    // a map.
    static Json Write(const SavedCounts& counts) {
        // Starts as an explicit object so that an empty list is written as an empty map and not as
        // null.
        Json json = Json::object();
        for (const auto& [key, count] : counts)
            json[key] = count;
        return json;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json json;
        ForEachMember(record, [&](const char* name, const auto& member) { json[name] = Write(member); });
        if constexpr (Is<T, ProgressionSaveData>)
            json[skillStepsMember] = record.MenuSkillUpgradeLevel();
        return json;
    }
};

struct Reader {
    static void Expect(bool matches, std::string_view kind, const Json& found) {
        if (!matches)
            throw std::runtime_error(fmt::format("expected {}, found {}", kind, found.type_name()));
    }

    static void Read(const Json& json, int& value) {
        // A number with a decimal point, such as 2.0, is refused even if its value is whole.
        Expect(json.is_number_integer(), "a whole number", json);
        // Read as a double because a direct read into an int could wrap before the check. Doubles
        // hold any 32-bit int exactly, so 3000000000 is caught and valid values are unchanged.
        const double wide = json.get<double>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            throw std::runtime_error(fmt::format("{} is out of range", json.dump()));
        value = static_cast<int>(wide);
    }

    static void Read(const Json& json, bool& value) { json.get_to(value); }
    static void Read(const Json& json, std::string& value) { json.get_to(value); }

    template <class T>
    static void Read(const Json& json, std::optional<T>& member) {
        // Null leaves the member empty. Anything else creates it first, so a record starts from
        // its defaults.
        if (!json.is_null())
            Read(json, member.emplace());
    }

    template <class T>
    static void Read(const Json& json, std::vector<T>& list) {
        Expect(json.is_array(), "a list", json);
        // Elements go through this reader one by one, so that numbers in a list get the same range
        // check as single ones.
        for (const Json& element : json)
            Read(element, list.emplace_back());
    }

    static void Read(const Json& json, SavedCounts& counts) {
        Expect(json.is_object(), "a map", json);
        for (const auto& [key, count] : json.items())
            Read(count, counts.emplace_back(key, 0).second);
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        Expect(json.is_object(), "a record", json);
        const auto readMember = [&](const char* name, auto& member) {
            // A missing key leaves the default in place and unknown keys are ignored, so saves
            // with fewer or more members still load.
            if (json.contains(name))
                Read(json[name], member);
        };
        if constexpr (Is<T, ProgressionSaveData>) {
            // Through the constructor, because the setter would write the file.
            int steps = 0;
            readMember(skillStepsMember, steps);
            // Replaces the whole record, so it has to come before the other members are read or it
            // would wipe them.
            record = ProgressionSaveData(steps);
        }
        ForEachMember(record, readMember);
        // Spending stops at 0, so a balance below it can only be damage.
        if constexpr (Is<T, CurrenciesSaveData>) {
            if (record.values)
                for (auto& [key, amount] : *record.values)
                    amount = std::max(amount, 0);
        }
    }
};

// The parser calls this as it goes, so a depth of 65 stops the load before the rest is read. It
// throws because returning false would only drop the value and carry on.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > maxDepth)
        throw std::runtime_error("nested too deeply");
    return true;
}

} // namespace

std::string SaveToJson(const SerializableSaveData& data) {
    constexpr int indent = 2;
    // Text outside ASCII is kept as it is, and invalid UTF-8 is replaced, where the default would
    // throw and lose the whole save.
    return Writer::Write(data).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

SerializableSaveData SaveFromJson(std::string_view text) {
    // Optional so that a file holding just null passes through the same reader. Like empty text,
    // it gives a default save whose records are all still missing.
    std::optional<SerializableSaveData> data;
    if (!text.empty())
        Reader::Read(Json::parse(text, RefuseDeepNesting), data);
    return data.value_or(SerializableSaveData{});
}

} // namespace fk
