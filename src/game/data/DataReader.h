/*
 * Maps JSON onto C++ records by overload: DataReader::Read picks the conversion from the type of
 * the target. For a record it wraps the object's members in a Fields, lets the record's Describe
 * function call them out, and has Fields report the leftovers. Each field called out goes back
 * into DataReader::Read, so nested records, lists and maps are handled by recursion. Neither class
 * owns the reader, source or data it refers to, so those must outlive it.
 */
#pragma once

#include "engine/core/Curve.h"
#include "game/data/DataLoader.h"
#include "game/data/DataNode.h"
#include "game/data/EnumNames.h"

#include <map>

namespace fk {

// Declared early because the two classes need each other: Fields calls the reader, and the reader
// creates Fields.
class DataReader;

/// The fields of one JSON object, for a `Describe(Fields&, Record&)` function to call out one by one. A field that is
/// left out keeps the record's default.
class Fields {
public:
    Fields(const DataReader& reader, DataPlace place, std::vector<std::pair<std::string, DataNode>> members)
        : reader(reader), place(std::move(place)), unread(std::move(members)) {}

    template <class T>
    void Optional(std::string_view name, T& value) {
        RequiredIf(false, name, value);
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        RequiredIf(true, name, value);
    }

    template <class T>
    void RequiredIf(bool required, std::string_view name, T& value);

    /// Reports the fields that nobody called out.
    void Finish() const;

private:
    // Gives up the member with this name and forgets it. Nothing comes back when it is absent,
    // which is reported only if it was required.
    std::optional<DataNode> Take(std::string_view name, bool required);

    const DataReader& reader;
    DataPlace place;
    // Members not yet called out. It shrinks with each successful Take, and Finish reports the
    // rest.
    std::vector<std::pair<std::string, DataNode>> unread;
};

/// Turns JSON values into the types that definitions are made of. Enums go by name, colours are "#rrggbb" or
/// "#rrggbbaa", vectors [x, y], curves lists of [time, value], and references are ids.
class DataReader {
public:
    DataReader(const DataSource& source, const GameData& data) : source(source), data(data) {}

    void Read(const DataNode& node, bool& value) const;
    void Read(const DataNode& node, int& value) const;
    void Read(const DataNode& node, float& value) const;
    void Read(const DataNode& node, std::string& value) const;
    void Read(const DataNode& node, Vec2& value) const;
    void Read(const DataNode& node, Vec2i& value) const;
    void Read(const DataNode& node, Color& value) const;
    void Read(const DataNode& node, Curve& value) const;

    void Read(const DataNode& node, const Sprite*& value) const;
    void Read(const DataNode& node, const BattleActorData*& value) const;
    void Read(const DataNode& node, const ItemData*& value) const;
    void Read(const DataNode& node, UnitTemplate& value) const;
    void Read(const DataNode& node, OffensiveProjectileTemplate& value) const;
    void Read(const DataNode& node, Template<BattleProjectileSupport>& value) const;
    void Read(const DataNode& node, Template<Shockwave>& value) const;
    void Read(const DataNode& node, Template<GameObject>& value) const;
    void Read(const DataNode& node, MapTemplate& value) const;

    // Names must match exactly, including case. An unknown one leaves the value alone, and the
    // report lists the valid names.
    template <Enum E>
    void Read(const DataNode& node, E& value) const {
        const std::optional<std::string> name = node.Text();
        if (!name)
            return;
        if (const std::optional<E> parsed = ParseEnum<E>(*name)) {
            value = *parsed;
            return;
        }
        std::string problem = fmt::format("\"{}\" is not one of:", *name);
        for (const E choice : EnumValues<E>())
            problem += " " + ToString(choice);
        node.place().Report(problem);
    }

    template <class T>
    void Read(const DataNode& node, std::vector<T>& list) const {
        if (const auto elements = node.Elements()) {
            // Reached only for a real list, so a wrong kind keeps the default elements, while an
            // empty list removes them.
            list.clear();
            // Elements are read in place into fresh values. One that fails still takes its slot,
            // so later elements keep their index.
            for (const DataNode& element : *elements)
                Read(element, list.emplace_back());
        }
    }

    // Unlike a list, a map isn't cleared: names in the JSON are added or read over existing
    // entries, and the others stay.
    template <class T>
    void Read(const DataNode& node, std::map<std::string, T>& map) const {
        if (const auto members = node.Members()) {
            for (const auto& [name, member] : *members)
                Read(member, map[name]);
        }
    }

    // Takes part only for types that have a matching Describe function, so giving a new record one
    // is enough to make it readable, also inside lists and maps.
    template <class Record>
    requires requires(Fields& fields, Record& record) { Describe(fields, record); }
    void Read(const DataNode& node, Record& record) const {
        if (auto members = node.Members()) {
            Fields fields(*this, node.place(), std::move(*members));
            Describe(fields, record);
            fields.Finish();
        }
    }

private:
    const DataSource& source;
    // A reference to the live data rather than a copy, so units and bricks added after the reader
    // was made can be found too.
    const GameData& data;
};

// Defined down here because the call to Read needs the complete DataReader.
template <class T>
void Fields::RequiredIf(bool required, std::string_view name, T& value) {
    if (const std::optional<DataNode> node = Take(name, required))
        reader.Read(*node, value);
}

} // namespace fk
