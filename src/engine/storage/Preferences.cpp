#include "engine/storage/Preferences.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace fk::preferences {
namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, std::variant<int, std::string>>;

/// The store holds a few short keys. One far larger is not ours.
constexpr std::size_t maxFileSize = 128 * 1024;

Values values;
bool changed = false;

std::string Path() {
    return fmt::format("{}/{}", files::DataFolder(), fileName);
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

/// None for a value of another type, or one that does not fit.
std::optional<int> WholeNumber(const Json& value) {
    if (!value.is_number_integer())
        return std::nullopt;
    const double wide = value.get<double>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(wide);
}

/// Throws for a text that is no store at all. A key that holds neither type is left out.
Values Parse(const std::string& text) {
    const Json document = Json::parse(text);
    Values parsed;
    for (const auto& [key, value] : document.get_ref<const Json::object_t&>()) {
        if (const std::optional<int> number = WholeNumber(value))
            parsed[key] = *number;
        else if (value.is_string())
            parsed[key] = value.get<std::string>();
        else
            console::Warning(
                fmt::format("The preference \"{}\" is neither a whole number nor a text, and is left out", key));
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
    const std::string path = Path();
    try {
        if (files::Exists(path))
            values = Parse(files::Read(path, maxFileSize));
    } catch (const std::exception& failure) {
        const std::string keptAs = path + ".bad";
        console::Warning(
            fmt::format("The preferences are unreadable, kept as {} and start empty: {}", keptAs, failure.what()));
        Guarded([&] { files::Rename(path, keptAs); });
    }
}

} // namespace fk::preferences
