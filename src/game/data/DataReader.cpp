/*
 * Converts nodes into the game's value types and resolves names into sprites, units, bricks and
 * templates. Problems are reported through the node's place, and reading continues. After a
 * failure plain values and templates keep what they held, while sprite, unit and brick pointers
 * become null. Fields keeps the members of one object and gives them up one by one, so that what
 * remains at the end can be reported as unknown.
 */
#include "game/data/DataReader.h"

#include <algorithm>
#include <charconv>

namespace fk {
namespace {

// An element that isn't a number is reported at its own index and leaves that coordinate alone,
// while the other is still read.
template <class Vector>
void ReadPair(const DataReader& reader, const DataNode& node, Vector& pair) {
    const auto elements = node.Elements();
    if (elements && node.place().Expect(elements->size() == 2, "must hold two numbers")) {
        reader.Read(elements->front(), pair.x);
        reader.Read(elements->back(), pair.y);
    }
}

// "#ff8000" is padded to "#ff8000ff"; the upper 24 bits then give ff8000 and the low byte 255 /
// 255 = 1 for the alpha.
std::optional<Color> ParseColor(std::string text) {
    constexpr std::size_t opaqueLength = 7;
    if (text.size() == opaqueLength)
        text += "ff";
    if (text.size() != opaqueLength + 2 || text.front() != '#')
        return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

/// What `find` gives for the id in the node. Null has been reported.
template <class Find>
auto Resolve(const DataNode& node, std::string_view kind, Find find) -> decltype(find("")) {
    const std::optional<std::string> id = node.Text();
    // Text has already reported the wrong kind, so a second report isn't needed.
    if (!id)
        return nullptr;
    const auto* found = find(*id);
    if (!found)
        node.place().Report(fmt::format("there is no {} \"{}\"", kind, *id));
    return found;
}

// Copies the template out of the shelf on success. The answer lets a caller add to the value only
// when there was a template.
template <class T>
bool ReadTemplate(const DataNode& node, std::string_view kind, const TemplateCatalog::Shelf<T>& shelf, T& value) {
    const T* found = Resolve(node, fmt::format("{} template", kind),
                             [&](const std::string& id) { return shelf.contains(id) ? &shelf.at(id) : nullptr; });
    if (found)
        value = *found;
    return found;
}

} // namespace

// Taking a member out of the unread list is what marks it as known. Asking for the same name again
// finds nothing, and reports it as missing if it is required.
std::optional<DataNode> Fields::Take(std::string_view name, bool required) {
    const auto found = std::ranges::find_if(unread, [name](const auto& member) { return member.first == name; });
    if (found == unread.end()) {
        if (required)
            place[name].Report("is missing");
        return std::nullopt;
    }
    // The node is moved out first because erasing invalidates the iterator.
    DataNode node = std::move(found->second);
    unread.erase(found);
    return node;
}

// Must run after the fields have been called out; before that, valid members would be reported as
// well.
void Fields::Finish() const {
    for (const auto& [name, node] : unread)
        node.place().Report("is not a known field");
}

// On a wrong kind the node has reported it, and value_or puts the old value back. The int, float
// and text overloads work the same way.
void DataReader::Read(const DataNode& node, bool& value) const {
    value = node.Bool().value_or(value);
}

void DataReader::Read(const DataNode& node, int& value) const {
    value = node.Int().value_or(value);
}

void DataReader::Read(const DataNode& node, float& value) const {
    value = node.Float().value_or(value);
}

void DataReader::Read(const DataNode& node, std::string& value) const {
    value = node.Text().value_or(value);
}

void DataReader::Read(const DataNode& node, Vec2& value) const {
    ReadPair(*this, node, value);
}

void DataReader::Read(const DataNode& node, Vec2i& value) const {
    ReadPair(*this, node, value);
}

void DataReader::Read(const DataNode& node, Color& value) const {
    if (const std::optional<std::string> text = node.Text()) {
        const std::optional<Color> color = ParseColor(*text);
        if (node.place().Expect(color.has_value(), "must read #rrggbb or #rrggbbaa"))
            value = *color;
    }
}

void DataReader::Read(const DataNode& node, Curve& value) const {
    std::vector<Vec2> keys;
    Read(node, keys);
    for (const Vec2 key : keys)
        value.keys.push_back({key.x, key.y});
    // Equal times pass: 0, 1, 1 is in order, while 0, 2, 1 is reported.
    node.place().Expect(std::ranges::is_sorted(value.keys, {}, &Curve::Key::time), "must list its keys in order");
}

// Assigned even when the lookup fails, so a default pointer doesn't survive a bad name.
void DataReader::Read(const DataNode& node, const Sprite*& value) const {
    value = Resolve(node, "sprite", source.findSprite);
}

// Looks in the data as it stands at this moment, so a unit must have been added before a reference
// to it is read. Bricks below follow the same rule.
void DataReader::Read(const DataNode& node, const BattleActorData*& value) const {
    value = Resolve(node, "unit", [this](const std::string& id) { return data.FindUnit(id); });
}

void DataReader::Read(const DataNode& node, const ItemData*& value) const {
    value = Resolve(node, "brick", [this](const std::string& id) { return data.FindItem(id); });
}

void DataReader::Read(const DataNode& node, UnitTemplate& value) const {
    ReadTemplate(node, "unit", source.catalog.units, value);
}

void DataReader::Read(const DataNode& node, OffensiveProjectileTemplate& value) const {
    ReadTemplate(node, "offensive projectile", source.catalog.offensiveProjectiles, value);
}

void DataReader::Read(const DataNode& node, Template<BattleProjectileSupport>& value) const {
    ReadTemplate(node, "support projectile", source.catalog.supportProjectiles, value);
}

void DataReader::Read(const DataNode& node, Template<Shockwave>& value) const {
    ReadTemplate(node, "shockwave", source.catalog.shockwaves, value);
}

void DataReader::Read(const DataNode& node, Template<GameObject>& value) const {
    ReadTemplate(node, "effect", source.catalog.effects, value);
}

// The id is set after the template is copied, because the copy overwrites the whole value. The
// same text serves as template name and id.
void DataReader::Read(const DataNode& node, MapTemplate& value) const {
    if (ReadTemplate(node, "map", source.catalog.maps, value))
        Read(node, value.id);
}

} // namespace fk
