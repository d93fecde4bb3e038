#pragma once
// Value names of the game's int enumerations, looked up in a table indexed by
// value: an empty name for a value outside the table.
#include <array>
#include <cstddef>
#include <string_view>

template <class E, std::size_t N>
constexpr std::string_view EnumValueName(const std::array<std::string_view, N>& names, E value) {
    const int i = static_cast<int>(value);
    return (i >= 0 && static_cast<std::size_t>(i) < N) ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

// The value whose name equals the text exactly, or the fallback.
template <class E, std::size_t N>
constexpr E EnumValueFromName(const std::array<std::string_view, N>& names, std::string_view text, E fallback) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    return fallback;
}
