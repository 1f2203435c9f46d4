#pragma once

#include "game/data/DataPlace.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fk {

/// A JSON value that knows where it stands. Asked for the wrong kind of value, it reports that and gives nothing.
class DataNode {
public:
    static std::optional<DataNode> Parse(const std::string& text, const DataPlace& place);

    const DataPlace& place() const { return where; }

    std::optional<bool> Bool() const;
    std::optional<int> Int() const;
    std::optional<float> Float() const;
    std::optional<std::string> Text() const;
    std::optional<std::vector<DataNode>> Elements() const;
    std::optional<std::vector<std::pair<std::string, DataNode>>> Members() const;

    /// The elements of a list of objects that each have an "id" of their own, by which their places go. An entry that
    /// is "basedOn" an earlier one takes from it whatever it does not say itself, inside records and lists too.
    std::vector<std::pair<std::string, DataNode>> Definitions() const;

private:
    using Json = nlohmann::ordered_json;

    DataNode(std::shared_ptr<const Json> value, DataPlace where) : value(std::move(value)), where(std::move(where)) {}

    DataNode Child(const Json& child, DataPlace place) const;

    std::shared_ptr<const Json> value;
    DataPlace where;
};

} // namespace fk
