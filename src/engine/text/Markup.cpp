/*
 * Turns a text into a flat list of symbols, each with the colour and weight in force where it
 * stands. At each opening bracket of a rich text, the part up to the next closing one is offered
 * to the parser, which changes its state or adds a sprite. What it refuses, and all other text, is
 * decoded as UTF-8, one character at a time.
 */
#include "engine/text/Markup.h"

#include "engine/draw/Atlas.h"

#include <bit>
#include <charconv>
#include <string>
#include <utility>

namespace fk {
namespace {

constexpr char32_t unreadable = U'\uFFFD';

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"white", Color::white},          {"black", Color::black},          {"red", Color::Hex(0xff5d6c)},
    {"green", Color::Hex(0x7ee36b)},  {"blue", Color::Hex(0x6cb2ff)},   {"yellow", Color::Hex(0xffd23f)},
    {"orange", Color::Hex(0xff9a3c)}, {"purple", Color::Hex(0xc08bff)},
};

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length of the sequence. For E2 82 AC there are
    // three; the mask 0x7F >> 3 leaves 2 of the lead, and six bits from each further byte make
    // 0x20AC, the euro sign.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return unreadable;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and is read next as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return unreadable;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// What follows `key` in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    if (!tag.starts_with(key))
        return std::nullopt;
    const std::string_view value = tag.substr(key.size());
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : namedColors)
        if (text == name)
            return color;
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that something other than a hexadecimal digit was met.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // With #ff800080, the upper bits give the colour ff8000 and the last byte an alpha of 128 /
    // 255, about 0.5.
    return hasAlpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

class Parser {
public:
    std::vector<Symbol> symbols;

    void Add(char32_t character, const Sprite* sprite = nullptr) {
        symbols.push_back({character, sprite, colors.empty() ? std::nullopt : std::optional(colors.back()), bold});
    }

    /// False for what is no tag after all.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
            return true;
        }
        if (tag == "/color") {
            // A closing tag with no colour open is still swallowed, not shown.
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (const auto value = ValueOf(tag, "color=")) {
            const std::optional<Color> color = ParseColor(*value);
            if (color)
                colors.push_back(*color);
            return color.has_value();
        }
        if (const auto name = ValueOf(tag, "sprite name=")) {
            const Sprite* sprite = atlas::Find("icons/" + std::string(*name));
            if (sprite)
                Add(0, sprite);
            return sprite != nullptr;
        }
        return false;
    }

private:
    std::vector<Color> colors;
    bool bold = false;
};

} // namespace

std::vector<Symbol> ParseMarkup(std::string_view text, bool rich) {
    Parser parser;
    parser.symbols.reserve(text.size());
    while (!text.empty()) {
        const std::size_t close = rich && text.front() == '<' ? text.find('>') : text.npos;
        // After a refusal only the bracket itself is added and the search resumes right behind it,
        // so a real tag further on still counts even if the refused stretch ran into it.
        if (close != text.npos && parser.Apply(text.substr(1, close - 1)))
            text.remove_prefix(close + 1);
        else
            parser.Add(TakeCharacter(text));
    }
    // A member of a local is not moved by itself on return; without the move the whole list would
    // be copied.
    return std::move(parser.symbols);
}

} // namespace fk
