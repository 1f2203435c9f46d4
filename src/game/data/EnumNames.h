#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of the values of any `enum class` that counts within -1..30. They are the compiler's own, so there is no
// table to keep in step.

namespace fk {

template <class T>
concept Enum = std::is_enum_v<T>;

namespace detail {

inline constexpr int firstEnumValue = -1;
inline constexpr int enumValueCount = 32;

/// The signature ends in "fk::Faction::Player]", or in "(fk::Faction)7]" for a value without a name.
template <auto value>
constexpr auto EnumeratorName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t separator = signature.find_last_of(":)");
    if (signature[separator] == ')')
        return std::string_view();
    return signature.substr(separator + 1, signature.size() - separator - 2);
}

template <Enum E>
inline constexpr auto enumNames = []<int... offsets>(std::integer_sequence<int, offsets...>) {
    return std::array{EnumeratorName<static_cast<E>(firstEnumValue + offsets)>()...};
}
(std::make_integer_sequence<int, enumValueCount>());

} // namespace detail

/// A value without a name gives its number.
template <Enum E>
std::string ToString(E value) {
    const int number = static_cast<int>(value);
    const auto index = static_cast<std::size_t>(number) - detail::firstEnumValue;
    if (index >= detail::enumValueCount || detail::enumNames<E>[index].empty())
        return std::to_string(number);
    return std::string(detail::enumNames<E>[index]);
}

/// Every named value, lowest first.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < detail::enumValueCount; ++index) {
        if (!detail::enumNames<E>[index].empty())
            values.push_back(static_cast<E>(detail::firstEnumValue + index));
    }
    return values;
}

template <Enum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (ToString(value) == name)
            return value;
    }
    return std::nullopt;
}

} // namespace fk
