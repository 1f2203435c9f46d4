/*
 * Turns JSON text into nodes that pair a value with its place in the file. Parse makes the root,
 * and the children handed out by Elements and Members share ownership of the parsed document, so
 * they may outlive the node they came from. A getter asked for the wrong kind of value reports it
 * at the node's place and gives nothing, so reading goes on and one run can gather many problems.
 * Definitions builds on Elements but gives its entries merged copies of their own.
 */
#include "game/data/DataNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fk {
namespace {

using Json = nlohmann::ordered_json;

// Objects merge by name and lists by index; everything else is replaced whole. [1, 2, 3] overlaid
// with [9] gives [9, 2, 3], so a shorter list changes the front and keeps the tail. A name or
// index that the base lacks is created as null, which the last branch then replaces.
void Overlay(Json& base, const Json& changes) {
    if (base.is_object() && changes.is_object()) {
        for (const auto& [name, change] : changes.items())
            Overlay(base[name], change);
    } else if (base.is_array() && changes.is_array()) {
        for (std::size_t index = 0; index < changes.size(); ++index)
            Overlay(base[index], changes[index]);
    } else {
        base = changes;
    }
}

// Compares as double, before the value is narrowed: 2147483648 is refused for int instead of
// wrapping.
template <class Number>
bool Fits(const Json& number) {
    return std::abs(number.get<double>()) <= std::numeric_limits<Number>::max();
}

} // namespace

std::optional<DataNode> DataNode::Parse(const std::string& text, const DataPlace& place) {
    try {
        return DataNode(std::make_shared<Json>(Json::parse(text)), place);
    } catch (const Json::exception& failure) {
        // The view points into the exception, so it must be used inside this handler. Without a
        // space, find gives npos, npos + 1 wraps to 0 and the whole message is reported.
        const std::string_view message = failure.what();
        // What comes before the first space is the library's error code.
        place.Report(message.substr(message.find(' ') + 1));
        return std::nullopt;
    }
}

std::optional<bool> DataNode::Bool() const {
    if (!where.Expect(value->is_boolean(), "must be true or false"))
        return std::nullopt;
    return value->get<bool>();
}

std::optional<int> DataNode::Int() const {
    // The kind is checked first because Fits would throw on a text. 3.0 is refused too, since JSON
    // holds it as a floating-point number.
    if (!where.Expect(value->is_number_integer(), "must be a whole number") ||
        !where.Expect(Fits<int>(*value), "is too large"))
        return std::nullopt;
    return value->get<int>();
}

std::optional<float> DataNode::Float() const {
    if (!where.Expect(value->is_number(), "must be a number") || !where.Expect(Fits<float>(*value), "is too large"))
        return std::nullopt;
    return value->get<float>();
}

std::optional<std::string> DataNode::Text() const {
    if (!where.Expect(value->is_string(), "must be a text"))
        return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::vector<DataNode>> DataNode::Elements() const {
    if (!where.Expect(value->is_array(), "must be a list"))
        return std::nullopt;
    std::vector<DataNode> elements;
    for (const Json& element : *value)
        elements.push_back(Child(element, where.At(elements.size())));
    return elements;
}

std::optional<std::vector<std::pair<std::string, DataNode>>> DataNode::Members() const {
    if (!where.Expect(value->is_object(), "must be an object"))
        return std::nullopt;
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [name, member] : value->items())
        members.emplace_back(name, Child(member, where[name]));
    return members;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Definitions() const {
    std::vector<std::pair<std::string, DataNode>> definitions;
    // Searches the entries accepted so far, so an entry can't build on itself or on a later one.
    // Those entries are already merged, which lets "basedOn" chains work.
    const auto find = [&](const Json& id) -> const Json* {
        const auto found = std::ranges::find_if(definitions, [&](const auto& each) { return id == each.first; });
        return found == definitions.end() ? nullptr : found->second.value.get();
    };

    for (const DataNode& element : Elements().value_or(std::vector<DataNode>())) {
        Json entry = *element.value;
        // An element that isn't an object contains no "id" either, so it ends up reported here and
        // skipped.
        const Json id = entry.contains("id") ? entry["id"] : Json();
        if (!element.where["id"].Expect(id.is_string() && id != "", "must be a text that is not empty"))
            continue;
        const DataPlace place = where[id.get<std::string>()];
        if (!place["id"].Expect(!find(id), "is used twice"))
            continue;

        if (entry.contains("basedOn")) {
            const Json* base = find(entry["basedOn"]);
            if (!place["basedOn"].Expect(base, "must be the id of an earlier entry"))
                continue;
            // Starts from a copy of the base, so the base stays as it was. With a base {"id": "a",
            // "hp": 5}, the entry {"id": "b", "basedOn": "a"} becomes {"id": "b", "hp": 5}.
            entry = *base;
            Overlay(entry, *element.value);
            entry.erase("basedOn");
        }
        definitions.emplace_back(id.get<std::string>(), DataNode(std::make_shared<Json>(std::move(entry)), place));
    }
    return definitions;
}

// The pointer aims at the child but shares the count of the document that holds it, so nothing is
// copied. The child must therefore lie inside this node's value.
DataNode DataNode::Child(const Json& child, DataPlace place) const {
    return {std::shared_ptr<const Json>(value, &child), std::move(place)};
}

} // namespace fk
