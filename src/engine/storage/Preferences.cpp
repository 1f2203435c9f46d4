#include "engine/storage/Preferences.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <utility>
#include <variant>

namespace fk::preferences {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::variant<int, std::string>>;

Values values;
bool changed = false;

std::string Path() {
    return files::DataFolder() + "/preferences.json";
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

Values Parse(const std::string& text) {
    const Json document = Json::parse(text);
    Values parsed;
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
        if (value.is_number_integer())
            parsed[key] = value.get<int>();
        else
            parsed[key] = value.get<std::string>();
    }
    return parsed;
}

std::string Serialise() {
    Json document = Json::object();
    for (const auto& [key, value] : values)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return document.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + "\n";
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    values[key] = value;
    changed = true;
}

void SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    changed = true;
}

void DeleteAll() {
    values.clear();
    changed = true;
}

void Flush() {
    // A failed write waits for the next change, rather than failing again on every frame.
    if (!std::exchange(changed, false))
        return;
    try {
        files::Write(Path(), Serialise());
    } catch (const std::exception& failure) {
        console::Error(fmt::format("The preferences were not saved: {}", failure.what()));
    }
}

void Load() {
    values.clear();
    changed = false;
    try {
        if (files::Exists(Path()))
            values = Parse(files::Read(Path()));
    } catch (const std::exception& failure) {
        console::Warning(fmt::format("The preferences are unreadable and start empty: {}", failure.what()));
    }
}

} // namespace fk::preferences
