#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Names of enumerators, for tables and the log. They work for any scoped enumeration with values
// from 0 to 127, with no second list to keep in step.
namespace Pawlind {

namespace detail {

inline constexpr std::size_t kEnumValueLimit = 128;

// The compiler spells the signature "... [Value = Type::NAME]", or "(Type)7" where 7 has no name.
template <auto Value>
constexpr std::string_view SpellEnumerator() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <typename Enum, std::size_t... Values>
constexpr auto SpellEnumerators(std::index_sequence<Values...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
}

template <typename Enum>
inline constexpr auto kEnumNames = SpellEnumerators<Enum>(std::make_index_sequence<kEnumValueLimit>());

}  // namespace detail

// The enumerator with that number, as read from a saved game; none when there is no such enumerator.
template <typename Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
    const auto index = static_cast<std::size_t>(number);
    if (index >= detail::kEnumValueLimit || detail::kEnumNames<Enum>[index].empty()) return std::nullopt;
    return static_cast<Enum>(number);
}

// The enumerator's name as written in the code; empty for a value that has none.
template <typename Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kEnumValueLimit ? detail::kEnumNames<Enum>[index] : std::string_view();
}

// The enumerator with exactly that name, if there is one.
template <typename Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    for (std::size_t index = 0; index < detail::kEnumValueLimit; ++index) {
        if (detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

// How many enumerators the enumeration has.
template <typename Enum>
constexpr std::size_t EnumCount() {
    std::size_t count = 0;
    for (const std::string_view name : detail::kEnumNames<Enum>) count += name.empty() ? 0 : 1;
    return count;
}

}  // namespace Pawlind
